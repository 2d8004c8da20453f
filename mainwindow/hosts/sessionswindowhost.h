#pragma once
// SessionsWindowHost: the meeting dialogs' view of the main window (ISessionsHost). Holds the
// session list dock and table the form built, the two join dialogs and the one host and one invite
// wizard the window keeps, and forwards the table's room announcements to the scene.

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "sessions/dialogbeguest.h"
#include "sessions/dialogfiles.h"
#include "sessions/dialogguestprompt.h"
#include "sessions/isessionshost.h"
#include "sessions/recorderdialog.h"
#include "sessions/wizardhostsession.h"
#include "sessions/wizardinvite.h"
#include "mainwindow/tq4popupmenus.h"

class CorvaViewClient;
class RecordedDockWidget;
class VideoDockWidget;
class CPlannedSession;
class DialController;
class MeetingSession;
class SessionTableView;
class Setup;
class tq4;
class Xps;
namespace KR {
class KrSessionTableLink;
}

class SessionsWindowHost : public QObject, public ISessionsHost, public Tq4PopupMenus::Recorder
{
    Q_OBJECT
public:
    SessionsWindowHost(tq4 &window, MeetingSession &session, DialController &dial, Setup *setup, Xps *service);
    ~SessionsWindowHost() override;

    SessionTableView *tableView() const;
    KR::KrSessionTableLink *tableLink() const { return m_link; }
    DialogBeGuest *joinDialog() const { return m_beGuest; }
    DialogGuestPrompt *guestPrompt() const { return m_guestPrompt; }
    // The recorder and playback controller (no window of its own).
    DialogRecord *recorder() const { return m_recorder; }
    // The sharing client drives the recorder (the data call's start and end reach it from the
    // meeting, see HubWiring::callLife).
    void attachRecorder(CorvaViewClient *client);
    // Gives the session list and the recordings docks the form built their tables and
    // connections; once, after the form exists.
    void attachDocks();
    // The recordings and how-to video docks the form built (null before).
    RecordedDockWidget *recordingsDock() const;
    VideoDockWidget *videosDock() const;
    // The Files action: one file manager, made on first use, for host accounts only.
    void showFileManager();
    DialogFiles *fileManager() const { return m_files; }
    // The join action's question: the accepted code, empty when cancelled.
    QString askJoinAccessCode();
    // The code of a join that failed or of a meeting whose connection was lost: both join
    // dialogs show it until one of them is accepted.
    void keepJoinAccessCode(const QString &accessCode);
    // The wizards the window keeps (null when none is open).
    WizardHostSession *hostWizard() const { return m_hostWizard; }
    WizardInvite *inviteWizard() const { return m_invite; }

    // The window's meeting actions: edit a planned meeting in the session dialog (the dock's
    // result), the guest prompt (accepted: shortcuts, name and address kept, the code dialled),
    // and the recording action (start without asking, else stop, else the recorder's set-up).
    long editPlannedSession(CPlannedSession &session, QWidget *parent);
    void runGuestPrompt();
    void actionRecordings();
    // The meeting dialogs take their texts again (a language change).
    void retranslate();

    // Tq4PopupMenus::Recorder: the recording menu's entries.
    bool canRecord() override;
    bool canStartRecording() override;
    bool canStopRecording() override;
    void startRecording() override;
    void stopRecording() override;
    void initialize() override;
    void manageMyLibrary() override;

    // ISessionsHost
    Xps *xps() override;
    SessionListDockWidget *sessionList() override;
    CAccountInfo currentAccount() override;
    CAccountInfo serviceAccount() override;
    bool isAccountSet() override;
    bool isPhoneEnabled() override;
    bool isHostInstall() override;
    bool skinAllowsInvite() override { return true; }
    bool skinAllowsJoinWithoutAccount() override { return true; }
    bool isInCall() override;
    CActiveSession activeSession() override;
    QString currentAccessCode() override;
    QString webServerAddress() override;
    QString publicWebAddress() override;
    QWidget *mainWindow() override;
    void dial(const QString &accessCode, bool voice, bool data, bool remember) override;
    void showInviteWizard(const QString &accessCode, const QString &text) override;
    void actionHostSession() override;
    // In a call: the meeting's code, and its planned meeting's text when the list has it.
    void actionInvite() override;
    void actionJoinSession() override;
    void actionAddSession() override;
    // The first list's follow-up is not asked for here: the pending crash reports go out once a run
    // after the table's SignalListLoadingFinished (diagnosticswiring.cpp), and the initial dial's
    // window is armed when the room list asks whether to hide (DialController::ScheduleInitialDial).
    void firstSessionListLoaded(bool) override {}
    // The window hides while a dialog of the meetings is up and comes back when it ends (the guest
    // prompt's end asks for it).
    void hideForModalDialog(bool hide) override;

private:
    void attachRecordingDocks();

    tq4 &m_window;
    MeetingSession &m_session;
    DialController &m_dial;
    QPointer<Setup> m_setup;
    QPointer<Xps> m_service;
    QPointer<DialogBeGuest> m_beGuest;
    QPointer<DialogGuestPrompt> m_guestPrompt;
    QString m_keptAccessCode;
    DialogRecord *m_recorder = nullptr;
    QPointer<WizardHostSession> m_hostWizard;
    QPointer<WizardInvite> m_invite;
    QPointer<DialogFiles> m_files;
    bool m_docksAttached = false;
    KR::KrSessionTableLink *m_link;
};
