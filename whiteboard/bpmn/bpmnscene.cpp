/*
 * Turns mouse input on a diagram slide into new shapes, connectors, moves and resizes, recorded as
 * commands. The current tool decides what a press means: with the select tool Qt moves items and
 * eight handles resize a single selected one; with a shape tool the press creates an empty item
 * that the drag sizes; with the connector tool a temporary line is stretched, and the release
 * looks for shapes under its ends. m_itemInCreation and m_rubberBandLine serve from press to
 * release, m_handleStartRect and m_handleGrabOffset from handle click to handle release.
 */
#include "bpmnscene.h"

#include "activityrect.h"
#include "artefact.h"
#include "bpmntoolbar.h"
#include "bpmnview.h"
#include "connectorshape.h"
#include "eventcircle.h"
#include "gatewaydiamond.h"

#include "whiteboard/shapes/itemhandle.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/moveshapecommand.h"
#include "whiteboard/commands/setshaperectcommand.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QGraphicsLineItem>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsTextItem>

namespace KR {

namespace {
// The handles in the order of Item::handleRects, with the point of the item's rect each drags.
constexpr int kHandleIds[8] = {
    ItemHandle::TopLeftHandle,     ItemHandle::TopMiddleHandle,    ItemHandle::TopRightHandle,
    ItemHandle::RightMiddleHandle, ItemHandle::BottomRightHandle,  ItemHandle::BottomMiddleHandle,
    ItemHandle::BottomLeftHandle,  ItemHandle::LeftMiddleHandle,
};
// The order in which the handles are made (it decides which is hit where two overlap).
constexpr int kCreationOrder[8] = {4, 6, 0, 2, 1, 3, 5, 7};

// Gives the point a handle drags, in the same coordinates as r; the default case is the left
// middle handle. handleClicked uses it to measure how far from that point the handle was grabbed.
QPointF anchorOf(int handleId, const QRectF &r)
{
    switch (handleId) {
    case ItemHandle::TopLeftHandle:
        return r.topLeft();
    case ItemHandle::TopMiddleHandle:
        return QPointF(r.center().x(), r.top());
    case ItemHandle::TopRightHandle:
        return r.topRight();
    case ItemHandle::RightMiddleHandle:
        return QPointF(r.right(), r.center().y());
    case ItemHandle::BottomRightHandle:
        return r.bottomRight();
    case ItemHandle::BottomMiddleHandle:
        return QPointF(r.center().x(), r.bottom());
    case ItemHandle::BottomLeftHandle:
        return r.bottomLeft();
    default:
        return QPointF(r.left(), r.center().y());
    }
}
} // namespace

BpmnScene::BpmnScene(SharedWhiteBoard *owner, IKR_Workbook *workbook, int slideId, const QRectF &sceneRect,
                     BpmnToolBar *toolBar)
    : GraphicsScene(owner, workbook, slideId, sceneRect)
    , m_toolBar(toolBar)
{
    // Entry i of m_handles pairs with entry i of kHandleIds and of Item::handleRects, so only the
    // order of construction changes here: the bottom right handle, index 4, is made first.
    for (int index : kCreationOrder)
        m_handles[index] = new ItemHandle(this, kHandleIds[index], ItemHandle::SquareKind);
    if (toolBar)
        connect(toolBar, &BpmnToolBar::signalCurrentToolChanged, this, &BpmnScene::slotCurrentToolChanged);
    for (ItemHandle *h : m_handles) {
        connect(h, &ItemHandle::handleMoved, this, &BpmnScene::handleMoved);
        connect(h, &ItemHandle::handleReleased, this, &BpmnScene::handleReleased);
        connect(h, &ItemHandle::handleClicked, this, &BpmnScene::handleClicked);
    }
    connect(this, &QGraphicsScene::selectionChanged, this, &BpmnScene::slotSelectionChanged);
}

BpmnScene::~BpmnScene()
{
    // The item in creation belongs to its add command; the base deletes the commands, then the
    // handles with the other items left in the scene.
    m_itemInCreation = nullptr;
    delete m_rubberBandLine;
    m_rubberBandLine = nullptr;
    // The base destructor still removes items, which can change the selection; without this the
    // slot could run on a scene whose own part is already gone.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &BpmnScene::slotSelectionChanged);
}

BpmnView *BpmnScene::view() const
{
    const QList<QGraphicsView *> all = views();
    return all.size() == 1 ? qobject_cast<BpmnView *>(all.first()) : nullptr;
}

void BpmnScene::restoreItemHandles()
{
    // Handles are hidden by emptying their rect, not by taking them out, so one that has dropped
    // out of the scene is put back with nothing to show until setItemHandles places it.
    hideItemHandles();
    for (ItemHandle *h : m_handles) {
        if (h->scene() != this)
            addItem(h);
    }
}

void BpmnScene::hideItemHandles()
{
    for (ItemHandle *h : m_handles)
        h->setRect(QRectF());
}

double BpmnScene::snapped(double value) const
{
    // Without the grid the value passes through unchanged. With it the fraction is cut first, so
    // 17.9 goes on as 17, and 3e9 is held at 1e9, since converting it to int would overflow.
    if (!isSnapToGrid())
        return value;
    // Whole numbers first, kept where an int holds them.
    return snapToGrid(int(qBound(-1e9, value, 1e9)), Grid);
}

// --- Tools ---

void BpmnScene::slotCurrentToolChanged(Item::EItem tool, Item::EItemStyle style)
{
    setCurrentTool(tool, style);
    BpmnView *v = view();
    if (!v)
        return;
    if (tool == Item::SelectTool) {
        v->setDragMode(QGraphicsView::RubberBandDrag);
    } else {
        v->setDragMode(QGraphicsView::NoDrag);
        clearSelection();
    }
}

void BpmnScene::createItem(int tool, int style, const QPointF &scenePoint)
{
    const auto s = Item::EItemStyle(style);
    BpmnItem *item = nullptr;
    switch (tool) {
    case Item::EventCircleItem:
        item = new EventCircle(newItemId(), s, this, QRectF());
        break;
    case Item::ActivityRectItem:
        item = new ActivityRect(newItemId(), s, this, QRectF());
        break;
    case Item::GatewayDiamondItem:
        item = new GatewayDiamond(newItemId(), s, this, QRectF());
        break;
    case Item::ArtefactItem:
        item = new Artefact(newItemId(), s, this, QRectF());
        break;
    case Item::ConnectorShapeItem:
        delete m_rubberBandLine;
        m_rubberBandLine = new QGraphicsLineItem(QLineF(scenePoint, scenePoint));
        addItem(m_rubberBandLine);
        return;
    default:
        return;
    }
    // Only borrowed: the command below takes the item over. It is pushed at the press, so the
    // sizes set during the drag need no command of their own.
    m_itemInCreation = item;
    pushCommand(std::make_unique<AddShapeCommand>(this, item, true, -1));
}

void BpmnScene::createConnector(const QPointF &start, const QPointF &end)
{
    // items() lists the topmost item first, and the temporary line itself may lie on top at either
    // end, so it is skipped to find the shape beneath.
    const auto under = [this](const QPointF &p) {
        QList<QGraphicsItem *> found = items(p);
        if (!found.isEmpty() && found.first() == m_rubberBandLine)
            found.removeFirst();
        return found;
    };
    const QList<QGraphicsItem *> a = under(start);
    const QList<QGraphicsItem *> b = under(end);
    if (a.isEmpty() || b.isEmpty() || a.first() == b.first())
        return;
    // A label stands for its shape.
    const auto itemOf = [this](QGraphicsItem *g) {
        return dynamic_cast<BpmnItem *>(itemFromGraphicsItem(g->parentItem() ? g->parentItem() : g));
    };
    BpmnItem *from = itemOf(a.first());
    BpmnItem *to = itemOf(b.first());
    // A shape joined to itself has no route: refused whether the ends hit its body or its label.
    if (!from || !to || from == to)
        return;
    auto *connector = new ConnectorShape(newItemId(), Item::EItemStyle(currentToolStyle()), from, to, this);
    // Both shapes list the connector so that either one moving reroutes it. Its first route is
    // worked out last, after the command has been pushed.
    from->addConnector(connector);
    to->addConnector(connector);
    pushCommand(std::make_unique<AddShapeCommand>(this, connector, true, -1));
    connector->updatePosition();
}

// --- Mouse ---

void BpmnScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (currentTool() == Item::SelectTool) {
        QGraphicsScene::mousePressEvent(event);
        // Read after the base class has handled the press, because that is what updates the
        // selection. The positions stored here are what the release compares against.
        const QList<QGraphicsItem *> selected = selectedItems();
        for (QGraphicsItem *g : selected) {
            if (Item *item = itemFromGraphicsItem(g))
                item->setOldPos(QVariant(item->pos()));
        }
    } else {
        createItem(currentTool(), currentToolStyle(), event->scenePos());
    }
    setFocus(Qt::OtherFocusReason);
}

void BpmnScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if ((!m_itemInCreation && !m_rubberBandLine) || currentTool() == Item::SelectTool) {
        // Snapped before the base class sees it, so dragged items move by grid steps; the handles
        // then follow the selection.
        event->setScenePos(snapped(event->scenePos()));
        QGraphicsScene::mouseMoveEvent(event);
        if (!selectedItems().isEmpty())
            setItemHandles();
        return;
    }
    const QPointF p = event->scenePos();
    if (m_rubberBandLine && currentTool() == Item::ConnectorShapeItem) {
        m_rubberBandLine->setLine(QLineF(m_rubberBandLine->line().p1(), p));
    } else if (m_itemInCreation) {
        // Pressing at (100, 100) and moving to (160, 110) gives a rect 60 by 10, or 60 by 60 for
        // an event or gateway. Dragging left makes the width negative, and the copied height then
        // turns the shape upwards.
        QRectF r(event->buttonDownScenePos(Qt::LeftButton), p);
        // Events and gateways are drawn square, with the side of the horizontal extent.
        if (currentTool() == Item::GatewayDiamondItem || currentTool() == Item::EventCircleItem)
            r.setHeight(r.width());
        r.setTopLeft(snapped(r.topLeft()));
        r.setBottomRight(snapped(r.bottomRight()));
        m_itemInCreation->setRect(r);
    }
}

void BpmnScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (currentTool() == Item::ConnectorShapeItem) {
        // createConnector still needs the temporary line, to skip it when looking for shapes, so
        // the line is deleted only further down.
        if (m_rubberBandLine)
            createConnector(m_rubberBandLine->line().p1(), m_rubberBandLine->line().p2());
    } else if (currentTool() == Item::SelectTool) {
        const QList<QGraphicsItem *> selected = selectedItems();
        for (QGraphicsItem *g : selected) {
            Item *item = itemFromGraphicsItem(g);
            if (!item)
                continue;
            // setOldPos stored this at the press. Each item that moved gets a command of its own,
            // and a click that moves nothing pushes none.
            const QPointF before = item->oldPos().toPointF();
            const QPointF after = item->pos();
            if (before != after)
                pushCommand(std::make_unique<MoveShapeCommand>(this, item, before, after, true, -1));
        }
    } else if (m_itemInCreation) {
        // Normalized because a rect dragged left or up can have negative sides. A shape smaller
        // than MinDrawnSide in either direction gets the default size, centred on the pointer.
        const QRectF drawn = m_itemInCreation->rect().normalized();
        if (drawn.width() < MinDrawnSide || drawn.height() < MinDrawnSide) {
            QRectF r(QPointF(), m_defaultItemSize);
            r.moveCenter(event->scenePos());
            m_itemInCreation->setRect(r);
        }
    }
    delete m_rubberBandLine;
    m_rubberBandLine = nullptr;
    m_itemInCreation = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

// --- Handles ---

Item *BpmnScene::singleSelection(QGraphicsItem **graphics) const
{
    // Null when nothing or more than one item is selected. The graphics pointer may be filled in
    // even though the result is null, so callers test the result.
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.size() != 1)
        return nullptr;
    if (graphics)
        *graphics = selected.first();
    return itemFromGraphicsItem(selected.first());
}

void BpmnScene::setItemHandles()
{
    QGraphicsItem *g = nullptr;
    Item *item = singleSelection(&g);
    const QList<QRectF> rects = item ? item->handleRects() : QList<QRectF>();
    if (rects.size() != int(m_handles.size())) {
        hideItemHandles();
        return;
    }
    // Each handle repaints where it was and where it goes.
    for (int i = 0; i < rects.size(); ++i)
        m_handles[i]->placeAt(g->mapRectToScene(rects.at(i)), 0);
}

ItemHandle *BpmnScene::actingHandle(Item **item, QGraphicsItem **graphics) const
{
    // sender() is set only while a slot runs from a signal, so this works only when called from
    // the handle slots.
    auto *handle = qobject_cast<ItemHandle *>(sender());
    if (!handle)
        return nullptr;
    *item = singleSelection(graphics);
    return *item ? handle : nullptr;
}

void BpmnScene::handleClicked(QGraphicsSceneMouseEvent *event)
{
    Item *item = nullptr;
    QGraphicsItem *g = nullptr;
    ItemHandle *handle = actingHandle(&item, &g);
    if (!handle)
        return;
    m_handleStartRect = item->rect();
    // If the anchor lies at (100, 100) in the scene and the press at (103, 102), the offset is (3,
    // 2); handleMoved takes it off the pointer position.
    m_handleGrabOffset = event->scenePos() - g->mapToScene(anchorOf(handle->handleId(), m_handleStartRect));
}

void BpmnScene::handleMoved(QGraphicsSceneMouseEvent *event)
{
    Item *item = nullptr;
    QGraphicsItem *g = nullptr;
    ItemHandle *handle = actingHandle(&item, &g);
    if (!handle)
        return;
    QRectF r = item->rect();
    const double h = item->pen().widthF() / 2;
    const QPointF m = g->mapFromScene(event->scenePos());
    const QPointF o = m_handleGrabOffset;
    // The dragged corner or edge comes half the pen width inside the pointer, less the grab
    // offset; it may reach the opposite edge but not cross it by the gap.
    const double left = snapped(m.x() + h - o.x());
    // With a pen 4 wide, the pointer at x 200 and no offset, right becomes 198 and left 202 before
    // snapping.
    const double right = snapped(m.x() - h - o.x());
    const double top = snapped(m.y() + h - o.y());
    const double bottom = snapped(m.y() - h - o.y());
    const bool leftOk = left < r.right() + MinResizeGap;
    const bool rightOk = right > r.left() - MinResizeGap;
    const bool topOk = top < r.bottom() + MinResizeGap;
    const bool bottomOk = bottom > r.top() - MinResizeGap;
    bool apply = false;
    // A corner moves only if both its edges are in range. The setters keep the opposite edge or
    // corner where it is, and a refused step leaves the rect as it was.
    switch (handle->handleId()) {
    case ItemHandle::TopLeftHandle:
        if ((apply = leftOk && topOk))
            r.setTopLeft(QPointF(left, top));
        break;
    case ItemHandle::TopMiddleHandle:
        if ((apply = topOk))
            r.setTop(top);
        break;
    case ItemHandle::TopRightHandle:
        if ((apply = rightOk && topOk))
            r.setTopRight(QPointF(right, top));
        break;
    case ItemHandle::RightMiddleHandle:
        if ((apply = rightOk))
            r.setRight(right);
        break;
    case ItemHandle::BottomRightHandle:
        if ((apply = rightOk && bottomOk))
            r.setBottomRight(QPointF(right, bottom));
        break;
    case ItemHandle::BottomMiddleHandle:
        if ((apply = bottomOk))
            r.setBottom(bottom);
        break;
    case ItemHandle::BottomLeftHandle:
        if ((apply = leftOk && bottomOk))
            r.setBottomLeft(QPointF(left, bottom));
        break;
    case ItemHandle::LeftMiddleHandle:
        if ((apply = leftOk))
            r.setLeft(left);
        break;
    default:
        break;
    }
    if (apply)
        item->setRect(r);
    // Done after a refused step too, so the handles go back to the rect.
    setItemHandles();
}

void BpmnScene::handleReleased(QGraphicsSceneMouseEvent *)
{
    Item *item = nullptr;
    QGraphicsItem *g = nullptr;
    if (actingHandle(&item, &g)) {
        const QRectF now = item->rect();
        // The resize has already been applied by handleMoved, so the command receives both rects
        // and is pushed only when the size differs from that at the click.
        if (m_handleStartRect.width() != now.width() || m_handleStartRect.height() != now.height())
            pushCommand(std::make_unique<SetShapeRectCommand>(this, item, m_handleStartRect, now, true, -1));
    }
    m_handleStartRect = QRectF();
    m_handleGrabOffset = QPointF();
}

void BpmnScene::slotSelectionChanged()
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *g : all) {
        for (QGraphicsItem *child : g->childItems()) {
            if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child)) {
                QTextCursor cursor = text->textCursor();
                if (cursor.hasSelection()) {
                    cursor.clearSelection();
                    // textCursor() returns a copy, so the cleared selection takes effect only when
                    // the cursor is set back.
                    text->setTextCursor(cursor);
                }
            }
        }
    }
    setItemHandles();
}

} // namespace KR

#include "moc_bpmnscene.cpp"
