#pragma once
// CallStateController: the main window's reactions to the call-state store. Each channel that
// comes or goes gives one presence report and one tray balloon; the meeting as a whole starting
// starts the call clock and moves the library docks aside, its end brings them back, may redial
// and plays the hang-up sound. It owns the status line (time, user name, status text, call
// duration), the idle check, the recording and playback notices and the media and driver notices.
//
// Everything that waits or reads the time goes through the MeetingClock given, and the idle time
// through the UserIdleSource given, so tests drive both.
//
// The call's state has one home, the MeetingSession given: the store's reports of the meeting's
// call and of its data and voice channels are written there as they arrive here, before anything reacts to
// them, so the session's answers and signals and these reactions tell the same moment.
//
// Threads: GUI thread only; the store's signals arrive queued.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include "app/core/krresult.h"

class ICallStateHost;
class ICallStateMeetingHost;
class ICallStateServicesHost;
class MeetingClock;
class MeetingSession;
class UserIdleSource;

class CallStateController : public QObject
{
    Q_OBJECT
public:
    // The skin's feature switch that allows text chat.
    static constexpr int TextChatSkinFlag = 2;
    static constexpr int ClockTickMs = 1000;
    static constexpr int StatusBarRestoreMs = 3000;
    static constexpr int FirstIdleCheckMs = 2000;
    // A message from elsewhere on the status line gives way to the normal line this soon.
    static constexpr int ForeignStatusRefreshMs = 300;
    // The idle check never waits longer than this, whatever the limit.
    static constexpr int LongestIdleCheckMs = 3600 * 1000;
    static constexpr int AutoRemoteRedialMs = 2000;
    static constexpr int ReconnectAlwaysRedialMs = 30000;
    // Automatic redials back off: each one that does not lead to a lasting call doubles the
    // wait, up to a minute, and after this many the client stops and says so. A call that
    // stayed up this long counts as lasting.
    static constexpr int MaxRedialMs = 60000;
    static constexpr int MaxRedialTries = 6;
    static constexpr int LastingCallMs = 60000;

    CallStateController(ICallStateHost &host, ICallStateMeetingHost &meeting, ICallStateServicesHost &services,
                        MeetingSession &session, MeetingClock &clock, UserIdleSource &idle,
                        QObject *parent = nullptr);
    ~CallStateController() override;

    // Seconds without input after which the user is away; 0 switches the detection off.
    void setIdleLimit(quint32 seconds) { m_idleLimit = seconds; }
    quint32 idleLimit() const { return m_idleLimit; }
    // Starts the idle timer at its first interval.
    void startIdleTimer();
    // The idle check runs on this timer (the window's) instead of its own.
    void setIdleTimer(QTimer &timer);
    // The status line is refreshed by this timer (the window's), made single-shot: outside a call
    // it fires when the minute the line shows is over, or soon after a message from elsewhere
    // took the line; in a call the clock's ticks refresh the line and it stays off.
    void setRefreshTimer(QTimer &timer);
    void setTextChatAllowedBySkin(bool allowed) { m_skinTextChat = allowed; }
    // Whether the status line can be seen (it can unless told otherwise). While it cannot, the
    // call's clock rests and the duration is brought up to date, in whole seconds, whenever the
    // line is written; shown again, the line is written at once and the clock ticks on in step
    // with the call.
    void setStatusLineShown(bool shown);

    // An automatic redial is under way (started, neither connected nor failed yet).
    bool isRedialing() const { return m_redialing; }
    bool isUserIdle() const { return m_userIdle; }
    bool isPlaybackInProgress() const { return m_playbackInProgress; }
    bool isSslAvailable() const { return m_sslAvailable; }
    int callDurationMs() const { return m_callDurationMs; }
    QString statusBaseText() const { return m_statusBaseText; }
    const QTimer &clockTimer() const { return m_clockTimer; }
    const QTimer &idleTimer() const { return *m_idleTimer; }

    // The text in front of the time; empty gives the default text. Refreshes the line.
    void SetStatusBaseText(const QString &text);

public slots:
    void SlotRunningAsAdmin(bool admin);
    void SlotSslAvailable(bool available);
    void SlotConnectedData(bool connected, bool outgoing, bool encrypted);
    void SlotConnectedVoip(bool connected, bool outgoing, bool encrypted);
    void SlotConnectedCall(bool connected);
    // The data call started (the meeting's callStarted, at once).
    void SlotDataCallStarted();
    void SlotUnrecognizedMedia();
    void SlotCorruptMedia(const QString &text);
    void SlotReBootRequired(const QString &text);
    void SlotDriverDisabled(const QString &text);
    void SlotDriverNotFound(const QString &text);
    void SlotUsingDriver(bool used);
    void SlotChatReset();
    // A dial failed before it connected; when it was an automatic redial, the next one follows
    // after the back-off (or the client stops trying).
    void SlotDialFailed();
    // A join the user started got no answer in time: the rules that redial a lost meeting
    // (reconnect-always, automatic support) redial this one too, with the same back-off.
    void SlotDialNotAnswered();

    // The status line; only the clock timer's tick adds to the call's duration while the line
    // can be seen.
    void SlotShowTime();
    void SlotClockTick();
    void SlotStatusBarTimer() { SlotShowTime(); }
    void SlotStatusBarMsgChanged(const QString &text);
    void SlotCheckUserIdle();
    void SlotUserIdleSeconds(bool idle, quint32 seconds);
    int SlotRecordStarted(bool started);
    bool isRecordingInProgress() const { return m_recordingInProgress; }
    // Fails when playback already is in that state, or as the recorder dialog's confirmation fails.
    KrResult<void> SlotPlaybackStarted(bool started);

signals:
    void SignalPresenceCallStatus(const QString &number, bool voipConnected, bool dataConnected, bool outgoing);
    void SignalPresenceAtKeyboard(bool present);
    void SignalUserIdleSeconds(bool idle, quint32 seconds);
    void SignalPlaybackStarted(bool started);
    void SignalRecordStarted(bool started);

private:
    void showTime(bool tick);
    // Adds to the duration the whole seconds since the clock's last tick (the clock resting).
    void catchUpDuration();
    // Arms the refresh timer for the next moment the line would change on its own.
    void scheduleRefresh();
    // After a call ended: redial when the rules say so (with back-off), else offer to rejoin a
    // meeting whose connection was lost.
    void afterCallEnded(bool lost, const QString &lostCode);
    // Schedules the next automatic redial after baseMs doubled per try; false once the client
    // gave up.
    bool scheduleRedial(int baseMs);
    void balloon(bool connected, bool otherConnected, const char *addedText, const char *onlyText,
                 const char *removedText);

    ICallStateHost &m_host;
    ICallStateMeetingHost &m_meeting;
    ICallStateServicesHost &m_services;
    MeetingSession &m_session;
    MeetingClock &m_clock;
    UserIdleSource &m_idle;
    QTimer m_clockTimer;
    QTimer m_statusBarTimer;
    QTimer m_ownIdleTimer;
    QTimer *m_idleTimer = &m_ownIdleTimer;
    QTimer *m_refreshTimer = nullptr;
    bool m_voipConnected = false;
    bool m_phoneDockWasShown = false;
    int m_callDurationMs = 0;
    // When the duration was last counted up to: a tick, or the whole seconds of a catch-up.
    qint64 m_durationCountedAtMs = 0;
    bool m_statusLineShown = true;
    qint64 m_idleReferenceMs = -1;
    quint32 m_idleLimit = 900;
    bool m_userIdle = false;
    bool m_recordingInProgress = false;
    bool m_playbackInProgress = false;
    bool m_runningAsAdmin = false;
    bool m_sslAvailable = true;
    bool m_skinTextChat = true;
    bool m_redialing = false;
    // A late voice call of a lost meeting is being ended (SlotConnectedVoip).
    bool m_lateVoiceRefused = false;
    int m_redialTries = 0;
    qint64 m_connectedAtMs = 0;
    QString m_statusBaseText;
};
