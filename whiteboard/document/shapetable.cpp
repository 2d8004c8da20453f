// The rows of the shape table (see shapetable.h).

#include "shapetable.h"

#include "whiteboard/media/movie.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/shapes/arrowline.h"
#include "whiteboard/shapes/brush.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/highlighter.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/shapes/text.h"

#include <QtCore/QtGlobal>

namespace KR {

namespace {

using R = ShapeRow;

// These are single bits (1, 2 and 4) to be joined with |: W | St in a row is 5, width and style
// without sides.
constexpr int W = R::WidthGroup;
constexpr int S = R::SidesGroup;
constexpr int St = R::StyleGroup;

// The null path marks the plain arrow, shared by the rows that have no cursor picture.
constexpr R::Cursor kArrow{nullptr, false, QPoint()};

// Describes a cursor shown at its own size with the hot spot at (9, 9). Only the pointer is kept,
// so path must outlive the table, as the string literals in the rows do. Since this is an ordinary
// function, the table may be filled during start-up, and another file's static initialiser must
// not rely on shapeRow.
R::Cursor drawCursor(const char *path)
{
    return {path, false, QPoint(9, 9)};
}

// Blank items for records to load. They take style -1, except a line and an arrow, which keep
// their own until the record says otherwise.
Item *makeEllipse(int id, GraphicsScene *slide)
{
    // The null rectangle has no extent until the record brings one. The row's madeAhead lets this
    // run on a reading thread, so it must stay free of widgets and other GUI-thread work.
    return new Ellipse(id, Item::EItemStyle(-1), slide, QRectF());
}
Item *makeImage(int id, GraphicsScene *slide)
{
    // Builds a QPixmap, which Qt ties to the GUI thread on some platforms; the row's madeAhead is
    // false to match.
    return new Image(id, QPixmap(), -1, slide);
}
Item *makeText(int id, GraphicsScene *slide)
{
    return new Text(id, QString(), slide);
}
Item *makeLine(int id, GraphicsScene *slide)
{
    // The style matters here: a record that names none leaves the line with LineStyle, not -1.
    return new Line(id, Item::LineStyle, slide, QLineF());
}
Item *makeArrowLine(int id, GraphicsScene *slide)
{
    return new ArrowLine(id, Item::ArrowStyle, slide);
}
Item *makeBrush(int id, GraphicsScene *slide)
{
    return new Brush(id, Item::EItemStyle(-1), slide, QPainterPath());
}
Item *makePolygon(int id, GraphicsScene *slide)
{
    // A record must carry PolygonItem to get here. FreehandPolygonItem has a row for its tool but
    // a null make, so makeShape returns null for it.
    return new Polygon(id, Item::EItemStyle(-1), slide, QPolygonF());
}
Item *makeHighLighter(int id, GraphicsScene *slide)
{
    // The row gives this kind pen width and pen colour but no fill, so shapeTakes answers false
    // for TakesFill.
    return new HighLighter(id, Item::EItemStyle(-1), slide, QPainterPath());
}
Item *makeMovie(int id, GraphicsScene *slide)
{
    // The slide comes before the string here, unlike in the other constructors, and no style is
    // passed.
    return new Movie(id, slide, QString());
}

// One row per type id, in id order. Tool texts are translated in the drawing tool bar's context.
// Columns: type, name, make, madeAhead; toolText, toolIcon, actOnce, cursor;
//          groups, colors, takes, narrowsMixedSelection, highlighterPalette.
const ShapeRow kRows[] = {
    {Item::RectangleItem, "Rectangle", nullptr, false,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Rectangle"), "rectangle-outline.png", nullptr,
     drawCursor(":/wb/Resources/cursor-draw-rectangle.png"),
     W | St, R::PenAndFill, R::TakesAll, true, false},
    {Item::EllipseItem, "Ellipse", makeEllipse, true,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Ellipse"), "ellipse-outline.png", nullptr,
     drawCursor(":/wb/Resources/cursor-draw-ellipse.png"),
     W | St, R::PenAndFill, R::TakesAll, true, false},
    {Item::ImageItem, "Image", makeImage, false,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Image"), "add-image.png",
     [](SharedWhiteBoard *window) { window->addImage(); }, kArrow,
     R::RestoreSizeGroup, R::NoColors, R::TakesNothing, true, false},
    {Item::TextItem, "Text", makeText, false,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Text"), "font-wb.png", nullptr,
     drawCursor(":/wb/Resources/cursor-draw-text.png"),
     R::FontGroup, R::TextColors, R::TakesPenColor | R::TakesFill, true, false},
    {Item::LineItem, "Line", makeLine, true,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Line"), "line.png", nullptr,
     drawCursor(":/wb/Resources/cursor-draw-line.png"),
     W, R::PenOnWhite, R::TakesAll, true, false},
    // Drawn by the line tool in the arrow style.
    {Item::ArrowLineItem, "ArrowLine", makeArrowLine, true,
     nullptr, nullptr, nullptr, drawCursor(":/wb/Resources/cursor-draw-arrow.png"),
     W, R::PenOnWhite, R::TakesAll, true, false},
    {Item::BrushItem, "Brush", makeBrush, true,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Brush"), "brush.png", nullptr,
     {":/wb/Resources/brush.png", true, QPoint(0, 22)},
     W | St, R::PenAndStrokeFill, R::TakesAll, true, false},
    {Item::PolygonItem, "Polygon", makePolygon, true,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Regular Polygon"), "triangle-outline.png", nullptr,
     drawCursor(":/wb/Resources/cursor-draw-triangle.png"),
     W | S | St, R::PenAndFill, R::TakesAll, true, false},
    // Draws a polygon point by point.
    {Item::FreehandPolygonItem, "Freehand Polygon", nullptr, false,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Freehand Polygon"), "freehand-outline.png", nullptr,
     drawCursor(":/wb/Resources/cursor-draw-freehand.png"),
     W | St, R::PenAndFill, R::TakesAll, true, false},
    {Item::HighLighterItem, "HighLighter", makeHighLighter, true,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Highlighter"), "highlighter.png", nullptr,
     {":/wb/Resources/highlighter.png", true, QPoint(1, 22)},
     W, R::PenOnly, R::TakesPenWidth | R::TakesPenColor, true, true},
    // No item: the highlighter's rectangle as a tool of its own, for its cursor and palette.
    {11, "Highlighter Rectangle", nullptr, false,
     nullptr, nullptr, nullptr, {":/wb/Resources/highlighter-rectangle.png", true, QPoint(1, 22)},
     R::NoGroup, R::PenOnly, R::TakesPenWidth | R::TakesPenColor, true, true},
    // The diagram kinds: made by the diagram slide's own tools, and from no record.
    {Item::EventCircleItem, "EventCircle", nullptr, false, nullptr, nullptr, nullptr, kArrow,
     W | S | St, R::PenAndFill, R::TakesAll, false, false},
    {Item::ActivityRectItem, "ActivityRect", nullptr, false, nullptr, nullptr, nullptr, kArrow,
     W | S | St, R::PenAndFill, R::TakesAll, false, false},
    {Item::GatewayDiamondItem, "GatewayDiamond", nullptr, false, nullptr, nullptr, nullptr, kArrow,
     W | S | St, R::PenAndFill, R::TakesAll, false, false},
    {Item::ConnectorShapeItem, "ConnectorShape", nullptr, false, nullptr, nullptr, nullptr, kArrow,
     W | S | St, R::PenAndFill, R::TakesAll, false, false},
    {Item::ArtefactItem, "Artefact", nullptr, false, nullptr, nullptr, nullptr, kArrow,
     W | S | St, R::PenAndFill, R::TakesAll, false, false},
    {Item::SelectTool, "Select", nullptr, false,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Select"), "select.png", nullptr, kArrow,
     R::NoGroup, R::PenAndFill, R::TakesAll, false, false},
    // Acts once: a picture of the screen.
    {Item::ScreenCaptureTool, "Screen Capture", nullptr, false,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Screen Capture"), "camera2.png",
     [](SharedWhiteBoard *window) { window->captureScreen(); }, kArrow,
     R::NoGroup, R::PenAndFill, R::TakesAll, false, false},
    {Item::MovieItem, "Movie", makeMovie, false, nullptr, nullptr, nullptr, kArrow,
     W | S | St, R::PenAndFill, R::TakesAll, false, false},
    // Acts once: a picture from an address.
    {Item::ImageUrlTool, "Image URL", nullptr, false,
     QT_TRANSLATE_NOOP("KR::DocumentToolBar", "Image URL"), "font-url.png",
     [](SharedWhiteBoard *window) { window->backgroundFromURL(false); }, kArrow,
     R::NoGroup, R::PenAndFill, R::TakesAll, false, false},
};

} // namespace

// Returns the first row whose type matches, so a type id must appear once: a second row with the
// same id would never be found. Rows are found by id and not by position, so gaps in the ids do no
// harm. The pointer leads into the constant table: callers must not free it, and can read it from
// a reading thread without a lock.
const ShapeRow *shapeRow(int type)
{
    for (const ShapeRow &row : kRows) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// Two cases give null: an id without a row, and a row whose make is null, such as RectangleItem or
// SelectTool. The type may come from a received record, so the caller has to test the result
// before loading into it.
Item *makeShape(int type, int itemId, GraphicsScene *slide)
{
    const ShapeRow *row = shapeRow(type);
    return row && row->make ? row->make(itemId, slide) : nullptr;
}

// The item must not be null. A rectangle gives 1 | 4 = 5 and an image 16; a kind without a row
// gets 1 | 2 | 4 = 7, the same as the diagram kinds.
int shapeGroups(const Item *item)
{
    const ShapeRow *row = shapeRow(item->type());
    return row ? row->groups : ShapeRow::WidthGroup | ShapeRow::SidesGroup | ShapeRow::StyleGroup;
}

// One shared bit is enough. A text has 2 | 4 = 6, so TakesPenWidth gives 6 & 1 = 0, false, and
// TakesFill gives 6 & 4 = 4, true. Passing TakesAll therefore asks whether the item takes anything
// at all: true for a text, false for an image, whose takes is 0. The item must not be null.
bool shapeTakes(const Item *item, ShapeRow::Takes what)
{
    const ShapeRow *row = shapeRow(item->type());
    return !row || (row->takes & what) != 0;
}

} // namespace KR
