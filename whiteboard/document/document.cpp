/*
 * Turns mouse gestures on a slide into undoable commands, and sends the pointer and the text being
 * written to the participants. A press has beginShape seed a preview item, moves reshape that
 * preview in the live layer, and the release has finishShape build a real item from it and push an
 * AddShapeCommand. Dragged items are moved by Qt and recorded afterwards by pushMoves. Gesture
 * state lives in members that mouseReleaseEvent resets, except the corners of a freehand polygon,
 * which span several clicks. Sending is paced by times that all slides share.
 */
#include "document.h"
#include "picturenetwork.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/minitoolbars/dialogurltext.h"
#include "whiteboard/network/wbnetworkimpl.h"
#include "whiteboard/minitoolbars/urlminitoolbar.h"
#include "whiteboard/shapes/arrowline.h"
#include "whiteboard/shapes/brush.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/highlighter.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/itemhandle.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/ikr_workbook.h"
#include "whiteboard/commands/moveshapecommand.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/textedit/textedit.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMimeData>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>

namespace KR {

namespace {
QPen roundPen(const QColor &colour, int width)
{
    return QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The four corners in order round the rect, without repeating the first. A rect dragged up or left
// has a negative size; its corners still join up to the same outline, so callers need not
// normalise it.
QPolygonF cornersOf(const QRectF &r)
{
    return QPolygonF(QVector<QPointF>{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}
} // namespace

// The window may be null, in which case no link toolbar is connected. Both timers are single-shot:
// each start yields at most one delayed send, and updatePointer and scheduleLiveText start them
// again as needed.
Document::Document(SharedWhiteBoard *window, IKR_Workbook *workbook, int slideId)
    : GraphicsScene(window, workbook, slideId, QRectF())
{
    m_textTimer.setSingleShot(true);
    m_pointerTimer.setSingleShot(true);
    connect(&m_pointerTimer, &QTimer::timeout, this, &Document::pointerTimerTimeout);
    connect(&m_textTimer, &QTimer::timeout, this, &Document::textTimerTimeout);
    if (auto *bar = qobject_cast<UrlMiniToolbar *>(window ? window->urlMiniToolbar() : nullptr))
        connect(bar, &UrlMiniToolbar::SignalButtonPressed, this, &Document::SlotUrlMiniToolbarButtonPressed);
    if (UndoStack *stack = getUndoStack())
        connect(stack->qUndoStack(), &QUndoStack::indexChanged, this, &Document::undoStackIndexChanged);

    // The previews are made once and reused for each gesture. They join no scene here; putOnSlide
    // adds one to the live layer when it is first needed.
    m_polygonPreview = new Polygon(-1, Item::OutlineStyle, nullptr, QPolygonF());
    m_polygonPreview->setZValue(9999);
    m_polygonPreview->setBrush(Qt::NoBrush);
    m_brushPreview = new Brush(-1, Item::OutlineStyle, nullptr, QPainterPath());
    m_brushPreview->setZValue(9999);
    m_brushPreview->setBrush(Qt::NoBrush);
    m_ellipsePreview = new Ellipse(-1, Item::OutlineStyle, nullptr, QRectF());
    m_ellipsePreview->setZValue(9999);
    m_ellipsePreview->setBrush(Qt::NoBrush);
    m_arrowPreview = new ArrowLine(-1, Item::ArrowStyle, nullptr);
    m_highlighterPreview = new HighLighter(-1, Item::OutlineStyle, nullptr, QPainterPath());
    m_highlighterPreview->setZValue(9999);

    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    m_rotationHandle = new ItemHandle(this, ItemHandle::RotationHandle, ItemHandle::CircleKind);
    m_rotationHandle->setBrush(QBrush(Qt::green, Qt::SolidPattern));
    const int resizeIds[] = {ItemHandle::BottomRightHandle, ItemHandle::BottomLeftHandle, ItemHandle::TopLeftHandle,
                             ItemHandle::TopRightHandle,    ItemHandle::TopMiddleHandle,  ItemHandle::RightMiddleHandle,
                             ItemHandle::BottomMiddleHandle, ItemHandle::LeftMiddleHandle};
    for (int id : resizeIds) {
        auto *h = new ItemHandle(this, id, ItemHandle::SquareKind);
        h->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        m_resizeHandles << h;
    }
    for (ItemHandle *h : m_resizeHandles + QList<ItemHandle *>{m_rotationHandle}) {
        h->setPen(QPen(Qt::black));
        connect(h, &ItemHandle::handleClicked, this, &Document::handleClicked);
        connect(h, &ItemHandle::handleMoved, this, &Document::handleMoved);
        connect(h, &ItemHandle::handleReleased, this, &Document::handleReleased);
    }
    hideItemHandles();
}

// Takes things down while the object is still a whole Document: first whatever could call back
// into it (timers, downloads, editor), then the undo commands, then the handles and previews.
Document::~Document()
{
    m_textTimer.stop();
    m_pointerTimer.stop();
    // Downloads in flight end here, without reaching a slide that is half gone.
    if (m_pictureNetwork) {
        disconnect(m_pictureNetwork, nullptr, this, nullptr);
        delete m_pictureNetwork;
    }
    if (m_textEditor) {
        // Disconnected first, so that closing the dialog during its deletion does not call
        // textEditClosed on a slide that is being destroyed.
        disconnect(m_textEditor, nullptr, this, nullptr);
        delete m_textEditor; // and with it a new text still being written
    }
    // The commands keep plain pointers to items, so they go before the base class does. Clearing
    // can also emit indexChanged, whose slot belongs to this class.
    if (UndoStack *stack = getUndoStack())
        stack->clear();
    deleteItemHandles();
    qDeleteAll(m_resizeHandles);
    delete m_rotationHandle;
    // A preview that was never shown belongs to no scene, so nothing else would delete it. One
    // that was shown leaves its scene when it is deleted.
    delete m_polygonPreview;
    delete m_brushPreview;
    delete m_ellipsePreview;
    delete m_arrowPreview;
    delete m_highlighterPreview;
}

// Null unless the slide has exactly one view: with none or with several there is no single view to
// map positions through, and callers must check.
GraphicsView *Document::view() const
{
    const QList<QGraphicsView *> all = views();
    return all.size() == 1 ? qobject_cast<GraphicsView *>(all.first()) : nullptr;
}

void Document::setTool(int tool, int style)
{
    m_tool = tool;
    m_style = style;
    setSelectionMode(tool == Item::SelectTool);
    if (tool != Item::FreehandPolygonItem)
        finishPointPolygon();
}

// Selecting uses Qt's rubber band; drawing turns it off and drops the selection. Without exactly
// one view the method stops after ending the polygon and repainting, and the selection stays as it
// is.
void Document::setSelectionMode(bool on)
{
    finishPointPolygon();
    update();
    if (views().size() != 1)
        return;
    if (on) {
        views().first()->setDragMode(QGraphicsView::RubberBandDrag);
    } else {
        views().first()->setDragMode(QGraphicsView::NoDrag);
        clearSelection();
    }
}

void Document::setPointPolygon(const QPolygon &points)
{
    m_points = points;
    m_polygonPreview->setPolygon(QPolygonF(m_points));
}

bool Document::isPreview(const QGraphicsItem *item) const
{
    return item == m_polygonPreview || item == m_brushPreview || item == m_ellipsePreview || item == m_arrowPreview
           || item == m_highlighterPreview;
}

// A preview stays in the live layer between gestures, so for previews visibility decides, not
// membership. Other items count when this scene holds them. The item must not be null.
bool Document::isOnSlide(const QGraphicsItem *item) const
{
    if (isPreview(item))
        return isInLiveLayer(item) && item->isVisible();
    return item->scene() == this;
}

// A preview is shown in the slide's live layer, over the slide, and stays there hidden between
// gestures: taken out of a scene, Qt repaints all of it.
void Document::putOnSlide(QGraphicsItem *preview)
{
    QGraphicsScene *layer = liveLayer();
    if (preview->scene() != layer)
        layer->addItem(preview);
    preview->show();
}

// Only hides the preview; its geometry stays. finishShape and mouseReleaseEvent empty it, so that
// an old outline does not show up in the next gesture.
void Document::takeOffSlide(QGraphicsItem *preview)
{
    if (isOnSlide(preview))
        preview->hide();
}

// The previews are Items too, but not part of the slide's content. Answering null for them keeps
// them out of code that works on slide items, such as pushMoves.
Item *Document::itemFromGraphicsItem(QGraphicsItem *graphicsItem) const
{
    if (!graphicsItem || isPreview(graphicsItem))
        return nullptr;
    return GraphicsScene::itemFromGraphicsItem(graphicsItem);
}

// The fraction is cut off before snapping, towards zero: 12.9 goes to the grid as 12 and -3.7 as
// -3.
QPoint Document::snapped(const QPointF &p) const
{
    return QPoint(snapToGrid(int(p.x()), Grid), snapToGrid(int(p.y()), Grid));
}

// --- Factories ---

namespace {
// Gives the item the next free z and moves the counter up by one ZStep, so that each new item lies
// above the one before. The item joins no scene here: whoever calls a factory must push it in a
// command or delete it.
template <typename T>
T *placed(GraphicsScene *slide, T *item)
{
    item->setZValue(slide->nextZValue());
    slide->setNextZValue(slide->nextZValue() + GraphicsScene::ZStep);
    return item;
}
} // namespace

Ellipse *Document::newEllipse(const QRectF &rect, const QBrush &brush, const QPen &pen, double opacity)
{
    auto *e = new Ellipse(newItemId(), Item::EItemStyle(m_style), nullptr, rect);
    e->setBrush(brush);
    e->setPen(pen);
    e->setOpacity(opacity);
    e->setStyle(Item::EItemStyle(m_style));
    return placed(this, e);
}

// The line starts out with LineStyle whatever the current style is; finishShape sets a dashed
// style afterwards.
Line *Document::newLine(const QLineF &line, const QPen &pen, double opacity)
{
    auto *l = new Line(newItemId(), Item::LineStyle, nullptr, line);
    l->setPen(pen);
    l->setOpacity(opacity);
    return placed(this, l);
}

ArrowLine *Document::newArrowLine(const QLineF &line, const QPen &pen, double opacity)
{
    auto *a = new ArrowLine(newItemId(), Item::ArrowStyle, nullptr);
    a->setPen(pen);
    a->setOpacity(opacity);
    a->setLine(line);
    return placed(this, a);
}

HighLighter *Document::newHighLighter(const QPainterPath &path, const QPen &pen, double opacity)
{
    auto *h = new HighLighter(newItemId(), Item::EItemStyle(m_style), nullptr, path);
    h->setPen(pen);
    h->setOpacity(opacity);
    return placed(this, h);
}

Polygon *Document::newPolygon(const QPolygonF &polygon, const QBrush &brush, const QPen &pen, double opacity)
{
    auto *p = new Polygon(newItemId(), Item::EItemStyle(m_style), nullptr, polygon);
    p->setPen(pen);
    p->setBrush(brush);
    p->setOpacity(opacity);
    p->setStyle(Item::EItemStyle(m_style));
    return placed(this, p);
}

Brush *Document::newBrush(const QPainterPath &path, const QBrush &brush, const QPen &pen, double opacity)
{
    auto *b = new Brush(newItemId(), Item::EItemStyle(m_style), nullptr, path);
    b->setBrush(brush);
    b->setPen(pen);
    b->setOpacity(opacity);
    b->setStyle(Item::EItemStyle(m_style));
    return placed(this, b);
}

// The item gets the window as well, and it is not on the slide yet: finishTextFrame either pushes
// it, hands it to the text editor or deletes it.
Text *Document::createTextItem(const QString &html, double opacity)
{
    auto *t = new Text(newItemId(), html, nullptr);
    t->setOpacity(opacity);
    t->setWhiteBoard(sharedWhiteBoard());
    return placed(this, t);
}

Image *Document::newImage(const QPixmap &pixmap, double opacity, int imageId)
{
    auto *i = new Image(newItemId(), pixmap, imageId, nullptr);
    i->setOpacity(opacity);
    return placed(this, i);
}

Image *Document::newImageShape(const QPixmap &pixmap, int imageId)
{
    return newImage(pixmap, 1.0, imageId);
}

// --- Scene operations ---

void Document::addShape(Item *item)
{
    if (!item)
        return;
    hideItemHandles();
    GraphicsScene::addShape(item);
    // Keep the highest: re-adding an older item (an undone removal) must not lower the counter,
    // or new items would take the ids of items still on the slide.
    setLastItemId(qMax(lastItemId(), item->id() + 1));
    // The same for the stacking: a slide read from a file, copied or received gets its items here
    // with the z they were made with.
    keepNextZAbove(item->zValue());
    if (item->type() == Item::ImageItem) {
        auto *image = dynamic_cast<Image *>(item);
        WbImageStore *store = workbook() ? workbook()->imageStore() : nullptr;
        // A picture is decoded once: an image put back (redo, undo of a removal) keeps its own,
        // and a file's pictures are decoded ahead and handed out once it is read.
        SharedWhiteBoard *window = sharedWhiteBoard();
        // While this workbook's file is being read, an image without a picture stays without one
        // here rather than being decoded from the store.
        const bool reading = window && window->isLoadingFile(workbook());
        if (image && store) {
            QPixmap picture = image->pixmap();
            if (picture.isNull() && !reading)
                picture = QPixmap::fromImage(store->picture(image->imageId()));
            image->setPixmap(picture);
        }
    }
}

// Besides changing the item, this keeps the width in m_penWidth. The handles are placed anew
// because a wider or thinner pen can change the item's extent.
void Document::setShapePen(Item *item, const QPen &pen)
{
    if (!item)
        return;
    m_penWidth = pen.width();
    item->setPen(pen);
    setItemHandles();
}

// The opacity is also kept for shapes drawn later: beginShape gives m_opacity to the previews, and
// finishShape copies it from the preview to the new item. Undoing an opacity change through this
// method therefore resets that value too.
void Document::setShapeOpacity(Item *item, qreal opacity)
{
    if (!item)
        return;
    m_opacity = opacity;
    item->setOpacity(opacity);
}

// --- Pointer and live text to the participants ---

namespace {
// A static inside the function is made on first use, so the clock can be set or read at any time
// without depending on the order in which globals are initialised.
std::function<qint64()> &clockFunction()
{
    static std::function<qint64()> clock;
    return clock;
}

// Milliseconds from the clock that was set, or else from a timer started by the first call. That
// first call can return 0, which is why "never sent" is -1 and not 0.
qint64 now()
{
    if (clockFunction())
        return clockFunction()();
    static QElapsedTimer elapsed;
    if (!elapsed.isValid())
        elapsed.start();
    return elapsed.elapsed();
}

// Shared by every slide of the process: moves on one slide also pace another's. -1: never sent.
qint64 s_lastPointerSent = -1;
qint64 s_lastLiveTextSent = -1;
} // namespace

// Replaces the time source for all slides; an empty function brings back the built-in timer. Times
// from two clocks cannot be compared, so call resetSendTimes() along with it.
void Document::setClock(std::function<qint64()> clock)
{
    clockFunction() = std::move(clock);
}

// After this the next pointer or text update counts as the first one and is not held back by the
// interval.
void Document::resetSendTimes()
{
    s_lastPointerSent = -1;
    s_lastLiveTextSent = -1;
}

void Document::setPointerActive(int mode, int)
{
    if (mode == m_pointerMode)
        return;
    m_pointerMode = mode;
    update();
}

// Limits how often the pointer is sent without losing its last position. With an interval of 100
// ms, say, and a send at 0, a move at 50 waits on the timer until 150; a further move at 110 stops
// that timer and is sent at once.
void Document::updatePointer(const QPointF &pos)
{
    m_pointerTimer.stop();
    // Compared before m_pointerPos is overwritten below. A repeat at the same place is never sent
    // at once, except as the very first send; it waits for the timer.
    const bool moved = qAbs(pos.x() - m_pointerPos.x()) > 1e-12 || qAbs(pos.y() - m_pointerPos.y()) > 1e-12;
    const bool sendNow = s_lastPointerSent < 0 || (moved && now() - s_lastPointerSent > PointerInterval);
    m_pointerPos = pos;
    if (sendNow)
        pointerTimerTimeout();
    else
        m_pointerTimer.start(PointerInterval);
}

// Sends the last stored position, called either directly by updatePointer or by its timer. The
// checks are made here, at the time of sending, because the mode or the presenter may have changed
// while the timer ran. When they fail, the send time stays as it was.
void Document::pointerTimerTimeout()
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (!window || (m_pointerMode != 0 && m_pointerMode != 1))
        return;
    if (!window->isPointerVisible() && !window->isPresenter())
        return;
    s_lastPointerSent = now();
    QVariantMap map{{QStringLiteral("p"), m_pointerPos},
                    {QStringLiteral("name"), window->pointerName()},
                    {QStringLiteral("pointerIdStr"), window->localUserIdString()}};
    if (window->isPresenter())
        map.insert(QStringLiteral("pr"), true);
    if (WbNetworkImpl *network = window->activeNetwork()) {
        // The local window is updated along with the message, and only when there is an active
        // network.
        window->updatePointer(workbookId(), sceneId(), window->pointerNumber(), m_pointerPos, QString(), true,
                              window->localUserIdString(), false);
        // The casts leave 16 bits for the workbook and slide ids and 8 for the pointer number, so
        // these must stay within 65535 and 255.
        network->sendPointer(quint16(workbookId()), quint16(sceneId()), quint8(window->pointerNumber()), true, map);
    }
    update();
}

// Paced like updatePointer but with its own send time, and each call counts as a change. A delayed
// send loses nothing, because textTimerTimeout reads the editor's text only when it runs.
void Document::scheduleLiveText()
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (!window)
        return;
    const bool shared = workbook() && workbook()->isSharedWorkbook();
    if (!shared && !window->isPresenter() && !window->isPresentationPaused())
        return;
    m_textTimer.stop();
    if (s_lastLiveTextSent < 0 || now() - s_lastLiveTextSent > LiveTextInterval)
        textTimerTimeout();
    else
        m_textTimer.start(LiveTextInterval);
}

// Makes the editor on first use. The flag decides, not the pointer, so the dialog is made at most
// once per slide; textTimerTimeout tests the result for null.
TextEdit *Document::textEditor()
{
    if (!m_textEditorMade) {
        m_textEditorMade = true;
        SharedWhiteBoard *window = sharedWhiteBoard();
        m_textEditor = new TextEdit(window ? window->ownerWidget() : nullptr, this, QString());
        connect(m_textEditor, &QDialog::finished, this, &Document::textEditClosed);
    }
    return m_textEditor;
}

// Sends the text as it stands now, and only for a presenter who is not paused, whatever let
// scheduleLiveText through. It goes through textEditor(), so it can be what creates the editor.
void Document::textTimerTimeout()
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (!window || !window->isPresenter() || window->isPresentationPaused())
        return;
    s_lastLiveTextSent = now();
    // Points travel as QPointF: the message has no form for a QPoint.
    QVariantMap map{{QStringLiteral("p"), QPointF(m_pressPoint)},
                    {QStringLiteral("pr"), true},
                    {QStringLiteral("name"), window->pointerName()},
                    {QStringLiteral("pointerIdStr"), window->localUserIdString()}};
    if (TextEdit *editor = textEditor()) {
        map.insert(QStringLiteral("r"), QRectF(editor->geometry()));
        map.insert(QStringLiteral("h"), editor->html());
        map.insert(QStringLiteral("tabspacing"), editor->tabStopWidth());
    }
    if (WbNetworkImpl *network = window->activeNetwork())
        network->sendLiveText(quint16(workbookId()), quint16(sceneId()), quint8(m_liveTextItemId), m_textEditorOpen,
                              map);
    update();
}

// Goes from slide to viewport to screen coordinates, so scrolling and zoom are taken into account.
// Without a single view the point comes back unchanged, still in slide coordinates.
QPoint Document::slideToScreen(const QPoint &slidePoint) const
{
    GraphicsView *v = view();
    if (!v || !v->viewport())
        return slidePoint;
    return v->viewport()->mapToGlobal(v->mapFromScene(QPointF(slidePoint)));
}

// --- Drawing tools ---

void Document::addStrokePoint(const QPoint &p, Item *item)
{
    // The point (0, 0) stands for "no point", so a stroke passing exactly through the slide's
    // origin leaves that point out.
    if (p == QPoint(0, 0) || !item)
        return;
    // The first point gets a tiny line of its own, so that a click without a move still leaves
    // something to draw. A press at (40, 30) gives a path to (40.1, 30.1) and back to (40, 30).
    if (m_strokeStart) {
        m_strokePath.moveTo(p);
        m_strokePath.lineTo(QPointF(p) + QPointF(0.1, 0.1));
        m_strokeStart = false;
    }
    m_strokePath.lineTo(p);
    if (auto *stroke = dynamic_cast<StrokeItem *>(item))
        stroke->setPath(m_strokePath);
}

// Gives the previews the current pen and opacity, then seeds the one for this tool at the press
// point, with no size yet. mouseMoveEvent replaces that geometry and finishShape reads it back, so
// the preview is the only record of the shape while it is drawn.
void Document::beginShape(int tool, const QPoint &p)
{
    const QPen pen = currentPen();
    const QBrush brush = currentBrush();
    const auto style = Item::EItemStyle(m_style);
    m_ellipsePreview->setPen(pen);
    m_ellipsePreview->setBrush(brush);
    m_ellipsePreview->setOpacity(m_opacity);
    m_ellipsePreview->setStyle(style);
    m_polygonPreview->setPen(pen);
    m_polygonPreview->setBrush(brush);
    m_polygonPreview->setOpacity(m_opacity);
    m_polygonPreview->setStyle(style);
    m_polygonPreview->setClosed(true);
    m_arrowPreview->setPen(pen);
    m_arrowPreview->setOpacity(m_opacity);
    m_brushPreview->setPen(pen);
    m_brushPreview->setOpacity(m_opacity);
    m_highlighterPreview->setPen(roundPen(pen.color(), pen.width()));
    m_highlighterPreview->setOpacity(m_opacity);
    m_highlighterPreview->setStyle(style);

    switch (tool) {
    case Item::RectangleItem:
        // A single point has an empty bounding rect, so a click without a move fails the size test
        // in finishShape and adds nothing.
        m_polygonPreview->setPolygon(QPolygonF(QVector<QPointF>{QPointF(p)}));
        putOnSlide(m_polygonPreview);
        break;
    case Item::EllipseItem:
        m_ellipsePreview->setRect(QRectF(p, QSizeF(0, 0)));
        // It takes the slide's next id, as a shape joining the slide does.
        if (m_ellipsePreview->id() == Item::NoId)
            m_ellipsePreview->setId(newItemId());
        putOnSlide(m_ellipsePreview);
        break;
    case Item::LineItem:
        if (m_style == Item::ArrowStyle) {
            m_arrowPreview->setLine(QLineF(p, p));
            putOnSlide(m_arrowPreview);
        } else if (m_style == Item::LineStyle || m_style == Item::DashedLineStyle) {
            // Both ends exist from the start, since finishShape reads points 0 and 1 of this
            // polygon.
            m_polygonPreview->setPolygon(QPolygonF(QVector<QPointF>{QPointF(p), QPointF(p)}));
            putOnSlide(m_polygonPreview);
        }
        break;
    case Item::BrushItem:
        putOnSlide(m_brushPreview);
        addStrokePoint(p, m_brushPreview);
        break;
    case Item::PolygonItem:
        m_polygonPreview->setPolygon(Polygon::regularPolygon(QRectF(p, QSizeF(0, 0)), 5));
        putOnSlide(m_polygonPreview);
        break;
    case Item::FreehandPolygonItem: {
        // An empty list means that this press starts a new polygon. Later presses find corners in
        // it, and the preview is already showing.
        if (m_points.isEmpty())
            putOnSlide(m_polygonPreview);
        QPoint q = p;
        if (isSnapToGrid()) {
            q = snapped(p);
            if (!m_points.isEmpty())
                m_points.removeLast();
        }
        m_points << q;
        m_polygonPreview->setPolygon(QPolygonF(m_points));
        // Left open while corners are still being added; finishPointPolygon closes it when the
        // last corner meets the first.
        m_polygonPreview->setClosed(false);
        break;
    }
    case Item::HighLighterItem:
        if (m_style == Item::HighlighterBrushStyle) {
            m_highlighterPreview->setBrush(Qt::NoBrush);
            addStrokePoint(p, m_highlighterPreview);
            putOnSlide(m_highlighterPreview);
        } else if (m_style == Item::HighlighterRectangleStyle) {
            // A highlighter rectangle is a filled area, so the pen's colour becomes the fill and
            // the outline shrinks to a width of 1. finishShape copies this pen from the preview.
            m_highlighterPreview->setBrush(QBrush(pen.color(), Qt::SolidPattern));
            m_highlighterPreview->setPen(roundPen(pen.color(), 1));
            QPainterPath empty;
            empty.addRect(QRectF(p, QSizeF(0, 0)));
            m_highlighterPreview->setPath(empty);
            putOnSlide(m_highlighterPreview);
        }
        break;
    default:
        break;
    }
}

// Makes the real item from the tool's preview and pushes it; the push runs redo. Rectangles,
// regular polygons, ellipses and lines of at most 1 unit are dropped, so a stray click adds
// nothing. A preview dropped like this is not hidden here, but mouseReleaseEvent empties it.
void Document::finishShape()
{
    const QPen pen = currentPen();
    const QBrush brush = currentBrush();
    switch (m_tool) {
    case Item::RectangleItem:
    case Item::PolygonItem: {
        const QRectF bounds = m_polygonPreview->polygon().boundingRect().normalized();
        if (bounds.width() > 1.0 && bounds.height() > 1.0) {
            Polygon *p = newPolygon(m_polygonPreview->polygon(), brush, pen, m_polygonPreview->opacity());
            p->setClosed(true);
            pushCommand(std::make_unique<AddShapeCommand>(this, p, true, -1));
            takeOffSlide(m_polygonPreview);
        }
        break;
    }
    case Item::EllipseItem: {
        // The preview's rect runs from press to mouse and may be negative: from (100, 100) to (60,
        // 80) it is -40 by -20. Normalised it starts at (60, 80) with 40 by 20, and only then do
        // the size tests work.
        const QRectF r = m_ellipsePreview->rect().normalized();
        if (r.width() > 1.0 && r.height() > 1.0) {
            pushCommand(std::make_unique<AddShapeCommand>(this, newEllipse(r, brush, pen, m_ellipsePreview->opacity()),
                                                          true, -1));
            takeOffSlide(m_ellipsePreview);
        }
        break;
    }
    case Item::TextItem:
        finishTextFrame();
        break;
    case Item::LineItem:
        if (m_style == Item::ArrowStyle) {
            const QLineF line = m_arrowPreview->line();
            if (line.length() > 1.0) {
                pushCommand(std::make_unique<AddShapeCommand>(this, newArrowLine(line, pen, m_arrowPreview->opacity()),
                                                              true, -1));
                takeOffSlide(m_arrowPreview);
            }
        } else if (m_style == Item::LineStyle || m_style == Item::DashedLineStyle) {
            const QPolygonF ends = m_polygonPreview->polygon();
            if (ends.size() >= 2 && QLineF(ends.at(0), ends.at(1)).length() > 1.0) {
                Line *l = newLine(QLineF(ends.at(0), ends.at(1)), pen, m_polygonPreview->opacity());
                // newLine always makes a solid line, so the dashed style has to be set here,
                // before the item is pushed.
                l->setStyle(Item::EItemStyle(m_style));
                pushCommand(std::make_unique<AddShapeCommand>(this, l, true, -1));
                takeOffSlide(m_polygonPreview);
            }
        }
        break;
    case Item::BrushItem:
        // There is no size test here, unlike for the other shapes: a click leaves the short line
        // from addStrokePoint, and that is kept as a dot.
        pushCommand(std::make_unique<AddShapeCommand>(
            this, newBrush(m_brushPreview->path(), brush, pen, m_brushPreview->opacity()), true, -1));
        m_brushPreview->setPath(QPainterPath());
        takeOffSlide(m_brushPreview);
        break;
    case Item::FreehandPolygonItem: {
        // A release near the first point ends the polygon.
        if (m_points.size() >= 2) {
            // Here the last point is the one that follows the mouse. A release further away ends
            // nothing: the corners stay in m_points and the next press adds to them.
            const QPoint first = m_points.first();
            const QPoint last = m_points.last();
            if (qAbs(last.x() - first.x()) <= 10 && qAbs(last.y() - first.y()) <= 10)
                finishPointPolygon();
        }
        break;
    }
    case Item::HighLighterItem: {
        if (m_style == Item::HighlighterBrushStyle || m_style == Item::HighlighterRectangleStyle) {
            // Takes the preview's pen and not the current one: a right-button stroke has the
            // brush's colour, and a highlighter rectangle has a pen of width 1.
            HighLighter *h = newHighLighter(m_highlighterPreview->path(), m_highlighterPreview->pen(),
                                            m_highlighterPreview->opacity());
            if (m_style == Item::HighlighterBrushStyle)
                h->setBrush(Qt::NoBrush);
            h->setStyle(Item::EItemStyle(m_style));
            pushCommand(std::make_unique<AddShapeCommand>(this, h, true, -1));
        }
        if (isOnSlide(m_highlighterPreview)) {
            m_highlighterPreview->setPath(QPainterPath());
            takeOffSlide(m_highlighterPreview);
        }
        break;
    }
    default:
        break;
    }
}

// Turns the clicked corners into a polygon item and empties the list. It is called on closing, on
// a right click and on a change of tool or mode, so it must do no harm when nothing is being
// drawn: with fewer than two points it returns at once.
void Document::finishPointPolygon()
{
    if (m_points.size() < 2)
        return;
    {
        const QPen pen(QBrush(currentPen().color(), Qt::SolidPattern), currentPen().width(), Qt::SolidLine,
                       Qt::SquareCap, Qt::RoundJoin);
        QPolygon points = m_points;
        // The last point only follows the mouse and was not clicked as a corner, so it is not part
        // of the result.
        points.removeLast();
        bool closed = m_polygonPreview->isClosed();
        if (points.size() > 1) {
            const QPoint first = points.first();
            const QPoint last = points.last();
            // A last corner near the first one closes the outline and is dropped as a duplicate.
            // From (10, 10), (100, 10), (100, 90), (14, 12) the last is 4 and 2 away, which leaves
            // a closed triangle.
            if (qAbs(last.x() - first.x()) <= 15 && qAbs(last.y() - first.y()) <= 15) {
                points.removeLast();
                closed = true;
            }
        }
        // Fewer than two remaining corners make no shape; the preview and the list are still
        // cleared below.
        if (points.size() > 1) {
            Polygon *p = newPolygon(QPolygonF(points), currentBrush(), pen, m_polygonPreview->opacity());
            p->setClosed(closed);
            pushCommand(std::make_unique<AddShapeCommand>(this, p, true, -1));
        }
    }
    takeOffSlide(m_polygonPreview);
    m_polygonPreview->setPolygon(QPolygonF());
    m_polygonPreview->setClosed(false);
    // The empty list is what makes beginShape treat the next press as the start of a new polygon.
    m_points.clear();
}

// Draws the segment from the last press to the mouse. It needs no button held down, since a
// freehand polygon is built from separate clicks with free movement in between.
void Document::pointPolygonMove(QGraphicsSceneMouseEvent *event)
{
    QLineF line{QPointF(m_pressPoint), QPointF(event->scenePos().toPoint())};
    if (isSnapToGrid())
        line.setP2(snapped(line.p2()));
    // With Shift alone the direction goes to the nearest multiple of 15 degrees and the length is
    // kept: 37 / 15 rounds to 2, giving 30 degrees, and 38 / 15 rounds to 3, giving 45.
    if (event->modifiers() == Qt::ShiftModifier)
        line.setAngle(qRound(line.angle() / 15) * 15);
    const QPoint end = line.p2().toPoint();
    // The first move after the first click appends the point that follows the mouse; later moves
    // only shift it.
    if (m_points.size() == 1)
        m_points << end;
    else
        m_points.last() = end;
    m_polygonPreview->setPolygon(QPolygonF(m_points));
    update();
}

// Asks for a link's text and address. The two outputs are written only when the dialog is
// accepted, so neither pointer may be null; on false the caller's strings are as before.
bool Document::runUrlDialog(QString *text, QString *url)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    DialogUrlText dialog(window ? window->ownerWidget() : nullptr);
    dialog.activateWindow();
    if (WbDialogSeam::instance()->exec(&dialog) != QDialog::Accepted)
        return false;
    *text = dialog.text();
    *url = dialog.url();
    return true;
}

// Ends the drag of a text frame. The item is made first and then takes one of two ways: a link
// needs the dialog's answers before it is pushed, while a plain text goes to the editor and is not
// pushed here.
void Document::finishTextFrame()
{
    Text *text = createTextItem(Text::placeholderHtml(), m_opacity);
    text->setPos(QPointF(m_pressPoint));
    text->setRect(m_textFrame);
    if (m_style == Item::UrlStyle) {
        // The link dialog runs in the window; the item joins the slide only with a text and an
        // address.
        bool added = false;
        // The width loses its fraction, and anything under 5 becomes 100: 42.7 gives 42, a mere
        // click gives 100, and so does a frame dragged leftwards, whose width is negative.
        const int width = int(m_textFrame.width()) < 5 ? 100 : int(m_textFrame.width());
        QString shownText;
        QString address;
        if (runUrlDialog(&shownText, &address) && !shownText.isEmpty() && !address.isEmpty()) {
            text->setHtml(shownText);
            text->setUrlLink(address);
            text->setIsUrlLink(true, this);
            text->setTextWidth(width);
            pushCommand(std::make_unique<AddShapeCommand>(this, text, true, -1));
            text->setTextWidth(width);
            added = true;
        }
        // Without a push no command has taken the item over, so it is deleted here.
        if (!added)
            delete text;
    } else {
        text->setDefaultTextColor(Qt::black);
        openTextEditor(text, true);
    }
    // A null frame stops drawForeground from drawing the dashed outline.
    m_textFrame = QRectF();
}

// --- Mouse ---

void Document::storeOldPositions()
{
    // Records where the drag starts, for pushMoves to compare with at the release. It has to run
    // once the press has settled the selection, or newly selected items would keep an older
    // position.
    for (QGraphicsItem *g : selectedItems()) {
        Item *item = itemFromGraphicsItem(g);
        if (item && item->type() != Item::MovieItem)
            item->setOldPos(item->pos());
    }
}

// Sorts out a press in a fixed order: a view that may not be edited, a press outside the slide,
// the pointer, an open text editor, and only then the current tool. Each of the first three can
// end the handling, so that no drawing starts.
void Document::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    const bool pointerOn = window && window->isPointerOn();
    GraphicsView *v = view();
    // A view that may not be edited still lets presses through while the pointer is on, because
    // pointing changes nothing on the slide.
    if (v && !v->isEditable() && !pointerOn)
        return;
    event->accept();
    if (!sceneRect().contains(event->scenePos())) {
        // The flag makes the moves and the release of this gesture do nothing too; the release
        // clears it.
        m_pressOutside = true;
        return;
    }
    // A press starts afresh: an Escape pressed while nothing was drawn cancels no later gesture.
    m_gestureCancelled = false;
    if (pointerOn) {
        const bool mayPoint = window->isPresenter() || (workbook() && workbook()->isSharedWorkbook());
        if (window->pointersLocked())
            return;
        // In mode 1 each press places the pointer. In mode 0 it follows the mouse instead, through
        // mouseMoveEvent, and a press asks the window for mode 1. With another mode the press goes
        // on to the drawing tools.
        if (m_pointerMode == 1) {
            if (mayPoint) {
                m_localPointerPos = event->scenePos();
                updatePointer(event->scenePos());
                update();
            }
            return;
        }
        if (m_pointerMode == 0) {
            if (mayPoint) {
                window->setPointerMode(1);
                update();
            }
            return;
        }
    }
    if (textEditClosed(1)) {
        m_pressPoint = event->scenePos().toPoint();
        if (event->button() == Qt::LeftButton)
            m_leftDrawing = true;
    } else if (window && window->urlMiniToolbar()) {
        window->urlMiniToolbar()->hide();
    }

    if (m_tool == Item::TextItem) {
        textToolPress(event);
    } else if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton && !m_doubleClicked) {
        m_pressPoint = event->scenePos().toPoint();
        m_leftDrawing = true;
        if (m_tool == Item::SelectTool) {
            finishPointPolygon();
            // The scene handles the press first, since that is what selects the item under the
            // mouse; only then can the start positions of the selected items be stored.
            QGraphicsScene::mousePressEvent(event);
            storeOldPositions();
        } else {
            clearSelection();
            // A freehand polygon goes on from press to press, so only the other tools end one that
            // is still open.
            if (m_tool != Item::FreehandPolygonItem)
                finishPointPolygon();
            beginShape(m_tool, m_pressPoint);
        }
    } else if (event->button() == Qt::RightButton && m_tool == Item::HighLighterItem) {
        takeOffSlide(m_highlighterPreview);
        m_pressPoint = event->scenePos().toPoint();
        clearSelection();
        beginShape(Item::HighLighterItem, m_pressPoint);
        // The right button highlights in the brush's colour. beginShape has just set the pen's
        // colour, so it is replaced here, and mouseMoveEvent does the same for each move.
        QPen pen = currentPen();
        pen.setColor(currentBrush().color());
        m_highlighterPreview->setPen(pen);
        m_rightHighlighting = true;
    } else if (event->button() == Qt::RightButton && !m_doubleClicked) {
        // A right click ends the polygon at the last clicked corner and leaves it open, unless
        // that corner lies near enough to the first for finishPointPolygon to close it.
        m_polygonPreview->setClosed(false);
        finishPointPolygon();
    } else if (!m_doubleClicked) {
        QGraphicsScene::mousePressEvent(event);
    }
    setItemHandles();
}

// Reshapes the preview of the current tool or lets Qt drag the selection. Previews get their whole
// geometry anew at each move, except strokes, which grow by one point.
void Document::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_pressOutside)
        return;
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (window && window->isPointerOn() && !window->isPresentationPaused()) {
        if (window->pointersLocked())
            return;
        if (m_pointerMode == 0) {
            updatePointer(event->scenePos());
            return;
        }
    }
    const QPoint p = event->scenePos().toPoint();
    QLineF line{QPointF(m_pressPoint), QPointF(p)};
    // From the press to the mouse, not normalised.
    QRectF r(QPointF(event->buttonDownScenePos(Qt::LeftButton).toPoint()), QPointF(p));
    // The grid comes before Shift: with snapping on, both ends are snapped and Shift has no effect
    // in this step.
    if (m_leftDrawing && isSnapToGrid()) {
        r = QRectF(QPointF(snapped(r.topLeft())), QPointF(snapped(r.bottomRight())));
        line = QLineF(snapped(line.p1()), snapped(line.p2()));
    } else if (m_leftDrawing && event->modifiers() == Qt::ShiftModifier) {
        // Shift makes the rect square by its width: a drag of 60 by 20 becomes 60 by 60.
        r.setHeight(r.width());
        line.setAngle(qRound(line.angle() / 15) * 15);
    }

    const QList<QGraphicsItem *> selected = selectedItems();
    // With one text selected the text tool drags that text instead of opening a new frame. The
    // event's own position is snapped, so Qt's handler moves the text on the grid.
    if (m_leftDrawing && m_tool == Item::TextItem && selected.size() == 1 && dynamic_cast<Text *>(selected.first())) {
        if (isSnapToGrid())
            event->setScenePos(snapped(event->scenePos()));
        QGraphicsScene::mouseMoveEvent(event);
    } else if (m_leftDrawing && m_tool != Item::FreehandPolygonItem && m_tool != Item::SelectTool) {
        switch (m_tool) {
        case Item::RectangleItem:
            m_polygonPreview->setPolygon(cornersOf(r));
            break;
        case Item::EllipseItem:
            m_ellipsePreview->setRect(r);
            break;
        case Item::TextItem:
            // drawForeground shows this frame as a dashed outline, and finishTextFrame makes the
            // text from it.
            m_textFrame = r;
            update();
            break;
        case Item::LineItem:
            if (m_style == Item::ArrowStyle)
                m_arrowPreview->setLine(line);
            else if (m_style == Item::LineStyle || m_style == Item::DashedLineStyle)
                m_polygonPreview->setPolygon(QPolygonF(QVector<QPointF>{line.p1(), line.p2()}));
            break;
        case Item::BrushItem:
            addStrokePoint(p, m_brushPreview);
            break;
        case Item::PolygonItem:
            m_polygonPreview->setPolygon(
                Polygon::regularPolygon(r, m_polygonSides));
            break;
        case Item::HighLighterItem:
            if (m_style == Item::HighlighterBrushStyle) {
                addStrokePoint(p, m_highlighterPreview);
            } else if (m_style == Item::HighlighterRectangleStyle) {
                QPainterPath path;
                path.addRect(r);
                m_highlighterPreview->setPath(path);
            }
            break;
        default:
            break;
        }
    } else if (m_tool == Item::HighLighterItem && m_rightHighlighting) {
        // Set again for each move, because this drag uses the brush's colour; the rectangle style
        // then narrows the pen to 1.
        m_highlighterPreview->setPen(roundPen(currentBrush().color(), currentPen().width()));
        if (m_style == Item::HighlighterBrushStyle) {
            addStrokePoint(p, m_highlighterPreview);
        } else if (m_style == Item::HighlighterRectangleStyle) {
            QPen pen = m_highlighterPreview->pen();
            pen.setWidth(1);
            m_highlighterPreview->setPen(pen);
            QPainterPath path;
            // Measured from where the right button went down, since r above belongs to the left
            // button.
            path.addRect(QRectF(QPointF(event->buttonDownScenePos(Qt::RightButton).toPoint()), QPointF(p)));
            m_highlighterPreview->setPath(path);
        }
    } else if (m_tool == Item::FreehandPolygonItem && !m_points.isEmpty()) {
        pointPolygonMove(event);
    } else if (m_tool == Item::SelectTool) {
        if (m_leftDrawing) {
            if (isSnapToGrid())
                event->setScenePos(snapped(event->scenePos()));
            QGraphicsScene::mouseMoveEvent(event);
            // The handles follow the selection during the drag; the move itself is pushed only at
            // the release.
            if (!selectedItems().isEmpty())
                setItemHandles();
        } else {
            QGraphicsScene::mouseMoveEvent(event);
        }
    }
}

void Document::pushMoves()
{
    // Qt has already moved the items, so each command only records the way from the stored
    // position to the present one. One command is pushed for each item that moved, which makes
    // each a separate undo step unless the stack groups them.
    for (QGraphicsItem *g : selectedItems()) {
        Item *item = itemFromGraphicsItem(g);
        if (!item)
            continue;
        const QVariant stored = item->oldPos();
        // An item without a stored position counts as coming from (0, 0), so storeOldPositions
        // must have run at the press.
        const QPointF old = stored.canConvert<QPointF>() ? stored.toPointF() : QPointF(0, 0);
        const QPointF now = item->pos();
        // qFuzzyCompare is of no use when one value is 0, hence the 1 added to both sides: 0 and 0
        // compare as 1 and 1, and 0 and 5 as 1 and 6. A click without a drag pushes nothing.
        if (!qFuzzyCompare(old.x() + 1, now.x() + 1) || !qFuzzyCompare(old.y() + 1, now.y() + 1))
            pushCommand(std::make_unique<MoveShapeCommand>(this, item, old, now, true, -1));
    }
}

// Completes the gesture, then puts the gesture state back to its start, also after a cancelled
// gesture or a double click, so that nothing carries over to the next press.
void Document::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_pressOutside) {
        m_pressOutside = false;
        return;
    }
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (window && window->isPointerOn() && (m_pointerMode == 0 || m_pointerMode == 1))
        return;
    const QList<QGraphicsItem *> selected = selectedItems();
    if (m_tool == Item::TextItem && selected.size() == 1) {
        if (!m_doubleClicked)
            pushMoves();
    } else if (!m_doubleClicked && event->button() != Qt::RightButton && m_tool != Item::SelectTool) {
        if (!m_gestureCancelled)
            finishShape();
    } else if (event->button() == Qt::RightButton && m_tool == Item::HighLighterItem && m_rightHighlighting) {
        if (!m_gestureCancelled)
            finishShape();
    } else if (m_tool == Item::SelectTool) {
        // Dragging a handle is not a move of the item, and the release of a double click ends no
        // drag; neither may push a move.
        if (!m_handleDragging && !m_doubleClicked)
            pushMoves();
        setItemHandles();
    }
    m_doubleClicked = false;
    // A freehand polygon is still being built after a release, so its preview keeps its points.
    if (m_tool != Item::FreehandPolygonItem)
        m_polygonPreview->setPolygon(QPolygonF());
    m_brushPreview->setPath(QPainterPath());
    // The empty path belongs with m_strokeStart below: together they make addStrokePoint begin the
    // next stroke with a moveTo, rather than a line from the end of this one.
    m_strokePath = QPainterPath();
    m_ellipsePreview->setRect(QRectF());
    m_arrowPreview->setLine(QLineF());
    m_leftDrawing = false;
    m_rightHighlighting = false;
    m_strokeStart = true;
    m_gestureCancelled = false;
    if (event->button() != Qt::RightButton)
        QGraphicsScene::mouseReleaseEvent(event);
    // The shape drawn, and the previews taken off, repainted their own areas.
    if (window)
        window->requestViewRepaint();
}

void Document::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    // Accepts a drag that carries at least one of the four kinds; another drag is left as it came.
    // dragMoveEvent repeats the same test.
    const QMimeData *data = event->mimeData();
    if (data && (data->hasHtml() || data->hasText() || data->hasImage() || data->hasUrls()))
        event->acceptProposedAction();
}

void Document::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    dragEnterEvent(event);
}

// Draws over the slide's items whatever is not an item itself: the text frame being dragged, the
// presenter's border and the local pointer.
void Document::drawForeground(QPainter *painter, const QRectF &exposed)
{
    painter->save();
    if (m_tool == Item::TextItem && !m_textFrame.isNull()) {
        painter->setOpacity(1.0);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QBrush(Qt::black), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawRect(m_textFrame);
    }
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (window && !window->isPresentationPaused() && window->isPresenter() && !window->isTakingSnapshot()) {
        painter->setOpacity(1.0);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QBrush(Qt::red), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Inset by half the pen's width, so that the border lies wholly on the slide: the stroke
        // centred at 2 covers 0 to 4.
        painter->drawRect(sceneRect().adjusted(2, 2, -2, -2));
    }
    // (0, 0) means that no pointer has been placed yet. The image's top left corner, not its
    // centre, lies at the pointer's position.
    if (m_pointerMode == 1 && m_localPointerPos != QPointF(0, 0))
        painter->drawImage(QRectF(m_localPointerPos, QSizeF(24, 24)), pointerImage());
    // Restored before the base class draws, so that it gets the painter as it was handed in,
    // without the pens and opacity set here.
    painter->restore();
    GraphicsScene::drawForeground(painter, exposed);
}

} // namespace KR

#include "moc_document.cpp"
