#pragma once
// MirrorShapeVerticalCommand: an item is mirrored vertically; a mirror undoes itself.

#include "shapecommand.h"

namespace KR {

class MirrorShapeVerticalCommand : public ShapeCommand
{
public:
    MirrorShapeVerticalCommand(GraphicsScene *scene, Item *item, bool send, int stackPos,
                               QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    // With the slide's undo index right after the mirror.
    QVariantMap commandMap() const override;
};

} // namespace KR
