#pragma once
// IAccountSignInHost: where the account signs in and out: the presence client's login, the
// public address the web service saw, the login window, the stored account and the account
// profiles of the preferences. The hub's AccountWindowHost answers it; tests answer it with
// their account recorder.
//
// Threads: GUI thread only.

#include <QtCore/QString>

class IAccountSignInHost
{
public:
    virtual ~IAccountSignInHost() = default;

    // --- Presence ---
    virtual void setPresenceLogin(const QString &userName, const QString &password) = 0;
    virtual void clearPresenceLogin() = 0;
    virtual QString publicIp() = 0;

    // --- Login window and preferences ---
    virtual void showLoginButton() = 0;
    virtual void showLoginWindow() = 0;
    virtual void hideAllWindows() = 0;
    virtual void updateAutoLoginPage() = 0;
    // Forgets the stored user name, password (also in the secret store) and server.
    virtual void clearStoredAccount() = 0;
    // A stored profile by its index, or RevertAccountProfile (iaccounthost.h).
    virtual void selectAccountProfile(int choice) = 0;
};
