/*
 * Keeps both end positions of a move, so that undo does not have to work out where the item came
 * from.
 */
#pragma once
// MoveShapeCommand: an item moves to another position.

#include "shapecommand.h"

#include <QtCore/QPointF>

namespace KR {

class MoveShapeCommand : public ShapeCommand
{
public:
    MoveShapeCommand(GraphicsScene *scene, Item *item, const QPointF &oldValue, const QPointF &newValue, bool send,
                     int stackPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    // Comes from the caller; the item is not asked for it.
    QPointF m_old;
    QPointF m_new;
};

} // namespace KR
