#include "connectorshape.h"

#include <QtCore/QtMath>
#include <cmath>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>

namespace KR {

namespace {
// Centres closer than this make no route.
constexpr double kMinAnchorLine = 0.1;
// The end is entered directly when it lies within this of the end item's near side.
constexpr double kEdgeSlack = 2;

Qt::PenStyle linePattern(int style)
{
    switch (style) {
    case Item::MessageFlowStyle:
        return Qt::DashLine;
    case Item::AssociationFlowStyle:
    case Item::ConnectorAnnotationStyle:
        return Qt::DotLine;
    default:
        return Qt::SolidLine;
    }
}

// Whole-number parts, as the edge tests compare them.
bool sameWhole(double a, double b)
{
    return std::trunc(a) == std::trunc(b);
}
} // namespace

ConnectorShape::ConnectorShape(int id, EItemStyle style, BpmnItem *startItem, BpmnItem *endItem, GraphicsScene *scene)
    : BpmnItem(id, style, scene)
    , m_startItem(startItem)
    , m_endItem(endItem)
{
    updateShape();
}

ConnectorShape::~ConnectorShape()
{
    detach();
}

void ConnectorShape::detach()
{
    if (m_startItem)
        m_startItem->forgetConnector(this);
    if (m_endItem)
        m_endItem->forgetConnector(this);
    m_startItem = nullptr;
    m_endItem = nullptr;
}

void ConnectorShape::forgetItem(BpmnItem *)
{
    // A connector is attached to both its items or to none.
    detach();
}

QPointF ConnectorShape::centreOf(const BpmnItem *item)
{
    return item->rect().center() + item->pos();
}

QPointF ConnectorShape::anchorOn(const BpmnItem *item, const QLineF &centreLine)
{
    const auto *connector = dynamic_cast<const ConnectorShape *>(item);
    const QPolygonF outline =
        (connector ? connector->route() : item->outlinePolygon()).translated(item->pos());
    bool crossed = false;
    QPointF lastCrossing;
    for (int i = 0; i + 1 < outline.size(); ++i) {
        QPointF at;
        const QLineF::IntersectionType kind = QLineF(outline.at(i), outline.at(i + 1)).intersects(centreLine, &at);
        if (kind == QLineF::BoundedIntersection)
            return at;
        if (kind == QLineF::UnboundedIntersection) {
            crossed = true;
            lastCrossing = at;
        }
    }
    return crossed ? lastCrossing : centreOf(item);
}

QPolygonF ConnectorShape::arrowHeadFor(const QLineF &segment, double size, bool closed)
{
    const double length = segment.length();
    if (!(length > 0))
        return QPolygonF();
    double a = std::acos(qBound(-1.0, segment.dx() / length, 1.0));
    if (segment.dy() >= 0)
        a = 2 * M_PI - a;
    const QPointF tip = segment.p2();
    const QPointF p1 = tip - QPointF(std::sin(a + M_PI / 3) * size, std::cos(a + M_PI / 3) * size);
    const QPointF p2 = tip - QPointF(std::sin(a + M_PI - M_PI / 3) * size, std::cos(a + M_PI - M_PI / 3) * size);
    QPolygonF head(QVector<QPointF>{p1, tip, p2});
    if (closed)
        head << p1;
    return head;
}

void ConnectorShape::updatePosition()
{
    if (!m_startItem || !m_endItem)
        return;
    const QPointF a = mapFromItem(m_startItem, m_startItem->boundingRect().center() + m_startItem->pos());
    const QPointF b = mapFromItem(m_endItem, m_endItem->boundingRect().center() + m_endItem->pos());
    if (QLineF(a, b).length() <= kMinAnchorLine)
        return;

    const QPointF startCentre = centreOf(m_startItem);
    const QPointF endCentre = centreOf(m_endItem);
    const QLineF centreLine(startCentre, endCentre);
    const QPointF e = anchorOn(m_endItem, centreLine);
    const QPointF s = anchorOn(m_startItem, centreLine);
    const double dx = endCentre.x() - startCentre.x();
    const double dy = endCentre.y() - startCentre.y();
    const QRectF startRect = m_startItem->rect().translated(m_startItem->pos());
    const QRectF endRect = m_endItem->rect().translated(m_endItem->pos());

    // Downwards the stub leaves sideways unless the anchor is on the bottom edge and the route
    // approaches the end from above; upwards the same with top and below.
    const bool down = dy >= 0;
    const bool right = down ? dx >= 0 : !(dx <= 0);
    const double sigma = right ? 1 : -1;
    const double h = sameWhole(s.y(), down ? startRect.bottom() : startRect.top()) ? 0 : Stub;
    const bool direct = right ? e.x() <= endRect.left() + kEdgeSlack : e.x() > endRect.right() - kEdgeSlack;
    const double v = down ? -Stub : Stub;

    QPolygonF route(QVector<QPointF>{s, QPointF(s.x() + sigma * h, s.y())});
    if (direct) {
        route << QPointF(s.x() + sigma * h, e.y());
    } else {
        route << QPointF(s.x() + sigma * h, e.y() + v) << QPointF(e.x(), e.y() + v);
    }
    route << e;
    m_route = route;

    QPainterPath path;
    path.addPolygon(route);
    if (style() == MessageFlowStyle)
        path.addEllipse(s, StartCircleRadius, StartCircleRadius);

    if (style() != ConnectorAnnotationStyle) {
        // The head points along the last segment that has a length; a route that ends in a
        // segment of none (the end straight below or above the stub) takes the one before.
        int from = route.size() - 2;
        while (from > 0 && route.at(from) == e)
            --from;
        QLineF last(route.at(from), e);
        if (!(last.length() > 0))
            last = QLineF(e - (endCentre - startCentre), e);
        m_arrowHead = arrowHeadFor(last, pen().width() + 15, style() != AssociationFlowStyle);
    }
    setPath(path);
}

void ConnectorShape::setPath(const QPainterPath &path)
{
    prepareGeometryChange();
    m_path = path;
    updateShape();
}

void ConnectorShape::setPen(const QPen &pen)
{
    BpmnItem::setPen(pen);
    prepareGeometryChange();
    updateShape();
}

void ConnectorShape::updateShape()
{
    // The hit shape is stroked on first use (hit tests are rare, reroutes happen on every step of
    // a drag); round caps and joins reach exactly half the stroke beyond the line.
    m_shape = QPainterPath();
    const double half = (pen().widthF() + 5) / 2;
    const QRectF line = m_path.isEmpty() ? QRectF() : m_path.boundingRect().adjusted(-half, -half, half, half);
    m_bounds = line.adjusted(-Margin, -Margin, Margin, Margin);
}

QPainterPath ConnectorShape::shape() const
{
    if (m_shape.isEmpty() && !m_path.isEmpty()) {
        QPainterPathStroker stroker;
        stroker.setWidth(pen().widthF() + 5);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        m_shape = stroker.createStroke(m_path);
    }
    return m_shape;
}

Item *ConnectorShape::clone() const
{
    auto *copy = new ConnectorShape(id(), style(), m_startItem, m_endItem, nullptr);
    copy->setPen(pen());
    copy->setPos(pos());
    copy->setOpacity(opacity());
    copy->setRotation(rotation());
    copy->setZValue(zValue());
    return copy;
}

void ConnectorShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(1);
    const QPen p(QBrush(pen().color()), pen().width(), linePattern(style()), Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(p);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_path);
    if (!m_arrowHead.isEmpty()) {
        if (style() == SequenceFlowStyle)
            painter->setBrush(QBrush(pen().color(), Qt::SolidPattern));
        painter->drawPolygon(m_arrowHead, Qt::OddEvenFill);
    }
    paintSelectionFrame(painter);
}

} // namespace KR
