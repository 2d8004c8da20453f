#pragma once
#include <functional>
// LoginWindowHost: the login window's ILoginHost, answered by the main window and the preferences
// dialog. Stateless; owned by MainWindowParts, which builds it before the login window and
// destroys it after.

#include "panels/login/iloginhost.h"

class AccountController;
class QScreen;
class Setup;
class tq4;

class LoginWindowHost : public ILoginHost
{
public:
    LoginWindowHost(tq4 &window, Setup &setup) : m_window(window), m_setup(setup) {}
    // The window's account handling, once it exists (offline question, logout).
    void setAccount(AccountController *account) { m_account = account; }
    // Opens the audio tuning wizard (null: nothing).
    void setAudioTuner(std::function<void()> show) { m_showAudioTuner = std::move(show); }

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

private:
    tq4 &m_window;
    Setup &m_setup;
    AccountController *m_account = nullptr;
    std::function<void()> m_showAudioTuner;
};
