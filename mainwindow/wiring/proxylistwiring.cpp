/*
 * Links the proxy list and the setup both ways: a credentials prompt goes to the setup, the user's
 * new credentials come back; without a list nothing is connected.
 */
#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "preferences/setup.h"
#include "service/krproxylist.h"

void HubWiring::proxyList(MainWindowParts &parts)
{
    KrProxyList *proxies = parts.neighbours().proxyList;
    if (!proxies)
        return;
    Setup *setup = &parts.setup();
    QObject::connect(proxies, &KrProxyList::SignalPromptForCredentials, setup, &Setup::SlotPromptForCredentials);
    QObject::connect(setup, &Setup::SignalPromptHasNewCredentials, proxies, &KrProxyList::SlotPromptHasNewCredentials);
}
