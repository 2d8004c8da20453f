/*
 * Draws a free path with a round, solid pen, fills it by style, and can copy itself.
 */
#include "brush.h"

#include <QtGui/QPainter>

namespace KR {

Brush::Brush(int id, EItemStyle style, GraphicsScene *document, const QPainterPath &path)
    : StrokeItem(id, style, document)
{
    setPath(path);
}

Item *Brush::clone() const
{
    auto *copy = new Brush(id(), style(), nullptr, QPainterPath());
    // The path goes in before the attributes, because copying the rotation takes its origin from
    // the copy's bounds.
    copy->setPath(path());
    return copyAttributesInto(copy);
}

QRectF Brush::boundingRect() const
{
    // Half the stroke lies outside the path: a width of 6 adds 3 on each side.
    const double half = pen().widthF() / 2;
    return pathBounds().adjusted(-half, -half, half, half);
}

void Brush::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(roundPen());
    painter->setBrush(fillBrush());
    painter->setOpacity(opacity());
    painter->drawPath(path());
    paintSelectionFrame(painter);
}

} // namespace KR
