#pragma once
// Artefact: an artifact of a diagram: a data object (a page with a folded corner and a label
// below it), a group (a dash-dotted rounded frame, never labelled) or a text annotation (an open
// bracket with a label inside).

#include "bpmnpathitem.h"

namespace KR {

class Artefact : public BpmnPathItem
{
public:
    // Size of a data object's folded corner.
    static constexpr double FoldSide = 20;
    // Length of an annotation bracket's arms.
    static constexpr double BracketArm = 40;

    Artefact(int id, EItemStyle style, GraphicsScene *scene, const QRectF &rect);

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("Artefact"); }
    // Rebuilds the outline by style; a data object or annotation larger than 10 by 10 brings its
    // label (made once); then the connectors are rerouted.
    void setRect(const QRectF &rect) override;
    // What is drawn: the open bracket of an annotation, else the outline's polygons.
    QList<QPolygonF> drawnPolylines() const;
    // The pen the outline is drawn with.
    QPen drawingPen() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return ArtefactItem; }
};

} // namespace KR
