#pragma once
// AddShapeCommand: an item joins the slide. The command owns the item from then on: the item
// lives as long as the command, on the slide or off it, and goes with it.

#include "shapecommand.h"

namespace KR {

class AddShapeCommand : public ShapeCommand
{
public:
    AddShapeCommand(GraphicsScene *scene, Item *item, bool send, int stackPos, QUndoCommand *parent = nullptr);
    ~AddShapeCommand() override;

    void undo() override;
    void redo() override;

protected:
    // The item's whole save map.
    QVariantMap commandMap() const override;
};

} // namespace KR
