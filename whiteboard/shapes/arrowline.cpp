/*
 * Draws a line with a filled arrowhead at its second point. setLine builds the painted path and
 * the outline from the line and the current pen, so the pen has to be in place first and setPen
 * builds both again. Saving and cloning carry the line and not the paths, which setLine recreates.
 */
#include "arrowline.h"

#include "itemkeys.h"

#include <QtCore/QtMath>
#include <QtGui/QPainter>

namespace KR {

namespace {
constexpr double kPi = 3.1415926536;
constexpr double kPiThird = 1.0471975512;
constexpr double kTwoPi = 6.2831853072;
} // namespace

ArrowLine::ArrowLine(int id, EItemStyle style, GraphicsScene *document)
    : DocumentItem(id, style, document)
{}

void ArrowLine::setLine(const QLineF &line)
{
    // Qt needs this call before the item's geometry changes, or its scene index goes stale.
    prepareGeometryChange();
    m_arrowPath = QPainterPath();
    m_outline = QPainterPath();
    m_line = line;
    // A null line keeps both paths empty and avoids dividing by a zero length.
    if (line.isNull())
        return;
    // acos covers only half a turn; the sign of dy picks the other half, with y pointing down.
    double a = std::acos(line.dx() / line.length());
    if (line.dy() >= 0)
        a = kTwoPi - a;
    const double s = double(pen().width()) + 20;
    const QPointF tip = line.p2();
    // The head's corners lie 30 degrees either side of the shaft. For (0,0) to (100,0) and pen
    // width 4, s is 24 and the corners are about (79.2, -12) and (79.2, 12).
    const QPointF p1 = tip - QPointF(std::sin(a + kPiThird) * s, std::cos(a + kPiThird) * s);
    const QPointF p2 = tip - QPointF(std::sin(a + kPi - kPiThird) * s, std::cos(a + kPi - kPiThird) * s);
    QPointF base = tip;
    QLineF(p1, p2).intersects(line, &base);
    QPainterPath drawn(line.p1());
    drawn.lineTo(base);
    drawn.lineTo(p1);
    drawn.lineTo(tip);
    drawn.lineTo(p2);
    drawn.lineTo(base);
    m_arrowPath.addPolygon(drawn.toFillPolygon());
    m_outline = shapeFromPath(m_arrowPath, pen());
}

Item *ArrowLine::clone() const
{
    auto *copy = new ArrowLine(id(), ArrowStyle, nullptr);
    // The base class's setPen skips a rebuild on the still empty line; setLine below builds once.
    copy->QAbstractGraphicsShapeItem::setPen(pen());
    copy->setPos(pos());
    copy->setOpacity(opacity());
    copy->setRotation(rotation());
    copy->setZValue(zValue());
    copy->setLine(m_line);
    return copy;
}

void ArrowLine::setPen(const QPen &pen)
{
    QAbstractGraphicsShapeItem::setPen(pen);
    setLine(m_line);
}

QVariantMap ArrowLine::save() const
{
    return {
        {ItemKey::type(), TypeId},
        {ItemKey::line(), m_line},
        {ItemKey::opacity(), opacity()},
        {ItemKey::penWidth(), pen().width()},
        {ItemKey::penColor(), pen().color()},
        {ItemKey::pos(), pos()},
        {ItemKey::rotation(), rotation()},
        {ItemKey::zValue(), zValue()},
    };
}

void ArrowLine::load(const QVariantMap &map)
{
    // The pen precedes setLine, which sizes the head from its width.
    QAbstractGraphicsShapeItem::setPen(penFrom(map));
    setLine(lineFrom(map.value(ItemKey::line())));
    setOpacity(realFrom(map.value(ItemKey::opacity())));
    QGraphicsItem::setPos(pointFrom(map.value(ItemKey::pos())));
    setRotation(realFrom(map.value(ItemKey::rotation())));
    setZValue(realFrom(map.value(ItemKey::zValue())));
}

QList<QRectF> ArrowLine::vertexHandleRects() const
{
    return {handleSquareAt(m_line.p1()), handleSquareAt(m_line.p2())};
}

void ArrowLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setOpacity(opacity());
    const QColor colour = pen().color();
    painter->setPen(QPen(QBrush(colour), pen().widthF(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    painter->drawPath(m_arrowPath);
    paintSelectionFrame(painter);
}

} // namespace KR
