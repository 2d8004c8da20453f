/*
 * Shapes, stores and draws the ellipse of a diagram event from one rectangle, m_rect. Setting,
 * loading and cloning fill that rectangle; shape() and paint() read it, and the style alone
 * decides between a plain circle, a double circle and a thick one.
 */
#include "eventcircle.h"

#include "whiteboard/shapes/itemkeys.h"

#include <QtGui/QPainter>

namespace KR {

EventCircle::EventCircle(int id, EItemStyle style, GraphicsScene *scene, const QRectF &rect)
    : BpmnItem(id, style, scene)
{
    EventCircle::setRect(rect);
}

Item *EventCircle::clone() const
{
    auto *copy = new EventCircle(id(), style(), nullptr, QRectF());
    // The rect was normalized when it was set, so it is copied directly; a copy on no scene has
    // nothing to reroute.
    copy->m_rect = m_rect;
    return copyAttributesInto(copy);
}

void EventCircle::setRect(const QRectF &rect)
{
    // Qt must hear of a geometry change before it happens, or the scene's index keeps the old
    // bounds.
    prepareGeometryChange();
    m_rect = rect.normalized();
    updateConnectors();
}

QPainterPath EventCircle::shape() const
{
    QPainterPath circle;
    circle.addEllipse(m_rect);
    return circle;
}

QVariantMap EventCircle::save() const
{
    QVariantMap map = commonSaveMap();
    map.insert(ItemKey::rect(), m_rect);
    return map;
}

void EventCircle::load(const QVariantMap &map)
{
    loadPenAndBrush(map);
    setOpacity(realFrom(map.value(ItemKey::opacity())));
    setPos(pointFrom(map.value(ItemKey::pos())));
    prepareGeometryChange();
    m_rect = rectFrom(map.value(ItemKey::rect()));
    setRotation(realFrom(map.value(ItemKey::rotation())));
    setZValue(realFrom(map.value(ItemKey::zValue())));
    setStyle(EItemStyle(map.value(ItemKey::style()).toInt()));
}

QPen EventCircle::drawingPen() const
{
    QPen p = pen();
    // pen() is copied into p, so the doubling (3 becomes 6) never reaches the item's stored pen.
    if (style() == EndEventStyle)
        p.setWidth(p.width() * 2);
    return p;
}

void EventCircle::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    beginOutline(painter, drawingPen());
    painter->drawEllipse(m_rect);
    // Each side moves in by InnerInset: a 100 by 60 rect gives an inner ellipse of 80 by 40.
    if (style() == IntermediateEventStyle)
        painter->drawEllipse(m_rect.adjusted(InnerInset, InnerInset, -InnerInset, -InnerInset));
    paintSelectionFrame(painter);
}

} // namespace KR
