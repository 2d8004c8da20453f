// The call-state reactions: balloons per channel, the status line's clock, idle detection, the
// redial after a call ends, the status text of a meeting an incoming call started, and the
// recording and playback flags. A recording host and a hand-moved clock stand in for the window.

#include <QtTest/QtTest>

#include "fakeclock.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/controllers/icallstatehost.h"
#include "mainwindow/controllers/icallstatemeetinghost.h"
#include "mainwindow/controllers/icallstateserviceshost.h"
#include "meeting/meetingsession.h"

namespace {

class RecordingCallStateHost : public ICallStateHost, public ICallStateMeetingHost, public ICallStateServicesHost
{
public:
    QStringList events;
    QStringList balloons;
    QString status;
    bool autoRemote = false;
    bool noticeExists = false;
    bool incoming = false;
    QString code = QStringLiteral("123456");
    bool recorderDialog = false;

    void showBalloon(const QString &title, const QString &text) override { balloons << title + QLatin1Char('/') + text; }
    void showErrorDialog(const QString &text) override { events << QStringLiteral("error:") + text; }
    void showStatusMessage(const QString &text) override { status = text; }
    void setPresentationBarsText(const QString &) override {}
    void setChatAllowed(bool allowed) override { events << QStringLiteral("chat(%1)").arg(allowed); }
    void setMeetingConnected(bool connected, bool) override { events << QStringLiteral("meeting(%1)").arg(connected); }
    void clearMeetingLists() override { events << QStringLiteral("lists cleared"); }
    bool isPhoneDockShown() override { return false; }
    void arrangeDocksForCall(bool, bool) override {}
    void setAudioWizardEnabled(bool) override {}
    void hideCallInfoDialog() override {}
    void setRunAsAdminShown(bool) override {}
    void setSessionConnectingCleared() override {}
    bool isLocalModerator() override { return false; }
    bool isGuestAccount() override { return false; }
    QString accountUserName() override { return QStringLiteral("ann"); }
    QString accessCode() override { return code; }
    bool isPeerToPeerVoice() override { return false; }
    bool isRecordingSession() override { return false; }
    void setAllowRecord(bool) override {}
    bool isAutoRemoteMode() override { return autoRemote; }
    bool reconnect = false;
    bool reconnectAlways() override { return reconnect; }
    void startAutoRemote() override {}
    bool setAutoRemoteNoticeText(const QString &) override { return noticeExists; }
    void redial() override { events << QStringLiteral("redial"); }
    bool lost = false;
    bool lastCallLost() override { return lost; }
    QString lostAccessCode() override { return lost ? code : QString(); }
    bool lostVoice = false;
    bool failedVoice = false;
    std::optional<QString> strayVoiceMeeting() override
    {
        return (lost && lostVoice) || failedVoice ? std::optional<QString>(code) : std::nullopt;
    }
    void hangUpVoice() override { events << QStringLiteral("hangUpVoice"); }
    void offerRejoin(const QString &accessCode) override { events << QStringLiteral("offerRejoin:") + accessCode; }
    void showParticipantListHelp() override {}
    void showPhonePanel(bool) override {}
    void updateVoipAction() override {}
    QString recorder = QStringLiteral("{rec}");
    QString recorderCallGuid() override { return recorder; }
    void setPlaybackCallGuid(const QString &guid) override { events << QStringLiteral("playbackGuid:") + guid; }
    bool isIncomingVoiceCall() override { return incoming; }
    QString callerNumber() override { return QStringLiteral("5551234"); }
    QString presenceNumber() override { return QStringLiteral("777"); }
    void setVoipRegistered(bool registered, bool) override { events << QStringLiteral("registered(%1)").arg(registered); }
    void playSound(const QString &path, bool) override { events << QStringLiteral("sound:") + path.section(QLatin1Char('/'), -1); }
    void confirmRecordStarted(bool) override {}
    KrResult<void> confirmPlaybackStarted(bool) override
    {
        if (recorderDialog)
            return {};
        return KrError(KrError::NotReady);
    }
    void showChatNotice(const QString &guid, const QString &text) override { events << guid + QLatin1Char(':') + text; }
    void showChatNoticeWithoutSender(const QString &text) override { events << QStringLiteral("nobody:") + text; }
    void clearChatView() override {}
    void sslAvailabilityChanged(bool, bool) override {}
    QString webServerUrl() override { return QStringLiteral("https://meet.example.org"); }
    bool isQuitting() override { return false; }
};

struct Fixture
{
    RecordingCallStateHost host;
    FakeClock clock;
    FakeIdleSource idle;
    MeetingSession session;
    CallStateController controller{host, host, host, session, clock, idle};
};

} // namespace

class TestCallStateController : public QObject
{
    Q_OBJECT
private slots:
    // Each change of a channel gives one balloon, chosen by the other channel's state; a repeated
    // announcement gives none.
    void balloonsPerChannel_data()
    {
        QTest::addColumn<QString>("steps"); // D or V, then 1 (up) or 0 (down)
        QTest::addColumn<QStringList>("balloons");
        const QString connected = QStringLiteral("Connected/");
        QTest::newRow("data, voice added, voice drops, data drops")
            << "D1 V1 V0 D0"
            << QStringList{connected + "You are now Connected to your Data Session",
                           connected + "A Phone Call has been added to your Data Session",
                           "Disconnecting/A Phone Call has been removed from your Data Session",
                           "Disconnected/Your Call is Disconnected"};
        QTest::newRow("voice, data added, data drops first")
            << "V1 D1 D0 V0"
            << QStringList{connected + "You are now Connected to your Phone Call",
                           connected + "A Data Session has been added to your Phone Call",
                           "Disconnecting/A Data Session has been removed from your Phone Call",
                           "Disconnected/Your Call is Disconnected"};
        QTest::newRow("repeats are silent") << "D1 D1 D0 D0"
                                            << QStringList{connected + "You are now Connected to your Data Session",
                                                           "Disconnected/Your Call is Disconnected"};
    }
    void balloonsPerChannel()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, balloons);
        Fixture f;
        QSignalSpy presence(&f.controller, &CallStateController::SignalPresenceCallStatus);
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            const bool up = step.at(1) == QLatin1Char('1');
            if (step.at(0) == QLatin1Char('D'))
                f.controller.SlotConnectedData(up, true, false);
            else
                f.controller.SlotConnectedVoip(up, true, false);
        }
        QCOMPARE(f.host.balloons, balloons);
        QCOMPARE(presence.size(), balloons.size());
        QCOMPARE(presence.first().at(0).toString(), QStringLiteral("777"));
    }

    // The session holds the call's state: it changes, with its one signal, when the controller
    // takes the store's report and before the controller's own reactions (the docks' reset), so a
    // listener of the session and the reactions here tell the same moment; repeats change nothing.
    void sessionHoldsTheCallState()
    {
        Fixture f;
        QSignalSpy data(&f.session, &MeetingSession::dataConnectedChanged);
        QSignalSpy call(&f.session, &MeetingSession::inCallChanged);
        connect(&f.session, &MeetingSession::inCallChanged, this,
                [&](bool in) { f.host.events << QStringLiteral("session(%1)").arg(int(in)); });
        f.controller.SlotConnectedData(true, true, false);
        f.controller.SlotConnectedData(true, true, false);
        QVERIFY(f.session.isDataConnected());
        f.controller.SlotConnectedCall(true);
        f.controller.SlotConnectedCall(true);
        QVERIFY(f.session.isInCall());
        f.controller.SlotConnectedData(false, true, false);
        f.controller.SlotConnectedCall(false);
        QVERIFY(!f.session.isDataConnected() && !f.session.isInCall());
        QCOMPARE(data.size(), 2);
        QCOMPARE(call.size(), 2);
        QCOMPARE(f.host.events.filter(QRegularExpression(QStringLiteral("^(session|meeting)"))),
                 (QStringList{"session(1)", "meeting(1)", "session(0)", "meeting(0)"}));
        QSignalSpy voice(&f.session, &MeetingSession::voiceConnectedChanged);
        f.controller.SlotConnectedVoip(true, true, false);
        QVERIFY(f.session.isVoiceConnected());
        f.controller.SlotConnectedVoip(false, true, false);
        QVERIFY(!f.session.isVoiceConnected());
        QCOMPARE(voice.size(), 2);
    }

    void chatFollowsDataChannelAndSkin()
    {
        Fixture f;
        f.controller.setTextChatAllowedBySkin(false);
        f.controller.SlotConnectedData(true, true, false);
        f.controller.setTextChatAllowedBySkin(true);
        f.controller.SlotConnectedData(false, true, false);
        f.controller.SlotConnectedData(true, true, false);
        QCOMPARE(f.host.events, (QStringList{"chat(0)", "chat(0)", "chat(1)"}));
    }

    // Only the clock's ticks count; the line shows the time of day in the last two seconds of
    // every ten.
    void statusLineClock()
    {
        Fixture f;
        f.session.setDataConnected(true);
        f.controller.SlotConnectedCall(true);
        QVERIFY(f.controller.clockTimer().isActive());
        QCOMPARE(f.controller.clockTimer().interval(), 1000);
        const auto ticks = [&](int n) {
            for (int i = 0; i < n; ++i)
                f.controller.SlotClockTick();
        };
        ticks(65);
        QCOMPARE(f.host.status, QStringLiteral("00:01:05  Meeting: 123456"));
        ticks(3);
        QCOMPARE(f.host.status, QStringLiteral("02:05PM  Meeting: 123456"));
        // Refreshes in between show the same choice and add nothing.
        for (int i = 0; i < 5; ++i)
            f.controller.SlotShowTime();
        QCOMPARE(f.controller.callDurationMs(), 68000);
        QCOMPARE(f.host.status, QStringLiteral("02:05PM  Meeting: 123456"));
        ticks(2);
        QCOMPARE(f.host.status, QStringLiteral("00:01:10  Meeting: 123456"));
        // Hours, minutes and seconds each keep two digits past the hour.
        ticks(3600 + 9 * 60 - 4);
        QCOMPARE(f.host.status, QStringLiteral("01:10:06  Meeting: 123456"));

        f.controller.SlotConnectedCall(false);
        QCOMPARE(f.controller.callDurationMs(), 0);
        QVERIFY(!f.controller.clockTimer().isActive());
        QCOMPARE(f.host.status, QStringLiteral("02:05PM  ann  "));
    }

    // Out of sight the clock rests: a line written meanwhile shows the call's whole seconds as the
    // ticks would have; shown again, the line is written at once and the clock ticks at the call's
    // next whole second, then every second.
    void statusLineClockRestsWhileUnseen()
    {
        Fixture f;
        f.controller.setStatusLineShown(false);
        f.session.setDataConnected(true);
        f.controller.SlotConnectedCall(true);
        QVERIFY(!f.controller.clockTimer().isActive());
        f.clock.advance(65400);
        f.controller.SlotShowTime();
        QCOMPARE(f.host.status, QStringLiteral("00:01:05  Meeting: 123456"));
        f.clock.advance(2700);
        f.controller.SlotShowTime();
        QCOMPARE(f.host.status, QStringLiteral("02:05PM  Meeting: 123456"));
        QCOMPARE(f.controller.callDurationMs(), 68000);

        f.clock.advance(700);
        f.host.status.clear();
        f.controller.setStatusLineShown(true);
        QCOMPARE(f.host.status, QStringLiteral("02:05PM  Meeting: 123456"));
        QVERIFY(f.controller.clockTimer().isActive());
        QCOMPARE(f.controller.clockTimer().interval(), 200);
        f.clock.advance(200);
        f.controller.SlotClockTick();
        QCOMPARE(f.controller.clockTimer().interval(), 1000);
        QCOMPARE(f.controller.callDurationMs(), 69000);

        // Out of sight again between ticks: the seconds count from the last tick.
        f.clock.advance(400);
        f.controller.setStatusLineShown(false);
        QVERIFY(!f.controller.clockTimer().isActive());
        f.clock.advance(1700);
        f.controller.SetStatusBaseText(QStringLiteral("Meeting: 123456"));
        QCOMPARE(f.host.status, QStringLiteral("00:01:11  Meeting: 123456"));

        // Nothing ticks after the call, seen or not.
        f.controller.SlotConnectedCall(false);
        QCOMPARE(f.controller.callDurationMs(), 0);
        f.controller.setStatusLineShown(true);
        QVERIFY(!f.controller.clockTimer().isActive());
    }

    // Outside a call the line changes with the minute: the refresh waits for the minute to end, or
    // for 300 ms when a message from elsewhere took the line; in a call the clock's ticks refresh
    // it and the refresh rests.
    void statusLineRefresh()
    {
        Fixture f;
        QTimer refresh;
        f.clock.time = QTime(14, 5, 42, 500);
        f.controller.SetStatusBaseText(QStringLiteral("Ready"));
        f.controller.setRefreshTimer(refresh);
        QVERIFY(refresh.isActive() && refresh.isSingleShot());
        QCOMPARE(refresh.timerType(), Qt::PreciseTimer);
        QCOMPARE(refresh.interval(), 17500);
        f.clock.time = QTime(14, 5, 59, 996); // fired a little early
        f.controller.SlotShowTime(); // the timer's slot
        QCOMPARE(f.host.status, QStringLiteral("02:05PM  ann  Ready"));
        QCOMPARE(refresh.interval(), 4);
        f.clock.time = QTime(14, 6);
        f.controller.SlotShowTime();
        QCOMPARE(f.host.status, QStringLiteral("02:06PM  ann  Ready"));
        QCOMPARE(refresh.interval(), 60000);

        f.controller.SlotStatusBarMsgChanged(QStringLiteral("Saving the recording"));
        QCOMPARE(refresh.interval(), 300);
        f.controller.SlotShowTime();
        f.controller.SlotStatusBarMsgChanged(f.host.status);
        QCOMPARE(refresh.interval(), 60000);

        f.session.setDataConnected(true);
        f.controller.SlotConnectedCall(true);
        QVERIFY(!refresh.isActive());
        f.controller.SlotClockTick();
        QVERIFY(!refresh.isActive());
        f.controller.SlotConnectedCall(false);
        QVERIFY(refresh.isActive());
        QCOMPARE(refresh.interval(), 60000);
    }

    // Idle only past the limit, never at it; the check looks every second while idle; otherwise
    // when the idle time can first reach the limit (at most an hour away), then every limit/3 ms;
    // a limit of 0 switches it off.
    void idleDetection_data()
    {
        QTest::addColumn<quint32>("limit");
        QTest::addColumn<quint32>("idleSeconds");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<int>("interval");
        QTest::newRow("just active") << 900u << 0u << false << 900000;
        QTest::newRow("a minute to go") << 900u << 840u << false << 60000;
        QTest::newRow("at the limit") << 900u << 900u << false << 300;
        QTest::newRow("a day's limit") << 86400u << 0u << false << 3600000;
        QTest::newRow("past the limit") << 900u << 901u << true << 1000;
        QTest::newRow("switched off") << 0u << 100000u << false << 2000;
    }
    void idleDetection()
    {
        QFETCH(quint32, limit);
        QFETCH(quint32, idleSeconds);
        QFETCH(bool, idle);
        QFETCH(int, interval);
        Fixture f;
        f.controller.setIdleLimit(limit);
        f.controller.startIdleTimer();
        QSignalSpy seen(&f.controller, &CallStateController::SignalUserIdleSeconds);
        f.idle.seconds = idleSeconds;
        f.controller.SlotCheckUserIdle(); // sets the reference only
        QCOMPARE(seen.size(), 0);
        f.clock.advance(2000);
        f.controller.SlotCheckUserIdle();
        QCoreApplication::processEvents();
        QCOMPARE(f.controller.isUserIdle(), idle);
        QCOMPARE(f.controller.idleTimer().interval(), interval);
        QCOMPARE(seen.size(), limit ? 1 : 0);
        if (limit && !idle)
            QCOMPARE(seen.first().at(1).toUInt(), 2u); // the seconds since the previous check
        QCOMPARE(f.host.events.filter(QStringLiteral("registered")),
                 idle ? QStringList{"registered(0)"} : QStringList());
        if (idle) {
            QVERIFY(f.host.status.endsWith(QStringLiteral(" (idle)")));
            // Input on the window ends it at once.
            emit f.controller.SignalUserIdleSeconds(false, 1);
            QCoreApplication::processEvents();
            QVERIFY(!f.controller.isUserIdle());
            QCOMPARE(f.host.events.filter(QStringLiteral("registered")).last(), QStringLiteral("registered(1)"));
        }
    }

    // Without the X screen-saver extension (offscreen here) nobody has touched the display since
    // the source was made.
    void idleSinceStartWithoutTheExtension()
    {
        FakeClock clock;
        DesktopIdleSource idle(clock);
        QVERIFY(!idle.usesScreenSaverExtension());
        QCOMPARE(idle.idleSeconds(), 0u);
        clock.advance(901500);
        QCOMPARE(idle.idleSeconds(), 901u);
    }

    // After a call ends: a redial in 2 s in automatic support mode (notice box or not), in 30 s
    // with reconnect-always alone, else never.
    void redialAfterCallEnds_data()
    {
        QTest::addColumn<bool>("autoRemote");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<bool>("reconnectAlways");
        QTest::addColumn<int>("delay");
        QTest::newRow("auto support with notice") << true << true << false << 2000;
        QTest::newRow("auto support without notice") << true << false << true << 2000;
        QTest::newRow("reconnect always") << false << false << true << 30000;
        QTest::newRow("neither") << false << false << false << -1;
    }
    void redialAfterCallEnds()
    {
        QFETCH(bool, autoRemote);
        QFETCH(bool, notice);
        QFETCH(bool, reconnectAlways);
        QFETCH(int, delay);
        Fixture f;
        f.host.autoRemote = autoRemote;
        f.host.noticeExists = notice;
        f.controller.SlotConnectedVoip(true, false, false);
        f.host.reconnect = reconnectAlways;
        f.controller.SlotConnectedCall(true);
        f.clock.advance(10); // the help hint of a data call, if any
        f.controller.SlotConnectedCall(false);
        QVERIFY(f.host.events.contains(QStringLiteral("sound:hangup.raw")));
        if (delay < 0) {
            QVERIFY(f.clock.pending().isEmpty());
            f.clock.advance(60000);
            QVERIFY(!f.host.events.contains(QStringLiteral("redial")));
            return;
        }
        QCOMPARE(f.clock.pending(), QVector<qint64>{delay});
        f.clock.advance(delay - 1);
        QVERIFY(!f.host.events.contains(QStringLiteral("redial")));
        f.clock.advance(1);
        QCOMPARE(f.host.events.count(QStringLiteral("redial")), 1);
    }

    // The reconnect-always option counts as it stands when the call ends: a link handed to the
    // running client during the call may have switched it on or off.
    void reconnectAlwaysCountsAsItStandsAtTheEnd()
    {
        for (const bool on : {true, false}) {
            Fixture f;
            f.host.reconnect = !on;
            f.controller.SlotConnectedCall(true);
            f.host.reconnect = on;
            f.controller.SlotConnectedCall(false);
            QCOMPARE(f.clock.pending(), on ? QVector<qint64>{CallStateController::ReconnectAlwaysRedialMs} : QVector<qint64>());
        }
    }

    // Automatic redials back off: each try that leads to no lasting call doubles the wait up to
    // a minute, and the client stops after a bounded number of tries with a notice. A redial
    // that fails before connecting goes on the same way; a call that lasted starts afresh.
    void redialsBackOffAndStop_data()
    {
        QTest::addColumn<bool>("autoRemote");
        QTest::addColumn<QVector<qint64>>("waits");
        QTest::newRow("auto support") << true << QVector<qint64>{2000, 4000, 8000, 16000, 32000, 60000};
        QTest::newRow("reconnect always") << false << QVector<qint64>{30000, 60000, 60000, 60000, 60000, 60000};
    }
    void redialsBackOffAndStop()
    {
        QFETCH(bool, autoRemote);
        QFETCH(QVector<qint64>, waits);
        QCOMPARE(waits.size(), CallStateController::MaxRedialTries);
        Fixture f;
        f.host.autoRemote = autoRemote;
        f.host.reconnect = !autoRemote;
        f.session.setDataConnected(true);
        const auto shortCall = [&] {
            f.controller.SlotConnectedCall(true);
            f.clock.advance(10);
            f.controller.SlotConnectedCall(false);
        };
        shortCall();
        for (int i = 0; i < waits.size(); ++i) {
            QCOMPARE(f.clock.pending(), QVector<qint64>{waits.at(i)});
            f.clock.advance(waits.at(i));
            QCOMPARE(f.host.events.count(QStringLiteral("redial")), i + 1);
            QVERIFY(f.controller.isRedialing());
            // Alternately the redial connects briefly and fails before connecting.
            if (i % 2 == 0)
                shortCall();
            else
                f.controller.SlotDialFailed();
        }
        QVERIFY(f.clock.pending().isEmpty());
        QVERIFY(!f.controller.isRedialing());
        QCOMPARE(f.host.balloons.filter(QStringLiteral("could not be rejoined")),
                 QStringList{QStringLiteral("Disconnected/The meeting could not be rejoined after 6 tries.")});
        f.clock.advance(10 * 60000);
        QCOMPARE(f.host.events.count(QStringLiteral("redial")), waits.size());

        // A failure of a dial the user made is none of the redial's business.
        f.controller.SlotDialFailed();
        QVERIFY(f.clock.pending().isEmpty());
        // A call the user made starts afresh, however short: the next end waits the first wait.
        shortCall();
        QCOMPARE(f.clock.pending(), QVector<qint64>{waits.first()});
        f.clock.advance(waits.first());
        // A redialled call that lasted a minute counts as a success too.
        QVERIFY(f.controller.isRedialing());
        f.controller.SlotConnectedCall(true);
        f.clock.advance(CallStateController::LastingCallMs);
        f.controller.SlotConnectedCall(false);
        QCOMPARE(f.clock.pending(), QVector<qint64>{waits.first()});
    }

    // A join the user made that got no answer is redialled under the rules of a lost meeting,
    // with the same back-off from the first wait; its failed redials go on through SlotDialFailed.
    void unansweredJoinRedialsUnderTheRules_data()
    {
        QTest::addColumn<bool>("autoRemote");
        QTest::addColumn<bool>("reconnectAlways");
        QTest::addColumn<qint64>("wait");
        QTest::newRow("auto support") << true << false << qint64(2000);
        QTest::newRow("reconnect always") << false << true << qint64(30000);
        QTest::newRow("neither") << false << false << qint64(-1);
    }
    void unansweredJoinRedialsUnderTheRules()
    {
        QFETCH(bool, autoRemote);
        QFETCH(bool, reconnectAlways);
        QFETCH(qint64, wait);
        Fixture f;
        f.host.autoRemote = autoRemote;
        f.host.reconnect = reconnectAlways;
        f.controller.SlotDialNotAnswered();
        if (wait < 0) {
            QVERIFY(f.clock.pending().isEmpty());
            QVERIFY(!f.controller.isRedialing());
            return;
        }
        QCOMPARE(f.clock.pending(), QVector<qint64>{wait});
        f.clock.advance(wait);
        QCOMPARE(f.host.events.count(QStringLiteral("redial")), 1);
        // The redial's own failure is not a second first try: the wait grows.
        f.controller.SlotDialNotAnswered();
        f.controller.SlotDialFailed();
        QCOMPARE(f.clock.pending(), QVector<qint64>{qMin<qint64>(2 * wait, CallStateController::MaxRedialMs)});
        // A call that connects meanwhile is not redialled over.
        f.controller.SlotConnectedCall(true);
        f.controller.SlotDialNotAnswered();
        f.clock.advance(CallStateController::MaxRedialMs);
        QCOMPARE(f.host.events.count(QStringLiteral("redial")), 1);
    }

    // A call the server ended (or a broken connection) is told as lost, not as the user's own end;
    // without a redial rule the user is offered to rejoin the meeting in one step.
    void lostCallIsToldAndOffersRejoin_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::addColumn<bool>("reconnectAlways");
        QTest::addColumn<QString>("balloon");
        QTest::addColumn<QStringList>("offers");
        QTest::newRow("user left") << false << false << "Disconnected/Your Call is Disconnected" << QStringList();
        QTest::newRow("lost") << true << false << "Connection Lost/The connection to the meeting was lost."
                              << QStringList{QStringLiteral("offerRejoin:123456")};
        QTest::newRow("lost, redialled by the rule")
            << true << true << "Connection Lost/The connection to the meeting was lost." << QStringList();
    }
    void lostCallIsToldAndOffersRejoin()
    {
        QFETCH(bool, lost);
        QFETCH(bool, reconnectAlways);
        QFETCH(QString, balloon);
        QFETCH(QStringList, offers);
        Fixture f;
        f.host.reconnect = reconnectAlways;
        f.controller.SlotConnectedData(true, true, false);
        f.controller.SlotConnectedCall(true);
        f.clock.advance(10); // the help hint of a data call
        f.host.lost = lost;
        f.controller.SlotConnectedData(false, true, false);
        f.controller.SlotConnectedCall(false);
        QCOMPARE(f.host.balloons.last(), balloon);
        QCOMPARE(f.host.events.filter(QStringLiteral("offerRejoin")), offers);
        QCOMPARE(f.clock.pending().size(), reconnectAlways ? 1 : 0);
    }

    // The meeting's voice call connects only after its data call was lost (the store reports the
    // voice, then a call), or a rejoin's own voice call only after the rejoin failed. It belongs
    // to no meeting the client is in: it is ended, the window does not take it for the meeting,
    // and the way back stays: the offer to rejoin, or the redial of a link that asks to reconnect
    // always, which dials once its time comes. A voice call the user dialled since, or an
    // incoming one, is a call of its own.
    void lateVoiceOfALostMeetingIsEnded_data()
    {
        QTest::addColumn<bool>("reconnectAlways");
        QTest::addColumn<bool>("rejoinFailed");
        QTest::addColumn<bool>("meetingsVoice");
        QTest::addColumn<bool>("incoming");
        QTest::newRow("offered to rejoin") << false << false << true << false;
        QTest::newRow("redialled by the rule") << true << false << true << false;
        QTest::newRow("the user's own voice call") << false << false << false << false;
        QTest::newRow("an incoming voice call") << false << false << true << true;
        QTest::newRow("a failed rejoin's voice call") << false << true << true << false;
        QTest::newRow("a failed redial's voice call") << true << true << true << false;
        QTest::newRow("the user's own call after a failed rejoin") << false << true << false << false;
    }
    void lateVoiceOfALostMeetingIsEnded()
    {
        QFETCH(bool, reconnectAlways);
        QFETCH(bool, rejoinFailed);
        QFETCH(bool, meetingsVoice);
        QFETCH(bool, incoming);
        Fixture f;
        f.host.reconnect = reconnectAlways;
        f.host.lostVoice = meetingsVoice;
        f.controller.SlotConnectedData(true, true, false);
        f.controller.SlotConnectedCall(true);
        f.clock.advance(10);
        f.host.lost = true;
        f.controller.SlotConnectedData(false, true, false);
        f.controller.SlotConnectedCall(false);
        QCOMPARE(f.host.events.filter(QStringLiteral("offerRejoin")).size(), reconnectAlways ? 0 : 1);
        f.host.events.clear();
        f.host.balloons.clear();
        f.clock.advance(20000);
        if (rejoinFailed) {
            // The rejoin (the user's, or the rule's redial) dialled its voice call, then its data
            // call failed: the join forgot the lost meeting, the failure is the sharing client's last word.
            f.host.lost = false;
            f.host.failedVoice = meetingsVoice;
            f.controller.SlotConnectedCall(false);
        }
        f.host.incoming = incoming;
        f.controller.SlotConnectedVoip(true, true, false);
        f.controller.SlotConnectedCall(true);
        const bool ended = meetingsVoice && !incoming;
        QCOMPARE(f.host.events.contains(QStringLiteral("hangUpVoice")), ended);
        QCOMPARE(f.session.isInCall(), !ended);
        QCOMPARE(f.host.events.contains(QStringLiteral("meeting(1)")), !ended);
        if (!ended)
            return;
        QVERIFY(f.host.balloons.isEmpty());
        // The phone reports the end of the call it ended: nothing more happens.
        f.controller.SlotConnectedVoip(false, true, false);
        f.controller.SlotConnectedCall(false);
        QVERIFY(f.host.balloons.isEmpty());
        QCOMPARE(f.host.events, QStringList{QStringLiteral("hangUpVoice")});
        if (reconnectAlways) {
            f.clock.advance(CallStateController::MaxRedialMs);
            QCOMPARE(f.host.events.count(QStringLiteral("redial")), 1);
        }
    }

    // A meeting started by an incoming voice call names the caller, even with an access code.
    void incomingCallNamesTheCaller()
    {
        Fixture f;
        f.host.incoming = true;
        f.controller.SlotConnectedVoip(true, false, false);
        f.controller.SlotConnectedCall(true);
        QCOMPARE(f.controller.statusBaseText(), QStringLiteral("Call From: 5551234"));
        f.host.incoming = false;
        f.controller.SlotConnectedCall(false);
        f.controller.SlotConnectedCall(true);
        QCOMPARE(f.controller.statusBaseText(), QStringLiteral("Meeting: 123456"));
    }

    // Repeats change nothing (recording answers 1, playback E_FAIL); playback without the record
    // dialog still keeps its flag and tells the chat.
    void recordingAndPlayback()
    {
        Fixture f;
        QCOMPARE(f.controller.SlotRecordStarted(true), 1);
        QCOMPARE(f.controller.SlotRecordStarted(true), 1);
        QCOMPARE(f.controller.SlotPlaybackStarted(true).code(), int(KrError::NotReady));
        QVERIFY(f.controller.isPlaybackInProgress());
        QCOMPARE(f.controller.SlotPlaybackStarted(true).code(), int(KrError::Failed));
        f.host.recorderDialog = true;
        QVERIFY(f.controller.SlotPlaybackStarted(false).ok());
        QCOMPARE(f.host.events,
                 (QStringList{"sound:startrec.raw", "{rec}:Recording In Progress", "nobody:Playback Started",
                              "playbackGuid:{00000000-0000-0000-0000-000000000000}", "nobody:Playback Stopped"}));
    }

    // A playback or recording still running when its meeting ends is told ended in that meeting's
    // chat, before the meeting's lists go; the data call's later report of the end adds nothing.
    void playbackAndRecordingEndBeforeTheMeetingsListsGo()
    {
        Fixture f;
        f.controller.SlotConnectedCall(true);
        f.host.recorderDialog = true;
        QVERIFY(f.controller.SlotPlaybackStarted(true).ok());
        QCOMPARE(f.controller.SlotRecordStarted(true), 1);
        f.host.events.clear();
        f.controller.SlotConnectedCall(false);
        const int listsGo = f.host.events.indexOf(QStringLiteral("meeting(0)"));
        QVERIFY(listsGo > 0);
        QCOMPARE(f.host.events.mid(0, listsGo),
                 (QStringList{"playbackGuid:{00000000-0000-0000-0000-000000000000}", "nobody:Playback Stopped",
                              "sound:stoprec.raw", "{rec}:Recording Stopped"}));
        QVERIFY(!f.controller.isPlaybackInProgress());
        QVERIFY(!f.controller.isRecordingInProgress());
        QCOMPARE(f.controller.SlotPlaybackStarted(false).code(), int(KrError::Failed));
        QCOMPARE(f.controller.SlotRecordStarted(false), 1);
        QCOMPARE(f.host.events.filter(QStringLiteral("Stopped")).size(), 2);
    }

    // A recording ends when its recorder leaves the call, which forgets the recorder before the
    // stop is handled: the stop is still told, once, in the public chat, under nobody's name.
    void recordingStopAfterTheRecorderLeft()
    {
        Fixture f;
        QCOMPARE(f.controller.SlotRecordStarted(true), 1);
        f.host.recorder.clear();
        QCOMPARE(f.controller.SlotRecordStarted(false), 1);
        QCOMPARE(f.controller.SlotRecordStarted(false), 1);
        QCOMPARE(f.host.events, (QStringList{"sound:startrec.raw", "{rec}:Recording In Progress", "sound:stoprec.raw",
                                             "nobody:Recording Stopped"}));
    }
};

QTEST_MAIN(TestCallStateController)
#include "tst_callstatecontroller.moc"
