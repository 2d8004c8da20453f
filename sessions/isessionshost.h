#pragma once
// ISessionsHost: what the meeting dialogs, the session list and the wizards ask of the main
// window. The hub implements it; tests use a small fake. GUI thread only.

#include <QtCore/QString>

#include "service/cactivesession.h"
#include "service/caccountinfo.h"

class QWidget;
class SessionListDockWidget;
class Xps;

class ISessionsHost
{
public:
    virtual ~ISessionsHost() = default;

    // The web-service client requests go to (null: requests fail with E_FAIL).
    virtual Xps *xps() = 0;
    // The session list dock (null before the window built it).
    virtual SessionListDockWidget *sessionList() = 0;
    // The process-wide current account (voice flags, dial-in numbers, premium, host).
    virtual CAccountInfo currentAccount() = 0;
    // The web-service client's own account record, and whether an account is set there.
    virtual CAccountInfo serviceAccount() = 0;
    virtual bool isAccountSet() = 0;
    // The telephone/VoIP preference.
    virtual bool isPhoneEnabled() = 0;
    virtual bool isHostInstall() = 0;
    // The current skin allows invitations / joining without an account.
    virtual bool skinAllowsInvite() = 0;
    virtual bool skinAllowsJoinWithoutAccount() = 0;
    // A data call connected or a voice call active; then the meeting in progress.
    virtual bool isInCall() = 0;
    virtual CActiveSession activeSession() = 0;
    // The access code the sharing client holds (a join link falls back on it).
    virtual QString currentAccessCode() = 0;
    // The web server's address from the settings, for join links ("%1/join?p=...").
    virtual QString webServerAddress() = 0;
    // The service's public web address named in the telephone instructions.
    virtual QString publicWebAddress() = 0;
    // The window menus and dialogs are parented to.
    virtual QWidget *mainWindow() = 0;

    // The main window's dial routine.
    virtual void dial(const QString &accessCode, bool voice, bool data, bool remember) = 0;
    // Opens a new invite wizard for a meeting, replacing the previous one.
    virtual void showInviteWizard(const QString &accessCode, const QString &text) = 0;
    // The main window's actions, reached from the session list's menu.
    virtual void actionHostSession() = 0;
    virtual void actionInvite() = 0;
    virtual void actionJoinSession() = 0;
    virtual void actionAddSession() = 0;
    // The first meeting list arrived (the window acts on the first call only).
    virtual void firstSessionListLoaded(bool ok) = 0;
    // A dialog ended: the window shows itself again.
    virtual void hideForModalDialog(bool hide) = 0;
};
