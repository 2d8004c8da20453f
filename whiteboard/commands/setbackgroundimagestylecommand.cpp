/*
 * Switches the layout style of a slide's background. The constructor saves the style the scene has
 * at that moment, then undo and redo pass the saved or the new style to the scene.
 */
#include "setbackgroundimagestylecommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

#include <QtCore/QCoreApplication>

namespace KR {

// Construct this before the scene takes the new style: with style 1 in force and 2 asked for, undo
// returns to 1, but if 2 were already set, undo would change nothing.
SetBackgroundImageStyleCommand::SetBackgroundImageStyleCommand(GraphicsScene *scene, int style, bool send,
                                                               int stackPos, QUndoCommand *parent)
    : AbstractCommand(scene, -1, SetBackgroundImageStyleCommandId, stackPos, parent)
    , m_oldStyle(scene->backgroundStyle())
    , m_newStyle(style)
{
    setText(QCoreApplication::translate("QObject", "Set slide's backgroundStyle"));
    setSendOnPush(send);
}

void SetBackgroundImageStyleCommand::undo()
{
    scene()->setBackgroundImageStyle(m_oldStyle);
}

void SetBackgroundImageStyleCommand::redo()
{
    scene()->setBackgroundImageStyle(m_newStyle);
}

int SetBackgroundImageStyleCommand::slideId() const
{
    return scene()->sceneId();
}

QVariantMap SetBackgroundImageStyleCommand::commandMap() const
{
    return {
        {CommandKey::commandId(), int(SetBackgroundImageStyleCommandId)},
        {CommandKey::newStyle(), m_newStyle},
    };
}

} // namespace KR
