#pragma once
// AccountWindowHost: the hub's answer to the account handling (IAccountHost, IAccountSignInHost,
// IAccountCallHost): the window's form and menus, the presence client, the telephony controller,
// the call-state reactions' status text, the dial controller, the login window, the scene and the
// preferences dialog; the web-service client, the sharing client and the skin it
// is given. Stateless apart from the profile menu's items it made.
//
// Threads: GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

#include "mainwindow/controllers/iaccountcallhost.h"
#include "mainwindow/controllers/iaccounthost.h"
#include "mainwindow/controllers/iaccountsigninhost.h"

class CallStateController;
class CorvaViewClient;
class Skin;
class Xps;
class tqphone;
class DiagnosticsController;
class DialController;
class MainScene;
class Setup;
class tq4;
namespace KR {
class Login;
}

class AccountWindowHost : public QObject, public IAccountHost, public IAccountSignInHost, public IAccountCallHost
{
    Q_OBJECT
public:
    // The process-wide neighbours, each of which may be missing (tests) or go first.
    struct Neighbours
    {
        Xps *service = nullptr;
        tqphone *phone = nullptr;
        CorvaViewClient *sharing = nullptr;
        const Skin *skin = nullptr;
    };
    AccountWindowHost(tq4 &window, Setup &setup, DialController &dial, CallStateController &callState,
                      const Neighbours &neighbours);
    void setLogin(KR::Login *login);
    // The session-button hint once the account is validated.
    void setDiagnostics(DiagnosticsController *diagnostics);
    void setScene(MainScene *scene) { m_scene = scene; }

    // --- IAccountHost ---
    QWidget *dialogParent() override;
    void setWindowTitle(const QString &title) override;
    void setWebWhiteboardActionsVisible(bool visible) override;
    void setEnterLoginCredentialsVisible(bool visible) override;
    void setClearWebCacheEnabled(bool enabled) override;
    void setSupportVisible(bool visible) override;
    void addLocalTestCallItem(const QString &text) override;
    void addFilesItemToHelpMenu() override;
    void setProfileMenu(const QList<AccountProfileItem> &items) override;
    void showImportantNotice(const QString &text) override;
    void showSessionButtonHelp() override;
    void showSplashScreenIfWanted() override;
    void newSkin() override;
    QString currentSkin() override;
    bool skinAllowsWebWhiteboard() override;
    void enterOfflineMode() override;
    void sendSceneCommand(const QString &json) override;
    void refreshLogInfo() override;

    // --- IAccountSignInHost ---
    void setPresenceLogin(const QString &userName, const QString &password) override;
    void clearPresenceLogin() override;
    QString publicIp() override;
    void showLoginButton() override;
    void showLoginWindow() override;
    void hideAllWindows() override;
    void updateAutoLoginPage() override;
    void clearStoredAccount() override;
    void selectAccountProfile(int index) override;

    // --- IAccountCallHost ---
    bool isOutgoingOnly() override;
    void setVoipRegistered(bool registered, bool force) override;
    void updateVoipAction() override;
    void setStatusBaseText(const QString &text) override;
    void setAllowRecord(bool allowed) override;
    void updateCallControls() override;
    void leaveMeeting() override;

signals:
    // An item of the profile menu or the local test call was chosen.
    void SignalProfileTriggered(int choice); // an AccountProfileChoice

private:
    tq4 &m_window;
    Setup &m_setup;
    DialController &m_dial;
    CallStateController &m_callState;
    QPointer<Xps> m_service;
    QPointer<tqphone> m_phone;
    QPointer<CorvaViewClient> m_sharing;
    QPointer<const Skin> m_skin;
    QPointer<KR::Login> m_login;
    QPointer<DiagnosticsController> m_diagnostics;
    MainScene *m_scene = nullptr;
};
