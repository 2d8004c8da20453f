/*
 * Swaps a slide's rect between two stored values through the scene. The old rect is handed in by
 * the caller and not read from the scene, so it must be the one in force before the change.
 */
#include "setbackgroundrectcommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

#include <QtCore/QCoreApplication>

namespace KR {

// The -1 stands where an item's id would go, as the command changes the slide itself.
SetBackgroundRectCommand::SetBackgroundRectCommand(GraphicsScene *scene, const QRectF &oldRect, const QRectF &newRect,
                                                   bool send, int stackPos, QUndoCommand *parent)
    : AbstractCommand(scene, -1, SetBackgroundRectCommandId, stackPos, parent)
    , m_oldRect(oldRect)
    , m_newRect(newRect)
{
    // The English text is also the lookup key for the translation, so rewording it here loses the
    // translated label.
    setText(QCoreApplication::translate("QObject", "Set document's rect"));
    setSendOnPush(send);
}

void SetBackgroundRectCommand::undo()
{
    scene()->setBackgroundRect(m_oldRect);
}

void SetBackgroundRectCommand::redo()
{
    scene()->setBackgroundRect(m_newRect);
}

int SetBackgroundRectCommand::slideId() const
{
    return scene()->sceneId();
}

QVariantMap SetBackgroundRectCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetBackgroundRectCommandId)},
        {CommandKey::oldRect(), m_oldRect},
        {CommandKey::newRect(), m_newRect},
    };
}

} // namespace KR
