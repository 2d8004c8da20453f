#pragma once
// MainWindowUpdaterHost: the updater's KrUpdaterHost, answered by the main window. Installed with
// KrUpdater::setHost while the window lives (MainWindowParts).

#include "preferences/updater/krupdaterhost.h"

class tq4;

class MainWindowUpdaterHost : public KrUpdaterHost
{
public:
    explicit MainWindowUpdaterHost(tq4 &window) : m_window(window) {}

    QString clientVersion() override;
    bool isInCall() override;
    bool promptDisconnectAndClose() override;
    QWidget *mainWindow() override;

private:
    tq4 &m_window;
};
