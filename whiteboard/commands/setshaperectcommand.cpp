/*
 * Resizes one item and puts it back: redo sets the new rect and undo the old one, both through the
 * scene, and each then has applyTextImage show the rendering kept for that rect, which matters
 * only for a text item.
 */
#include "setshaperectcommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

#include "whiteboard/items/item.h"
#include "whiteboard/items/textshape.h"

namespace KR {

SetShapeRectCommand::SetShapeRectCommand(GraphicsScene *scene, Item *item, const QRectF &oldRect, const QRectF &newRect,
                                         bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapeRectCommandId, "Set %1's rect", stackPos, parent)
    , m_old(oldRect)
    , m_new(newRect)
{
    setSendOnPush(send);
}

void SetShapeRectCommand::undo()
{
    // The rect goes first, because without a received rendering applyTextImage has the text render
    // itself, and it has to do so at the restored size.
    scene()->setShapeRect(item(), m_old);
    applyTextImage(m_oldTextImage);
}

void SetShapeRectCommand::redo()
{
    scene()->setShapeRect(item(), m_new);
    applyTextImage(m_newTextImage);
}

QVariantMap SetShapeRectCommand::commandMap() const
{
    QVariantMap map{
        {CommandKey::commandId(), int(SetShapeRectCommandId)},
        {CommandKey::oldRect(), m_old},
        {CommandKey::newRect(), m_new},
    };
    if (TextShape *text = textItem()) {
        // A text renders itself at each rect in turn; it ends with the new one.
        item()->setRect(m_old);
        // The text gets its own HTML back, so that textImage() below is taken for the rect just
        // set.
        text->setHtmlAndRender(text->toHtml());
        map.insert(CommandKey::oldTextImage(), text->textImage());
        item()->setRect(m_new);
        text->setHtmlAndRender(text->toHtml());
        map.insert(CommandKey::newTextImage(), text->textImage());
    }
    return map;
}

} // namespace KR
