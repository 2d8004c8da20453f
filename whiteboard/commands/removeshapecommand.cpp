/*
 * Takes an item off the slide and puts the same object back on undo, so the item must outlive this
 * command.
 */
#include "removeshapecommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

RemoveShapeCommand::RemoveShapeCommand(GraphicsScene *scene, Item *item, bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, RemoveShapeCommandId, "Remove %1", stackPos, parent)
{
    setSendOnPush(send);
}

void RemoveShapeCommand::undo()
{
    scene()->addShape(item());
}

void RemoveShapeCommand::redo()
{
    scene()->removeShape(item());
}

// No old or new value is needed here: the id alone says what happens to the item.
QVariantMap RemoveShapeCommand::commandMap() const
{
    return {{CommandKey::commandId(), int(RemoveShapeCommandId)}};
}

} // namespace KR
