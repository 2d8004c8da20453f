#pragma once
// AbstractCommand: the base of every undo command of a slide. A command is built, then handed to
// pushCommand(), which applies it on its slide's undo stack (the stack owns it from then on) and,
// for a local change, hands its message map to the window for the participants.

#include <QtCore/QVariant>
#include <QtWidgets/QUndoCommand>
#include <memory>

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
    // A received command's map as its sender encoded it, kept in place of parameterMap where the
    // map only serves to tell the command when it comes again: a few hundred bytes rather than a
    // tree of values made for each of a slide's thousands of shapes.
    const QByteArray &encodedParameterMap() const { return m_encodedParameterMap; }
    void setEncodedParameterMap(const QByteArray &bytes) { m_encodedParameterMap = bytes; }
    // 1-based place on the slide's stack; -1 until the stack gives one.
    int stackPos() const { return m_stackPos; }
    int setStackPos(int stackPos) { return m_stackPos = stackPos; }
    void setId(int commandId) { m_commandId = commandId; }
    // What the command sends, for writing it again (a slide's history).
    QVariantMap messageMap() const { return commandMap(); }
    int messageItem() const { return messageItemId(); }

    // Pushes the command on its slide's stack, which applies and owns it, and, when the command
    // was built to be sent, hands commandMap() to the window, followed by an undo-index message
    // when the push discarded undone commands. The scene must not be null. Returns the command,
    // now owned by the stack. Callers use pushCommand(), which keeps the command's type.
    static AbstractCommand *push(std::unique_ptr<AbstractCommand> command);

protected:
    // Set by every command's constructor: whether the push sends the command to the participants
    // (a local change) or not (a received or replayed one).
    void setSendOnPush(bool send) { m_send = send; }
    bool sendsOnPush() const { return m_send; }
    // The last step of a push, after the command's own message: for what follows it.
    virtual void pushed() {}
    // The message map the command sends.
    virtual QVariantMap commandMap() const = 0;
    // The item id the message names, read after the push (an item gets its id when added).
    virtual int messageItemId() const { return m_itemId; }

private:
    GraphicsScene *m_scene;
    int m_itemId;
    int m_commandId;
    QVariantMap m_parameterMap;
    QByteArray m_encodedParameterMap;
    int m_stackPos;
    bool m_send = false;
};

// Pushes a command just built (see AbstractCommand::push) and answers it with its own type, for
// the steps that follow the push; the slide's stack owns it.
template <class Command>
Command *pushCommand(std::unique_ptr<Command> command)
{
    Command *pushed = command.get();
    AbstractCommand::push(std::move(command));
    return pushed;
}

} // namespace KR
