/*
 * Gives an item one of two stored brushes through the scene. Undo and redo use the whole QBrush,
 * while the message reduces each brush to a style number and a colour.
 */
#include "setshapebrushcommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

namespace KR {

SetShapeBrushCommand::SetShapeBrushCommand(GraphicsScene *scene, Item *item, const QBrush &oldValue,
                                           const QBrush &newValue, bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapeBrushCommandId, "Set %1's brush", stackPos, parent)
    , m_old(oldValue)
    , m_new(newValue)
{
    setSendOnPush(send);
}

void SetShapeBrushCommand::undo()
{
    scene()->setShapeBrush(item(), m_old);
}

void SetShapeBrushCommand::redo()
{
    scene()->setShapeBrush(item(), m_new);
}

// The style enum is cast to int so that the map holds a plain number: a solid red brush is written
// as style 1 and red. Gradients and textures are not part of the map.
QVariantMap SetShapeBrushCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetShapeBrushCommandId)},
        {CommandKey::oldStyle(), int(m_old.style())},
        {CommandKey::newStyle(), int(m_new.style())},
        {CommandKey::oldColor(), m_old.color()},
        {CommandKey::newColor(), m_new.color()},
    };
}

} // namespace KR
