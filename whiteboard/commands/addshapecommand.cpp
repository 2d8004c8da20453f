#include "addshapecommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

#include "whiteboard/items/item.h"

namespace KR {

AddShapeCommand::AddShapeCommand(GraphicsScene *scene, Item *item, bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, AddShapeCommandId, "Add %1", stackPos, parent)
{
    setSendOnPush(send);
}

AddShapeCommand::~AddShapeCommand()
{
    // On the slide or off it: a graphics item leaves its scene, and the slide's index forgets
    // an item, when the item is destroyed.
    delete item();
}

void AddShapeCommand::undo()
{
    scene()->removeShape(item());
}

void AddShapeCommand::redo()
{
    scene()->addShape(item());
}

QVariantMap AddShapeCommand::commandMap() const
{
    QVariantMap map = item() ? item()->save() : QVariantMap();
    map.insert(CommandKey::commandId(), int(AddShapeCommandId));
    return map;
}

} // namespace KR
