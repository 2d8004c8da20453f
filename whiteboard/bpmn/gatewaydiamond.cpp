/*
 * Builds a gateway's diamond as a path from its rect and paints that path with the item's pen.
 */
#include "gatewaydiamond.h"

#include <QtGui/QPainter>

namespace KR {

GatewayDiamond::GatewayDiamond(int id, EItemStyle style, GraphicsScene *scene, const QRectF &rect)
    : BpmnPathItem(id, style, scene)
{
    GatewayDiamond::setRect(rect);
}

Item *GatewayDiamond::clone() const
{
    return copyInto(new GatewayDiamond(id(), style(), nullptr, QRectF()));
}

void GatewayDiamond::setRect(const QRectF &rect)
{
    const QPointF c = rect.center();
    QPainterPath outline;
    // The first point is repeated to close the outline. A rect at 0,0 of 40 by 20 gives (20,0),
    // (40,10), (20,20), (0,10), (20,0).
    outline.addPolygon(QPolygonF(QVector<QPointF>{QPointF(c.x(), rect.top()), QPointF(rect.right(), c.y()),
                                 QPointF(c.x(), rect.bottom()), QPointF(rect.left(), c.y()),
                                 QPointF(c.x(), rect.top())}));
    setPath(outline);
    // Comes after setPath() so that the connectors meet the new outline.
    updateConnectors();
}

void GatewayDiamond::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    beginOutline(painter, pen());
    painter->drawPath(path());
    paintSelectionFrame(painter);
}

} // namespace KR
