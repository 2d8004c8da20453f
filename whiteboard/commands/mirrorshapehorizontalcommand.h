#pragma once
// MirrorShapeHorizontalCommand: an item is mirrored horizontally; a mirror undoes itself.

#include "shapecommand.h"

namespace KR {

class MirrorShapeHorizontalCommand : public ShapeCommand
{
public:
    MirrorShapeHorizontalCommand(GraphicsScene *scene, Item *item, bool send, int stackPos,
                                 QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    // With the slide's undo index right after the mirror.
    QVariantMap commandMap() const override;
};

} // namespace KR
