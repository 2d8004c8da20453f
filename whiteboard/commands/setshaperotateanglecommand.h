#pragma once
// SetShapeRotateAngleCommand: an item turns to another angle, and with it to the position that
// keeps it in place.

#include "shapecommand.h"

#include <QtCore/QPointF>

namespace KR {

class SetShapeRotateAngleCommand : public ShapeCommand
{
public:
    SetShapeRotateAngleCommand(GraphicsScene *scene, Item *item, qreal oldAngle, qreal newAngle, QPointF oldPos,
                               QPointF newPos, bool send, int stackPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    qreal m_oldAngle;
    qreal m_newAngle;
    QPointF m_oldPos;
    QPointF m_newPos;
};

} // namespace KR
