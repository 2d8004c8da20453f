#pragma once
// KrRowModel: the list-model base of the scene's lists that keep rows of their own (sessions,
// recordings, raised hands): rows of plain item records, announced one by one (insert at its
// position, remove, change in place); emptying the rows is a reset. (The participant lists are
// views of the roster's list model: krparticipantrows.h.)
// Role numbers start at 33, as the QML documents and page scripts know them.
// syncRows brings the shown rows to a new filtered set with row removals and insertions only, so a
// re-run filter keeps the rows that stay (their selection too) and a view never rebuilds itself.

#include <QtCore/QAbstractListModel>
#include <QtCore/QSet>
#include <QtCore/QVector>

namespace KR {

template <class Item>
class KrRowModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    // The model's own itemData(index) stays reachable beside the rows' one below.
    using QAbstractListModel::itemData;

    // A list: rows have no children (a view would otherwise descend into every row).
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int row = index.row();
        if (!index.isValid() || row < 0 || row >= m_rows.size())
            return QVariant();
        return itemData(m_rows.at(row), role);
    }

protected:
    virtual QVariant itemData(const Item &item, int role) const = 0;

    void insertRowAt(int row, const Item &item)
    {
        beginInsertRows(QModelIndex(), row, row);
        m_rows.insert(row, item);
        endInsertRows();
    }
    void appendRow(const Item &item) { insertRowAt(m_rows.size(), item); }
    void removeRowAt(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.remove(row);
        endRemoveRows();
    }
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, 0)); }
    void resetRows()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

    // wanted and the shown rows are in one common order (the full list's). Rows whose key is not
    // wanted are removed, missing ones inserted at their place; merge(kept, wanted) updates a kept
    // row and answers whether it changed.
    template <class KeyOf, class Merge>
    void syncRows(const QVector<Item> &wanted, KeyOf keyOf, Merge merge)
    {
        QSet<QString> keys;
        keys.reserve(wanted.size());
        for (const Item &w : wanted)
            keys.insert(keyOf(w));
        for (int i = m_rows.size() - 1; i >= 0; --i) {
            if (!keys.contains(keyOf(m_rows.at(i))))
                removeRowAt(i);
        }
        for (int i = 0; i < wanted.size(); ++i) {
            if (i < m_rows.size() && keyOf(m_rows.at(i)) == keyOf(wanted.at(i))) {
                if (merge(m_rows[i], wanted.at(i)))
                    rowChanged(i);
            } else {
                insertRowAt(i, wanted.at(i));
            }
        }
        // Only reached when the two orders differed: drop what is left over.
        while (m_rows.size() > wanted.size())
            removeRowAt(m_rows.size() - 1);
    }

    template <class Pred>
    static int indexOf(const QVector<Item> &list, Pred pred)
    {
        for (int i = 0; i < list.size(); ++i) {
            if (pred(list.at(i)))
                return i;
        }
        return -1;
    }

    QVector<Item> m_rows; // what views see
};

} // namespace KR
