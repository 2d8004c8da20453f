/*
 * Builds and paints three kinds of artifact, chosen by style: a data object, a group and a text
 * annotation. setRect lays out the path for the style, places the label where there is one and
 * reroutes the connectors. The path of an annotation is a full rectangle, which serves as its rect
 * and hit shape, while paint draws only the bracket that drawnPolylines works out from it.
 */
#include "artefact.h"

#include "diagramtextitem.h"

#include <QtGui/QPainter>

namespace KR {

namespace {
constexpr double kArtefactLabelMinSide = 10;
} // namespace

Artefact::Artefact(int id, EItemStyle style, GraphicsScene *scene, const QRectF &rect)
    : BpmnPathItem(id, style, scene)
{
    Artefact::setRect(rect);
}

Item *Artefact::clone() const
{
    // The copy starts without a scene and with an empty rect, so setRect makes no label for it;
    // copyInto then hands over the path.
    return copyInto(new Artefact(id(), style(), nullptr, QRectF()));
}

void Artefact::setRect(const QRectF &rect)
{
    const QRectF r = rect.normalized();
    QPainterPath outline;
    switch (style()) {
    case GroupStyle:
        outline.addRoundedRect(r, CornerRadius, CornerRadius, Qt::RelativeSize);
        setPath(outline);
        break;
    case ArtifactAnnotationStyle:
        outline.addRect(r);
        setPath(outline);
        break;
    case DataObjectStyle: {
        // On a rect from (0, 0) to (100, 80) the fold runs through f1 (80, 0), f2 (80, 20) and f3
        // (100, 20).
        const QPointF f1(r.right() - FoldSide, r.top());
        const QPointF f2(r.right() - FoldSide, r.top() + FoldSide);
        const QPointF f3(r.right(), r.top() + FoldSide);
        outline.addPolygon(QPolygonF(QVector<QPointF>{f1, f2, f3, f1}));
        // This polygon is left open between f3 and f1; the closed triangle above already draws
        // that slanted edge.
        outline.addPolygon(QPolygonF(QVector<QPointF>{f1, r.topLeft(), r.bottomLeft(), r.bottomRight(), f3}));
        setPath(outline);
        break;
    }
    default:
        // Prepared all the same: the rect may not change, but the scene must hear of it.
        prepareGeometryChange();
        break;
    }
    if (style() != GroupStyle && r.width() > kArtefactLabelMinSide && r.height() > kArtefactLabelMinSide) {
        DiagramTextItem *text = ensureLabel();
        if (style() == DataObjectStyle)
            text->setPos(this->rect().bottomLeft());
        else if (style() == ArtifactAnnotationStyle)
            text->setPos(this->rect().topLeft());
    }
    updateConnectors();
}

QList<QPolygonF> Artefact::drawnPolylines() const
{
    if (style() != ArtifactAnnotationStyle)
        return path().toSubpathPolygons();
    const QRectF r = rect();
    // With a width of 40 or less the arms take the whole width, so they do not reach past the
    // right edge.
    if (r.width() <= BracketArm)
        return {QPolygonF(QVector<QPointF>{r.topRight(), r.topLeft(), r.bottomLeft(), r.bottomRight()})};
    return {QPolygonF(QVector<QPointF>{QPointF(r.left() + BracketArm, r.top()), r.topLeft(), r.bottomLeft(),
                      QPointF(r.left() + BracketArm, r.bottom())})};
}

QPen Artefact::drawingPen() const
{
    if (style() != GroupStyle)
        return pen();
    return QPen(QBrush(pen().color()), pen().width(), Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin);
}

void Artefact::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setOpacity(1);
    painter->setPen(drawingPen());
    if (style() == ArtifactAnnotationStyle)
        painter->drawPolyline(drawnPolylines().first());
    else
        painter->drawPath(path());
    paintSelectionFrame(painter);
}

} // namespace KR
