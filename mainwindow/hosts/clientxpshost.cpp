#include "mainwindow/hosts/clientxpshost.h"

#include "preferences/updater/krupdater.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "widgets/krmessageboxdelayedaccept.h"

void ClientXpsHost::setServerVersions(const QString &minimum, const QString &recommended)
{
    KrUpdater::instance()->setVersionRequirements(minimum, recommended);
}

void ClientXpsHost::importantNotice(const QString &text)
{
    KrMessageBoxDelayedAccept::showImportantNotice(nullptr, text);
}

QString ClientXpsHost::accessCode()
{
    const CorvaViewClient *client = CorvaViewClient::existing();
    return client && client->call() ? client->call()->accessCode() : QString();
}

QString ClientXpsHost::sessionGuid()
{
    const CorvaViewClient *client = CorvaViewClient::existing();
    return client && client->call() ? client->call()->session().guid : QString();
}
