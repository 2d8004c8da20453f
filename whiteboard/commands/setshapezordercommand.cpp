/*
 * Moves one item between two z values. Redo applies the new value and undo the old one through the
 * scene. The values are qreal, so an item can be put between two neighbours, such as at 1.5
 * between 1 and 2.
 */
#include "setshapezordercommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

SetShapeZOrderCommand::SetShapeZOrderCommand(GraphicsScene *scene, Item *item, qreal oldValue, qreal newValue,
                                             bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapeZOrderCommandId, "Set %1's z-order", stackPos, parent)
    , m_old(oldValue)
    , m_new(newValue)
{
    setSendOnPush(send);
}

void SetShapeZOrderCommand::undo()
{
    scene()->setShapeZOrder(item(), m_old);
}

void SetShapeZOrderCommand::redo()
{
    scene()->setShapeZOrder(item(), m_new);
}

QVariantMap SetShapeZOrderCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetShapeZOrderCommandId)},
        {CommandKey::oldZValue(), m_old},
        {CommandKey::newZValue(), m_new},
    };
}

} // namespace KR
