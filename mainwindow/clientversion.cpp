#include "mainwindow/clientversion.h"
#include "app/kr.h"

#include <QtCore/QSysInfo>

QString ClientVersion()
{
    static const QString version = [] {
        const QString stored = Kr::settingString(QStringLiteral("version"));
        return stored.isEmpty() ? QStringLiteral(KR_CLIENT_VERSION) : stored;
    }();
    return version;
}

QString ClientVersionDescription()
{
    return QStringLiteral("TQ%1 on %2").arg(QStringLiteral(KR_CLIENT_VERSION), QSysInfo::prettyProductName());
}
