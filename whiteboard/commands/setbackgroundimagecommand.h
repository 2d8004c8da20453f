#pragma once
// SetBackgroundImageCommand: a slide's background picture changes to another picture of the
// workbook's image store (-1: none).

#include "abstractcommand.h"

namespace KR {

class SetBackgroundImageCommand : public AbstractCommand
{
public:
    // sendAddress: also send the slide's background address while the slide has none.
    SetBackgroundImageCommand(GraphicsScene *scene, int imageId, bool send, int stackPos, bool sendAddress,
                              QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    int slideId() const;
    int oldImageId() const { return m_oldImageId; }
    int newImageId() const { return m_newImageId; }

protected:
    QVariantMap commandMap() const override;
    void pushed() override;

private:
    int m_oldImageId;
    int m_newImageId;
    bool m_sendAddress = false;
};

} // namespace KR
