/*
 * Passes an undo view's current-item and selection changes on as plain row numbers; an invalid
 * index is reported as row -1, an emptied selection not at all.
 */
#include "undoview.h"

namespace KR {

UndoView::UndoView(QWidget *parent)
    : QUndoView(parent)
{
}

UndoView::~UndoView() = default;

void UndoView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    emit currentUndoItemChanged(current.row(), previous.row());
}

void UndoView::selectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    const QModelIndexList rows = selected.indexes();
    if (!rows.isEmpty())
        emit selectionHasChanged(rows.first().row());
}

} // namespace KR
