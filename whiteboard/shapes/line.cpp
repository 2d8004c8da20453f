/*
 * Holds a segment by its two end points and derives its extents, outline and handles from them and
 * the pen. Copying and loading set the pen through the base class, while setPen from outside
 * reduces it to colour and width. Dashes come from the item style at paint time, not from the
 * stored pen.
 */
#include "line.h"

#include "itemkeys.h"

#include <QtGui/QPainter>

namespace KR {

Line::Line(int id, EItemStyle style, GraphicsScene *document, const QLineF &line)
    : DocumentItem(id, style, document)
{
    setLine(line);
}

void Line::setLine(const QLineF &line)
{
    prepareGeometryChange();
    m_line = line;
}

Item *Line::clone() const
{
    auto *copy = new Line(id(), style(), nullptr, m_line);
    // The base setter copies the pen as it stands; Line::setPen would rebuild it.
    copy->QAbstractGraphicsShapeItem::setPen(pen());
    copy->setPos(pos());
    copy->setOpacity(opacity());
    copy->setRotation(rotation());
    copy->setZValue(zValue());
    return copy;
}

QString Line::typeName() const
{
    return style() == DashedLineStyle ? QStringLiteral("Dashed Line") : QStringLiteral("Line");
}

void Line::setPen(const QPen &pen)
{
    QAbstractGraphicsShapeItem::setPen(
        QPen(QBrush(pen.color()), pen.width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QRectF Line::rect() const
{
    // The end points come in any order: from (10, 10) to (0, 0) the raw rect has width and height
    // -10, and normalizing makes it (0, 0) with 10 by 10. The pen margin also gives a level or
    // upright line some thickness.
    return grownByPen(QRectF(m_line.p1(), m_line.p2()).normalized());
}

QRectF Line::selectionRect() const
{
    return grownByHalfPen(QRectF(m_line.p1(), m_line.p2()).normalized());
}

QVariantMap Line::save() const
{
    return {
        {ItemKey::type(), TypeId},
        {ItemKey::line(), m_line},
        {ItemKey::style(), int(style())},
        {ItemKey::opacity(), opacity()},
        {ItemKey::penWidth(), pen().width()},
        {ItemKey::penColor(), pen().color()},
        {ItemKey::pos(), pos()},
        {ItemKey::rotation(), rotation()},
        {ItemKey::zValue(), zValue()},
    };
}

void Line::load(const QVariantMap &map)
{
    const QPen loaded = penFrom(map);
    setLine(lineFrom(map.value(ItemKey::line())));
    QAbstractGraphicsShapeItem::setPen(loaded);
    setOpacity(realFrom(map.value(ItemKey::opacity())));
    QGraphicsItem::setPos(pointFrom(map.value(ItemKey::pos())));
    setRotation(realFrom(map.value(ItemKey::rotation())));
    setZValue(realFrom(map.value(ItemKey::zValue())));
    // A missing or unreadable style falls back to the plain line; without the check it would be
    // taken as 0.
    bool ok = false;
    const int style = map.value(ItemKey::style()).toInt(&ok);
    setStyle(ok ? EItemStyle(style) : LineStyle);
}

QList<QRectF> Line::vertexHandleRects() const
{
    return {handleSquareAt(m_line.p1()), handleSquareAt(m_line.p2())};
}

QPainterPath Line::shape() const
{
    QPainterPath path;
    path.addPolygon(outlinePolygon());
    // Two points enclose no area, so the pen is passed along to give the line a width that can be
    // hit.
    return shapeFromPath(path, pen());
}

void Line::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (style() == DashedLineStyle) {
        // Flat caps keep the gaps open, since round ones would lengthen every dash by the pen's
        // width. Qt counts the dash pattern in pen widths, so dashes grow with the line.
        QPen dashed(QBrush(pen().color()), pen().width(), Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        dashed.setDashPattern(dashPattern());
        painter->setPen(dashed);
    } else {
        painter->setPen(roundPen());
    }
    painter->setBrush(Qt::NoBrush);
    painter->setOpacity(opacity());
    painter->drawLine(m_line);
    paintSelectionFrame(painter);
}

} // namespace KR
