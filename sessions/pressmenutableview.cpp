/*
 * Turns raw mouse, key and focus events into the row hooks that subclasses implement. A press
 * records its position and buttons and starts a one-shot timer; the time-out and a right-button
 * release both end in SlotTimeOut, which asks for the menu from that record, while a double click
 * stops the timer first. Flags raised around the base class handlers tell currentChanged and
 * SlotActivated what caused them. The sort column and order are remembered even while sorting is
 * off.
 */
#include "sessions/pressmenutableview.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

namespace {
// One runner for the whole process, so replacing it affects every table's menus.
PressMenuTableView::MenuRunner &pressMenuRunner()
{
    static PressMenuTableView::MenuRunner runner;
    return runner;
}
} // namespace

void PressMenuTableView::setMenuRunner(MenuRunner runner) { pressMenuRunner() = std::move(runner); }

QAction *PressMenuTableView::MenuChoices::add(const QString &icon, const QString &label, std::function<void()> action)
{
    QAction *a = icon.isEmpty() ? m_menu.addAction(label)
                                : m_menu.addAction(QIcon(QStringLiteral(":/Images/Resources/") + icon), label);
    m_choices.append({a, std::move(action)});
    return a;
}

void PressMenuTableView::MenuChoices::run(const QPoint &globalPos)
{
    QAction *chosen = pressMenuRunner() ? pressMenuRunner()(&m_menu, globalPos) : m_menu.exec(globalPos);
    // A null action means the menu was dismissed. The enabled check also covers a replaced runner
    // that returns a disabled entry.
    if (!chosen || !chosen->isEnabled())
        return;
    for (const auto &c : qAsConst(m_choices))
        if (c.first == chosen)
            c.second();
}

PressMenuTableView::PressMenuTableView(QWidget *parent, bool heldButtons, bool queuedTimer, int sortColumn,
                                       Qt::SortOrder order)
    : QTableView(parent), m_sortColumn(sortColumn), m_sortOrder(order), m_heldButtons(heldButtons)
{
    // The queued sort indicator connection below stores its arguments in the event, which needs
    // this type registered by name.
    qRegisterMetaType<Qt::SortOrder>("Qt::SortOrder");
    m_doubleClickInterval = QApplication::doubleClickInterval();
    m_pressTimer.setSingleShot(true);
    connect(&m_pressTimer, &QTimer::timeout, this, &PressMenuTableView::SlotTimeOut,
            queuedTimer ? Qt::QueuedConnection : Qt::AutoConnection);
    connect(this, &QAbstractItemView::activated, this, &PressMenuTableView::SlotActivated, Qt::QueuedConnection);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &PressMenuTableView::SlotSortIndicatorChanged, Qt::QueuedConnection);
}

PressMenuTableView::~PressMenuTableView() { m_pressTimer.stop(); }

void PressMenuTableView::setLastPress(const QPoint &viewPos, const QPoint &globalPos, Qt::MouseButton button)
{
    m_pressPos = viewPos;
    m_globalPressPos = globalPos;
    m_pressButtons = button;
}

void PressMenuTableView::sortBy(int column)
{
    // With column 2 ascending, sortBy(2) makes it descending, and sortBy(3) then sorts column 3
    // descending too, since a new column keeps the order.
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_sortColumn = column;
    if (m_sortingEnabled)
        sortByColumn(m_sortColumn, m_sortOrder);
}

void PressMenuTableView::mousePressEvent(QMouseEvent *event)
{
    // Raised before the base class handles the press, which may change the current row;
    // currentChanged would otherwise report it as a keyboard move.
    m_mousePressed = true;
    m_globalPressPos = event->globalPos();
    m_pressPos = event->pos();
    // With a right button held during a left press, heldButtons records both, so releasing the
    // right one passes the test in mouseReleaseEvent. Without it only the left is recorded and
    // that release opens nothing.
    m_pressButtons = m_heldButtons ? (event->buttons() | event->button()) : Qt::MouseButtons(event->button());
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        announceRow(index.row());
    m_pressTimer.start(m_doubleClickInterval);
    QTableView::mousePressEvent(event);
}

void PressMenuTableView::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressTimer.stop();
    QTableView::mouseReleaseEvent(event);
    if ((m_pressButtons & Qt::RightButton) && (event->button() & Qt::RightButton))
        SlotTimeOut();
    m_mousePressed = false;
}

void PressMenuTableView::SlotTimeOut()
{
    m_pressTimer.stop();
    // The row is looked up afresh from the position, so it is the one there now, even if rows
    // moved since the press.
    const QModelIndex index = indexAt(m_pressPos);
    if (index.isValid())
        announceRow(index.row());
    // Within the leftmost 16 pixels any button will do, for example the middle one; elsewhere it
    // must be left or right.
    if (m_pressPos.x() < 16 || (m_pressButtons & (Qt::LeftButton | Qt::RightButton)))
        requestMenu(index.isValid() ? index.row() : -1);
}

void PressMenuTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Keeps the pending press from also opening a menu over the row being joined.
    m_pressTimer.stop();
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        joinRow(index.row());
    QTableView::mouseDoubleClickEvent(event);
}

void PressMenuTableView::keyPressEvent(QKeyEvent *event)
{
    // Worked out before the base class call, which emits activated for Return; SlotActivated reads
    // the flag later from the event loop.
    m_altEnter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::AltModifier);
    QTableView::keyPressEvent(event);
}

void PressMenuTableView::focusInEvent(QFocusEvent *event)
{
    // The base class may pick a first current cell when focus arrives, and that should not be
    // announced as a keyboard move.
    m_focusing = true;
    QTableView::focusInEvent(event);
    m_focusing = false;
}

void PressMenuTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Only the mouse and focus are ruled out, so a current row set by code is reported here too.
    if (!m_mousePressed && !m_focusing && current.isValid())
        keyboardCurrent(current.row());
    QTableView::currentChanged(current, previous);
}

void PressMenuTableView::SlotActivated(const QModelIndex &index)
{
    if (m_altEnter)
        requestMenu(index.row());
    else
        activateRow(index.row());
}

void PressMenuTableView::SlotSortIndicatorChanged(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
}

void PressMenuTableView::enableSorting(bool on)
{
    m_sortingEnabled = on;
    QTableView::setSortingEnabled(on);
    // Turning sorting on makes Qt sort by the header's present indicator, so the remembered column
    // and order are applied after it.
    if (on)
        sortByColumn(m_sortColumn, m_sortOrder);
}

int PressMenuTableView::rowOfKey(const QString &key) const
{
    const QAbstractItemModel *rows = model();
    if (!rows)
        return -1;
    // Searches from the top and stops at the first match. Column 0 can be searched while hidden,
    // because hiding affects the view and not the model.
    const QModelIndexList found =
        rows->match(rows->index(0, 0), Qt::DisplayRole, key, 1, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return found.isEmpty() ? -1 : found.first().row();
}
