/*
 * Turns the login window's requests into calls on the main window, the preferences dialog, the
 * account controller and the scene's two facades. The window and the preferences are references
 * and must outlive this object; the other targets arrive later through setters, so requests to
 * them are tested first. What the user enters is written to the account facade, and the getters
 * read from that same facade, so no copy of the credentials is kept here.
 */
#include "mainwindow/hosts/loginwindowhost.h"
#include "mainwindow/dialogs/dialogsupport.h"

#include "app/core/krlog.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "preferences/setup.h"
#include "qmlui/data/kraccountinfo.h"
#include "qmlui/data/krsessionoptions.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

// Takes the vertical logical DPI of the window's own screen, then of the primary one. With no
// screen at all it passes 0 and leaves the result for that case to MainScene::dpiScaleFactor.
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
    // Calling an empty std::function throws, so the test is what makes an unset tuner harmless.
    if (m_showAudioTuner)
        m_showAudioTuner();
}

void LoginWindowHost::showSupportDialog()
{
    if (!m_support)
        return;
    // Showing alone is not enough for a dialog that is already open: showNormal brings it back if
    // minimised, and the last two calls give it the focus and put it above the other windows.
    m_support->showDialog();
    m_support->showNormal();
    m_support->activateWindow();
    m_support->raise();
}

void LoginWindowHost::showPreferencesDialog()
{
    // The device lists are filled before the dialog is shown, so that it opens with them in place.
    m_setup.fillAudioDeviceLists(false);
    // Parented to the main window, so that the dialog stays modal to it and goes with it.
    m_setup.showDialog(&m_window);
}

QString LoginWindowHost::webServerUrl() { return Setup::getWebServerUrlString(); }

bool LoginWindowHost::isPreferencesDialogVisible() { return m_setup.isVisible(); }

// Both are held guarded, so a facade that is destroyed later reads as null, and the entries then
// behave as they did before this call: getters give empty strings or false, requests do nothing.
void LoginWindowHost::setFacades(KR::KrAccountInfo *account, KR::KrSessionOptions *session)
{
    m_accountInfo = account;
    m_sessionOptions = session;
}

QString LoginWindowHost::accountUserName() const { return m_accountInfo ? m_accountInfo->userName() : QString(); }

// The facade gives the scene no password; the window reads the account record it keeps.
QString LoginWindowHost::accountPassword() const
{
    return m_accountInfo ? m_accountInfo->account().password : QString();
}

QString LoginWindowHost::accountServer() const { return m_accountInfo ? m_accountInfo->authServer() : QString(); }

// Without a facade the account counts as not validated.
bool LoginWindowHost::isAccountValidated() const { return m_accountInfo && m_accountInfo->isValidated(); }

void LoginWindowHost::setEnteredUserName(const QString &name)
{
    if (m_accountInfo)
        m_accountInfo->setUserName(name);
}

void LoginWindowHost::setEnteredPassword(const QString &password)
{
    if (m_accountInfo)
        m_accountInfo->setPassword(password);
}

// Only hands the text to the facade; applyEnteredServer is the separate step that applies it.
void LoginWindowHost::setEnteredServer(const QString &server)
{
    if (m_accountInfo)
        m_accountInfo->setAuthServer(server);
}

void LoginWindowHost::applyEnteredServer()
{
    if (m_accountInfo)
        m_accountInfo->applyAuthServer();
}

void LoginWindowHost::validateAccount()
{
    if (m_accountInfo)
        m_accountInfo->validateAccount();
}

void LoginWindowHost::clearAccount()
{
    if (m_accountInfo)
        m_accountInfo->clearAccount();
}

void LoginWindowHost::startGuestSession(const QString &code, const QString &name, const QString &email)
{
    if (m_sessionOptions)
        m_sessionOptions->startGuestSession(code, name, email);
}

void LoginWindowHost::startSession(const QString &code)
{
    if (m_sessionOptions)
        m_sessionOptions->startSession(code);
}
