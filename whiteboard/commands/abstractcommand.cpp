#include "abstractcommand.h"

#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/sharedwhiteboard.h"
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

void AbstractCommand::undo()
{
}

void AbstractCommand::redo()
{
}

void AbstractCommand::pushAndSend(bool send)
{
    Q_ASSERT(m_scene);
    UndoStack *stack = m_scene->getUndoStack();
    const int countBefore = stack->count();
    stack->push(this);
    if (!send)
        return;
    const bool truncated = m_stackPos < countBefore;
    if (SharedWhiteBoard *owner = m_scene->sharedWhiteBoard())
        owner->sendCommand(m_scene->workbookId(), m_scene->sceneId(), messageItemId(), m_stackPos, commandMap(),
                           truncated);
}

} // namespace KR
