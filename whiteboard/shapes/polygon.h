#pragma once
// Polygon: every straight-edged shape (rectangles, regular polygons, polygons drawn point by
// point, open polylines): a list of vertices, open or closed, drawn with the shape pen and
// filled by style.

#include "documentitem.h"

#include "whiteboard/items/polygonshape.h"

namespace KR {

class Polygon : public DocumentItem, public PolygonShape
{
public:
    static constexpr int TypeId = 8;

    Polygon(int id, EItemStyle style, GraphicsScene *document, const QPolygonF &vertices);

    // The vertices of a regular polygon of the given number of sides inside a rect (radius half
    // its width), turned to stand on a flat base.
    static QPolygonF regularPolygon(const QRectF &rect, int sides);

    QPolygonF polygon() const override { return m_polygon; }
    void setPolygon(const QPolygonF &polygon) override;
    bool isClosed() const override { return m_closed; }
    void setClosed(bool closed) override { m_closed = closed; }

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("Polygon"); }
    QRectF rect() const override { return m_polygon.boundingRect(); }
    void setRect(const QRectF &rect) override;
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap save() const override;
    void load(const QVariantMap &map) override;
    QRectF selectionRect() const override { return grownByHalfPen(m_polygon.boundingRect()); }
    QPolygonF outlinePolygon() const override { return m_polygon; }
    QList<QRectF> vertexHandleRects() const override;

    QRectF boundingRect() const override { return selectionRect(); }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return TypeId; }

private:
    bool m_closed = false;
    QPolygonF m_polygon;
};

} // namespace KR
