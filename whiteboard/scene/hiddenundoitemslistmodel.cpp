/*
 * Keeps a list of undo commands in step with an UndoStack and lets a picked row move the stack.
 * Signals from the stack only mark what is out of date and start a zero-interval timer; flush()
 * then compares the marks with the stack and changes the rows that differ, falling back to
 * rebuild() when it can't tell which ones do. The connections in m_connections double as the state
 * "following", so clearing the list and disconnecting belong together. Selection runs both ways:
 * selectRow() shows the stack's index, slotSelectionHasChanged() sends a picked row back to the
 * stack.
 */
#include "hiddenundoitemslistmodel.h"

#include "undostack.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractItemView>

namespace KR {

HiddenUndoItemsListModel::HiddenUndoItemsListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_selection(new QItemSelectionModel(this, this))
{
    // Connected once for the model's lifetime, unlike the stack's signals, which come and go with
    // updateFollowing().
    connect(m_selection, &QItemSelectionModel::selectionChanged, this,
            &HiddenUndoItemsListModel::slotSelectionHasChanged);
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(0);
    connect(&m_flushTimer, &QTimer::timeout, this, &HiddenUndoItemsListModel::flush);
}

HiddenUndoItemsListModel::~HiddenUndoItemsListModel() = default;

// The connection list must be empty before updateFollowing() runs: otherwise the model would count
// as following already and never connect to the new stack.
void HiddenUndoItemsListModel::setUndoStack(UndoStack *stack)
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    m_stack = stack;
    updateFollowing(); // rebuilds when it starts following
    if (!isFollowing())
        rebuild();
}

void HiddenUndoItemsListModel::setView(QAbstractItemView *view)
{
    if (m_viewWidget)
        m_viewWidget->removeEventFilter(this);
    m_view = view;
    m_viewWidget = view;
    if (m_view) {
        m_view->installEventFilter(this);
        // setModel() gives the view a selection model of its own, so the shared one has to be set
        // after it.
        m_view->setModel(this);
        m_view->setSelectionModel(m_selection);
    }
    updateFollowing();
}

bool HiddenUndoItemsListModel::eventFilter(QObject *watched, QEvent *event)
{
    // Qt changes the visible state before it delivers Show or Hide, so isVisible() in
    // updateFollowing() already gives the new answer. The event is passed on, not consumed.
    if (watched == m_viewWidget.data() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateFollowing();
    return QAbstractListModel::eventFilter(watched, event);
}

void HiddenUndoItemsListModel::updateFollowing()
{
    const bool wanted = m_stack && m_viewWidget && m_viewWidget->isVisible();
    if (wanted == isFollowing())
        return;
    if (!wanted) {
        for (const QMetaObject::Connection &c : qAsConst(m_connections))
            disconnect(c);
        m_connections.clear();
        // A pending flush can be dropped, since following starts again with a full rebuild.
        m_flushTimer.stop();
        return;
    }
    m_connections << connect(m_stack, &UndoStack::SignalAddedCommandToStack, this,
                             &HiddenUndoItemsListModel::slotRowInserted);
    m_connections << connect(m_stack->qUndoStack(), &QUndoStack::indexChanged, this,
                             &HiddenUndoItemsListModel::undoIndexChanged);
    // What happened while nobody looked.
    rebuild();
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
    // m_rows holds the text of command n - 1 here too; only its display is replaced, which keeps
    // row and list position equal.
    if (index.row() == 0)
        return tr("Begin Edit");
    return m_rows.at(index.row());
}

void HiddenUndoItemsListModel::rebuild()
{
    m_flushTimer.stop();
    m_firstPushedPosition = -1;
    m_selectionStale = false;
    const int n = historyMode();
    beginResetModel();
    m_rows.clear();
    // Without a stack historyMode() is -1, so the list stays empty. With n = 3 and five commands,
    // the rows are commands 2, 3 and 4.
    if (m_stack && n >= 1) {
        for (int i = n - 1; i < m_stack->count(); ++i)
            m_rows << m_stack->command(i)->text();
    }
    endResetModel();
    if (!m_rows.isEmpty())
        selectRow(m_stack->index() - n);
}

void HiddenUndoItemsListModel::schedule()
{
    // A burst of pushes in one turn of the event loop ends in a single flush.
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void HiddenUndoItemsListModel::slotRowInserted(int)
{
    // A push discards the commands above the old index and puts one on top: the rows below the
    // pushed command stay as they are.
    if (m_stack) {
        const int pushed = m_stack->count() - 1;
        // Keeps the minimum over several pushes: after an undo to index 3, two pushes write
        // positions 3 and 4, and the rows must be renewed from 3 on.
        if (m_firstPushedPosition < 0 || pushed < m_firstPushedPosition)
            m_firstPushedPosition = pushed;
    }
    m_selectionStale = true;
    schedule();
}

void HiddenUndoItemsListModel::undoIndexChanged(int)
{
    m_selectionStale = true;
    schedule();
}

void HiddenUndoItemsListModel::flush()
{
    m_flushTimer.stop();
    const int n = historyMode();
    if (!m_stack || n < 1) {
        if (!m_rows.isEmpty())
            rebuild();
        m_firstPushedPosition = -1;
        m_selectionStale = false;
        return;
    }
    const int count = m_stack->count();
    // With n = 3 and five commands this gives 3 rows. A push at position 4 then makes keep 4 - 2 =
    // 2, so only row 2 is replaced.
    const int target = qMax(0, count - n + 1);
    // Rows for positions below the first pushed one are still right, unless the stack shrank
    // without a push (cleared).
    const int keep = m_firstPushedPosition >= 0 ? qMax(0, m_firstPushedPosition - (n - 1)) : target;
    // Either rows are missing that no push accounts for, or the stack became shorter than the
    // pushed position. The marks no longer describe the difference.
    if (m_rows.size() < keep || keep > target) {
        rebuild();
        return;
    }
    if (m_rows.size() > keep) {
        beginRemoveRows(QModelIndex(), keep, m_rows.size() - 1);
        m_rows.erase(m_rows.begin() + keep, m_rows.end());
        endRemoveRows();
    }
    if (target > keep) {
        beginInsertRows(QModelIndex(), keep, target - 1);
        for (int i = keep; i < target; ++i)
            m_rows << m_stack->command(n - 1 + i)->text();
        endInsertRows();
    }
    m_firstPushedPosition = -1;
    if (m_selectionStale || !m_rows.isEmpty()) {
        m_selectionStale = false;
        selectRow(m_stack->index() - n);
    }
}

// A row outside the list, such as for an undo index below n, clears the selection.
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
    // A change that only deselects, as when flush() removes the selected row, must not move the
    // stack.
    const QModelIndexList picked = selected.indexes();
    if (picked.isEmpty() || !m_stack)
        return;
    const int r = picked.first().row();
    if (r == m_lastSelectedRow)
        return;
    m_lastSelectedRow = r;
    // With n = 3, row 2 asks for undo index 5. When the selection came from selectRow(), this is
    // the index the stack already has.
    m_stack->jumpTo(historyMode() + r);
}

} // namespace KR

#include "moc_hiddenundoitemslistmodel.cpp"
