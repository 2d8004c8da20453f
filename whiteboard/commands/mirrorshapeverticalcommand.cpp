/*
 * Flips one item top to bottom through the scene. Both directions make the same call, so a second
 * redo without an undo between them would turn the item back.
 */
#include "mirrorshapeverticalcommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/undostack.h"

namespace KR {

MirrorShapeVerticalCommand::MirrorShapeVerticalCommand(GraphicsScene *scene, Item *item, bool send, int stackPos,
                                                       QUndoCommand *parent)
    : ShapeCommand(scene, item, MirrorShapeVerticalCommandId, "Mirror %1 vertically", stackPos, parent)
{
    setSendOnPush(send);
}

void MirrorShapeVerticalCommand::undo()
{
    scene()->mirrorShapeVertical(item());
}

void MirrorShapeVerticalCommand::redo()
{
    scene()->mirrorShapeVertical(item());
}

// Reads the stack's index at the time of the call; building the map earlier or later can therefore
// give another number.
QVariantMap MirrorShapeVerticalCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(MirrorShapeVerticalCommandId)},
        {CommandKey::undoIndex(), scene()->getUndoStack()->index()},
    };
}

} // namespace KR
