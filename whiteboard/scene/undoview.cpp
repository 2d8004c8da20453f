#include "undoview.h"

#include "undogroup.h"
#include "undostack.h"

#include <QtCore/QItemSelectionModel>

namespace KR {

UndoView::UndoView(QWidget *parent)
    : QUndoView(parent)
{
    // Every row is one line of text: laid out without asking each row for its size, which after
    // each change of a stack of many thousand commands held the window up for a second.
    setUniformItemSizes(true);
    // A row picked moves the stack in parts (UndoStack::jumpTo) instead of the view's own model
    // moving it at once: on a large slide, seconds of undoing in one go. The model's one receiver
    // of the current row is that move (its slot is private to Qt, so it is undone by signal).
    disconnect(selectionModel(), &QItemSelectionModel::currentChanged, model(), nullptr);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        UndoStack *slide = UndoStack::of(stack());
        if (!current.isValid() || current.column() != 0 || !stack() || current.row() == stack()->index())
            return;
        if (slide)
            slide->jumpTo(current.row());
        else
            stack()->setIndex(current.row());
    });
}

UndoView::~UndoView() = default;

void UndoView::setUndoGroup(UndoGroup *group)
{
    if (m_group)
        disconnect(m_group, nullptr, this, nullptr);
    m_group = group;
    if (m_group)
        connect(m_group, &UndoGroup::activeStackChanged, this, &UndoView::bindActiveStack);
    bindActiveStack();
}

void UndoView::bindActiveStack()
{
    QUndoStack *wanted = m_group && isVisible() ? m_group->activeStack() : nullptr;
    if (stack() != wanted)
        setStack(wanted);
}

void UndoView::showEvent(QShowEvent *event)
{
    QUndoView::showEvent(event);
    bindActiveStack();
}

void UndoView::hideEvent(QHideEvent *event)
{
    QUndoView::hideEvent(event);
    bindActiveStack();
}

void UndoView::currentChanged(const QModelIndex &, const QModelIndex &)
{
    // The undo model resets itself while the selection model still emits this, which can leave
    // both arguments referring to freed indexes: the rows are taken from the selection model and
    // from the last call instead.
    const int row = selectionModel() ? selectionModel()->currentIndex().row() : -1;
    const int previous = m_currentRow;
    m_currentRow = row;
    emit currentUndoItemChanged(row, previous);
}

void UndoView::selectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    const QModelIndexList rows = selected.indexes();
    if (!rows.isEmpty())
        emit selectionHasChanged(rows.first().row());
}

} // namespace KR

#include "moc_undoview.cpp"
