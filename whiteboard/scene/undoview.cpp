#include "undoview.h"

namespace KR {

UndoView::UndoView(QWidget *parent)
    : QUndoView(parent)
{
}

UndoView::~UndoView() = default;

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
