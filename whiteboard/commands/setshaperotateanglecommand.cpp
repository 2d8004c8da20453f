/*
 * Turns one item and turns it back. Angle and position are kept and applied as a pair: undo hands
 * the scene the old pair and redo the new one, so an item never gets one angle with the other
 * angle's position. The message carries both pairs.
 */
#include "setshaperotateanglecommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

SetShapeRotateAngleCommand::SetShapeRotateAngleCommand(GraphicsScene *scene, Item *item, qreal oldAngle, qreal newAngle,
                                                       QPointF oldPos, QPointF newPos, bool send, int stackPos,
                                                       QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapeRotateAngleCommandId, "Set %1's rotation", stackPos, parent)
    , m_oldAngle(oldAngle)
    , m_newAngle(newAngle)
    , m_oldPos(oldPos)
    , m_newPos(newPos)
{
    // QUndoStack runs redo() as part of a push, so the item need not have been turned before the
    // command is made.
    setSendOnPush(send);
}

void SetShapeRotateAngleCommand::undo()
{
    scene()->setShapeRotateAngle(item(), m_oldAngle, m_oldPos);
}

void SetShapeRotateAngleCommand::redo()
{
    scene()->setShapeRotateAngle(item(), m_newAngle, m_newPos);
}

QVariantMap SetShapeRotateAngleCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetShapeRotateAngleCommandId)},
        {CommandKey::oldAngle(), m_oldAngle},
        {CommandKey::newAngle(), m_newAngle},
        {CommandKey::oldPos(), m_oldPos},
        {CommandKey::newPos(), m_newPos},
    };
}

} // namespace KR
