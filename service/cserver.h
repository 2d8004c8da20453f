#pragma once
// A data-server location.

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVector>

class CServer
{
public:
    int id = 0;
    QString name;
    QString description;
};

using CServerList = QVector<CServer>;
using CServerMap = QMap<QString, QString>;

Q_DECLARE_METATYPE(CServer)
Q_DECLARE_METATYPE(CServerList)
