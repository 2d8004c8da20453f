// Document: selection handles, moving, resizing, rotating and reshaping the selected item.

#include "document.h"

#include "whiteboard/items/lineshape.h"
#include "whiteboard/items/polygonshape.h"
#include "whiteboard/shapes/itemhandle.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/commands/setshapelinecommand.h"
#include "whiteboard/commands/setshapepolygoncommand.h"
#include "whiteboard/commands/setshaperectcommand.h"
#include "whiteboard/commands/setshaperotateanglecommand.h"
#include "whiteboard/scene/sharedwhiteboard.h"

#include <QtGui/QCursor>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QToolTip>

namespace KR {

namespace {
// Keeps the selection handles on the one selected item and turns drags on them into changes of
// that item. A press stores the item's state before the drag, each move changes the item directly
// and places the handles again, and the release pushes one command holding the old and the new
// state. The three handlers share the m_...BeforeDrag members, so they count on the order press,
// move, release. The eight resize handles and the rotation handle are reused and hidden with an
// empty rect, while vertex handles are made and deleted to match the item's vertex rects. A
// selection of none or several items gets no drag.
QGraphicsItem *graphicsOf(Item *item)
{
    // Gives null for a null item as well as for one that is no graphics item, so callers test the
    // result.
    return dynamic_cast<QGraphicsItem *>(item);
}

// The handles in the order of an item's eight handle rects.
const int kHandleOrder[] = {ItemHandle::TopLeftHandle,    ItemHandle::TopMiddleHandle,   ItemHandle::TopRightHandle,
                            ItemHandle::RightMiddleHandle, ItemHandle::BottomRightHandle, ItemHandle::BottomMiddleHandle,
                            ItemHandle::BottomLeftHandle,  ItemHandle::LeftMiddleHandle};

// The point of a rect that a resize handle stands for.
QPointF handlePoint(int handleId, const QRectF &r)
{
    // The point is in the coordinates of the rect passed in. Callers pass an item's own rect and
    // map the point to the scene themselves.
    switch (handleId) {
    case ItemHandle::BottomRightHandle: return r.bottomRight();
    case ItemHandle::BottomMiddleHandle: return QPointF(r.center().x(), r.bottom());
    case ItemHandle::BottomLeftHandle: return r.bottomLeft();
    case ItemHandle::LeftMiddleHandle: return QPointF(r.left(), r.center().y());
    case ItemHandle::TopLeftHandle: return r.topLeft();
    case ItemHandle::TopMiddleHandle: return QPointF(r.center().x(), r.top());
    case ItemHandle::TopRightHandle: return r.topRight();
    case ItemHandle::RightMiddleHandle: return QPointF(r.right(), r.center().y());
    default: return r.center();
    }
}
} // namespace

// The rotation handle is kept apart from the resize handles, and vertex handles are not searched.
// setItemHandlesFor uses the result unchecked, so each id in kHandleOrder needs a handle in
// m_resizeHandles.
ItemHandle *Document::handle(int handleId) const
{
    if (handleId == ItemHandle::RotationHandle)
        return m_rotationHandle;
    for (ItemHandle *h : m_resizeHandles) {
        if (h->handleId() == handleId)
            return h;
    }
    return nullptr;
}

Item *Document::singleSelectedItem() const
{
    const QList<QGraphicsItem *> selected = currentSelection();
    return selected.size() == 1 ? itemFromGraphicsItem(selected.first()) : nullptr;
}

void Document::setItemHandles()
{
    setItemHandlesFor(currentSelection());
}

// Hidden is not a flag of its own: an empty rect means hidden, and the rotation handle must have
// its anchor back at (0, 0) too. hideItemHandles sets exactly these values, so the two methods
// must change together.
bool Document::itemHandlesShown() const
{
    if (!m_vertexHandles.isEmpty())
        return true;
    if (m_rotationHandle && (!m_rotationHandle->rect().isEmpty() || m_rotationHandle->anchorPoint() != QPointF(0, 0)))
        return true;
    for (const ItemHandle *h : m_resizeHandles)
        if (!h->rect().isEmpty())
            return true;
    return false;
}

void Document::setItemHandlesFor(const QList<QGraphicsItem *> &selected)
{
    // The rotation handle's line reaches beyond the handle's own area: while handles show, or
    // showed, the whole slide is repainted. With none before or after (a drawing tool's press on
    // a slide of thousands of shapes), nothing changed, and its picture is kept.
    const bool shownBefore = itemHandlesShown();
    Item *item = selected.size() == 1 ? itemFromGraphicsItem(selected.first()) : nullptr;
    // Resize and rotation handles belong to the select tool. With another tool the branch below
    // removes them, except that the text tool leaves all handles as they are.
    if (item && m_tool == Item::SelectTool) {
        QGraphicsItem *g = selected.first();
        // The item decides by the number of rects which handles it offers: eight for all sides and
        // corners, one for the right side alone, any other number for no resizing.
        const QList<QRectF> rects = item->handleRects();
        if (rects.size() == 8) {
            for (int i = 0; i < 8; ++i)
                handle(kHandleOrder[i])->placeAt(g->mapToScene(rects.at(i)).boundingRect(), 0);
        } else if (rects.size() == 1) {
            // The other seven handles may still stand where an earlier selection put them, so all
            // are hidden before one is placed.
            hideItemHandles();
            handle(ItemHandle::RightMiddleHandle)->placeAt(g->mapToScene(rects.first()).boundingRect(), 0);
        } else {
            hideItemHandles();
        }
        // Has to follow the hideItemHandles calls above, as those clear the rotation handle too.
        m_rotationHandle->placeAt(g->mapToScene(item->rotationHandleRect()).boundingRect(), 0);
        const QRectF frame = item->selectionRect();
        // The anchor is the middle of the frame's top edge, in scene coordinates. The anchors of
        // vertex handles are in the item's own coordinates instead.
        m_rotationHandle->setAnchorPoint(g->mapToScene(QPointF(frame.center().x(), frame.top())));
        createItemHandlesFor(item);
    } else if (m_tool != Item::TextItem) {
        // With no single item this gets null and deletes the vertex handles. With one item
        // selected under another tool, its vertex handles are still placed.
        createItemHandlesFor(item);
        hideItemHandles();
    }
    if (shownBefore || itemHandlesShown())
        update();
}

void Document::hideItemHandles()
{
    // Called on every shape added: walks the handles without building a list of them.
    for (ItemHandle *h : qAsConst(m_resizeHandles))
        h->setRect(QRectF());
    m_rotationHandle->setRect(QRectF());
    m_rotationHandle->setAnchorPoint(QPointF(0, 0));
}

void Document::createItemHandles()
{
    createItemHandlesFor(singleSelectedItem());
}

// Matches the vertex handles to the item's vertex rects, or deletes them when there is no item.
void Document::createItemHandlesFor(Item *item)
{
    QGraphicsItem *g = graphicsOf(item);
    if (!item || !g) {
        deleteItemHandles();
        return;
    }
    const QList<QRectF> rects = item->vertexHandleRects();
    // Handles are made anew only when the count differs. handleMoved comes through here on each
    // mouse move, and an equal count keeps the handle under the mouse alive, so the drag goes on.
    if (rects.size() != m_vertexHandles.size()) {
        deleteItemHandles();
        for (int i = 0; i < rects.size(); ++i) {
            auto *h = new ItemHandle(this, ItemHandle::VertexHandle, ItemHandle::CircleKind);
            connect(h, &ItemHandle::handleClicked, this, &Document::handleClicked);
            connect(h, &ItemHandle::handleMoved, this, &Document::handleMoved);
            connect(h, &ItemHandle::handleReleased, this, &Document::handleReleased);
            m_vertexHandles << h;
        }
    }
    for (int i = 0; i < rects.size(); ++i) {
        m_vertexHandles.at(i)->placeAt(g->mapToScene(rects.at(i)).boundingRect(), 0);
        // Keeps the vertex's place in item coordinates. handleMoved finds the vertex to move by
        // comparing against this point, so it must be renewed after each change of the shape.
        m_vertexHandles.at(i)->setAnchorPoint(rects.at(i).center());
    }
}

void Document::deleteItemHandles()
{
    // A handle may be the one whose signal is being handled: it goes once control returns.
    for (ItemHandle *h : qAsConst(m_vertexHandles)) {
        // removeItem hands ownership back from the scene, so the handle has to be deleted here.
        removeItem(h);
        h->deleteLater();
    }
    m_vertexHandles.clear();
}

// Works only inside a slot called by a handle's signal, since sender() is null otherwise. A result
// also means that exactly one graphics item is selected.
ItemHandle *Document::handleOfSender() const
{
    auto *h = qobject_cast<ItemHandle *>(sender());
    if (!h || !singleSelectedItem())
        return nullptr;
    return h;
}

void Document::handleClicked(QGraphicsSceneMouseEvent *event)
{
    ItemHandle *h = handleOfSender();
    if (!h)
        return;
    Item *item = singleSelectedItem();
    QGraphicsItem *g = graphicsOf(item);
    const int id = h->handleId();
    if (id == ItemHandle::RotationHandle) {
        // The angle to return to on undo. handleReleased compares against it to tell a turn from a
        // mere click.
        m_angleBeforeDrag = item->rotation();
        m_handleDragging = true;
    } else if (id == ItemHandle::VertexHandle) {
        if (auto *line = dynamic_cast<LineShape *>(item))
            m_lineBeforeDrag = line->line();
        else if (auto *polygon = dynamic_cast<PolygonShape *>(item))
            m_polygonBeforeDrag = polygon->polygon();
    } else if (g) {
        m_rectBeforeDrag = item->rect();
        // How far from the handle's point the mouse went down: a press at (103, 52) on a corner at
        // (100, 50) gives (3, 2). handleMoved takes this off again, so an off-centre grab does not
        // shift the edge by that distance.
        m_grabOffset = event->scenePos() - g->mapToScene(handlePoint(id, m_rectBeforeDrag));
    }
}

void Document::handleMoved(QGraphicsSceneMouseEvent *event)
{
    ItemHandle *h = handleOfSender();
    if (!h)
        return;
    Item *item = singleSelectedItem();
    QGraphicsItem *g = graphicsOf(item);
    if (!g)
        return;
    QRectF r = item->rect();
    const int id = h->handleId();
    if (id == ItemHandle::RotationHandle) {
        double applied = 0;
        // The position correction at the end of a pass can change pos(), from which the centre c
        // is computed. The second pass measures the angle again from the corrected position.
        for (int pass = 0; pass < 2; ++pass) {
            const QPointF c = item->pos() + r.center();
            // Qt measures angles counterclockwise from three o'clock. With the mouse straight
            // above the centre the line points down, 270 degrees, so a is 360 and the rotation 0;
            // with the mouse to the right, 180 gives a = 270 and a rotation of 90.
            const double a = QLineF(event->scenePos(), c).angle() + 90;
            const QPointF c0 = g->mapToScene(r.center());
            // Shift alone rounds to steps of 15 degrees: a = 277 becomes 270, a rotation of 90.
            // Shift with a further modifier does not, as the modifiers are compared exactly.
            applied = event->modifiers() == Qt::ShiftModifier ? 360 - qRound(qRound(a / 15) * 15.0) : 360 - qRound(a);
            item->setRotation(applied);
            const QPointF c1 = g->mapToScene(r.center());
            // Moves the item back by what the rotation shifted its centre, so it turns on the
            // spot.
            item->setPos(item->pos() + c0 - c1);
        }
        m_positionAfterRotation = item->pos();
        // With the mouse up and to the left, a exceeds 360: 405 gives -45, shown as 315. Only the
        // tooltip uses the corrected number.
        if (applied < 0)
            applied += 360;
        QToolTip::showText(QCursor::pos(), QString::number(applied, 'f', 1).remove(QLatin1String(".0")));
    } else if (id == ItemHandle::VertexHandle) {
        QPointF q = g->mapFromScene(event->scenePos());
        if (isSnapToGrid())
            q = snapped(q);
        const QPointF anchor = h->anchorPoint();
        const auto same = [](const QPointF &a, const QPointF &b) {
            // qFuzzyCompare compares relative to the size of the numbers and fails next to zero;
            // adding 1 makes coordinates at or near 0 comparable.
            return qFuzzyCompare(a.x() + 1, b.x() + 1) && qFuzzyCompare(a.y() + 1, b.y() + 1);
        };
        if (auto *lineShape = dynamic_cast<LineShape *>(item)) {
            QLineF line = lineShape->line();
            if (same(line.p1(), anchor))
                line.setP1(q);
            else if (same(line.p2(), anchor))
                line.setP2(q);
            lineShape->setLine(line);
        } else if (auto *polygonShape = dynamic_cast<PolygonShape *>(item)) {
            QPolygonF polygon = polygonShape->polygon();
            for (QPointF &p : polygon) {
                // Only the first point that matches is moved, so of two vertices on the same spot
                // the other stays.
                if (same(p, anchor)) {
                    p = q;
                    break;
                }
            }
            polygonShape->setPolygon(polygon);
        }
    } else {
        const double half = item->pen().widthF() / 2;
        QPointF p = g->mapFromScene(event->scenePos()) - m_grabOffset;
        // The coordinate loses its fraction before it is snapped; without the grid it is kept
        // whole.
        const auto snap = [this](double v) { return isSnapToGrid() ? double(snapToGrid(int(v), Grid)) : v; };
        const double x = p.x();
        const double y = p.y();
        bool changed = false;
        // These four write to r only if the new edge passes its check, and report that through
        // changed. A refused edge leaves r as it was.
        const auto right = [&](double nx) { if (r.left() < nx + 2) { r.setRight(nx); changed = true; } };
        const auto left = [&](double nx) { if (r.right() > nx - 2) { r.setLeft(nx); changed = true; } };
        const auto bottom = [&](double ny) { if (r.top() < ny + 2) { r.setBottom(ny); changed = true; } };
        const auto top = [&](double ny) { if (r.bottom() > ny - 2) { r.setTop(ny); changed = true; } };
        const auto both = [&](auto fx, double nx, auto fy, double ny) {
            // A corner moves only while both of its edges stay on their side.
            QRectF before = r;
            bool ok = true;
            fx(nx);
            ok = ok && changed;
            // Cleared so that the second edge reports for itself and not with the first one's
            // result.
            changed = false;
            fy(ny);
            ok = ok && changed;
            if (!ok)
                r = before;
            changed = ok;
        };
        switch (id) {
        case ItemHandle::BottomRightHandle: both(right, snap(x - half), bottom, snap(y - half)); break;
        case ItemHandle::BottomLeftHandle: both(left, snap(x + half), bottom, snap(y - half)); break;
        case ItemHandle::TopLeftHandle: both(left, snap(x + half), top, snap(y + half)); break;
        case ItemHandle::TopRightHandle: both(right, snap(x - half), top, snap(y + half)); break;
        case ItemHandle::RightMiddleHandle: right(snap(x + half)); break;
        case ItemHandle::LeftMiddleHandle: left(snap(x + half)); break;
        case ItemHandle::TopMiddleHandle: top(snap(y + half)); break;
        case ItemHandle::BottomMiddleHandle: bottom(snap(y - half)); break;
        default: break;
        }
        if (changed)
            item->setRect(r);
    }
    // Moves the handles along with the item and renews the vertex anchors that the next move
    // compares against.
    setItemHandles();
}

void Document::handleReleased(QGraphicsSceneMouseEvent *)
{
    ItemHandle *h = handleOfSender();
    if (h) {
        Item *item = singleSelectedItem();
        const int id = h->handleId();
        if (id == ItemHandle::RotationHandle) {
            // A click on the handle without a turn leaves no undo step.
            if (item->rotation() != m_angleBeforeDrag)
                pushCommand(std::make_unique<SetShapeRotateAngleCommand>(
                    this, item, m_angleBeforeDrag, item->rotation(), m_positionAfterRotation, item->pos(), true, -1));
        } else if (id == ItemHandle::VertexHandle) {
            if (auto *lineShape = dynamic_cast<LineShape *>(item))
                pushCommand(
                    std::make_unique<SetShapeLineCommand>(this, item, m_lineBeforeDrag, lineShape->line(), true, -1));
            else if (auto *polygonShape = dynamic_cast<PolygonShape *>(item))
                pushCommand(std::make_unique<SetShapePolygonCommand>(this, item, m_polygonBeforeDrag,
                                                                     polygonShape->polygon(), true, -1));
        } else {
            // The item already has its new rect from the moves. Only a change of size makes a
            // command.
            const QRectF now = item->rect();
            if (now.width() != m_rectBeforeDrag.width() || now.height() != m_rectBeforeDrag.height())
                pushCommand(std::make_unique<SetShapeRectCommand>(this, item, m_rectBeforeDrag, now, true, -1));
        }
    }
    // Cleared even when no handle was found, so that the next drag cannot start from old values.
    m_rectBeforeDrag = QRectF();
    m_lineBeforeDrag = QLineF();
    m_polygonBeforeDrag = QPolygonF();
    m_positionAfterRotation = QPointF();
    m_handleDragging = false;
    m_angleBeforeDrag = 0;
}

void Document::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    // In this pointer mode the double click only switches the mode back to 0 and does nothing to
    // the slide.
    if (window && window->isPointerOn() && m_pointerMode == 1) {
        window->setPointerMode(0);
        update();
        return;
    }
    // textToolPress reads this to open a text for editing instead of starting to drag it.
    m_doubleClicked = true;
    GraphicsView *v = view();
    const bool editable = !v || v->isEditable();
    if (editable && m_tool == Item::FreehandPolygonItem) {
        // Set before finishing, because the new polygon takes the flag from the preview.
        m_polygonPreview->setClosed(true);
        finishPointPolygon();
    }
    QGraphicsScene::mouseDoubleClickEvent(event);
    // Done after the base class has handled the click, so handles placed during it are cleared as
    // well.
    hideItemHandles();
    deleteItemHandles();
    if (!editable)
        clearSelection();
}

} // namespace KR
