#include "mainwindow/controllers/callstatecontroller.h"

#include "app/core/krlog.h"
#include "mainwindow/controllers/icallstatehost.h"
#include "mainwindow/controllers/icallstatemeetinghost.h"
#include "mainwindow/controllers/icallstateserviceshost.h"
#include "mainwindow/controllers/meetingclock.h"
#include "mainwindow/controllers/useridlesource.h"
#include "meeting/meetingsession.h"

#include <QtCore/QCoreApplication>

namespace {
// The window's texts keep the window's translation context.
QString callStateText(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("tq4", text, disambiguation);
}

const char kNullGuid[] = "{00000000-0000-0000-0000-000000000000}";
} // namespace

CallStateController::CallStateController(ICallStateHost &host, ICallStateMeetingHost &meeting,
                                         ICallStateServicesHost &services, MeetingSession &session,
                                         MeetingClock &clock, UserIdleSource &idle, QObject *parent)
    : QObject(parent), m_host(host), m_meeting(meeting), m_services(services), m_session(session), m_clock(clock),
      m_idle(idle)
{
    m_clockTimer.setInterval(ClockTickMs);
    m_statusBarTimer.setInterval(StatusBarRestoreMs);
    m_ownIdleTimer.setInterval(FirstIdleCheckMs);
    connect(&m_clockTimer, &QTimer::timeout, this, &CallStateController::SlotClockTick);
    connect(&m_statusBarTimer, &QTimer::timeout, this, &CallStateController::SlotStatusBarTimer);
    connect(&m_ownIdleTimer, &QTimer::timeout, this, &CallStateController::SlotCheckUserIdle);
    // The idle check and the window's input only post the change.
    connect(this, &CallStateController::SignalUserIdleSeconds, this, &CallStateController::SlotUserIdleSeconds,
            Qt::QueuedConnection);
}

CallStateController::~CallStateController() = default;

void CallStateController::startIdleTimer() { m_idleTimer->start(FirstIdleCheckMs); }

void CallStateController::setIdleTimer(QTimer &timer)
{
    m_ownIdleTimer.stop();
    disconnect(&m_ownIdleTimer, nullptr, this, nullptr);
    m_idleTimer = &timer;
    connect(&timer, &QTimer::timeout, this, &CallStateController::SlotCheckUserIdle);
}

void CallStateController::setRefreshTimer(QTimer &timer)
{
    m_refreshTimer = &timer;
    // A coarse timer may fire a few per cent early: a minute's wait would show the old minute.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.stop();
    scheduleRefresh();
}

void CallStateController::scheduleRefresh()
{
    if (!m_refreshTimer)
        return;
    if (m_session.isInCall()) {
        m_refreshTimer->stop();
        return;
    }
    // Outside a call the line shows hours and minutes: it changes when the minute does (a timer
    // fired early finds a few milliseconds left and waits those).
    const QTime now = m_clock.currentTime();
    const int intoMinute = now.isValid() ? now.second() * 1000 + now.msec() : 0;
    m_refreshTimer->start(qMax(1, 60000 - intoMinute));
}

void CallStateController::SetStatusBaseText(const QString &text)
{
    m_statusBaseText = text;
    SlotShowTime();
}

// --- Environment answers ---

void CallStateController::SlotRunningAsAdmin(bool admin)
{
    m_runningAsAdmin = admin;
    m_host.setRunAsAdminShown(admin);
}

void CallStateController::SlotSslAvailable(bool available)
{
    const bool changed = available != m_sslAvailable;
    m_sslAvailable = available;
    m_services.sslAvailabilityChanged(available, changed);
}

// --- Channels ---

void CallStateController::balloon(bool connected, bool otherConnected, const char *addedText, const char *onlyText,
                                  const char *removedText)
{
    // The first channel to drop says "Disconnecting"; the last one "Disconnected".
    if (connected)
        m_host.showBalloon(QCoreApplication::translate("tq4", "Connected"), callStateText(otherConnected ? addedText : onlyText));
    else if (otherConnected)
        m_host.showBalloon(QCoreApplication::translate("tq4", "Disconnecting"), callStateText(removedText));
    else if (m_meeting.lastCallLost())
        // The other side went away: not the notice of a call the user ended.
        m_host.showBalloon(QCoreApplication::translate("tq4", "Connection Lost"),
                           QCoreApplication::translate("tq4", "The connection to the meeting was lost."));
    else
        m_host.showBalloon(QCoreApplication::translate("tq4", "Disconnected"), QCoreApplication::translate("tq4", "Your Call is Disconnected"));
}

void CallStateController::SlotConnectedData(bool connected, bool outgoing, bool encrypted)
{
    Q_UNUSED(encrypted);
    if (connected == m_session.isDataConnected())
        return;
    m_session.setDataConnected(connected);
    emit SignalPresenceCallStatus(m_services.presenceNumber(), m_voipConnected, connected, outgoing);
    m_host.setChatAllowed(connected && m_skinTextChat);
    balloon(connected, m_voipConnected, QT_TRANSLATE_NOOP("tq4", "A Data Session has been added to your Phone Call"),
            QT_TRANSLATE_NOOP("tq4", "You are now Connected to your Data Session"), QT_TRANSLATE_NOOP("tq4", "A Data Session has been removed from your Phone Call"));
}

void CallStateController::SlotConnectedVoip(bool connected, bool outgoing, bool encrypted)
{
    Q_UNUSED(encrypted);
    // The session tells the channel as the store does, also a late call that is ended below.
    m_session.setVoiceConnected(connected);
    if (!connected)
        m_lateVoiceRefused = false;
    // A voice call that belongs to no meeting the client is in (its meeting's data call was lost,
    // or its join failed, and nothing was dialled since) is ended when it connects, and the window
    // does not take it for a meeting; the offer to rejoin (or the redial) stays the way back.
    const std::optional<QString> strayMeeting =
        connected && !m_voipConnected && !m_session.isDataConnected() && !m_services.isIncomingVoiceCall()
            ? m_meeting.strayVoiceMeeting()
            : std::nullopt;
    if (strayMeeting) {
        KrLog::log(QStringLiteral("VoIP: the voice call of meeting '%1', which this client is not in, connected late; it is ended")
                       .arg(*strayMeeting),
                   0);
        m_lateVoiceRefused = true;
        m_meeting.hangUpVoice();
        return;
    }
    if (connected == m_voipConnected)
        return;
    m_voipConnected = connected;
    const bool data = m_session.isDataConnected();
    emit SignalPresenceCallStatus(m_services.presenceNumber(), connected, data, outgoing);
    balloon(connected, data, QT_TRANSLATE_NOOP("tq4", "A Phone Call has been added to your Data Session"),
            QT_TRANSLATE_NOOP("tq4", "You are now Connected to your Phone Call"), QT_TRANSLATE_NOOP("tq4", "A Phone Call has been removed from your Data Session"));
}

// The store reports the call from its own thread, in no order with the participants the sharing
// client announces: the lists start afresh here, with the client's own report of the start, so
// that the store's report cannot wipe the call's first entries.
void CallStateController::SlotDataCallStarted() { m_host.clearMeetingLists(); }

void CallStateController::SlotConnectedCall(bool connected)
{
    // Only the late voice call that is being ended connected: no meeting began.
    if (connected && m_lateVoiceRefused && !m_session.isDataConnected() && !m_voipConnected) {
        m_host.setSessionConnectingCleared();
        return;
    }
    if (connected != m_session.isInCall()) {
        m_session.setInCall(connected);
        if (!connected) {
            // A playback or recording ends with its meeting: told now, in the meeting's chat the
            // user is looking at, before the meeting's lists (and its conversations) are cleared.
            // The data call's own report of the end comes later and finds it told.
            if (m_playbackInProgress)
                SlotPlaybackStarted(false);
            if (m_recordingInProgress)
                SlotRecordStarted(false);
        }
        m_host.setMeetingConnected(connected, m_meeting.isLocalModerator());
        if (connected) {
            // A call the user made starts the count of automatic redials afresh.
            if (!m_redialing)
                m_redialTries = 0;
            m_redialing = false;
            m_connectedAtMs = m_clock.nowMs();
            m_callDurationMs = 0;
            m_durationCountedAtMs = m_connectedAtMs;
            if (m_statusLineShown)
                m_clockTimer.start(ClockTickMs);
            if (m_meeting.isAutoRemoteMode())
                m_meeting.startAutoRemote();
            m_meeting.setAllowRecord(m_meeting.isLocalModerator());
            m_host.setAudioWizardEnabled(false);
            m_phoneDockWasShown = m_host.isPhoneDockShown();
            m_host.arrangeDocksForCall(true, false);
            if (m_services.isIncomingVoiceCall()) {
                // A meeting that an incoming call started names its caller, whatever the access code.
                SetStatusBaseText(QCoreApplication::translate("tq4", "Call From: %1").arg(m_services.callerNumber()));
                m_services.updateVoipAction();
            } else {
                const QString code = m_meeting.accessCode();
                // The store reports each channel before the call as a whole.
                const bool data = m_session.isDataConnected();
                const bool voice = m_voipConnected;
                if (!code.isEmpty())
                    SetStatusBaseText(QCoreApplication::translate("tq4", "Meeting: %1").arg(code));
                if (data) {
                    if (!m_services.isGuestAccount())
                        m_clock.after(10, this, [this] { m_host.showParticipantListHelp(); });
                } else if (voice && m_meeting.isPeerToPeerVoice()) {
                    m_services.showPhonePanel(false);
                }
                m_services.updateVoipAction();
            }
        } else {
            m_host.setAudioWizardEnabled(true);
            SetStatusBaseText(QString());
            m_services.updateVoipAction();
            m_host.hideCallInfoDialog();
            m_host.arrangeDocksForCall(false, m_phoneDockWasShown);
            if (m_clock.nowMs() - m_connectedAtMs >= LastingCallMs)
                m_redialTries = 0;
            afterCallEnded(m_meeting.lastCallLost(), m_meeting.lostAccessCode());
            emit SignalPlaybackStarted(false);
            emit SignalRecordStarted(false);
            m_services.playSound(QStringLiteral(":/Sounds/Resources/hangup.raw"), true);
        }
    }
    m_host.setSessionConnectingCleared();
}

// --- Redial ---

void CallStateController::afterCallEnded(bool lost, const QString &lostCode)
{
    if (m_meeting.isAutoRemoteMode()) {
        m_meeting.setAutoRemoteNoticeText(QCoreApplication::translate("tq4", "Redialing into the room to remain in Auto Support Mode."));
        scheduleRedial(AutoRemoteRedialMs);
    } else if (m_meeting.reconnectAlways()) {
        scheduleRedial(ReconnectAlwaysRedialMs);
    } else if (lost && !lostCode.isEmpty()) {
        m_host.offerRejoin(lostCode);
    }
}

bool CallStateController::scheduleRedial(int baseMs)
{
    if (m_redialTries >= MaxRedialTries) {
        m_redialing = false;
        KrLog::log(QStringLiteral("Redial: stopped after %1 tries").arg(m_redialTries), 0);
        m_host.showBalloon(QCoreApplication::translate("tq4", "Disconnected"),
                           QCoreApplication::translate("tq4", "The meeting could not be rejoined after %n tries.", nullptr,
                                                       m_redialTries));
        return false;
    }
    const qint64 wait = qMin<qint64>(qint64(baseMs) << qMin(m_redialTries, 16), MaxRedialMs);
    ++m_redialTries;
    m_redialing = true;
    KrLog::log(QStringLiteral("Redial: try %1 in %2 ms").arg(m_redialTries).arg(wait), 0);
    m_clock.after(int(wait), this, [this] {
        // A call the user started meanwhile is not redialled over.
        if (m_redialing && !m_session.isInCall())
            m_meeting.redial();
    });
    return true;
}

void CallStateController::SlotDialFailed()
{
    if (!m_redialing || m_session.isInCall())
        return;
    // Only the rules that redial go on: the user may have switched them off since.
    if (m_meeting.isAutoRemoteMode())
        scheduleRedial(AutoRemoteRedialMs);
    else if (m_meeting.reconnectAlways())
        scheduleRedial(ReconnectAlwaysRedialMs);
    else
        m_redialing = false;
}

void CallStateController::SlotDialNotAnswered()
{
    // An automatic redial's own failure goes on through SlotDialFailed.
    if (m_redialing || m_session.isInCall())
        return;
    m_redialTries = 0;
    if (m_meeting.isAutoRemoteMode())
        scheduleRedial(AutoRemoteRedialMs);
    else if (m_meeting.reconnectAlways())
        scheduleRedial(ReconnectAlwaysRedialMs);
}

// --- Status line ---

void CallStateController::SlotShowTime() { showTime(false); }

void CallStateController::SlotClockTick()
{
    // The first tick after the line came back into view made up the rest of a second.
    if (m_clockTimer.interval() != ClockTickMs)
        m_clockTimer.setInterval(ClockTickMs);
    showTime(true);
}

void CallStateController::setStatusLineShown(bool shown)
{
    if (shown == m_statusLineShown)
        return;
    m_statusLineShown = shown;
    if (!m_session.isInCall())
        return;
    if (!shown) {
        // Nobody sees the line tick: each tick would wake the client for nothing.
        m_clockTimer.stop();
        return;
    }
    catchUpDuration();
    showTime(false);
    m_clockTimer.start(int(qBound<qint64>(1, ClockTickMs - (m_clock.nowMs() - m_durationCountedAtMs), ClockTickMs)));
}

void CallStateController::catchUpDuration()
{
    const qint64 whole = qMax<qint64>(0, m_clock.nowMs() - m_durationCountedAtMs) / ClockTickMs * ClockTickMs;
    m_callDurationMs += int(whole);
    m_durationCountedAtMs += whole;
}

void CallStateController::showTime(bool tick)
{
    if (m_host.isQuitting())
        return;
    QString info = m_statusBaseText;
    if (m_userIdle)
        info += QCoreApplication::translate("tq4", " (idle)");
    // The time of day as the line shows it; read only when shown (the clock's every tick in a call
    // would otherwise read the time zone and format it through the locale for nothing).
    const auto now = [this] { return m_clock.currentTime().toString(QStringLiteral("hh:mmAP")); };
    if (m_session.isInCall()) {
        if (tick) {
            m_callDurationMs += ClockTickMs;
            m_durationCountedAtMs = m_clock.nowMs();
        } else if (!m_statusLineShown) {
            catchUpDuration();
        }
        // hh:mm:ss of the duration (within a day, as a time of day counts), made without the locale.
        const qint64 seconds = (m_callDurationMs / 1000) % (24 * 3600);
        const QLatin1Char zero('0');
        const QString duration = QStringLiteral("%1:%2:%3")
                                     .arg(seconds / 3600, 2, 10, zero)
                                     .arg(seconds / 60 % 60, 2, 10, zero)
                                     .arg(seconds % 60, 2, 10, zero);
        m_host.setPresentationBarsText(QCoreApplication::translate("tq4", "Duration: %1 (%2)").arg(duration, m_meeting.accessCode()));
        // The last two seconds of every ten show the time of day instead of the duration.
        if (m_callDurationMs % 10000 > 7999)
            m_host.showStatusMessage(QCoreApplication::translate("tq4", "%1  %2", "current time ; call info").arg(now(), info));
        else
            m_host.showStatusMessage(QCoreApplication::translate("tq4", "%1  %2", "call duration ; call info").arg(duration, info));
        scheduleRefresh();
        return;
    }
    m_callDurationMs = 0;
    m_clockTimer.stop();
    m_host.showStatusMessage(
        QCoreApplication::translate("tq4", "%1  %2  %3", "current time ; user name ; call info").arg(now(), m_services.accountUserName(), info));
    scheduleRefresh();
}

void CallStateController::SlotStatusBarMsgChanged(const QString &text)
{
    // A message from elsewhere gives way to the normal line at the latest 3 s later.
    if (text.endsWith(m_statusBaseText, Qt::CaseSensitive)) {
        if (m_statusBarTimer.isActive())
            m_statusBarTimer.stop();
    } else {
        if (!m_statusBarTimer.isActive())
            m_statusBarTimer.start(StatusBarRestoreMs);
        if (m_refreshTimer
            && (!m_refreshTimer->isActive() || m_refreshTimer->remainingTime() > ForeignStatusRefreshMs))
            m_refreshTimer->start(ForeignStatusRefreshMs);
    }
}

// --- Idle user ---

void CallStateController::SlotCheckUserIdle()
{
    if (m_idleLimit == 0)
        return;
    const qint64 now = m_clock.nowMs();
    if (m_idleReferenceMs < 0) {
        m_idleReferenceMs = now;
        return;
    }
    const quint32 elapsed = quint32(qMax<qint64>(0, now - m_idleReferenceMs) / 1000);
    m_idleReferenceMs = now;
    const quint32 idleSeconds = m_idle.idleSeconds();
    if (idleSeconds > m_idleLimit) {
        emit SignalUserIdleSeconds(true, idleSeconds);
        m_idleTimer->setInterval(1000);
    } else {
        emit SignalUserIdleSeconds(false, elapsed);
        // Input since only pushes the moment further away: the user cannot be away before the
        // idle time reaches the limit, so the next look is then, and every limit/3 ms from there.
        const qint64 untilIdleMs = (qint64(m_idleLimit) - idleSeconds) * 1000;
        m_idleTimer->setInterval(int(qBound<qint64>(m_idleLimit / 3, untilIdleMs, LongestIdleCheckMs)));
    }
}

void CallStateController::SlotUserIdleSeconds(bool idle, quint32 seconds)
{
    if (idle == m_userIdle)
        return;
    m_userIdle = idle;
    if (idle) {
        KrLog::log(QStringLiteral("User has been IDLE for %2 seconds").arg(seconds), 0);
        m_services.setVoipRegistered(false, false);
        emit SignalPresenceAtKeyboard(false);
    } else {
        KrLog::log(QStringLiteral("User is no longer IDLE."), 0);
        m_services.setVoipRegistered(true, true);
        emit SignalPresenceAtKeyboard(true);
    }
    SlotShowTime();
}

// --- Recording and playback ---

int CallStateController::SlotRecordStarted(bool started)
{
    if (started == m_recordingInProgress)
        return 1;
    m_recordingInProgress = started;
    m_meeting.confirmRecordStarted(started);
    m_services.playSound(started ? QStringLiteral(":/Sounds/Resources/startrec.raw")
                             : QStringLiteral(":/Sounds/Resources/stoprec.raw"),
                     false);
    const QString text = started ? QCoreApplication::translate("tq4", "Recording In Progress")
                                 : QCoreApplication::translate("tq4", "Recording Stopped");
    // A recorder that left is no longer in the chat to speak for itself: its stop is told in
    // the public chat under nobody's name (the recorder's notices carry no name either).
    const QString recorder = m_meeting.recorderCallGuid();
    if (recorder.isEmpty())
        m_host.showChatNoticeWithoutSender(text);
    else
        m_host.showChatNotice(recorder, text);
    return 1;
}

KrResult<void> CallStateController::SlotPlaybackStarted(bool started)
{
    if (started == m_playbackInProgress)
        return KrError(KrError::Failed, started ? QStringLiteral("playback already started")
                                                : QStringLiteral("playback already stopped"));
    m_playbackInProgress = started;
    if (!started)
        m_meeting.setPlaybackCallGuid(QLatin1String(kNullGuid));
    KrResult<void> result = m_meeting.confirmPlaybackStarted(started);
    // Told in the public chat under nobody's name, as the recording's notices are: "Public Chat"
    // is where the line goes, not who says it.
    m_host.showChatNoticeWithoutSender(started ? QCoreApplication::translate("tq4", "Playback Started")
                                               : QCoreApplication::translate("tq4", "Playback Stopped"));
    return result;
}

// --- Media and driver notices ---

void CallStateController::SlotUnrecognizedMedia()
{
    const QString link = QStringLiteral("%1/kb?id=E3010702").arg(m_services.webServerUrl());
    m_host.showErrorDialog(QStringLiteral("E3010702: ")
                           + QCoreApplication::translate("tq4", "There was an error processing data from the server. Please <a href=\"%1\">click "
                                "here</a> for assistance.")
                                 .arg(link));
}

void CallStateController::SlotCorruptMedia(const QString &)
{
    m_host.showErrorDialog(QStringLiteral("E3010703: ")
                           + QCoreApplication::translate("tq4", "Corrupt tile detected.  Please update your client to the latest version to avoid "
                                "problems viewing the remote image."));
}

void CallStateController::SlotReBootRequired(const QString &)
{
    m_host.showErrorDialog(QStringLiteral("E3010704: ")
                           + QCoreApplication::translate("tq4", "Your Presenter Module Driver requires a REBOOT before you can share your desktop "
                                "or applications."));
}

void CallStateController::SlotDriverDisabled(const QString &text)
{
    KrLog::log(QStringLiteral("Capture Driver: Disabled ") + text, 0);
}

void CallStateController::SlotDriverNotFound(const QString &text)
{
    KrLog::log(QStringLiteral("Capture Driver: Driver Not Found ") + text, 0);
}

void CallStateController::SlotUsingDriver(bool used)
{
    KrLog::log(used ? QStringLiteral("Capture Driver: Using Driver") : QStringLiteral("Capture Driver: NOT Using Driver"),
               0);
}

void CallStateController::SlotChatReset()
{
    if (m_session.isDataConnected() && m_meeting.isRecordingSession())
        m_host.clearChatView();
}

#include "moc_callstatecontroller.cpp"
