#pragma once
// SetShapeRectCommand: an item is resized to another rect. For a text item the command also
// keeps the renderings a participant sent for the two rects.

#include "shapecommand.h"

#include <QtCore/QByteArray>
#include <QtCore/QRectF>

namespace KR {

class SetShapeRectCommand : public ShapeCommand, public TextImages
{
public:
    SetShapeRectCommand(GraphicsScene *scene, Item *item, const QRectF &oldRect, const QRectF &newRect, bool send,
                        int stackPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    QRectF m_old;
    QRectF m_new;
};

} // namespace KR
