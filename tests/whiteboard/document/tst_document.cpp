// The drawing tools of a slide: each finished gesture adds exactly one item through one add
// command, with the slide's ids and z values, Shift and grid snapping, the freehand polygon's
// closing rules, and nothing for gestures too small, cancelled or begun outside the slide.

#include "documentfixture.h"

#include "whiteboard/shapes/arrowline.h"
#include "whiteboard/shapes/brush.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/highlighter.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/commandid.h"
#include "whiteboard/commands/removeshapecommand.h"

#include <QtTest/QtTest>

using namespace KR;

// Each test builds a fresh slide, picks a tool, plays a gesture and looks at the undo stack.
// Numbers passed to itemOf() are stack positions counted from 0, so they follow the order of the
// gestures.
class TestDocument : public QObject
{
    Q_OBJECT
private slots:
    void rectanglesTakeEveryOtherIdAndRisingZ()
    {
        DocumentFixture f;
        f.doc.setTool(Item::RectangleItem, Item::OutlineStyle);
        f.drag({{10, 10}, {50, 40}});
        // Two units each way is enough for a shape; one unit is not, as the rows for small
        // gestures show.
        f.drag({{100, 100}, {102, 102}});
        QCOMPARE(f.commandIds(), (QList<int>{AddShapeCommandId, AddShapeCommandId}));
        QCOMPARE(f.itemOf(0)->id(), 0);
        QCOMPARE(f.itemOf(0)->zValue(), 0.0);
        // Ids go up by two and z values by 0.1, so the second shape lies above the first.
        QCOMPARE(f.itemOf(1)->id(), 2);
        QCOMPARE(f.itemOf(1)->zValue(), 0.1);
        auto *rect = dynamic_cast<Polygon *>(f.itemOf(0));
        QVERIFY(rect && rect->isClosed());
        // A rectangle is stored as a closed polygon of four corners, starting where the drag began
        // and without repeating that point at the end.
        QCOMPARE(rect->polygon(), QPolygonF(QVector<QPointF>{{10, 10}, {50, 10}, {50, 40}, {10, 40}}));
    }

    void ellipseFirstTakesIdOneAfterItsPreview()
    {
        DocumentFixture f;
        f.doc.setTool(Item::EllipseItem, Item::FilledStyle);
        f.drag({{10, 10}, {60, 30}});
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        // The first rectangle on a fresh slide gets 0, while the first ellipse gets 1.
        QCOMPARE(f.itemOf(0)->id(), 1);
        QCOMPARE(f.itemOf(0)->rect(), QRectF(10, 10, 50, 20));
        QCOMPARE(f.doc.items().size(), 1 + 9); // the ellipse and the parked handles
    }

    void tooSmallGesturesAddNothing_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("style");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("rectangle click") << 0 << 2 << QPointF(20, 20);
        // One unit wide but 40 high: a single thin side is enough to reject the shape.
        QTest::newRow("rectangle one unit wide") << 0 << 2 << QPointF(21, 60);
        QTest::newRow("rectangle one unit high") << 0 << 2 << QPointF(60, 21);
        QTest::newRow("ellipse click") << 1 << 2 << QPointF(20, 20);
        QTest::newRow("line click") << 5 << 9 << QPointF(20, 20);
        // The end lies one unit from the start, which is still too short for an arrow.
        QTest::newRow("arrow one unit") << 5 << 11 << QPointF(21, 20);
        QTest::newRow("regular polygon click") << 8 << 2 << QPointF(20, 20);
    }
    void tooSmallGesturesAddNothing()
    {
        QFETCH(int, tool);
        QFETCH(int, style);
        QFETCH(QPointF, end);
        DocumentFixture f;
        f.doc.setTool(tool, style);
        f.drag({{20, 20}, end});
        QCOMPARE(f.stack()->count(), 0);
    }

    void brushClickLeavesADot()
    {
        DocumentFixture f;
        f.doc.setTool(Item::BrushItem, Item::SolidStyle);
        // Unlike the tools above, the brush keeps a click. The path gets a tiny extent of 0.1 each
        // way, where a single point would have none.
        f.click({30, 40});
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        auto *brush = dynamic_cast<Brush *>(f.itemOf(0));
        QVERIFY(brush);
        QCOMPARE(brush->path().boundingRect(), QRectF(30, 40, 0.1, 0.1));
    }

    void shiftMakesSquaresAndFifteenDegreeLines()
    {
        DocumentFixture f;
        f.doc.setTool(Item::RectangleItem, Item::OutlineStyle);
        // The drag covers 40 x 80, and Shift takes the shorter side for both, giving 40 x 40 from
        // the starting corner.
        f.drag({{10, 10}, {50, 90}}, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(dynamic_cast<Polygon *>(f.itemOf(0))->polygon().boundingRect(), QRectF(10, 10, 40, 40));

        f.doc.setTool(Item::LineItem, Item::LineStyle);
        // 100 across and 10 down is about 5.7 degrees, which snaps to 0. The line is turned and
        // not projected: it keeps its dragged length of about 100.5 instead of shrinking to 100.
        f.drag({{100, 100}, {200, 110}}, Qt::LeftButton, Qt::ShiftModifier);
        auto *line = dynamic_cast<Line *>(f.itemOf(1));
        QVERIFY(line);
        QCOMPARE(line->style(), Item::LineStyle);
        QCOMPARE(line->line().angle(), 0.0);
        QVERIFY(qAbs(line->line().length() - QLineF(100, 100, 200, 110).length()) < 1e-9);
    }

    void snapToGridSnapsCorners()
    {
        DocumentFixture f;
        f.doc.setSnapToGrid(true);
        f.doc.setTool(Item::RectangleItem, Item::OutlineStyle);
        f.drag({{14, 14}, {36, 44}});
        // Both corners go to the nearest multiple of 10: 14 to 10, 36 and 44 to 40. The result is
        // 30 x 30 although the drag was 22 x 30.
        QCOMPARE(dynamic_cast<Polygon *>(f.itemOf(0))->polygon().boundingRect(), QRectF(10, 10, 30, 30));
    }

    void arrowAndDashedLineAndHighlighter()
    {
        DocumentFixture f;
        f.doc.setTool(Item::LineItem, Item::ArrowStyle);
        f.drag({{10, 10}, {60, 10}});
        f.doc.setTool(Item::LineItem, Item::DashedLineStyle);
        f.drag({{10, 50}, {60, 50}});
        f.window.slides.clear();
        // Sets the secondary colour, which the right drag below has to pick up.
        f.doc.setToolBrush(QBrush(Qt::red), Item::FilledStyle);
        f.doc.setTool(Item::HighLighterItem, Item::HighlighterBrushStyle);
        f.drag({{10, 100}, {50, 120}}, Qt::RightButton);
        QCOMPARE(f.stack()->count(), 3);
        QCOMPARE(f.itemOf(0)->type(), int(ArrowLine::TypeId));
        QCOMPARE(f.itemOf(1)->style(), Item::DashedLineStyle);
        // A right drag highlights in the secondary colour.
        auto *marker = dynamic_cast<HighLighter *>(f.itemOf(2));
        QVERIFY(marker);
        // The brush colour ends up in the marker's pen, and the marker itself is not filled.
        QCOMPARE(marker->pen().color(), QColor(Qt::red));
        QCOMPARE(marker->brush().style(), Qt::NoBrush);
    }

    void freehandPolygonClosesNearItsStart()
    {
        DocumentFixture f;
        f.doc.setTool(Item::FreehandPolygonItem, Item::OutlineStyle);
        // Each click fixes a corner, and the moves between the clicks carry the loose end to the
        // next one.
        f.click({100, 100});
        f.move({200, 100});
        f.click({200, 100});
        f.move({200, 200});
        f.click({200, 200});
        // 8 across and 5 down is about 9.4 from the start, inside the limit of 10. Hovering there
        // finishes nothing by itself; it takes the click.
        f.move({108, 105});
        QCOMPARE(f.stack()->count(), 0);
        f.click({108, 105}); // within 10 of the start: finished, and closed by the last fixed point
        QCOMPARE(f.commandIds(), QList<int>{AddShapeCommandId});
        auto *polygon = dynamic_cast<Polygon *>(f.itemOf(0));
        QVERIFY(polygon->isClosed());
        // The closing click adds no fourth corner at (108, 105). The collected points are emptied
        // as well, so the next polygon starts afresh.
        QCOMPARE(polygon->polygon(), QPolygonF(QVector<QPointF>{{100, 100}, {200, 100}, {200, 200}}));
        QVERIFY(f.doc.pointPolygon().isEmpty());
    }

    void returnClosesAndShiftReturnOpens()
    {
        for (const bool shift : {false, true}) {
            DocumentFixture f;
            f.doc.setTool(Item::FreehandPolygonItem, Item::OutlineStyle);
            for (const QPointF p : {QPointF(10, 10), QPointF(100, 10), QPointF(100, 100)}) {
                f.click(p);
                f.move(p);
            }
            // The loose end hangs here when Return comes. It was never clicked, so the polygon has
            // three corners and not four.
            f.move({50, 150});
            f.key(Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(f.stack()->count(), 1);
            auto *polygon = dynamic_cast<Polygon *>(f.itemOf(0));
            QCOMPARE(polygon->polygon().size(), 3);
            // Return alone closes the outline; with Shift the same three corners stay open.
            QCOMPARE(polygon->isClosed(), !shift);
        }
    }

    void freehandPolygonWithOnePointAddsNothing()
    {
        DocumentFixture f;
        f.doc.setTool(Item::FreehandPolygonItem, Item::OutlineStyle);
        f.click({10, 10});
        // The hover point does not count as a corner, so a single one is fixed and Return discards
        // it, leaving no points behind for the next polygon.
        f.move({80, 80});
        f.key(Qt::Key_Return);
        QCOMPARE(f.stack()->count(), 0);
        QVERIFY(f.doc.pointPolygon().isEmpty());
    }

    void escapeCancelsTheGesture()
    {
        DocumentFixture f;
        f.doc.setTool(Item::RectangleItem, Item::OutlineStyle);
        // Sent step by step instead of with drag(), so that Escape can fall between the move and
        // the release.
        f.mouse(QEvent::GraphicsSceneMousePress, {10, 10}, {10, 10}, Qt::LeftButton, Qt::LeftButton, {});
        f.mouse(QEvent::GraphicsSceneMouseMove, {80, 80}, {10, 10}, Qt::NoButton, Qt::LeftButton, {});
        f.key(Qt::Key_Escape);
        // The button still comes up after the cancel, and this release must not finish the
        // rectangle.
        f.mouse(QEvent::GraphicsSceneMouseRelease, {80, 80}, {10, 10}, Qt::LeftButton, Qt::NoButton, {});
        QCOMPARE(f.stack()->count(), 0);
        // The first Escape is used up by the cancel and does not reach the window.
        QVERIFY(f.window.calls.isEmpty());
        // With no gesture running, Escape runs the select action.
        f.key(Qt::Key_Escape);
        QCOMPARE(f.window.calls, QStringList{"select"});
        // A cancelled gesture leaves nothing behind that blocks the next one.
        f.drag({{10, 10}, {80, 80}});
        QCOMPARE(f.stack()->count(), 1);
    }

    // A gesture's preview is shown over the slide, never one of its items: the slide's shapes are
    // found under the mouse as before while it runs, each tool's preview goes when its gesture
    // ends, and the shape drawn stacks above those under it, undone and redone in its place.
    void previewsStayOffTheSlideWhileShapesStackAsBefore_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("style");
        QTest::newRow("brush") << int(Item::BrushItem) << int(Item::OutlineStyle);
        QTest::newRow("rectangle") << int(Item::RectangleItem) << int(Item::FilledStyle);
        QTest::newRow("ellipse") << int(Item::EllipseItem) << int(Item::FilledStyle);
        QTest::newRow("highlighter") << int(Item::HighLighterItem) << int(Item::HighlighterBrushStyle);
    }
    void previewsStayOffTheSlideWhileShapesStackAsBefore()
    {
        QFETCH(int, tool);
        QFETCH(int, style);
        DocumentFixture f;
        f.doc.setTool(Item::RectangleItem, Item::FilledStyle);
        // Covers the whole path of the gesture below and is filled, so the slide has a shape to
        // find at (50, 50).
        f.drag({{10, 10}, {120, 90}});
        QGraphicsItem *under = dynamic_cast<QGraphicsItem *>(f.itemOf(0));
        // Taken after the rectangle is drawn, so the handles are included and later counts show
        // just what the gesture adds.
        const int items = f.doc.items().size();
        // The topmost item a small area around p meets, as a click there finds it.
        const auto topAt = [&f](const QPointF &p) {
            // Qt returns the items in descending stacking order, so the first is the topmost.
            const QList<QGraphicsItem *> found = f.doc.items(QRectF(p - QPointF(6, 6), QSizeF(12, 12)));
            return found.isEmpty() ? nullptr : found.first();
        };

        f.doc.setTool(tool, style);
        // Press and moves without a release leave the gesture running while the checks below look
        // at the slide.
        f.mouse(QEvent::GraphicsSceneMousePress, {30, 30}, {30, 30}, Qt::LeftButton, Qt::LeftButton, {});
        for (const QPointF p : {QPointF(40, 40), QPointF(50, 50), QPointF(60, 60)})
            f.mouse(QEvent::GraphicsSceneMouseMove, p, {30, 30}, Qt::NoButton, Qt::LeftButton, {});
        QCOMPARE(f.doc.items().size(), items);
        QCOMPARE(topAt({50, 50}), under);
        QList<QGraphicsItem *> shown;
        // Hidden entries are previews not in use, so they are passed over; exactly one may be
        // visible during a gesture.
        for (QGraphicsItem *g : f.doc.liveLayer()->items())
            if (g->isVisible())
                shown << g;
        QCOMPARE(shown.size(), 1);
        // The preview does not count as an item of the slide, so code that looks for shapes passes
        // it by.
        QVERIFY(!f.doc.itemFromGraphicsItem(shown.first()));

        f.mouse(QEvent::GraphicsSceneMouseRelease, {60, 60}, {30, 30}, Qt::LeftButton, Qt::NoButton, {});
        QCOMPARE(f.stack()->count(), 2);
        // The pointer is read after the gesture has ended, which relies on the preview being
        // hidden and not deleted.
        QVERIFY(!shown.first()->isVisible());
        QGraphicsItem *drawn = dynamic_cast<QGraphicsItem *>(f.itemOf(1));
        // The finished shape is the one item added; a preview left on the slide would make it two.
        QCOMPARE(f.doc.items().size(), items + 1);
        QVERIFY(drawn->zValue() > under->zValue());
        QCOMPARE(topAt({50, 50}), drawn);
        // Undoes the new shape alone, and the rectangle is on top again. Redoing must put the
        // shape back above it, not below.
        f.stack()->setIndex(1);
        QCOMPARE(topAt({50, 50}), under);
        f.stack()->setIndex(2);
        QCOMPARE(topAt({50, 50}), drawn);
        // The preview kept for the next gesture stops no Select All.
        f.doc.selectAll();
        // The rectangle and the new shape, with neither handles nor preview among them.
        QCOMPARE(f.doc.selectedItems().size(), 2);
    }

    void pressOutsideTheSlideDoesNothing()
    {
        DocumentFixture f;
        f.doc.setTool(Item::RectangleItem, Item::OutlineStyle);
        // The drag ends inside the slide, but where it was pressed decides.
        f.drag({{500, 500}, {100, 100}});
        QCOMPARE(f.stack()->count(), 0);
    }

    void addingKeepsTheHighestId()
    {
        DocumentFixture f;
        // The higher id goes in first, so the shape added last is not the one with the highest id.
        auto *high = new Ellipse(7, Item::FilledStyle, nullptr, QRectF(0, 0, 10, 10));
        pushCommand(std::make_unique<AddShapeCommand>(&f.doc, high, false, -1));
        auto *low = new Ellipse(3, Item::FilledStyle, nullptr, QRectF(0, 0, 10, 10));
        pushCommand(std::make_unique<AddShapeCommand>(&f.doc, low, false, -1));
        pushCommand(std::make_unique<RemoveShapeCommand>(&f.doc, low, false, -1));
        f.stack()->setIndex(2); // the removal undone: the older item comes back
        // 7 + 2 gives 9. Were the counter to follow the shape that came back last, it would give
        // 5, and later shapes would run into the id 7 already in use.
        QCOMPARE(f.doc.newItemId(), 9);
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
