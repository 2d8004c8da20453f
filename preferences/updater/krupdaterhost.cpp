/*
 * Lets the updater run without a main window by giving every question a fixed or logged answer.
 */
#include "preferences/updater/krupdaterhost.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"

QString KrUpdaterHost::clientVersion()
{
    // An empty or absent setting falls back to the built-in version.
    const QString version = Kr::settingString(QStringLiteral("version"));
    return version.isEmpty() ? Kr::clientVersion() : version;
}

bool KrUpdaterHost::isInCall() { return false; }

bool KrUpdaterHost::promptDisconnectAndClose() { return true; }

QWidget *KrUpdaterHost::mainWindow() { return nullptr; }

void KrUpdaterHost::showUpdateInfo(const QString &title, const QString &text)
{
    KrLog::log(QStringLiteral("Updater: %1: %2").arg(title, text), 3);
}
