/*
 * Draws a small square or circle grip and turns its mouse events into signals, changing nothing
 * but itself. The id given at construction picks the cursor, the kind picks the drawn form, and
 * placeAt positions the grip again whenever its target moves. Whoever listens to the signals does
 * the actual work.
 */
#include "itemhandle.h"

#include "whiteboard/scene/graphicsscene.h"

#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsScene>

namespace KR {

namespace {
// Compares with a tolerance, because (0, 0) stands for "no anchor" and a computed point may miss
// it by a rounding error.
bool isOrigin(const QPointF &p)
{
    return qAbs(p.x()) <= 1e-12 && qAbs(p.y()) <= 1e-12;
}
} // namespace

ItemHandle::ItemHandle(QGraphicsScene *scene, int id, int kind)
    : m_handleId(id)
    , m_kind(kind)
{
    setFlags(ItemIgnoresParentOpacity);
    setBrush(QBrush(Qt::white, Qt::SolidPattern));
    // A pen of width 0 is cosmetic: one pixel wide at any zoom.
    setPen(QPen(Qt::black, 0));
    setZValue(10000);
    switch (id) {
    case RotationHandle: {
        const QPixmap picture(QStringLiteral(":/wb/Resources/rotate-cursor.png"));
        if (!picture.isNull())
            setCursor(QCursor(picture));
        break;
    }
    case TopLeftHandle:
    case BottomRightHandle:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRightHandle:
    case BottomLeftHandle:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case TopMiddleHandle:
    case BottomMiddleHandle:
        setCursor(Qt::SizeVerCursor);
        break;
    case RightMiddleHandle:
    case LeftMiddleHandle:
        setCursor(Qt::SizeHorCursor);
        break;
    case VertexHandle:
        setCursor(Qt::PointingHandCursor);
        break;
    default:
        break;
    }
    if (scene)
        scene->addItem(this);
}

// For a rect at (0, 0) of 20 by 10 the centre is (10, 5) and the square starts at (6.5, 1.5). The
// origin must be moved to that centre, or the rotation would swing the grip around the item's (0,
// 0).
void ItemHandle::placeAt(const QRectF &rect, double angle)
{
    const QPointF c = rect.center();
    setRect(c.x() - Side / 2, c.y() - Side / 2, Side, Side);
    setTransformOriginPoint(c);
    setRotation(angle);
}

// A handle on another scene stays there. Qt does not delete a removed item: ownership passes to
// the caller.
void ItemHandle::removeFromScene(QGraphicsScene *scene)
{
    if (scene && QGraphicsItem::scene() == scene)
        scene->removeItem(this);
}

void ItemHandle::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // A grip is the local user's: the slide as the participants see it has none.
    if (!GraphicsScene::showsLocalSelection(scene()))
        return;
    painter->setPen(pen());
    painter->setBrush(brush());
    if (m_handleId == RotationHandle && !isOrigin(m_anchorPoint))
        painter->drawLine(rect().center(), m_anchorPoint);
    if (m_kind == SquareKind)
        painter->drawRect(rect());
    else if (m_kind == CircleKind)
        painter->drawEllipse(rect());
}

// The base handler is not called, as it would ignore the press and the moves and release would
// then not arrive here. The event belongs to Qt and is valid only during the signal, so slots must
// not keep it.
void ItemHandle::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    emit handleClicked(event);
}

void ItemHandle::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    emit handleMoved(event);
}

void ItemHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    emit handleReleased(event);
}

} // namespace KR

#include "moc_itemhandle.cpp"
