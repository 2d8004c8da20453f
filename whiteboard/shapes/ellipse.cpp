/*
 * Draws an ellipse inscribed in a stored rect, and writes it to a map and reads it back. Painting,
 * hit tests and the outline polygon each derive the curve from that rect when asked, so a new rect
 * leaves nothing to rebuild. Loading keeps coordinates within MaxCoordinate.
 */
#include "ellipse.h"

#include "itemkeys.h"

#include <QtGui/QPainter>

namespace KR {

Ellipse::Ellipse(int id, EItemStyle style, GraphicsScene *document, const QRectF &rect)
    : DocumentItem(id, style, document)
{
    setRect(rect);
}

Item *Ellipse::clone() const
{
    // With no slide given the copy keeps this id; if that is NoId, addToDocument assigns one
    // later.
    auto *copy = new Ellipse(id(), style(), nullptr, QRectF());
    copy->setRect(m_rect);
    return copyAttributesInto(copy);
}

void Ellipse::setRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_rect = rect;
}

QVariantMap Ellipse::save() const
{
    // The pen width is saved as a whole number: 2.4 comes back as 2.
    return {
        {ItemKey::type(), TypeId},
        {ItemKey::rect(), m_rect},
        {ItemKey::opacity(), opacity()},
        {ItemKey::penWidth(), pen().width()},
        {ItemKey::penColor(), pen().color()},
        {ItemKey::brushColor(), brush().color()},
        {ItemKey::brushStyle(), int(brush().style())},
        {ItemKey::pos(), pos()},
        {ItemKey::rotation(), rotation()},
        {ItemKey::zValue(), zValue()},
        {ItemKey::style(), int(style())},
    };
}

void Ellipse::load(const QVariantMap &map)
{
    QAbstractGraphicsShapeItem::setPen(penFrom(map));
    QAbstractGraphicsShapeItem::setBrush(brushFrom(map));
    setOpacity(realFrom(map.value(ItemKey::opacity())));
    // Qt's own setPos leaves oldPos, the position kept for undo, untouched.
    QGraphicsItem::setPos(pointFrom(map.value(ItemKey::pos())));
    // The rect is stored as it is; the geometry change is announced with the rotation below.
    prepareGeometryChange();
    m_rect = rectFrom(map.value(ItemKey::rect()));
    setRotation(realFrom(map.value(ItemKey::rotation())));
    setZValue(realFrom(map.value(ItemKey::zValue())));
    // A number that is no known style is kept, and fillBrush then fills nothing.
    setStyle(EItemStyle(map.value(ItemKey::style()).toInt()));
}

QPolygonF Ellipse::outlinePolygon() const
{
    QPainterPath path;
    path.addEllipse(m_rect);
    return path.toFillPolygon();
}

QPainterPath Ellipse::shape() const
{
    QPainterPath path;
    path.addEllipse(m_rect);
    // With a pen width of 2 the stroke is 7 wide, so hits count up to 3.5 outside the curve.
    return shapeFromPath(path, pen());
}

void Ellipse::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen());
    painter->setBrush(fillBrush());
    painter->setOpacity(opacity());
    painter->drawEllipse(m_rect);
    paintSelectionFrame(painter);
}

} // namespace KR
