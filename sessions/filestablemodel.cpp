/*
 * Presents a list of files as table rows without ever moving the files themselves. Rows reach
 * files through m_order, and m_rowOf is its inverse; both must change together whenever the order
 * does. Edits lie in two hashes keyed by file index, laid over the list by textOf, so they survive
 * a sort and are dropped when setFiles brings a new list. Display, editing and text sorting all
 * read through textOf and so agree on a cell's value.
 */
#include "sessions/filestablemodel.h"

#include <algorithm>
#include <numeric>

#include "app/core/krbidi.h"

FilesTableModel::FilesTableModel(int columns, int nameColumn, int descriptionColumn, int sizeColumn, CellText cellText,
                                 TipText tipText, QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns), m_nameColumn(nameColumn),
      m_descriptionColumn(descriptionColumn), m_sizeColumn(sizeColumn), m_cellText(cellText), m_tipText(tipText)
{
}

void FilesTableModel::setFiles(const CArchiveList &files, bool tips, int column, Qt::SortOrder order)
{
    beginResetModel();
    m_files = files;
    // The edits are keyed by index into the old list and would land on unrelated files in the new
    // one.
    m_names.clear();
    m_descriptions.clear();
    m_tips = tips;
    QVector<int> rows(files.size());
    // Starts from the list's own order (0, 1, 2, ...), which is also the final order when column
    // is out of range, as clear() asks with -1.
    std::iota(rows.begin(), rows.end(), 0);
    m_sortedColumn = -1;
    if (column >= 0 && column < m_columns && !files.isEmpty()) {
        rows = sorted(rows, column, order);
        m_sortedColumn = column;
        m_sortedOrder = order;
    }
    m_order = rows;
    m_rowOf.resize(rows.size());
    // Inverts m_order: with rows 2, 0, 1 the file 2 is at row 0, so m_rowOf becomes 1, 2, 0.
    for (int r = 0; r < rows.size(); ++r)
        m_rowOf[rows.at(r)] = r;
    endResetModel();
}

void FilesTableModel::setHeaderLabels(const QStringList &labels)
{
    m_labels = labels;
    emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

int FilesTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_order.size(); }

int FilesTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant FilesTableModel::textOf(int file, int column) const
{
    // Only these two columns can hold edits; an edit wins over the listed file's own text, even
    // when it is empty.
    if (column == m_nameColumn || column == m_descriptionColumn) {
        const QHash<int, QVariant> &edits = column == m_nameColumn ? m_names : m_descriptions;
        const auto edited = edits.constFind(file);
        if (edited != edits.cend())
            return edited.value();
    }
    return m_cellText(m_files.at(file), column);
}

QVariant FilesTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        // Names and descriptions come from whoever uploaded the file: shown so that they read as
        // what they are; edited, sorted and sent as they are.
        const QVariant text = textAt(index.row(), index.column());
        return text.userType() == QMetaType::QString ? QVariant(KrBidi::isolated(text.toString())) : text;
    }
    case Qt::EditRole: return textAt(index.row(), index.column());
    case Qt::ToolTipRole:
        return m_tips && index.column() == m_nameColumn ? QVariant(m_tipText(fileAt(index.row())))
                                                        : QVariant();
    default: return QVariant();
    }
}

bool FilesTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || (role != Qt::EditRole && role != Qt::DisplayRole) || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QVariant before = textAt(index.row(), index.column());
    // The types are compared as well, because QVariant can call values of different types equal.
    // An unchanged value counts as success but emits nothing and keeps the sort state.
    if (before.userType() == value.userType() && before == value)
        return true;
    (index.column() == m_nameColumn ? m_names : m_descriptions).insert(m_order.at(index.row()), value);
    // The row stays where it is after an edit. Forgetting the sort column makes the next sort() do
    // its work instead of returning early, whichever column was edited.
    m_sortedColumn = -1;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags FilesTableModel::flags(const QModelIndex &index) const
{
    // Checked before fileAt, which indexes the vectors directly and needs a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A file a guest uploaded keeps its name and description.
    const bool editable = (index.column() == m_nameColumn || index.column() == m_descriptionColumn)
        && fileAt(index.row()).gid == 0;
    return editable ? shown | Qt::ItemIsEditable : shown;
}

QVariant FilesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= m_columns || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // Gives an empty text when fewer labels than columns were set.
    return m_labels.value(section);
}

// Returns file indexes, not rows. Equal values keep their order in from: setFiles passes the
// list's order, while sort() passes the current one, so sorting by name and then by size leaves
// files of equal size in name order.
QVector<int> FilesTableModel::sorted(QVector<int> from, int column, Qt::SortOrder order) const
{
    // The keys are made once, by listed file; the rows compare as the view's cells do: by text,
    // the size by value.
    const bool ascending = order == Qt::AscendingOrder;
    if (column == m_sizeColumn) {
        std::stable_sort(from.begin(), from.end(), [this, ascending](int a, int b) {
            return ascending ? m_files.at(a).s < m_files.at(b).s : m_files.at(b).s < m_files.at(a).s;
        });
        return from;
    }
    // Indexed by file and not by position in from, so the comparison can look keys up directly
    // while the indexes move.
    QVector<QString> keys(m_files.size());
    for (int file : from)
        keys[file] = textOf(file, column).toString();
    // Descending swaps the operands rather than reversing the result, which would also turn equal
    // rows round.
    std::stable_sort(from.begin(), from.end(), [&keys, ascending](int a, int b) {
        return ascending ? keys.at(a) < keys.at(b) : keys.at(b) < keys.at(a);
    });
    return from;
}

void FilesTableModel::sort(int column, Qt::SortOrder order)
{
    // Sorted again by what they are sorted by, the rows stay where they are.
    if (column < 0 || column >= m_columns || m_order.isEmpty()
        || (column == m_sortedColumn && order == m_sortedOrder))
        return;
    // Has to come before m_order changes, as views save their selection and current cell as
    // persistent indexes at this point.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QVector<int> before = m_order;
    m_order = sorted(m_order, column, order);
    for (int r = 0; r < m_order.size(); ++r)
        m_rowOf[m_order.at(r)] = r;
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    // Follows each persistent index from old row to file to new row. If the order goes from 2, 0,
    // 1 to 0, 1, 2, an index on row 0 shows file 2 and moves to row 2.
    for (const QModelIndex &index : from)
        to << createIndex(m_rowOf.at(before.at(index.row())), index.column());
    changePersistentIndexList(from, to);
    m_sortedColumn = column;
    m_sortedOrder = order;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
