#pragma once
// SetShapeBrushCommand: an item's brush changes; the message carries its style and colour.

#include "shapecommand.h"

#include <QtGui/QBrush>

namespace KR {

class SetShapeBrushCommand : public ShapeCommand
{
public:
    SetShapeBrushCommand(GraphicsScene *scene, Item *item, const QBrush &oldValue, const QBrush &newValue, bool send,
                         int stackPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    QBrush m_old;
    QBrush m_new;
};

} // namespace KR
