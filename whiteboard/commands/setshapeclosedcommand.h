#pragma once
// SetShapeClosedCommand: a polygon is closed or opened; undo does the opposite.

#include "shapecommand.h"

namespace KR {

class SetShapeClosedCommand : public ShapeCommand
{
public:
    SetShapeClosedCommand(GraphicsScene *scene, Item *item, bool closed, bool send, int stackPos,
                          QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

protected:
    QVariantMap commandMap() const override;

private:
    bool m_old;
    bool m_new;
};

} // namespace KR
