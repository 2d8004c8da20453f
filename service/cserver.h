/*
 * Describes one server location as a plain value that lists and QVariant can hold.
 */
#pragma once
// A data-server location.

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVector>

class CServer
{
public:
    CServer() = default;
    // Leaves id at 0; a caller needing another sets it afterwards.
    CServer(const QString &name, const QString &description) : name(name), description(description) {}

    int id = 0;
    QString name;
    QString description;
};

using CServerList = QVector<CServer>;
using CServerMap = QMap<QString, QString>;

Q_DECLARE_METATYPE(CServer)
Q_DECLARE_METATYPE(CServerList)
