/*
 * Keeps a list of undo stacks it does not own and sends undo and redo to the one that is active. A
 * switch of the active stack drops the signal relays from the old one, connects those that have
 * listeners to the new one, then announces the new state. Actions made here bypass the relays:
 * they connect to the active stack directly and move on activeStackChanged. Jumps still running in
 * parts are finished before a switch, an undo or a redo.
 */
#include "undogroup.h"

#include "undostack.h"

#include <QtCore/QMetaMethod>
#include <QtWidgets/QAction>
#include <QtWidgets/QUndoStack>

#include <memory>

namespace KR {

namespace {

// What an undo or a redo action shows for the command it would act on.
QString actionText(bool undo, const QString &prefix, const QString &command)
{
    // A prefix replaces the translated wording and is used as given: "Back" with command "Line"
    // gives "Back Line", and "Back" alone when there is no command.
    if (!prefix.isEmpty())
        return command.isEmpty() ? prefix : prefix + QLatin1Char(' ') + command;
    if (undo)
        return command.isEmpty() ? UndoGroup::tr("Undo") : UndoGroup::tr("Undo %1").arg(command);
    return command.isEmpty() ? UndoGroup::tr("Redo") : UndoGroup::tr("Redo %1").arg(command);
}

} // namespace

UndoGroup::UndoGroup(QObject *parent)
    : QObject(parent)
{
}

UndoGroup::~UndoGroup()
{
    dropRelays();
}

void UndoGroup::addStack(QUndoStack *stack)
{
    // A second entry for the same stack would outlive removeStack, which takes out one, and be
    // left dangling once the stack is destroyed.
    if (!stack || m_stacks.contains(stack))
        return;
    m_stacks.append(stack);
    // The stack is only half there when this comes: it is compared, never used.
    connect(stack, &QObject::destroyed, this, [this, stack] { removeStack(stack); });
}

void UndoGroup::removeStack(QUndoStack *stack)
{
    if (!m_stacks.removeOne(stack))
        return;
    // Without this, a stack added again later would call removeStack twice when destroyed.
    disconnect(stack, &QObject::destroyed, this, nullptr);
    if (stack == m_active)
        setActiveStack(nullptr);
}

bool UndoGroup::canUndo() const
{
    return m_active && m_active->canUndo();
}

bool UndoGroup::canRedo() const
{
    return m_active && m_active->canRedo();
}

QString UndoGroup::undoText() const
{
    return m_active ? m_active->undoText() : QString();
}

QString UndoGroup::redoText() const
{
    return m_active ? m_active->redoText() : QString();
}

bool UndoGroup::isClean() const
{
    return !m_active || m_active->isClean();
}

void UndoGroup::setActiveStack(QUndoStack *stack)
{
    // A jump under way on the stack that goes is announced while it is still the active one.
    UndoStack::finishJumps();
    // Null passes, which is how removeStack leaves the group with no active stack; a stack from
    // outside the group changes nothing.
    if (stack && !m_stacks.contains(stack))
        return;
    if (stack == m_active)
        return;
    // Must come before updateRelays, which fills only empty slots: a relay left in place would go
    // on forwarding the old stack.
    dropRelays();
    m_active = stack;
    updateRelays();
    // The actions move to the new stack first; then the whole state is announced, even values that
    // are the same on both stacks. With no stack the index is 0.
    emit activeStackChanged(stack);
    emit canUndoChanged(canUndo());
    emit undoTextChanged(undoText());
    emit canRedoChanged(canRedo());
    emit redoTextChanged(redoText());
    emit cleanChanged(isClean());
    emit indexChanged(m_active ? m_active->index() : 0);
}

void UndoGroup::undo()
{
    // Undoing in the middle of a jump would start from a passing index and end the jump there: on
    // the way from 1000 to 300, at 616, it would give 615 instead of 299.
    UndoStack::finishJumps();
    if (m_active)
        m_active->undo();
}

void UndoGroup::redo()
{
    UndoStack::finishJumps();
    if (m_active)
        m_active->redo();
}

QAction *UndoGroup::createUndoAction(QObject *parent, const QString &prefix)
{
    return createAction(parent, true, prefix);
}

QAction *UndoGroup::createRedoAction(QObject *parent, const QString &prefix)
{
    return createAction(parent, false, prefix);
}

QAction *UndoGroup::createAction(QObject *parent, bool undo, const QString &prefix)
{
    auto *action = new QAction(parent);
    // The action listens to the active stack itself, and moves to the next one when it changes.
    struct Binding
    {
        QMetaObject::Connection enabled;
        QMetaObject::Connection text;
    };
    // Shared because connect stores its own copy of follow: both copies must see the same
    // connections, or the first switch would leave the action listening to the old stack.
    auto binding = std::make_shared<Binding>();
    const auto follow = [action, undo, prefix, binding](QUndoStack *stack) {
        disconnect(binding->enabled);
        disconnect(binding->text);
        action->setEnabled(stack && (undo ? stack->canUndo() : stack->canRedo()));
        action->setText(actionText(undo, prefix, stack ? (undo ? stack->undoText() : stack->redoText()) : QString()));
        if (!stack)
            return;
        binding->enabled =
            connect(stack, undo ? &QUndoStack::canUndoChanged : &QUndoStack::canRedoChanged, action, &QAction::setEnabled);
        binding->text = connect(stack, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged, action,
                                [action, undo, prefix](const QString &text) {
                                    action->setText(actionText(undo, prefix, text));
                                });
    };
    // Called once by hand, since activeStackChanged tells only of later switches.
    follow(m_active);
    connect(this, &UndoGroup::activeStackChanged, action, follow);
    // Goes through the group, so that jumps are finished first and the stack active at that moment
    // is the one used.
    connect(action, &QAction::triggered, this, undo ? &UndoGroup::undo : &UndoGroup::redo);
    return action;
}

void UndoGroup::connectNotify(const QMetaMethod &)
{
    // Which signal was connected does not matter: all six relays are checked against their current
    // listeners.
    updateRelays();
}

void UndoGroup::updateRelays()
{
    // Connecting and disconnecting below notify this object again.
    if (m_updatingRelays)
        return;
    m_updatingRelays = true;
    const auto relay = [this](int slot, QMetaMethod mine, auto stackSignal, auto groupSignal) {
        // The new receiver already counts here, as Qt calls connectNotify after the connection is
        // made.
        const bool wanted = m_active && isSignalConnected(mine);
        if (wanted && !m_relays[slot])
            m_relays[slot] = connect(m_active, stackSignal, this, groupSignal);
        else if (!wanted && m_relays[slot]) {
            disconnect(m_relays[slot]);
            m_relays[slot] = QMetaObject::Connection();
        }
    };
    relay(0, QMetaMethod::fromSignal(&UndoGroup::indexChanged), &QUndoStack::indexChanged, &UndoGroup::indexChanged);
    relay(1, QMetaMethod::fromSignal(&UndoGroup::cleanChanged), &QUndoStack::cleanChanged, &UndoGroup::cleanChanged);
    relay(2, QMetaMethod::fromSignal(&UndoGroup::canUndoChanged), &QUndoStack::canUndoChanged,
          &UndoGroup::canUndoChanged);
    relay(3, QMetaMethod::fromSignal(&UndoGroup::canRedoChanged), &QUndoStack::canRedoChanged,
          &UndoGroup::canRedoChanged);
    relay(4, QMetaMethod::fromSignal(&UndoGroup::undoTextChanged), &QUndoStack::undoTextChanged,
          &UndoGroup::undoTextChanged);
    relay(5, QMetaMethod::fromSignal(&UndoGroup::redoTextChanged), &QUndoStack::redoTextChanged,
          &UndoGroup::redoTextChanged);
    m_updatingRelays = false;
}

void UndoGroup::dropRelays()
{
    m_updatingRelays = true;
    for (QMetaObject::Connection &c : m_relays) {
        if (c)
            disconnect(c);
        // An empty handle marks the slot as free for updateRelays.
        c = QMetaObject::Connection();
    }
    m_updatingRelays = false;
}

} // namespace KR

#include "moc_undogroup.cpp"
