#pragma once
// FilesTableModel: the file manager's table, one row a listed file. A cell's text is made when the
// view asks for it (the rows on screen), never stored a cell at a time, so that a list of 20,000
// files fills and empties in one pass over the list. The name and description are edited in place
// (a guest's file keeps both); every column sorts as the view asks, stable, by text except the
// size, which sorts by value.

#include <QtCore/QAbstractTableModel>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include "service/carchive.h"

class FilesTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // What a file's cell shows, and the name's tool tip when tips are shown.
    using CellText = QString (*)(const CArchive &file, int column);
    using TipText = QString (*)(const CArchive &file);
    FilesTableModel(int columns, int nameColumn, int descriptionColumn, int sizeColumn, CellText cellText,
                    TipText tipText, QObject *parent);

    // Replaces the rows with files, in the order sort(column, order) puts them (equal values in
    // the list's order); tips: the name's tool tip is shown.
    void setFiles(const CArchiveList &files, bool tips, int column, Qt::SortOrder order);
    void clear() { setFiles({}, false, -1, Qt::AscendingOrder); }
    void setHeaderLabels(const QStringList &labels);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    // The listed file a row shows, and the text of a cell as shown (edits included).
    const CArchive &fileAt(int row) const { return m_files.at(m_order.at(row)); }
    QVariant textOf(int file, int column) const;
    QVariant textAt(int row, int column) const { return textOf(m_order.at(row), column); }
    // files' indexes in the order (column, order) puts them, from the order given (stable).
    QVector<int> sorted(QVector<int> from, int column, Qt::SortOrder order) const;

    const int m_columns, m_nameColumn, m_descriptionColumn, m_sizeColumn;
    const CellText m_cellText;
    const TipText m_tipText;
    CArchiveList m_files;
    // The name and description as edited, by listed file (few: kept aside).
    QHash<int, QVariant> m_names, m_descriptions;
    QVector<int> m_order; // row -> file
    QVector<int> m_rowOf; // file -> row
    bool m_tips = false;
    // What the rows are sorted by, -1 when an edit may have changed it.
    int m_sortedColumn = -1;
    Qt::SortOrder m_sortedOrder = Qt::AscendingOrder;
    QStringList m_labels;
};
