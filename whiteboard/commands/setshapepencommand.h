#pragma once
// SetShapePenCommand: an item's pen changes; the message carries its width and colour. For a text
// item the command also keeps the renderings a participant sent for the two pens.

#include "shapecommand.h"

#include <QtCore/QByteArray>
#include <QtGui/QPen>

namespace KR {

class SetShapePenCommand : public ShapeCommand, public TextImages
{
public:
    SetShapePenCommand(GraphicsScene *scene, Item *item, const QPen &oldPen, const QPen &newPen, bool send,
                       int stackPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    QPen m_old;
    QPen m_new;
};

} // namespace KR
