#pragma once
// DialController: every way into and out of a meeting ends here. A number typed in the phone
// panel, a dial string from the command line, a second start, a web page or the scene, the join
// dialog and the lists all reach Dial(), which checks what must hold first (no required update,
// a working voice stack), handles autoconfig links and start options, and then starts a data
// call through the sharing client (SignalCVCallNow) or a voice-only call through the phone.
// Leaving runs through HangUp(), SlotActionDisconnect(), SlotActionDisconnectAll() and
// SlotLeavePromptForEnd(); whether the local user may end the meeting for everyone is decided here
// only, and the request that ends it goes to the web service from here only (endMeetingForEveryone).
//
// Outside dial strings (a second start, a page, a link the desktop passed on) are trusted less
// than what the user typed: their start options other than "open" and "upgrade" are refused,
// their option letters that give rights away wait for the user (Options::confirmHeld, asked
// before the dial), and the automatic-accept mode is confirmed again when a call from outside
// starts with it (a no drops the letter).
//
// The phone panel's number field and dial button belong to the window; their state lives here
// (numberText(), SignalDialBusy) so that the controller works without a form.
//
// Threads: GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include "meeting/meetingcapabilities.h"

class CPlannedSession;
class CorvaViewClient;
class IMeetingCallHost;
class IMeetingCallPartsHost;
class IMeetingCallServiceHost;
class IMeetingPhone;
class MeetingSession;
class QTimer;

// What the call controls show after a change of the connection state.
struct CallControls
{
    bool busy = false; // connected or connecting: number read-only, dial off, leave on
    bool presentation = false; // the start-presentation action
    bool participants = false; // the participant dock and its action
    bool handRaises = false; // the hand-raise dock and its action
    bool operator==(const CallControls &o) const
    {
        return busy == o.busy && presentation == o.presentation && participants == o.participants
            && handRaises == o.handRaises;
    }
};

class DialController : public QObject
{
    Q_OBJECT
public:
    // Where a dial string came from.
    enum class Origin { User, Outside };

    // Client and phone may be null (tests, a start without them).
    DialController(IMeetingCallHost &host, IMeetingCallServiceHost &service, IMeetingCallPartsHost &parts,
                   MeetingSession &session, const MeetingCapabilities &may, CorvaViewClient *client, IMeetingPhone *phone,
                   QObject *parent = nullptr);
    ~DialController() override;
    // The sharing client, once it exists.
    void setClient(CorvaViewClient *client);

    // The central dial routine.
    void Dial(const QString &number, bool voice, bool data, bool remember, Origin origin = Origin::User);
    void CallNow(const QString &number, bool voice);

    // The phone panel's number field.
    QString numberText() const { return m_numberText; }
    void setNumberText(const QString &text);

    // Asks before leaving a running call (Yes/No), then leaves it; false on No. An empty question
    // leaves without asking: the user agreed already.
    bool ConfirmAndDisconnect(const QString &question, bool unregister);
    void HangUp(int callId, bool askStopRecording);
    bool PrepareToDial();
    // Hides the scene's session list while the start-up dial runs, or ends that window.
    void HideSessionListForInitialDial();
    bool ScheduleInitialDial();
    // The phone dock, when telephony is on and the voice channel is up or both channels are down.
    void ShowPhonePanel(bool focusNumber);
    // Recomputes the call controls from the state store and the session rights.
    void UpdateCallControls();
    CallControls callControls() const { return m_controls; }
    // The dial button and number field usable again (a failed call).
    void releaseDialControls() { setDialBusy(false); }

    // The number last dialled with remember on, as the user saw it.
    QString recentRoomNumber() const { return m_recentRoomNumber; }
    // The answer of the last leave question; taking it resets it.
    bool takeLeaveConfirmed();
    QString pendingDialString() const { return m_pendingDialString; }
    // What the next SlotDialNow dials (the scene's guest join sets it, then dials at once).
    void setPendingDialString(const QString &text, Origin origin)
    {
        m_pendingDialString = text;
        m_pendingOrigin = origin;
    }
    QString numberAwaitingAccount() const { return m_numberAwaitingAccount; }
    bool isInitialDialPending() const { return m_initialDialPending; }
    bool dialledFromPending() const { return m_dialledFromPending; }

    // Rights the call controls depend on (set by the data-call events).
    void setSessionRights(bool accountTypeIs2, bool participantList, bool peerToPeer);

    // Milliseconds of the waits, shortened by tests.
    struct Delays
    {
        int dialNow = 10;
        int dialLater = 3000;
        int initialDial = 10000;
        int prepare = 3000;
        int restoreFirst = 100;
        int restoreSecond = 500;
    };
    void setDelays(const Delays &delays) { m_delays = delays; }

    // A workbook file named at start or by a later start: opened when it is a local file here.
    void openWorkbook(const QString &argument);

public slots:
    void SlotDial(const QString &argument);
    void SlotDialNow();
    void SlotDialNumberInGui();
    void SlotBrowserDial(const QString &argument);
    void SlotCommandLineDial(const QString &argument);
    // A start argument's access code goes to the login window's join page before the window is
    // first shown: the field never shows empty while the join is made.
    void showStartAccessCode(const QString &argument);
    void SlotInitialDial();
    // The guest prompt was accepted: the next GUI dial is voice-less.
    void SlotGuestPromptAccepted(const QString &number, const QString &alias, const QString &email);
    // Join another meeting: the running one is left after a question; accessCode is what the
    // join dialog gave (empty: cancelled).
    void SlotJoinSession(const QString &accessCode);
    bool SlotAskLeaveBeforeJoin();
    // Join another meeting from the menu, the tray or the scene: the question, the join dialog, the dial.
    void SlotActionJoinSession();
    // A planned meeting from the session list: selecting puts its number in the number field,
    // joining dials it with the meeting's voice flag.
    void SlotSelectPlannedSession(const CPlannedSession &session);
    void SlotJoinPlannedSession(const CPlannedSession &session);
    // The sharing client's local test call, and voice added to the running data call.
    void SlotDialLocalTest();
    void SlotAddVoiceToCall();
    // The voice connection dropped: reported to the service, the user gets a help link; no re-dial.
    void SlotReDial();
    void SlotActionDisconnect();
    void SlotActionDisconnectAll(bool endForEveryone = true);
    // The scene's leave button and the window's Leave Meeting action: a recording's playback asks
    // whether to end it; a host or moderator of a meeting whose moderation is not limited chooses
    // between staying, leaving and ending the meeting for everyone; anyone else leaves at once.
    void SlotLeavePromptForEnd();
    // The account information arrived: a number that waited for it is dialled.
    void SlotAccountInfoLoaded();
    // The planned meetings changed (sessionCount of them now): the call controls follow a list of
    // at most one meeting, and a dial waiting there (the word "host" waits for the user's own
    // meeting while the list is empty) is taken and dialled again, with voice, not remembered.
    void SlotUpdatePlannedSessions(int sessionCount);
    // An incoming voice call rang since the last dial.
    void SlotIncomingCallSeen() { m_incomingCallSeen = true; }

signals:
    void SignalCVCallNow(const QString &number, bool voice);
    void SignalCVHangUp();
    void SignalRestoreWindow();
    void SignalQmlViewUpdate();
    void SignalNumberText(const QString &text);
    // The dial button off and the number field read-only while true.
    void SignalDialBusy(bool busy);
    void SignalCallControls(const CallControls &controls);

private:
    void setDialBusy(bool busy);
    // A data call is up or a voice call active.
    bool meetingRuns() const;
    // A start option from a dial string; outside ones other than "open" and "upgrade" are refused.
    void handleStartOption(const QString &option, Origin origin);
    void endCalls();
    // The web service closes the meeting for everyone on it, then this client hangs up (no
    // question about the recording: the meeting ends with it).
    void endMeetingForEveryone();
    void armInitialDialTimer();
    // A data meeting is up: a dial of its own number only shows it, any other is refused (the
    // user leaves first, as the leave question says). True when the dial ends here.
    bool keepRunningMeeting(const QString &number);

    IMeetingCallHost &m_host;
    IMeetingCallServiceHost &m_service;
    IMeetingCallPartsHost &m_parts;
    MeetingSession &m_session;
    // What the local user may do: the window's one answer, which the scene asks too.
    const MeetingCapabilities &m_may;
    QPointer<CorvaViewClient> m_client;
    IMeetingPhone *m_phone;
    Delays m_delays;

    QString m_numberText;
    QString m_pendingDialString;
    Origin m_pendingOrigin = Origin::User;
    bool m_voiceOnNextGuiDial = true;
    bool m_dialledFromPending = false;
    bool m_initialDialPending = false;
    bool m_initialDialTimerArmed = false;
    QString m_numberAwaitingAccount;
    bool m_incomingCallSeen = false;
    bool m_leaveConfirmed = false;
    bool m_dialFromBrowser = false;
    QString m_recentRoomNumber;

    bool m_accountTypeIs2 = false;
    bool m_participantListRight = false;
    bool m_peerToPeer = false;
    CallControls m_controls;
};
