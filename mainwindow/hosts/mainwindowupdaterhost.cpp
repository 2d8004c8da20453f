#include "mainwindow/hosts/mainwindowupdaterhost.h"

#include "mainwindow/clientversion.h"
#include "mainwindow/tq4.h"

#include <QtCore/QCoreApplication>

QString MainWindowUpdaterHost::clientVersion() { return ClientVersion(); }

bool MainWindowUpdaterHost::isInCall() { return m_window.isInCall(); }

bool MainWindowUpdaterHost::promptDisconnectAndClose()
{
    return m_window.ConfirmAndDisconnect(
        QCoreApplication::translate("tq4", "Disconnect from Call and Close Application?"), true);
}

QWidget *MainWindowUpdaterHost::mainWindow() { return &m_window; }
