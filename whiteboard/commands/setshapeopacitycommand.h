/*
 * Carries an item's opacity before and after a change, so that either can be set again directly.
 */
#pragma once
// SetShapeOpacityCommand: an item's opacity changes.

#include "shapecommand.h"

namespace KR {

class SetShapeOpacityCommand : public ShapeCommand
{
public:
    SetShapeOpacityCommand(GraphicsScene *scene, Item *item, qreal oldValue, qreal newValue, bool send, int stackPos,
                           QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    // Supplied by the caller, not read from the item.
    qreal m_old;
    qreal m_new;
};

} // namespace KR
