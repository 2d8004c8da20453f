/*
 * Changes an item's pen through the scene, and for a text also its rendered image, which depends
 * on the pen. Undo and redo set the pen first and then apply the matching stored image. Building
 * the message is more than a read for a text, as it renders the item under both pens.
 */
#include "setshapepencommand.h"

#include "commandid.h"
#include "commandkeys.h"
#include "whiteboard/scene/graphicsscene.h"

#include "whiteboard/items/item.h"
#include "whiteboard/items/textshape.h"

namespace KR {

SetShapePenCommand::SetShapePenCommand(GraphicsScene *scene, Item *item, const QPen &oldPen, const QPen &newPen,
                                       bool send, int stackPos, QUndoCommand *parent)
    : ShapeCommand(scene, item, SetShapePenCommandId, "Set %1's pen", stackPos, parent)
    , m_old(oldPen)
    , m_new(newPen)
{
    setSendOnPush(send);
}

void SetShapePenCommand::undo()
{
    scene()->setShapePen(item(), m_old);
    applyTextImage(m_oldTextImage);
}

void SetShapePenCommand::redo()
{
    scene()->setShapePen(item(), m_new);
    applyTextImage(m_newTextImage);
}

// Although const, this changes a text item on the way. The widths come from QPen::width(), which
// has integer precision.
QVariantMap SetShapePenCommand::commandMap() const
{
    QVariantMap map{
        {CommandKey::commandId(), int(SetShapePenCommandId)},
        {CommandKey::oldWidth(), m_old.width()},
        {CommandKey::newWidth(), m_new.width()},
        {CommandKey::oldColor(), m_old.color()},
        {CommandKey::newColor(), m_new.color()},
    };
    // Other items give null here, and their map has no image keys.
    if (TextShape *text = textItem()) {
        // A text renders itself with each pen in turn; it ends with the new one.
        item()->setPen(m_old);
        // The text's own HTML is set again unchanged, just to draw it with the pen set above.
        text->setHtmlAndRender(text->toHtml());
        map.insert(CommandKey::oldTextImage(), text->textImage());
        // The new pen must come last, or the item would be left showing the old one.
        item()->setPen(m_new);
        text->setHtmlAndRender(text->toHtml());
        map.insert(CommandKey::newTextImage(), text->textImage());
    }
    return map;
}

} // namespace KR
