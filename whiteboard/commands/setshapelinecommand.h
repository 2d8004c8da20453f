#pragma once
// SetShapeLineCommand: a line or arrow line's line changes.

#include "shapecommand.h"

#include <QtCore/QLineF>

namespace KR {

class SetShapeLineCommand : public ShapeCommand
{
public:
    SetShapeLineCommand(GraphicsScene *scene, Item *item, const QLineF &oldValue, const QLineF &newValue, bool send,
                        int stackPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    QLineF m_old;
    QLineF m_new;
};

} // namespace KR
