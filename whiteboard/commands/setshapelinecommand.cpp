/*
 * Replaces an item's line with one of two stored lines through the scene. The caller supplies
 * both, and the old one must match the item's line before the change for undo to restore it.
 */
#include "setshapelinecommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

SetShapeLineCommand::SetShapeLineCommand(GraphicsScene *scene, Item *item, const QLineF &oldValue,
                                         const QLineF &newValue, bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapeLineCommandId, "Set %1's line", stackPos, parent)
    , m_old(oldValue)
    , m_new(newValue)
{
    setSendOnPush(send);
}

void SetShapeLineCommand::undo()
{
    scene()->setShapeLine(item(), m_old);
}

void SetShapeLineCommand::redo()
{
    scene()->setShapeLine(item(), m_new);
}

// Each QLineF goes into the map whole, with both of its end points.
QVariantMap SetShapeLineCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetShapeLineCommandId)},
        {CommandKey::oldLine(), m_old},
        {CommandKey::newLine(), m_new},
    };
}

} // namespace KR
