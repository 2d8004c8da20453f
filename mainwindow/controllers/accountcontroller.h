#pragma once
// AccountController: the window's copy of the signed-in account and what follows from it. Each
// account record the web service delivers adapts the menus (staff or not, the test-call item),
// the presence client's login, the telephony registration and the caller-id text, and may show
// the service's notice. It also settles a login of the same account at another location, runs
// the offline question when the service cannot be reached, logs the user out and fills the
// account-profile menu.
//
// The guard between unforced offline questions reads the MeetingClock given, so tests move it;
// whether a call is up, the MeetingSession given.
//
// Threads: GUI thread only; the account record arrives queued.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

#include "service/caccountinfo.h"

class IAccountCallHost;
class IAccountHost;
class IAccountSignInHost;
class MeetingClock;
class MeetingSession;
class QWidget;

class AccountController : public QObject
{
    Q_OBJECT
public:
    static constexpr int OfflineGuardMs = 20000;
    static constexpr int StayOfflineButton = 0x00000400; // QMessageBox::Ok

    // window: the parent of the offline question (may be null in tests).
    AccountController(IAccountHost &host, IAccountSignInHost &signIn, IAccountCallHost &calls,
                      const MeetingSession &session, MeetingClock &clock,
                      QWidget *window, QObject *parent = nullptr);
    ~AccountController() override;

    const CAccountInfo &account() const { return m_account; }
    bool isValidated() const { return m_account.validated; }
    bool isAccountInfoLoaded() const { return m_accountInfoLoaded; }
    bool isOfflineMode() const { return m_offlineMode; }
    // The reconnect question; its text is empty while it is not up.
    QMessageBox *offlineBox() const { return m_offlineBox; }
    bool isOfflineGuardRunning() const;

    // The service cannot be reached (the login window).
    void OpenInOfflineMode();
    // The reconnect question; force skips the guard between questions.
    void ShowOfflinePrompt(const QString &text, bool force);
    // A validated account takes the question down.
    void hideOfflinePrompt();

public slots:
    void SlotXpsAccountInfo(const CAccountInfo &info);
    void SlotXpsPresenceEventLogin(const QString &clientId, const QString &location);
    void SlotOfflineMessageBoxResult(int button);
    void SlotActionLogout();
    void SlotAccountProfiles(const QList<QString> &names, int current, bool modified);
    void SlotAccountProfileTrigger(int choice); // an AccountProfileChoice
    void EmitAccountInfoClearFailSwitch() { emit SignalAccountInfoClearFailSwitch(); }

signals:
    void SignalPresenceLogin(const QString &location);
    void SignalPresenceClearLogin();
    void SignalValidateSuccess();
    void SignalValidateFail();
    void SignalAccountValidation(bool validated, bool notGuest);
    void SignalOfflineMode();
    void SignalPromptForAccountInfo();
    void SignalAccountInfoClearFailSwitch();
    // The stored account was forgotten (logout): nobody is signed in any more.
    void SignalAccountCleared();

private:
    IAccountHost &m_host;
    IAccountSignInHost &m_signIn;
    IAccountCallHost &m_calls;
    const MeetingSession &m_session;
    MeetingClock &m_clock;
    CAccountInfo m_account;
    bool m_accountInfoLoaded = false;
    QString m_myNumberText;
    bool m_offlineMode = false;
    qint64 m_offlineGuardUntil = -1;
    QPointer<QMessageBox> m_offlineBox;
    QPointer<QMessageBox> m_otherLocationBox;
    bool m_localTestCallItem = false;
};
