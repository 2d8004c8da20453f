/*
 * Holds what every command shares and carries out the push. The order in push() matters: the stack
 * takes the command first, then the message goes out, and the follow-up hook runs last.
 */
#include "abstractcommand.h"

#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/iwboutgoing.h"
#include "whiteboard/scene/undostack.h"

#include <QtCore/QCoreApplication>

namespace KR {

AbstractCommand::AbstractCommand(GraphicsScene *scene, int itemId, int commandId, int stackPos, QUndoCommand *parent,
                                 const QVariantMap &parameterMap)
    : QUndoCommand(parent)
    , m_scene(scene)
    , m_itemId(itemId)
    , m_commandId(commandId)
    , m_parameterMap(parameterMap)
    , m_stackPos(stackPos)
{
    // Every command replaces it; no translation needed for a text nobody sees.
    setText(QStringLiteral("Abstract Command"));
}

AbstractCommand::~AbstractCommand() = default;

// Replaces Qt's version, which would run child commands; a subclass that wants its children undone
// must do so itself.
void AbstractCommand::undo()
{
}

void AbstractCommand::redo()
{
}

AbstractCommand *AbstractCommand::push(std::unique_ptr<AbstractCommand> command)
{
    // Ownership moves to the stack below, so this plain pointer is kept for the steps after it.
    AbstractCommand *c = command.get();
    GraphicsScene *scene = c->m_scene;
    Q_ASSERT(scene);
    UndoStack *stack = scene->getUndoStack();
    const int countBefore = stack->count();
    stack->push(std::move(command));
    if (c->m_send) {
        const bool truncated = c->m_stackPos < countBefore;
        if (IWbOutgoing *out = scene->outgoing())
            out->sendCommand(scene->workbookId(), scene->sceneId(), c->messageItemId(), c->m_stackPos,
                             c->commandMap(), truncated);
    }
    // Runs for received commands too, not just for those that were sent.
    c->pushed();
    return c;
}

} // namespace KR
