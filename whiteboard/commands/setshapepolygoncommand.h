#pragma once
// SetShapePolygonCommand: a polygon's vertices change.

#include "shapecommand.h"

#include <QtGui/QPolygonF>

namespace KR {

class SetShapePolygonCommand : public ShapeCommand
{
public:
    SetShapePolygonCommand(GraphicsScene *scene, Item *item, const QPolygonF &oldValue, const QPolygonF &newValue,
                           bool send, int stackPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    // The polygons as the message carries them: one point a vertex, in order.
    QVariantList oldPolyList() const;
    QVariantList newPolyList() const;

protected:
    QVariantMap commandMap() const override;

private:
    QPolygonF m_old;
    QPolygonF m_new;
};

} // namespace KR
