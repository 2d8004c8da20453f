/*
 * Replaces a text item's HTML and puts it back. Undo and redo set the HTML through the scene, then
 * show the rendering for that side. commandMap makes both renderings on the item itself, so
 * building the message changes the item for a while.
 */
#include "setshapetextcommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

#include "whiteboard/items/textshape.h"

namespace KR {

SetShapeTextCommand::SetShapeTextCommand(GraphicsScene *scene, Item *item, const QString &oldHtml,
                                         const QString &newHtml, bool send, int stackPos, QUndoCommand *parent)
    : SetShapeTextCommand(scene, item, oldHtml, newHtml, QByteArray(), QByteArray(), send, stackPos, parent)
{}

SetShapeTextCommand::SetShapeTextCommand(GraphicsScene *scene, Item *item, const QString &oldHtml,
                                         const QString &newHtml, const QByteArray &oldTextImage,
                                         const QByteArray &newTextImage, bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapeTextCommandId, "Set %1's text", stackPos, parent)
    , m_oldHtml(oldHtml)
    , m_newHtml(newHtml)
{
    // Assigned in the body, since these members belong to the base TextImages and an initialiser
    // list cannot name them.
    m_oldTextImage = oldTextImage;
    m_newTextImage = newTextImage;
    setSendOnPush(send);
}

void SetShapeTextCommand::undo()
{
    scene()->setShapeText(item(), m_oldHtml);
    applyTextImage(m_oldTextImage);
}

void SetShapeTextCommand::redo()
{
    scene()->setShapeText(item(), m_newHtml);
    applyTextImage(m_newTextImage);
}

QVariantMap SetShapeTextCommand::commandMap() const
{
    QVariantMap map{
        {CommandKey::commandId(), int(SetShapeTextCommandId)},
        {CommandKey::oldHtml(), m_oldHtml},
        {CommandKey::newHtml(), m_newHtml},
    };
    TextShape *text = textItem();
    // An item that is not a text is still reported, with the raw HTML and no renderings.
    if (!text)
        return map;
    // The renderings are made here, with both texts in turn; the item ends with the new one.
    map.insert(CommandKey::urlLink(), text->isUrlLink() ? text->urlLink() : QString(QLatin1String("")));
    text->setHtmlAndRender(m_oldHtml);
    map.insert(CommandKey::oldTextImage(), text->textImage());
    text->setHtmlAndRender(m_newHtml);
    map.insert(CommandKey::newTextImage(), text->textImage());
    // insert() replaces the value under an equal key, so the message form takes the place of the
    // raw HTML entered above.
    map.insert(CommandKey::oldHtml(), text->htmlForMessage(m_oldHtml));
    map.insert(CommandKey::newHtml(), text->htmlForMessage(m_newHtml));
    return map;
}

} // namespace KR
