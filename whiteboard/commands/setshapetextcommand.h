#pragma once
// SetShapeTextCommand: a text item's HTML changes. The command also keeps the text's PNG
// rendering before and after, when a participant sent them, so the text looks the same on every
// screen.

#include "shapecommand.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace KR {

class SetShapeTextCommand : public ShapeCommand, public TextImages
{
public:
    SetShapeTextCommand(GraphicsScene *scene, Item *item, const QString &oldHtml, const QString &newHtml, bool send,
                        int stackPos, QUndoCommand *parent = nullptr);
    // With the renderings a participant sent (a message carries them; they are not sent again).
    SetShapeTextCommand(GraphicsScene *scene, Item *item, const QString &oldHtml, const QString &newHtml,
                        const QByteArray &oldTextImage, const QByteArray &newTextImage, bool send, int stackPos,
                        QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    QString oldHtml() const { return m_oldHtml; }
    QString newHtml() const { return m_newHtml; }

protected:
    QVariantMap commandMap() const override;

private:
    QString m_oldHtml;
    QString m_newHtml;
};

} // namespace KR
