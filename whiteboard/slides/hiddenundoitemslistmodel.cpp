/*
 * Mirrors the tail of an undo stack as a flat list and keeps the selected row and the stack's
 * index in step. With n from historyMode(), row r stands for command n - 1 + r and for stack index
 * n + r. Pushes and index changes come from the stack and end in selectRow(); a row picked in the
 * view goes the other way, through slotSelectionHasChanged() to setIndex(). A selection made by
 * selectRow() can take that path too, but then asks for the index the stack already has.
 */
#include "hiddenundoitemslistmodel.h"

#include "undostack.h"

#include <QtWidgets/QAbstractItemView>

namespace KR {

HiddenUndoItemsListModel::HiddenUndoItemsListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_selection(new QItemSelectionModel(this, this))
{
    connect(m_selection, &QItemSelectionModel::selectionChanged, this,
            &HiddenUndoItemsListModel::slotSelectionHasChanged);
}

HiddenUndoItemsListModel::~HiddenUndoItemsListModel() = default;

void HiddenUndoItemsListModel::setUndoStack(UndoStack *stack)
{
    // The previous stack's signals have to stop here, or it would go on changing rows that now
    // belong to another stack.
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    m_stack = stack;
    if (m_stack) {
        m_connections << connect(m_stack, &UndoStack::SignalAddedCommandToStack, this,
                                 &HiddenUndoItemsListModel::slotRowInserted);
        m_connections << connect(m_stack->qUndoStack(), &QUndoStack::indexChanged, this,
                                 &HiddenUndoItemsListModel::undoIndexChanged);
    }
    rebuild();
}

void HiddenUndoItemsListModel::setView(QAbstractItemView *view)
{
    m_view = view;
    if (m_view) {
        // setModel() gives the view a new selection model of its own, so the shared one must be
        // set after it.
        m_view->setModel(this);
        m_view->setSelectionModel(m_selection);
    }
}

int HiddenUndoItemsListModel::historyMode() const
{
    return m_stack ? m_stack->historyMode() : -1;
}

int HiddenUndoItemsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant HiddenUndoItemsListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    if (index.row() == 0)
        return tr("Begin Edit");
    return m_rows.at(index.row());
}

void HiddenUndoItemsListModel::rebuild()
{
    const int n = historyMode();
    beginResetModel();
    m_rows.clear();
    if (m_stack && n >= 1) {
        // With n = 3 and 5 commands the rows are commands 2, 3 and 4; fewer than n commands give
        // no rows.
        for (int i = n - 1; i < m_stack->count(); ++i)
            m_rows << m_stack->command(i)->text();
    }
    endResetModel();
    // This waits for the end of the reset, which drops the selection.
    if (!m_rows.isEmpty())
        selectRow(m_stack->index() - n);
}

void HiddenUndoItemsListModel::slotRowInserted(int)
{
    const int n = historyMode();
    if (!m_stack || n < 1) {
        if (!m_rows.isEmpty())
            rebuild();
        return;
    }
    // The push discarded the commands above the old index and put one on top: the rows below
    // it stay, the rows above go, and the new top is the last row.
    const int count = m_stack->count();
    // With n = 3 and count = 5, target is 3 rows and keep is 2.
    const int target = qMax(0, count - n + 1);
    const int keep = qMax(0, target - 1);
    if (m_rows.size() < keep) {
        rebuild();
        return;
    }
    // A row already listed for the new top goes as well and is added again below, so it is never
    // doubled.
    if (m_rows.size() > keep) {
        beginRemoveRows(QModelIndex(), keep, m_rows.size() - 1);
        m_rows.erase(m_rows.begin() + keep, m_rows.end());
        endRemoveRows();
    }
    if (target > keep) {
        beginInsertRows(QModelIndex(), keep, keep);
        m_rows << m_stack->command(count - 1)->text();
        endInsertRows();
    }
    if (!m_rows.isEmpty())
        selectRow(m_stack->index() - n);
}

void HiddenUndoItemsListModel::undoIndexChanged(int index)
{
    // A cleared stack leaves rows for commands that are gone.
    if (m_stack && m_rows.size() > qMax(0, m_stack->count() - historyMode() + 1)) {
        rebuild();
        return;
    }
    // With n = 3, index 5 selects row 2; index 2 gives -1, which clears the selection.
    selectRow(index - historyMode());
}

void HiddenUndoItemsListModel::selectRow(int row)
{
    const QModelIndex at = row >= 0 && row < m_rows.size() ? index(row) : QModelIndex();
    if (at.isValid())
        m_selection->select(at, QItemSelectionModel::ClearAndSelect);
    else
        m_selection->clearSelection();
}

void HiddenUndoItemsListModel::slotSelectionHasChanged(const QItemSelection &selected, const QItemSelection &)
{
    const QModelIndexList picked = selected.indexes();
    if (picked.isEmpty() || !m_stack)
        return;
    const int r = picked.first().row();
    if (r == m_lastSelectedRow)
        return;
    m_lastSelectedRow = r;
    // With n = 3, row 0 sets index 3, so commands 0 to 2 stay applied.
    m_stack->setIndex(historyMode() + r);
}

} // namespace KR
