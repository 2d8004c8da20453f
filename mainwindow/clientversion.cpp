#include "mainwindow/clientversion.h"
#include "app/core/kr.h"

#include <QtCore/QCoreApplication>

QString ClientVersion()
{
    // The setting overrides the version for one run: it is read once and removed.
    static const QString version = [] {
        const QString key = QStringLiteral("version");
        const QString stored = Kr::settingString(key, QString(), false);
        if (stored.isEmpty())
            return Kr::clientVersion();
        Kr::removeSetting(key);
        return stored;
    }();
    return version;
}

QString ClientVersionDescription()
{
    return QCoreApplication::translate("tq4", "TQ%1 on %2").arg(Kr::clientVersion(), Kr::osVersionText());
}
