/*
 * Answers the session list's questions with fixed values, so that a benchmark can run the list
 * without the program around it. Only the dock and the account vary, and the benchmark sets them
 * directly; requests for action do nothing.
 */
#pragma once
// The main window as the session list's benchmarks need it: a validated host account, no web
// service, nothing asked of the window.

#include "sessions/isessionshost.h"
#include "sessions/sessionlistdockwidget.h"

class BenchHost : public ISessionsHost
{
public:
    // Borrowed, not owned: sessionList() hands it out as it stands, so it must be null again
    // before the dock it points to is destroyed.
    SessionListDockWidget *dock = nullptr;
    CAccountInfo account;
    Xps *xps() override { return nullptr; }
    SessionListDockWidget *sessionList() override { return dock; }
    // Both account queries return copies of the same field, so a flag set there, such as
    // voipEnabled, shows in both.
    CAccountInfo currentAccount() override { return account; }
    CAccountInfo serviceAccount() override { return account; }
    bool isAccountSet() override { return true; }
    bool isPhoneEnabled() override { return true; }
    bool isHostInstall() override { return true; }
    bool skinAllowsInvite() override { return true; }
    bool skinAllowsJoinWithoutAccount() override { return true; }
    bool isInCall() override { return false; }
    CActiveSession activeSession() override { return {}; }
    QString currentAccessCode() override { return {}; }
    QString webServerAddress() override { return {}; }
    QString publicWebAddress() override { return {}; }
    QWidget *mainWindow() override { return nullptr; }
    void dial(const QString &, bool, bool, bool) override {}
    void showInviteWizard(const QString &, const QString &) override {}
    void actionHostSession() override {}
    void actionInvite() override {}
    void actionJoinSession() override {}
    void actionAddSession() override {}
    void firstSessionListLoaded(bool) override {}
    void hideForModalDialog(bool) override {}
};
