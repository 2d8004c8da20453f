#pragma once
// SetBackgroundImageStyleCommand: how a slide's background picture is laid out changes.

#include "abstractcommand.h"

namespace KR {

class SetBackgroundImageStyleCommand : public AbstractCommand
{
public:
    SetBackgroundImageStyleCommand(GraphicsScene *scene, int style, bool send, int stackPos,
                                   QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    int slideId() const;

protected:
    QVariantMap commandMap() const override;

private:
    int m_oldStyle;
    int m_newStyle;
};

} // namespace KR
