#include "mainwindow/hosts/clientxpshost.h"

#include "preferences/updater/krupdater.h"
#include "widgets/krmessageboxdelayedaccept.h"

void ClientXpsHost::setServerVersions(const QString &minimum, const QString &recommended)
{
    KrUpdater::instance()->setVersionRequirements(minimum, recommended);
}

void ClientXpsHost::importantNotice(const QString &text)
{
    KrMessageBoxDelayedAccept::showImportantNotice(nullptr, text);
}
