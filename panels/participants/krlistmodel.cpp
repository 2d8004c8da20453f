/*
 * Builds a one-row item model whose flags() ignores the index and returns one stored value.
 */
#include "panels/participants/krlistmodel.h"

KrListModel::KrListModel(int columns, Qt::ItemFlags flags, QObject *parent)
    : QStandardItemModel(1, columns, parent)
    , m_flags(flags)
{
}

Qt::ItemFlags KrListModel::flags(const QModelIndex &) const { return m_flags; }

#include "moc_krlistmodel.cpp"
