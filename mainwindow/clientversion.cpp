#include "mainwindow/clientversion.h"
#include "app/core/kr.h"

#include <QtCore/QSysInfo>

QString ClientVersion()
{
    static const QString version = Kr::settingString(QStringLiteral("version"), Kr::clientVersion());
    return version;
}

QString ClientVersionDescription()
{
    return QStringLiteral("TQ%1 on %2").arg(Kr::clientVersion(), QSysInfo::prettyProductName());
}
