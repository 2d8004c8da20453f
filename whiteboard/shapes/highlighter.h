#pragma once
// HighLighter: the translucent marker of the highlighter tool, a freehand stroke (style 12) or a
// filled rectangle (style 13), drawn so that it darkens what lies under it.

#include "strokeitem.h"

namespace KR {

class HighLighter : public StrokeItem
{
public:
    static constexpr int TypeId = 10;

    HighLighter(int id, EItemStyle style, GraphicsScene *document, const QPainterPath &path);

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("HighLighter"); }
    // Always round caps and joins.
    void setPen(const QPen &pen) override;
    // Only the style counts; the colour is the pen's.
    void setBrush(const QBrush &brush) override;
    QRectF rect() const override { return boundingRect(); }
    // Fits the path's outline into the rect; the path becomes that outline.
    void setRect(const QRectF &rect) override;
    // The eight squares for a rectangle (an outline of 5 points), none for a stroke.
    QList<QRectF> handleRects() const override;
    QRectF selectionRect() const override { return grownByHalfPen(pathBounds()); }

    QRectF boundingRect() const override { return grownByPen(pathBounds()); }
    QPainterPath shape() const override { return shapeFromPath(path(), pen()); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return TypeId; }
};

} // namespace KR
