#pragma once
// ILoginAccountHost: what the login window asks of the account it signs in and of the meeting it
// joins. The hub answers it with the scene's account and session facades (mainwindow/hosts/
// LoginWindowHost) once the scene is set up; the window never includes the scene's data library.

#include <QtCore/QString>

class ILoginAccountHost
{
public:
    virtual ~ILoginAccountHost() = default;

    // The account the web-service client loaded or validated last: its user, password and server.
    virtual QString accountUserName() const = 0;
    virtual QString accountPassword() const = 0;
    virtual QString accountServer() const = 0;
    virtual bool isAccountValidated() const = 0;
    // The entries the next validation or server change uses.
    virtual void setEnteredUserName(const QString &name) = 0;
    virtual void setEnteredPassword(const QString &password) = 0;
    virtual void setEnteredServer(const QString &server) = 0;
    // The entered server becomes the preferences' web server.
    virtual void applyEnteredServer() = 0;
    // Stores the entries in the account's profile and asks the service to validate them.
    virtual void validateAccount() = 0;
    // Forgets the stored account.
    virtual void clearAccount() = 0;
    // Joins the meeting of an access code as a guest with this name and e-mail address.
    virtual void startGuestSession(const QString &code, const QString &name, const QString &email) = 0;
    // Plays the recording or joins the meeting of an access code.
    virtual void startSession(const QString &code) = 0;
};
