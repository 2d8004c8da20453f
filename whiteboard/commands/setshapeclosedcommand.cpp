/*
 * Closes or opens an item's outline through the scene, from a single flag that gives both states.
 */
#include "setshapeclosedcommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

// The old state is derived, not read: closed = true stores false for undo. The item must therefore
// really be in the opposite state beforehand.
SetShapeClosedCommand::SetShapeClosedCommand(GraphicsScene *scene, Item *item, bool closed, bool send, int stackPos,
                                             QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapeClosedCommandId, "Set %1's closed state", stackPos, parent)
    , m_old(!closed)
    , m_new(closed)
{
    setSendOnPush(send);
}

void SetShapeClosedCommand::undo()
{
    scene()->setShapeClosed(item(), m_old);
}

void SetShapeClosedCommand::redo()
{
    scene()->setShapeClosed(item(), m_new);
}

// The new state is enough, as the old one is its negation.
QVariantMap SetShapeClosedCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetShapeClosedCommandId)},
        {CommandKey::newClosed(), m_new},
    };
}

} // namespace KR
