/*
 * Flips one item through the scene. Undo and redo make the same call and no earlier state is
 * stored, so the result is right only while the two strictly alternate.
 */
#include "mirrorshapehorizontalcommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/undostack.h"

namespace KR {

MirrorShapeHorizontalCommand::MirrorShapeHorizontalCommand(GraphicsScene *scene, Item *item, bool send, int stackPos,
                                                           QUndoCommand *parent)
    : ShapeCommand(scene, item, MirrorShapeHorizontalCommandId, "Mirror %1 horizontally", stackPos, parent)
{
    setSendOnPush(send);
}

void MirrorShapeHorizontalCommand::undo()
{
    scene()->mirrorShapeHorizontal(item());
}

void MirrorShapeHorizontalCommand::redo()
{
    scene()->mirrorShapeHorizontal(item());
}

// The undo index is read from the stack when the map is built, not when the command is made, so
// the value depends on the moment of the call.
QVariantMap MirrorShapeHorizontalCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(MirrorShapeHorizontalCommandId)},
        {CommandKey::undoIndex(), scene()->getUndoStack()->index()},
    };
}

} // namespace KR
