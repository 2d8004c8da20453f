/*
 * Passes the web service's version limits to the updater and its notices to a message box, and
 * answers its questions about the running meeting from the sharing client's current call.
 */
#include "mainwindow/hosts/clientxpshost.h"

#include "preferences/updater/krupdater.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "widgets/krmessageboxdelayedaccept.h"

void ClientXpsHost::attach(KrUpdater *updater, CorvaViewClient *client)
{
    m_updater = updater;
    m_client = client;
}

void ClientXpsHost::setServerVersions(const QString &minimum, const QString &recommended)
{
    if (m_updater)
        m_updater->setVersionRequirements(minimum, recommended);
}

void ClientXpsHost::importantNotice(const QString &text)
{
    KrMessageBoxDelayedAccept::showImportantNotice(nullptr, text);
}

QString ClientXpsHost::accessCode()
{
    // The client and its call are both tested, so without either one the answer is a null string.
    const CorvaViewClient *client = m_client.data();
    return client && client->call() ? client->call()->accessCode() : QString();
}

QString ClientXpsHost::sessionGuid()
{
    const CorvaViewClient *client = m_client.data();
    return client && client->call() ? client->call()->session().guid : QString();
}
