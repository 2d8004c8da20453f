/*
 * Keeps a list of vertices and a closed flag, from which the extent, hit shape, handles and
 * drawing are worked out. Resizing and mirroring replace the vertices through setPolygon, which
 * announces the geometry change to Qt before storing them. The closing edge is implied by the flag
 * and added when the shape is tested or painted.
 */
#include "polygon.h"

#include "itemkeys.h"

#include <QtCore/QtMath>
#include <QtGui/QPainter>

namespace KR {

Polygon::Polygon(int id, EItemStyle style, GraphicsScene *document, const QPolygonF &vertices)
    : DocumentItem(id, style, document)
{
    setPolygon(vertices);
}

// The vertices lie on a circle around the rect's centre, and the rect's height does not affect the
// radius. A square made in 100 by 100 therefore has its corners about 35.4 from the centre on both
// axes and does not fill the rect.
QPolygonF Polygon::regularPolygon(const QRectF &rect, int sides)
{
    QPolygonF vertices;
    if (sides <= 0)
        return vertices;
    const QPointF c = rect.center();
    const double r = rect.width() / 2;
    const double step = 6.2831853072 / sides;
    for (int i = 1; i <= sides; ++i)
        vertices << QPointF(c.x() + std::cos(i * step) * r, c.y() + std::sin(i * step) * r);
    // The first vertices lie at multiples of the step, with y pointing down. Four sides start at
    // 90, 180, 270 and 360 degrees, a diamond, so they turn by -45; eight turn by -22.5, half a
    // step. Three sides at 120, 240 and 360 turn by -90 to 30, 150 and 270: two at the bottom, one
    // on top. Six already have a level base and stay.
    double angle = 0;
    if (sides % 4 == 0)
        angle = -45.0 / (sides / 4);
    else if (sides % 2 == 1)
        angle = -90;
    // Qt applies the call written last first: the centre goes to the origin, the points turn, and
    // the centre goes back.
    if (angle != 0)
        vertices = QTransform().translate(c.x(), c.y()).rotate(angle).translate(-c.x(), -c.y()).map(vertices);
    return vertices;
}

void Polygon::setPolygon(const QPolygonF &polygon)
{
    prepareGeometryChange();
    m_polygon = polygon;
}

Item *Polygon::clone() const
{
    auto *copy = new Polygon(id(), style(), nullptr, QPolygonF());
    copy->setPolygon(m_polygon);
    copy->setClosed(m_closed);
    return copyAttributesInto(copy);
}

void Polygon::setRect(const QRectF &rect)
{
    // Here the old extent is the bounds of the vertices without any pen margin, so the target rect
    // is meant for the vertices too.
    setPolygon(fittedPoints(m_polygon, Polygon::rect(), rect));
}

void Polygon::mirrorHorizontal()
{
    setPolygon(mirroredPoints(m_polygon, Qt::Horizontal));
    // The vertices are mirrored in the item's own unrotated coordinates, so the tilt has to be
    // reversed as well: 90 becomes 270.
    setRotation(360 - rotation());
}

void Polygon::mirrorVertical()
{
    setPolygon(mirroredPoints(m_polygon, Qt::Vertical));
    setRotation(360 - rotation());
}

QVariantMap Polygon::save() const
{
    return {
        {ItemKey::type(), TypeId},
        {ItemKey::opacity(), opacity()},
        {ItemKey::penWidth(), pen().width()},
        {ItemKey::penColor(), pen().color()},
        {ItemKey::brushColor(), brush().color()},
        {ItemKey::brushStyle(), int(brush().style())},
        {ItemKey::pos(), pos()},
        {ItemKey::rotation(), rotation()},
        {ItemKey::closed(), m_closed},
        {ItemKey::zValue(), zValue()},
        {ItemKey::style(), int(style())},
        {ItemKey::points(), pointList(m_polygon)},
    };
}

void Polygon::load(const QVariantMap &map)
{
    QAbstractGraphicsShapeItem::setPen(penFrom(map));
    QAbstractGraphicsShapeItem::setBrush(brushFrom(map));
    setOpacity(realFrom(map.value(ItemKey::opacity())));
    setPolygon(pointsFrom(map.value(ItemKey::points())));
    QGraphicsItem::setPos(pointFrom(map.value(ItemKey::pos())));
    setClosed(map.value(ItemKey::closed()).toBool());
    setRotation(realFrom(map.value(ItemKey::rotation())));
    setZValue(realFrom(map.value(ItemKey::zValue())));
    setStyle(EItemStyle(map.value(ItemKey::style()).toInt()));
}

QList<QRectF> Polygon::vertexHandleRects() const
{
    QList<QRectF> squares;
    squares.reserve(m_polygon.size());
    for (const QPointF &p : m_polygon)
        squares << handleSquareAt(p);
    return squares;
}

QPainterPath Polygon::shape() const
{
    QPolygonF outline = m_polygon;
    // Adds the closing edge, which the vertex list does not hold, so that a click on it counts
    // too.
    if (m_closed && !outline.isEmpty())
        outline << outline.first();
    QPainterPath path;
    path.addPolygon(outline);
    return shapeFromPath(path, pen());
}

void Polygon::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPen linePen = pen();
    if (linePen.style() != Qt::NoPen) {
        linePen.setJoinStyle(Qt::RoundJoin);
        linePen.setCapStyle(Qt::RoundCap);
        linePen.setStyle(Qt::SolidLine);
        painter->setPen(linePen);
    }
    painter->setOpacity(opacity());
    const QBrush fill = fillBrush();
    painter->setBrush(fill);
    // A dashed polygon is drawn as one straight line from first to last vertex; those in between
    // are left out, and so is the fill.
    if (style() == DashedLineStyle) {
        if (!m_polygon.isEmpty()) {
            QPen dashed = linePen;
            dashed.setJoinStyle(Qt::MiterJoin);
            dashed.setCapStyle(Qt::FlatCap);
            dashed.setDashPattern(dashPattern());
            painter->setPen(dashed);
            painter->drawLine(m_polygon.first(), m_polygon.last());
        }
    } else if (m_closed) {
        // With the odd-even rule, areas a self-crossing outline covers twice stay empty, such as
        // the middle of a five-pointed star drawn in one stroke.
        painter->drawPolygon(m_polygon, Qt::OddEvenFill);
    } else if (fill.style() != Qt::NoBrush) {
        // drawPolyline ignores the brush, so a filled open shape goes through a path: the fill
        // closes it implicitly, yet no edge is drawn from last to first vertex.
        QPainterPath path;
        path.addPolygon(m_polygon);
        painter->drawPath(path);
    } else {
        painter->drawPolyline(m_polygon);
    }
    paintSelectionFrame(painter);
}

} // namespace KR
