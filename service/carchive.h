#pragma once
// A file stored with the service for the account.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CArchive
{
public:
    quint64 id = 0; // the file identifier
    QString h; // the file handle
    quint64 oid = 0; // the owner identifier
    quint64 gid = 0; // the group identifier
    QString on; // an owner value from the service (element on)
    QString of; // an owner value from the service (element of)
    QString ou; // an owner value from the service (element ou)
    QString n; // the name shown
    QString fn; // the file name
    qint64 s = 0; // the size in bytes
    QString desc;
    QString date;
    QStringList ms; // the mac items listed in the file's ms element
};

using CArchiveList = QVector<CArchive>;

Q_DECLARE_METATYPE(CArchive)
Q_DECLARE_METATYPE(CArchiveList)
