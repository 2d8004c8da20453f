#pragma once
// Ellipse: an ellipse inscribed in a rect, drawn with the shape pen and filled by style.

#include "documentitem.h"

namespace KR {

class Ellipse : public DocumentItem
{
public:
    static constexpr int TypeId = 1;

    Ellipse(int id, EItemStyle style, GraphicsScene *document, const QRectF &rect);

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("Ellipse"); }
    QRectF rect() const override { return m_rect; }
    // Any rect, however small.
    void setRect(const QRectF &rect) override;
    QVariantMap save() const override;
    void load(const QVariantMap &map) override;
    QRectF selectionRect() const override { return grownByHalfPen(m_rect); }
    QPolygonF outlinePolygon() const override;

    QRectF boundingRect() const override { return grownByPen(m_rect); }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return TypeId; }

private:
    QRectF m_rect;
};

} // namespace KR
