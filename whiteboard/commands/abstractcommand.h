#pragma once
// AbstractCommand: the base of every undo command of a slide. A command pushes itself on the
// slide's undo stack when it is built (which applies it) and, for a local change, hands its
// message map to the window for the participants.

#include <QtCore/QVariant>
#include <QtWidgets/QUndoCommand>

namespace KR {

class GraphicsScene;

class AbstractCommand : public QUndoCommand
{
public:
    AbstractCommand(GraphicsScene *scene, int itemId, int commandId, int stackPos, QUndoCommand *parent = nullptr,
                    const QVariantMap &parameterMap = QVariantMap());
    ~AbstractCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return m_commandId; }
    bool mergeWith(const QUndoCommand *) override { return false; }

    GraphicsScene *scene() const { return m_scene; }
    int itemId() const { return m_itemId; }
    QVariantMap parameterMap() const { return m_parameterMap; }
    void setParameterMap(const QVariantMap &map) { m_parameterMap = map; }
    // 1-based place on the slide's stack; -1 until the stack gives one.
    int stackPos() const { return m_stackPos; }
    int setStackPos(int stackPos) { return m_stackPos = stackPos; }
    void setId(int commandId) { m_commandId = commandId; }
    // What the command sends, for writing it again (a slide's history).
    QVariantMap messageMap() const { return commandMap(); }
    int messageItem() const { return messageItemId(); }

protected:
    // The last step of every command's constructor: pushes the command on its slide's stack (so
    // it is applied and owned by the stack) and, when send is true, hands commandMap() to the
    // window, followed by an undo-index message when the push discarded undone commands. The
    // scene must not be null.
    void pushAndSend(bool send);
    // The message map the command sends.
    virtual QVariantMap commandMap() const = 0;
    // The item id the message names, read after the push (an item gets its id when added).
    virtual int messageItemId() const { return m_itemId; }

private:
    GraphicsScene *m_scene;
    int m_itemId;
    int m_commandId;
    QVariantMap m_parameterMap;
    int m_stackPos;
};

} // namespace KR
