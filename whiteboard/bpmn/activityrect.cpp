/*
 * Shapes and paints the rounded box of a task or sub-process. setRect turns a rect into the path
 * that the base class keeps; rect(), the label's place and plusBox() are all derived from that
 * path, so changing the size means going through setRect. paint draws the path, adds the plus only
 * for the sub-process style and ends with the selection frame.
 */
#include "activityrect.h"

#include "diagramtextitem.h"

#include <QtGui/QPainter>

namespace KR {

namespace {
// A label needs a shape larger than this in both directions.
constexpr double kLabelMinSide = 10;
// Where the label stands from the top-left corner.
const QPointF kLabelInset(4, 4);
} // namespace

ActivityRect::ActivityRect(int id, EItemStyle style, GraphicsScene *scene, const QRectF &rect)
    : BpmnPathItem(id, style, scene)
{
    ActivityRect::setRect(rect);
}

Item *ActivityRect::clone() const
{
    return copyInto(new ActivityRect(id(), style(), nullptr, QRectF()));
}

void ActivityRect::setRect(const QRectF &rect)
{
    QPainterPath outline;
    // The radii are percentages of half the sides: a 100 by 60 rect gets corners 7.5 wide and 4.5
    // high.
    outline.addRoundedRect(rect, CornerRadius, CornerRadius, Qt::RelativeSize);
    setPath(outline);
    const QRectF r = rect.normalized();
    if (r.width() > kLabelMinSide && r.height() > kLabelMinSide)
        ensureLabel()->setPos(this->rect().topLeft() + kLabelInset);
    updateConnectors();
}

QRectF ActivityRect::plusBox() const
{
    const QRectF r = rect();
    if (!(r.width() > PlusBoxSide && r.height() > PlusBoxSide))
        return QRectF();
    // For a rect from (0, 0) to (100, 60) this gives a box at (42.5, 45), 15 wide and 15 high,
    // standing on the bottom edge.
    return QRectF(r.center().x() - PlusBoxSide / 2, r.bottom() - PlusBoxSide, PlusBoxSide, PlusBoxSide);
}

void ActivityRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    beginOutline(painter, pen());
    painter->drawPath(path());
    const QRectF box = style() == SubProcessActivityStyle ? plusBox() : QRectF();
    if (!box.isNull()) {
        painter->setPen(QPen(QBrush(pen().color()), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
        painter->drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        painter->drawRect(box);
    }
    paintSelectionFrame(painter);
}

} // namespace KR
