/*
 * Holds the rects before and after a change of the slide, both given at construction and both
 * written to the message.
 */
#pragma once
// SetBackgroundRectCommand: a slide's rect changes.

#include "abstractcommand.h"

#include <QtCore/QRectF>

namespace KR {

class SetBackgroundRectCommand : public AbstractCommand
{
public:
    SetBackgroundRectCommand(GraphicsScene *scene, const QRectF &oldRect, const QRectF &newRect, bool send,
                             int stackPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    int slideId() const;

protected:
    QVariantMap commandMap() const override;

private:
    // What undo restores, exactly as the caller passed it.
    QRectF m_oldRect;
    QRectF m_newRect;
};

} // namespace KR
