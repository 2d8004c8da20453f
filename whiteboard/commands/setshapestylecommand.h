/*
 * Adds only the two style values to ShapeCommand, which keeps the item and its undo text; undo and
 * redo differ just in the value they apply.
 */
#pragma once
// SetShapeStyleCommand: an item's style (Item::EItemStyle) changes.

#include "shapecommand.h"

namespace KR {

class SetShapeStyleCommand : public ShapeCommand
{
public:
    SetShapeStyleCommand(GraphicsScene *scene, Item *item, int oldValue, int newValue, bool send, int stackPos,
                         QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    int m_old;
    int m_new;
};

} // namespace KR
