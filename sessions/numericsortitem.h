#pragma once
// NumericSortItem: a table cell that shows a text but sorts by a number kept beside it, so that
// durations and sizes order by value ("9 secs" before "1 mins 0 secs", 900 before 1000).

#include <QtGui/QStandardItem>

class NumericSortItem : public QStandardItem
{
public:
    static constexpr int ValueRole = Qt::UserRole + 7;

    NumericSortItem(const QString &text, qint64 value) : QStandardItem(text) { setData(value, ValueRole); }

    QStandardItem *clone() const override { return new NumericSortItem(text(), value()); }
    qint64 value() const { return data(ValueRole).toLongLong(); }

    bool operator<(const QStandardItem &other) const override
    {
        const QVariant theirs = other.data(ValueRole);
        if (!theirs.isValid())
            return QStandardItem::operator<(other);
        return value() < theirs.toLongLong();
    }
};
