#include "mainwindow/hosts/loginwindowhost.h"

#include "app/core/krlog.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/meeting/accountcontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "preferences/setup.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

double LoginWindowHost::dpiScaleFactor()
{
    QScreen *screen = m_window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return MainScene::dpiScaleFactor(screen ? screen->logicalDotsPerInchY() : 0);
}

void LoginWindowHost::showVersionTitle() { m_window.setWindowTitle(QStringLiteral("TQ %1").arg(ClientVersion())); }

// Without the window's account handling (tests of the login window alone) the request is logged
// so that it is not lost without a trace.
void LoginWindowHost::openInOfflineMode()
{
    if (m_account)
        m_account->OpenInOfflineMode();
    else
        KrLog::log(QStringLiteral("Login: the service could not be reached"), 3);
}

void LoginWindowHost::actionLogout()
{
    if (m_account)
        m_account->SlotActionLogout();
    else
        KrLog::log(QStringLiteral("Login: logout requested without an account part"), 3);
}

void LoginWindowHost::actionExit() { m_window.SlotActionExit(); }

// No room page yet, so nothing shows an offline copy.
bool LoginWindowHost::isWebViewOffline() { return false; }

void LoginWindowHost::showAudioTuningWizardDialog()
{
    if (m_showAudioTuner)
        m_showAudioTuner();
}

void LoginWindowHost::showSupportDialog() { KrLog::log(QStringLiteral("Login: the support dialog is not built yet"), 3); }

void LoginWindowHost::showPreferencesDialog()
{
    m_setup.fillAudioDeviceLists(false);
    // Parented to the main window, so that the dialog stays modal to it and goes with it.
    m_setup.showDialog(&m_window);
}
