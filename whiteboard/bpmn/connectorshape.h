#pragma once
// ConnectorShape: the flow line between two diagram items. It routes itself as an orthogonal
// polyline of up to five points from the outline of its start item to the outline of its end
// item, shows its kind by line pattern and end markers, and is rerouted whenever either item
// moves or is resized. Nothing of it is saved: its save map is empty and only the live slide
// knows it.

#include "bpmnitem.h"

#include <QtGui/QPolygonF>

namespace KR {

class ConnectorShape : public BpmnItem
{
public:
    // Radius of a message flow's start circle.
    static constexpr double StartCircleRadius = 5;
    // Length of the stub that leaves the start item and of the approach above or below the end.
    static constexpr double Stub = 20;
    // Room around the line for the arrow head and the start circle.
    static constexpr double Margin = 30;

    // Neither registers with the items nor routes: the creator attaches it to both and then
    // calls updatePosition.
    ConnectorShape(int id, EItemStyle style, BpmnItem *startItem, BpmnItem *endItem, GraphicsScene *scene);
    ~ConnectorShape() override;

    // Null once that item is destroyed or the connector detached.
    BpmnItem *startItem() const { return m_startItem; }
    BpmnItem *endItem() const { return m_endItem; }
    // Recomputes the route from the items' present geometry; nothing without both items or when
    // their centres coincide.
    void updatePosition();
    QPainterPath path() const { return m_path; }
    void setPath(const QPainterPath &path);
    QPolygonF arrowHead() const { return m_arrowHead; }
    // The route's points (scene coordinates at the connector's own position (0, 0)).
    QPolygonF route() const { return m_route; }
    // Takes the connector out of both its items' lists and forgets them.
    void detach();

    // The anchor on an item's outline for the line between two centres: the first outline edge
    // that crosses the line, else the crossing with the last edge that is not parallel to it,
    // else the item's centre (an item without an outline, such as another connector, is joined
    // at the first crossing with its route or at its centre).
    static QPointF anchorOn(const BpmnItem *item, const QLineF &centreLine);
    static QPointF centreOf(const BpmnItem *item);
    // The arrow head at the end of a segment: a 60-degree point of side size with its tip on the
    // segment's end. Empty for a segment of no length.
    static QPolygonF arrowHeadFor(const QLineF &segment, double size, bool closed);

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("ConnectorShape"); }
    QBrush brush() const override { return QBrush(Qt::NoBrush); }
    void setBrush(const QBrush &) override {}
    void setPen(const QPen &pen) override;
    QRectF rect() const override { return boundingRect(); }
    QRectF selectionRect() const override { return boundingRect(); }
    QList<QRectF> handleRects() const override { return {}; }
    QVariantMap save() const override { return QVariantMap(); }
    void load(const QVariantMap &) override {}
    QPolygonF outlinePolygon() const override { return QPolygonF(); }

    QRectF boundingRect() const override { return m_bounds; }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return ConnectorShapeItem; }

private:
    friend class BpmnItem;
    // Called by an item that is being destroyed.
    void forgetItem(BpmnItem *item);
    void updateShape();

    BpmnItem *m_startItem;
    BpmnItem *m_endItem;
    QPolygonF m_arrowHead;
    QPainterPath m_path;
    QPolygonF m_route;
    mutable QPainterPath m_shape;
    QRectF m_bounds;
};

} // namespace KR
