/*
 * Builds a stroke's path and its bounds together, whether point by point or as a whole. Mirroring
 * and loading both go through setPath(), so the bounds are measured anew there, while addPoint()
 * only widens them. Saving flattens the path to points, from which loading makes one polygon.
 */
#include "strokeitem.h"

#include "itemkeys.h"

namespace KR {

StrokeItem::StrokeItem(int id, EItemStyle style, GraphicsScene *document)
    : DocumentItem(id, style, document)
{}

void StrokeItem::setPath(const QPainterPath &path)
{
    // Must come before the path and bounds change, so that the scene still knows the old area to
    // repaint.
    prepareGeometryChange();
    m_path = path;
    m_bounds = path.boundingRect();
}

void StrokeItem::addPoint(const QPointF &point)
{
    prepareGeometryChange();
    if (m_path.elementCount() == 0) {
        m_path.moveTo(point);
        m_bounds = QRectF(point, QSizeF(0, 0));
        return;
    }
    m_path.lineTo(point);
    // QRectF::united skips rects without area, which a straight stroke has: extend by hand.
    const double left = qMin(m_bounds.left(), point.x());
    // Points (0,0), (10,0) and (4,-3) give left 0, top -3, right 10 and bottom 0.
    const double top = qMin(m_bounds.top(), point.y());
    const double right = qMax(m_bounds.right(), point.x());
    const double bottom = qMax(m_bounds.bottom(), point.y());
    m_bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
}

void StrokeItem::mirror(const QTransform &flip)
{
    const QPointF c = m_bounds.center();
    // Moves the centre to the origin, flips there and moves back, so the stroke stays in place:
    // with the centre at x 50, a point at 20 goes to -30, 30 and then 80.
    setPath((QTransform::fromTranslate(-c.x(), -c.y()) * flip * QTransform::fromTranslate(c.x(), c.y())).map(m_path));
    // A mirrored turn runs the other way: 30 degrees become 330.
    setRotation(360 - rotation());
}

void StrokeItem::mirrorHorizontal()
{
    mirror(QTransform(-1, 0, 0, 1, 0, 0));
}

void StrokeItem::mirrorVertical()
{
    mirror(QTransform(1, 0, 0, -1, 0, 0));
}

QVariantMap StrokeItem::save() const
{
    QVariantList points;
    const QList<QPolygonF> subpaths = m_path.toSubpathPolygons(QTransform());
    for (const QPolygonF &subpath : subpaths) {
        for (const QPointF &p : subpath)
            points << p;
    }
    return {
        {ItemKey::type(), type()},
        {ItemKey::opacity(), opacity()},
        {ItemKey::penWidth(), pen().width()},
        {ItemKey::penColor(), pen().color()},
        {ItemKey::brushColor(), brush().color()},
        {ItemKey::brushStyle(), int(brush().style())},
        {ItemKey::pos(), pos()},
        {ItemKey::rotation(), rotation()},
        {ItemKey::zValue(), zValue()},
        {ItemKey::style(), int(style())},
        {ItemKey::points(), points},
    };
}

void StrokeItem::load(const QVariantMap &map)
{
    QAbstractGraphicsShapeItem::setPen(penFrom(map));
    QAbstractGraphicsShapeItem::setBrush(brushFrom(map));
    setOpacity(realFrom(map.value(ItemKey::opacity())));
    QGraphicsItem::setPos(pointFrom(map.value(ItemKey::pos())));
    setRotation(realFrom(map.value(ItemKey::rotation())));
    QPainterPath loaded;
    // An empty list of points leaves an empty path, which replaces the one the item had.
    loaded.addPolygon(pointsFrom(map.value(ItemKey::points())));
    setPath(loaded);
    // The rotation was set about the centre of the path the item had before; a participant's
    // stroke turns about the centre of the loaded one, as it did where it was drawn.
    centreTransformOrigin();
    setZValue(realFrom(map.value(ItemKey::zValue())));
    setStyle(EItemStyle(map.value(ItemKey::style()).toInt()));
}

} // namespace KR
