#pragma once
// ShapeCommand: the base of the undo commands that change one item of a slide. It keeps the item
// (not owned, except by the add command), names it in the undo text and in the message, and
// holds the step that shows a text item's rendering after a change.

#include "abstractcommand.h"

#include <QtCore/QByteArray>

namespace KR {

class Item;
class TextShape;

class ShapeCommand : public AbstractCommand
{
public:
    Item *item() const { return m_item; }

protected:
    // The text is translated and its %1 becomes the item's class name.
    ShapeCommand(GraphicsScene *scene, Item *item, int commandId, const char *text, int stackPos, QUndoCommand *parent);
    // The id the item has after the push: an item joins its slide, and gets its id, when added.
    int messageItemId() const override;
    // The item as a text item (type 4), else null.
    TextShape *textItem() const;
    // After a change of a text, rect or pen: a received rendering is shown as it is; without one
    // a text item renders itself anew, except while a workbook file is being read.
    void applyTextImage(const QByteArray &image);

private:
    Item *m_item;
};

// The renderings of a text item before and after a change, as a participant sent them with it:
// the text, rect and pen changes keep them, so that a text looks the same on every screen. A
// message's renderings are taken after the push, which shows the item's own rendering first.
class TextImages
{
public:
    void setOldTextImage(const QByteArray &png) { m_oldTextImage = png; }
    void setNewTextImage(const QByteArray &png) { m_newTextImage = png; }

protected:
    ~TextImages() = default;

    QByteArray m_oldTextImage;
    QByteArray m_newTextImage;
};

} // namespace KR
