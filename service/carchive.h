#pragma once
// A file stored with the service for the account.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CArchive
{
public:
    quint64 id = 0;
    QString h;
    quint64 oid = 0;
    quint64 gid = 0;
    QString on;
    QString of;
    QString ou;
    QString n;
    QString fn;
    qint64 s = 0;
    QString desc;
    QString date;
    QStringList ms;
};

using CArchiveList = QVector<CArchive>;

Q_DECLARE_METATYPE(CArchive)
Q_DECLARE_METATYPE(CArchiveList)
