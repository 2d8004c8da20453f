/*
 * Moves an item between two stored positions through the scene, redo to the new one and undo to
 * the old one. Nothing moves while the command is being constructed.
 */
#include "moveshapecommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

MoveShapeCommand::MoveShapeCommand(GraphicsScene *scene, Item *item, const QPointF &oldValue, const QPointF &newValue,
                                   bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, MoveShapeCommandId, "Move %1", stackPos, parent)
    , m_old(oldValue)
    , m_new(newValue)
{
    setSendOnPush(send);
}

void MoveShapeCommand::undo()
{
    scene()->moveShape(item(), m_old);
}

void MoveShapeCommand::redo()
{
    scene()->moveShape(item(), m_new);
}

// Both ends of the move are written, since the command holds positions and not a distance.
QVariantMap MoveShapeCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(MoveShapeCommandId)},
        {CommandKey::oldPos(), m_old},
        {CommandKey::newPos(), m_new},
    };
}

} // namespace KR
