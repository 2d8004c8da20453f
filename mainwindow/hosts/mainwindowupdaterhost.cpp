/*
 * Answers the updater from the main window, which must outlive this object; only the version comes
 * from elsewhere.
 */
#include "mainwindow/hosts/mainwindowupdaterhost.h"

#include "mainwindow/clientversion.h"
#include "mainwindow/tq4.h"


QString MainWindowUpdaterHost::clientVersion() { return ClientVersion(); }

bool MainWindowUpdaterHost::isInCall() { return m_window.isInCall(); }

bool MainWindowUpdaterHost::promptDisconnectAndClose() { return m_window.PromptDisconnectAndClose(); }

QWidget *MainWindowUpdaterHost::mainWindow() { return &m_window; }
