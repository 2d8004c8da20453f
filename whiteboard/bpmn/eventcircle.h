#pragma once
// EventCircle: a start, intermediate or end event of a diagram, the circle (ellipse) inscribed in
// its rect; an intermediate event adds an inner circle, an end event draws with a doubled pen.

#include "bpmnitem.h"

namespace KR {

class EventCircle : public BpmnItem
{
public:
    // How far the intermediate event's inner circle lies inside the outer one.
    static constexpr double InnerInset = 10;

    EventCircle(int id, EItemStyle style, GraphicsScene *scene, const QRectF &rect);

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("EventCircle"); }
    QRectF rect() const override { return m_rect; }
    // Takes the rect normalized, then reroutes the connectors.
    void setRect(const QRectF &rect) override;
    QPolygonF outlinePolygon() const override { return shape().toFillPolygon(); }
    QVariantMap save() const override;
    // Reads the rect as it is: no rerouting.
    void load(const QVariantMap &map) override;
    // The pen the circle is drawn with.
    QPen drawingPen() const;

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return EventCircleItem; }

private:
    QRectF m_rect;
};

} // namespace KR
