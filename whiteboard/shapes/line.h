#pragma once
// Line: a straight segment, plain (style 9) or dashed (style 10). It has no resize handles: it
// changes by its two end points, or moves and rotates as a whole.

#include "documentitem.h"

#include "whiteboard/items/lineshape.h"

namespace KR {

class Line : public DocumentItem, public LineShape
{
public:
    static constexpr int TypeId = 5;

    Line(int id, EItemStyle style, GraphicsScene *document, const QLineF &line);

    QLineF line() const override { return m_line; }
    void setLine(const QLineF &line) override;

    Item *clone() const override;
    // "Line", "Dashed Line" for style 10.
    QString typeName() const override;
    // Keeps the colour and the whole-number width, drawn solid with round ends.
    void setPen(const QPen &pen) override;
    QBrush brush() const override { return QBrush(Qt::NoBrush); }
    void setBrush(const QBrush &) override {}
    QRectF rect() const override;
    QList<QRectF> handleRects() const override { return {}; }
    // About the middle of the line; the rotation stays.
    void mirrorHorizontal() override { mirrorLine(Qt::Horizontal); }
    void mirrorVertical() override { mirrorLine(Qt::Vertical); }
    QVariantMap save() const override;
    void load(const QVariantMap &map) override;
    QRectF selectionRect() const override;
    QPolygonF outlinePolygon() const override { return QPolygonF(QVector<QPointF>{m_line.p1(), m_line.p2()}); }
    QList<QRectF> vertexHandleRects() const override;

    QRectF boundingRect() const override { return rect(); }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return TypeId; }

private:
    QLineF m_line;
};

} // namespace KR
