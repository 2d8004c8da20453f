#pragma once
// SetShapeZOrderCommand: an item moves up or down the stacking order (its z value).

#include "shapecommand.h"

namespace KR {

class SetShapeZOrderCommand : public ShapeCommand
{
public:
    SetShapeZOrderCommand(GraphicsScene *scene, Item *item, qreal oldValue, qreal newValue, bool send, int stackPos,
                          QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    qreal m_old;
    qreal m_new;
};

} // namespace KR
