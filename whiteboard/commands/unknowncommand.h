#pragma once
// UnknownCommand: a received command that is not applied as a typed one (an unknown id, or a
// command on an item the slide does not have). It keeps the whole map, holds the place on the
// stack, changes nothing on undo and redo, and sends the map unchanged when asked. Its id may be
// one of the typed ids, so tell it apart by its class.

#include "abstractcommand.h"

namespace KR {

class UnknownCommand : public AbstractCommand
{
public:
    UnknownCommand(GraphicsScene *scene, int itemId, bool send, int stackPos, const QVariantMap &map,
                   QUndoCommand *parent = nullptr);

protected:
    QVariantMap commandMap() const override { return parameterMap(); }
};

} // namespace KR
