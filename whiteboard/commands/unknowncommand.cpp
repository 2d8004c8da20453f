/*
 * Stands in on the undo stack for a received command that cannot be applied.
 */
#include "unknowncommand.h"

#include "commandkeys.h"

#include <QtCore/QCoreApplication>

namespace KR {

UnknownCommand::UnknownCommand(GraphicsScene *scene, int itemId, bool send, int stackPos, const QVariantMap &map,
                               QUndoCommand *parent)
    : AbstractCommand(scene, itemId, -1, stackPos, parent, map)
{
    // Replaces the -1 given to the base; a map without an id yields 0.
    setId(map.value(CommandKey::commandId()).toInt());
    setText(QCoreApplication::translate("QObject", "Unknown Command"));
    setSendOnPush(send);
}

} // namespace KR
