/*
 * Builds, copies, resizes and draws a marker stroke or marker rectangle around the path its base
 * class keeps. The pen's colour governs both forms: setBrush copies it into the brush, and paint
 * uses it for outline and fill alike. Painting multiplies with the pixels already there, so the
 * marker darkens just what was drawn before it.
 */
#include "highlighter.h"

#include <QtGui/QPainter>

namespace KR {

HighLighter::HighLighter(int id, EItemStyle style, GraphicsScene *document, const QPainterPath &path)
    : StrokeItem(id, style, document)
{
    setPath(path);
}

Item *HighLighter::clone() const
{
    auto *copy = new HighLighter(id(), style(), nullptr, QPainterPath());
    copy->QAbstractGraphicsShapeItem::setPen(roundPen());
    copy->QAbstractGraphicsShapeItem::setBrush(QBrush(pen().color(), brush().style()));
    copy->setPath(path());
    copy->setPos(pos());
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setZValue(zValue());
    copy->setStyle(style());
    return copy;
}

void HighLighter::setPen(const QPen &pen)
{
    QPen round = pen;
    round.setCapStyle(Qt::RoundCap);
    round.setJoinStyle(Qt::RoundJoin);
    QAbstractGraphicsShapeItem::setPen(round);
}

// A later setPen leaves the colour stored here as it was; paint does not notice, since it takes
// the colour from the pen.
void HighLighter::setBrush(const QBrush &brush)
{
    QAbstractGraphicsShapeItem::setBrush(QBrush(pen().color(), brush.style()));
}

void HighLighter::setRect(const QRectF &rect)
{
    QPainterPath fitted;
    // The parameter hides the method of the same name, hence the qualified call for the old
    // extent.
    fitted.addPolygon(fittedPoints(path().toFillPolygon(), HighLighter::rect(), rect));
    setPath(fitted);
}

QList<QRectF> HighLighter::handleRects() const
{
    return path().toFillPolygon().size() == 5 ? DocumentItem::handleRects() : QList<QRectF>();
}

void HighLighter::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    const QColor colour = pen().color();
    // A rectangle covers its area by the fill, so a thin outline is enough; a stroke has nothing
    // but its pen width.
    if (style() == HighlighterRectangleStyle) {
        painter->setPen(QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(QBrush(colour, Qt::SolidPattern));
    } else {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(roundPen());
    }
    painter->setOpacity(opacity());
    painter->drawPath(path());
    paintSelectionFrame(painter);
}

} // namespace KR
