#include "sessions/keyedtableview.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>

namespace {
// On a row's key cell: its place among the rows as they were added.
constexpr int kAddedRole = Qt::UserRole + 0x4b52;
} // namespace

void KeyedTableView::setUpColumns(QStandardItemModel *model, const QStringList &labels, bool headerShown)
{
    m_model = model;
    m_columnCount = labels.size();
    model->setColumnCount(m_columnCount);
    setModel(model);
    setIconSize(QSize(12, 12));
    verticalHeader()->hide();
    auto *header = new QStandardItemModel(1, m_columnCount, this);
    header->setHorizontalHeaderLabels(labels);
    horizontalHeader()->setModel(header);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setVisible(headerShown);
    m_headerShown = headerShown;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnHidden(0, true);
    setRowHeight(0, 14);
}

void KeyedTableView::showHeader(bool shown, bool force)
{
    if (shown == m_headerShown && !force)
        return;
    m_headerShown = shown;
    horizontalHeader()->setVisible(shown);
    if (!shown)
        setColumnWidth(1, collapsedNameWidth());
}

bool KeyedTableView::clearModelRows()
{
    if (!m_model)
        return false;
    // Each item removed is first looked for among its siblings, from the place it was added at.
    // Sorted, that place is wrong for nearly every row and each search runs through the list: a
    // few thousand rooms took seconds. Back in the order they were added, every row is where
    // it is looked for first.
    if (m_model->rowCount() > 1) {
        const int role = m_model->sortRole();
        m_model->setSortRole(kAddedRole);
        m_model->sort(0, Qt::AscendingOrder);
        m_model->setSortRole(role);
    }
    m_model->removeRows(0, m_model->rowCount());
    m_model->clear();
    m_model->setColumnCount(m_columnCount);
    return true;
}

QString KeyedTableView::keyAt(int row) const
{
    return m_model ? m_model->index(row, 0).data().toString() : QString();
}

int KeyedTableView::appendCells(const QList<QStandardItem *> &cells)
{
    const int row = m_model->rowCount();
    if (!cells.isEmpty() && cells.first())
        cells.first()->setData(m_added++, kAddedRole);
    m_model->appendRow(cells);
    if (m_model->rowCount() != row + 1)
        return -1;
    setRowHeight(row, 14);
    return row;
}

void KeyedTableView::beginFill()
{
    setColumnHidden(0, true);
    m_fillSorting = m_sortingEnabled;
    QTableView::setSortingEnabled(false);
    setUpdatesEnabled(false);
}

void KeyedTableView::endFill(std::initializer_list<int> fitColumns)
{
    if (m_fitOnFill) {
        for (int column : fitColumns)
            resizeColumnToContents(column);
        showHeader(m_headerShown, true);
        // Fitting to contents repeats until a fill happens while the table is on screen.
        m_fitOnFill = !isVisible();
    }
    setUpdatesEnabled(true);
    enableSorting(m_fillSorting);
}

QIcon KeyedTableView::voiceIcon(bool voice)
{
    // Two icons shared by every row: thousands of rows hold no picture of their own.
    static const QIcon on(QStringLiteral(":/Images/Resources/loudspeaker.png"));
    static const QIcon off(QStringLiteral(":/Images/Resources/loudspeaker_off.png"));
    return voice ? on : off;
}
