#pragma once
#include <functional>
// LoginWindowHost: the login window's ILoginHost, answered by the main window and the preferences
// dialog, and its ILoginAccountHost, answered by the scene's account and session facades (given
// once the scene is set up; without them the entries go nowhere). Stateless; owned by
// MainWindowParts, which builds it before the login window and destroys it after.

#include <QtCore/QPointer>

#include "panels/login/iloginaccounthost.h"
#include "panels/login/iloginhost.h"

namespace KR {
class KrAccountInfo;
class KrSessionOptions;
} // namespace KR

class AccountController;
class DialogSupport;
class QScreen;
class Setup;
class tq4;

class LoginWindowHost : public ILoginHost, public ILoginAccountHost
{
public:
    LoginWindowHost(tq4 &window, Setup &setup) : m_window(window), m_setup(setup) {}
    // The window's account handling, once it exists (offline question, logout).
    void setAccount(AccountController *account) { m_account = account; }
    void setSupportDialog(DialogSupport *support) { m_support = support; }
    // Opens the audio tuning wizard (null: nothing).
    void setAudioTuner(std::function<void()> show) { m_showAudioTuner = std::move(show); }
    // The scene's facades, once the scene is set up.
    void setFacades(KR::KrAccountInfo *account, KR::KrSessionOptions *session);

    // The scale of the window's screen (MainScene::dpiScaleFactor).
    double dpiScaleFactor() override;
    void showVersionTitle() override;
    void openInOfflineMode() override;
    void actionLogout() override;
    void actionExit() override;
    bool isWebViewOffline() override;
    void showAudioTuningWizardDialog() override;
    void showSupportDialog() override;
    void showPreferencesDialog() override;
    QString webServerUrl() override;
    bool isPreferencesDialogVisible() override;

    // ILoginAccountHost
    QString accountUserName() const override;
    QString accountPassword() const override;
    QString accountServer() const override;
    bool isAccountValidated() const override;
    void setEnteredUserName(const QString &name) override;
    void setEnteredPassword(const QString &password) override;
    void setEnteredServer(const QString &server) override;
    void applyEnteredServer() override;
    void validateAccount() override;
    void clearAccount() override;
    void startGuestSession(const QString &code, const QString &name, const QString &email) override;
    void startSession(const QString &code) override;

private:
    tq4 &m_window;
    Setup &m_setup;
    AccountController *m_account = nullptr;
    DialogSupport *m_support = nullptr;
    std::function<void()> m_showAudioTuner;
    QPointer<KR::KrAccountInfo> m_accountInfo;
    QPointer<KR::KrSessionOptions> m_sessionOptions;
};
