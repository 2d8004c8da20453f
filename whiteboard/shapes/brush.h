#pragma once
// Brush: the pen stroke of the brush tool, a free path drawn in one call and filled by style.

#include "strokeitem.h"

namespace KR {

class Brush : public StrokeItem
{
public:
    static constexpr int TypeId = 7;

    Brush(int id, EItemStyle style, GraphicsScene *document, const QPainterPath &path);

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("Brush"); }
    QRectF rect() const override { return boundingRect(); }
    // No resize handles.
    QList<QRectF> handleRects() const override { return {}; }
    QRectF selectionRect() const override { return boundingRect(); }

    QRectF boundingRect() const override;
    // The area the path encloses; the stroke width plays no part.
    QPainterPath shape() const override { return path(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return TypeId; }
};

} // namespace KR
