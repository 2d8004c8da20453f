#pragma once
// KrListModel: the item model of the client's small tables; every index reports the flags given
// at construction.

#include <QtGui/QStandardItemModel>

class KrListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    KrListModel(int columns, Qt::ItemFlags flags, QObject *parent = nullptr);
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    Qt::ItemFlags m_flags;
};
