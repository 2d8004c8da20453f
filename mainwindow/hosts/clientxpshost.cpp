#include "mainwindow/hosts/clientxpshost.h"

#include "preferences/updater/krupdater.h"

void ClientXpsHost::setServerVersions(const QString &minimum, const QString &recommended)
{
    KrUpdater::instance()->setVersionRequirements(minimum, recommended);
}
