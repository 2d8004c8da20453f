/*
 * Sets an item's opacity to one of two stored values through the scene, and writes both to the
 * message.
 */
#include "setshapeopacitycommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

// Both values are kept as given, with no clamping or comparison, so equal values still make a
// command whose undo and redo set the same opacity.
SetShapeOpacityCommand::SetShapeOpacityCommand(GraphicsScene *scene, Item *item, qreal oldValue, qreal newValue,
                                               bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapeOpacityCommandId, "Set %1's opacity", stackPos, parent)
    , m_old(oldValue)
    , m_new(newValue)
{
    setSendOnPush(send);
}

void SetShapeOpacityCommand::undo()
{
    scene()->setShapeOpacity(item(), m_old);
}

void SetShapeOpacityCommand::redo()
{
    scene()->setShapeOpacity(item(), m_new);
}

QVariantMap SetShapeOpacityCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetShapeOpacityCommandId)},
        {CommandKey::oldOpacity(), m_old},
        {CommandKey::newOpacity(), m_new},
    };
}

} // namespace KR
