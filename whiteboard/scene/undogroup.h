#pragma once
// UndoGroup: the window's slides' undo stacks, one of them active: the window's undo and redo act
// on the active stack, its actions and history view show it. Unlike QUndoGroup it does not relay
// every announcement of the active stack through itself: pushes on a slide are frequent (one per
// shape, and whole histories from files and participants) and a relay per signal costs about as
// much as the push. What follows the active stack connects to it directly and moves with it
// (the actions, a history view while it is shown); the group's own change signals are relayed
// only once something has connected to them.

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QString>

class QAction;
#include <QtWidgets/QUndoStack>

namespace KR {

class UndoGroup : public QObject
{
    Q_OBJECT
public:
    explicit UndoGroup(QObject *parent = nullptr);
    ~UndoGroup() override;

    // A stack that is destroyed leaves the group by itself.
    void addStack(QUndoStack *stack);
    void removeStack(QUndoStack *stack);
    QList<QUndoStack *> stacks() const { return m_stacks; }
    QUndoStack *activeStack() const { return m_active; }

    // The active stack's state; an empty group (or none active) can do nothing and is clean.
    bool canUndo() const;
    bool canRedo() const;
    QString undoText() const;
    QString redoText() const;
    bool isClean() const;

    // Actions that undo and redo the active stack, enabled and named after it ("Undo <text>", or
    // "<prefix> <text>" with a prefix). Owned by parent.
    QAction *createUndoAction(QObject *parent, const QString &prefix = QString());
    QAction *createRedoAction(QObject *parent, const QString &prefix = QString());

public slots:
    // Makes stack (one of the group's, or null) the active one.
    void setActiveStack(QUndoStack *stack);
    void undo();
    void redo();

signals:
    void activeStackChanged(QUndoStack *stack);
    // The active stack's, and on every change of the active stack.
    void indexChanged(int index);
    void cleanChanged(bool clean);
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void undoTextChanged(const QString &undoText);
    void redoTextChanged(const QString &redoText);

protected:
    // A relay starts with the first receiver. It is dropped only when the active stack changes:
    // disconnectNotify may run with Qt's connection lock held (a receiver being destroyed), when
    // connecting or disconnecting would deadlock, and a relay to nobody costs little.
    void connectNotify(const QMetaMethod &signal) override;

private:
    QAction *createAction(QObject *parent, bool undo, const QString &prefix);
    // Relays the active stack's signals that have a receiver here, and no others.
    void updateRelays();
    void dropRelays();

    QList<QUndoStack *> m_stacks;
    // Cleared when the stack leaves the group, which it does when destroyed.
    QUndoStack *m_active = nullptr;
    // One per relayed signal, in the order of kRelayed in the source.
    QMetaObject::Connection m_relays[6];
    bool m_updatingRelays = false;
};

} // namespace KR
