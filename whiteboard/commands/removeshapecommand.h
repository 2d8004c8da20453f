#pragma once
// RemoveShapeCommand: an item leaves the slide. The item stays alive with the command that added
// it.

#include "shapecommand.h"

namespace KR {

class RemoveShapeCommand : public ShapeCommand
{
public:
    RemoveShapeCommand(GraphicsScene *scene, Item *item, bool send, int stackPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;
};

} // namespace KR
