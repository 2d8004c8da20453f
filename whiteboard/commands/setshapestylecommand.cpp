/*
 * Switches one item between two style values, kept as plain ints. Redo hands the scene the new
 * value and undo the old one, and commandMap reports both, so the message describes the change in
 * either direction.
 */
#include "setshapestylecommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

SetShapeStyleCommand::SetShapeStyleCommand(GraphicsScene *scene, Item *item, int oldValue, int newValue, bool send,
                                           int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapeStyleCommandId, "Set %1's style", stackPos, parent)
    , m_old(oldValue)
    , m_new(newValue)
{
    setSendOnPush(send);
}

void SetShapeStyleCommand::undo()
{
    scene()->setShapeStyle(item(), m_old);
}

void SetShapeStyleCommand::redo()
{
    scene()->setShapeStyle(item(), m_new);
}

QVariantMap SetShapeStyleCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetShapeStyleCommandId)},
        {CommandKey::oldStyle(), m_old},
        {CommandKey::newStyle(), m_new},
    };
}

} // namespace KR
