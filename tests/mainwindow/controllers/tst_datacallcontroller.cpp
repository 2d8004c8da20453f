// The data call's events as the main window handles them, through the real road of a join: the
// dial controller asks the sharing client, which looks the access code up at the web-service
// simulator and connects a stand-in library; the library's events come back from its own thread.
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtTest/QtTest>

#include "../../sharingclient/fakecorvaview.h"
#include "../../sharingclient/testhost.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingsession.h"
#include "mainwindow/wiring/wiring.h"
#include "meetingfixture.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionoptions.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "tests/support/webservicesim.h"

namespace {
// The three ids differ so that a mix-up of session, client and call shows in a comparison. kCall
// is compared as it stands with myCallGuid() and localCallGuid(), so its upper case and braces
// matter: QUuid::toString() gives lower case, and a call id kept in that form would fail the
// tests.
const QString kSession = QStringLiteral("{5e551000-0000-0000-0000-0000000000aa}");
const QString kClient = QStringLiteral("{C11E0000-0000-0000-0000-0000000000BB}");
const QString kCall = QStringLiteral("{CA110000-0000-0000-0000-0000000000CC}");

// Pads n with zeros to the twelve decimal digits of the last group, so guid(101) ends in
// 000000000101. With no hex letters in it, the text is the same in upper and lower case.
QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }

// Builds one simulator rule: a query with this command and this pin is answered with a session
// record. The extra text goes unescaped into the record after the alias, so it must be well-formed
// elements, such as the "<mod>true</mod>" given for pin 777.
QJsonObject pinRule(const QString &pin, const QString &extra = QString())
{
    // The four values are filled in by one arg() call, which replaces the place markers in a
    // single pass; a "%1" inside a value would not be expanded again.
    const QString record = QStringLiteral("<pin>%1</pin><title>Weekly</title><guid>%2</guid><ipdns>127.0.0.1</ipdns>"
                                          "<ip>127.0.0.9</ip><port>4433</port><s>2</s><clientGuid>%3</clientGuid>"
                                          "<alias>Annie</alias>%4")
                               .arg(pin, kSession, kClient, extra);
    // Both the command and the pin are part of the match, so the rules for 111, 555 and 777 can
    // stand side by side in one simulator.
    return QJsonObject {
        {QStringLiteral("match"),
         QJsonObject {{QStringLiteral("query"), QJsonObject {{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")},
                                                             {QStringLiteral("pin"), pin}}}}},
        {QStringLiteral("reply"), QJsonObject {{QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(record)}}}};
}
} // namespace

class TestDataCallController : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase and cleanupTestCase once for the program, but init and cleanup
    // around every test function and every row of its data table, so no row sees the meeting state
    // of the row before.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void connectedCallFillsDockAndShowsEncryption();
    void participantsByTerminalType();
    void refusedTerminalIsNotAnnounced_data();
    void refusedTerminalIsNotAnnounced();
    void disconnectEndsVoiceUnlessIncomingAndOpensSurvey();
    void failedJoin_data();
    void failedJoin();
    void incomingVoiceCallSurvivesFailure();
    void unansweredJoinKeepsItsCode_data();
    void unansweredJoinKeepsItsCode();
    void muteOnJoin_data();
    void muteOnJoin();
    void callControls_data();
    void callControls();
    void presentationRights_data();
    void presentationRights();
    void sceneFollowsTheJoinThroughTheHub();
    void participantDetailsFollowTheListRight_data();
    void participantDetailsFollowTheListRight();
    void chatRulesFollowTheSession_data();
    void chatRulesFollowTheSession();
    void localNameIsTheStoredAlias();
    void autoAcceptOnlyForTheModerator_data();
    void autoAcceptOnlyForTheModerator();

private:
    // Dials the access code and answers the library's connect with connected.
    void join(const QString &pin, bool encrypted);

    // Started once in initTestCase and kept for the whole run, because its port is part of the web
    // server address given to Xps.
    WebServiceSim m_sim;
    // The common log of the recorders and of the lambdas connected in init, in order of arrival.
    // The order across different sources can therefore be compared, as the disconnect test does.
    MeetingEvents m_events;
    QueuedAnswers *m_answers = nullptr;
    RecordingHost *m_host = nullptr;
    RecordingPhone *m_phone = nullptr;
    MeetingSession *m_session = nullptr;
    MeetingCapabilities *m_may = nullptr;
    FakeCorvaView *m_fake = nullptr;
    QWidget *m_viewer = nullptr;
    TestHost *m_clientHost = nullptr;
    CorvaViewClient *m_client = nullptr;
    MeetingRoster *m_roster = nullptr;
    DialController *m_dial = nullptr;
    // The controller under test. It is built on the host, session, roster, dial controller, client
    // and phone above, so it is created last and deleted first.
    DataCallController *m_calls = nullptr;
};

void TestDataCallController::initTestCase()
{
    Kr::initSettings();
    Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), false);
    // Swallows the log text. The participant details test puts its own receiver in this place and
    // afterwards installs one like this again.
    KrLog::setReceiver([](const QString &, int) { return 0; });
    KrStateEngine::instance()->startThread();
    KrConnection::setTimeouts(5000, 5000);
    // Pin 111 is a plain meeting, 555 adds the two elements that muteOnJoin relies on, and 777
    // makes the joining user the moderator. A failure here makes QtTest skip the test functions,
    // since none of the joins could work.
    QVERIFY(m_sim.start(QJsonArray {pinRule(QStringLiteral("111")),
                                    pinRule(QStringLiteral("555"), QStringLiteral("<v>true</v><moj>true</moj>")),
                                    pinRule(QStringLiteral("777"), QStringLiteral("<mod>true</mod>"))}));
    Xps::instance()->setLocationKey(QStringLiteral("LK"));
    // The port is read after start() has succeeded; asked for earlier, it would not yet be the
    // port the simulator listens on.
    Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_sim.port())));
}

void TestDataCallController::cleanupTestCase()
{
    KrLog::setReceiver(nullptr);
    KrStateEngine::destroyInstance();
}

// Builds the objects in order of dependence: the recorders first, then the session and its
// capabilities, then the client with its seams, and last the two controllers that are handed the
// rest.
void TestDataCallController::init()
{
    // Assigned in place, not replaced by a new object, so the lambdas and recorders of this run
    // write to the same member that the tests read.
    m_events = MeetingEvents();
    m_answers = new QueuedAnswers(m_events);
    Kr::setDialogSeam(m_answers);
    m_host = new RecordingHost(m_events);
    m_phone = new RecordingPhone(m_events);
    m_session = new MeetingSession;
    m_may = new MeetingCapabilities(*m_session, m_session->roles());
    m_fake = new FakeCorvaView;
    m_viewer = new QWidget;
    m_clientHost = new TestHost;
    // The seams replace the client's host and its library, while the client itself is the real
    // one. That is why a join in these tests still does the real look-up at the simulator.
    CorvaViewClient::Seams seams;
    seams.host = m_clientHost;
    seams.library = fakeLibrary(m_fake, m_viewer);
    m_client = new CorvaViewClient(nullptr, seams);
    // Short enough for unansweredJoinKeepsItsCode to wait it out, and long enough for the tests
    // that fire their connected event as soon as they have seen "Connect".
    m_client->call()->setCallTimeout(3000);
    m_roster = new MeetingRoster;
    // The same recorder is passed for the three host parameters, so whatever the controllers ask
    // of any of them lands in one log.
    m_dial = new DialController(*m_host, *m_host, *m_host, *m_session, *m_may, m_client, m_phone);
    m_calls = new DataCallController(*m_host, *m_host, *m_host, *m_session, *m_roster, *m_dial, m_client, m_phone);
    // Even with a delay of 0 the change is told later and not within the call, so the tests wait
    // for connectedChanged with QTRY macros.
    m_calls->setConnectedChangedDelay(0);
    // The wiring connects the controllers with the client and the roster. It has to be in place
    // before a test dials, as the events of the join travel over it.
    HubWiring::meeting(m_dial, m_calls, m_client, m_roster);
    HubWiring::callLife({m_session, m_client, nullptr, nullptr, m_calls, nullptr});
    // Both controllers' hang-up signals are logged under one word. A test can then count how often
    // the data call was ended, whichever controller asked for it; failedJoin expects exactly one.
    connect(m_calls, &DataCallController::SignalCVHangUp, this, [this] { m_events.add(QStringLiteral("hangUpData")); });
    connect(m_dial, &DialController::SignalCVHangUp, this, [this] { m_events.add(QStringLiteral("hangUpData")); });
    connect(m_calls, &DataCallController::SignalConnectFail, this, [this](ETq4Result code, const QString &text) {
        m_events.add(QStringLiteral("connectFail(%1,%2)").arg(int(code)).arg(text));
    });
    // Lets events queued during construction run first and then empties the library's call list,
    // so that what calls() holds later was caused by the test. Clearing before the events had run
    // could leave a late call in the list.
    QCoreApplication::processEvents();
    m_fake->clearCalls();
}

// Deletes users before what they use: the controllers before the roster, client, session, phone
// and host they were given, and the client before its host, viewer and library. Another order
// would leave a living object with a dangling reference.
void TestDataCallController::cleanup()
{
    delete m_calls;
    delete m_dial;
    delete m_roster;
    delete m_client;
    delete m_clientHost;
    delete m_viewer;
    delete m_fake;
    delete m_may;
    delete m_session;
    delete m_phone;
    delete m_host;
    // The seam is taken out before its object is deleted, so nothing can ask for a dialog through
    // a dead pointer in between.
    Kr::setDialogSeam(nullptr);
    delete m_answers;
}

// A failing check in here returns from this helper and not from the calling test, which goes on
// with its next line. When a test reports several failures, the first one, from the join, is the
// one to look at.
void TestDataCallController::join(const QString &pin, bool encrypted)
{
    // A test may join twice. Without this, the "Connect" of the first join would satisfy the wait
    // below before the second had reached the library.
    m_fake->clearCalls();
    m_dial->Dial(pin, false, true, true);
    // The library may report events once it has been asked to connect, and that happens after the
    // look-up over HTTP has been answered; hence the long limit.
    QTRY_VERIFY_WITH_TIMEOUT(m_fake->calls().contains(QStringLiteral("Connect")), 8000);
    m_fake->fireFromThread([](ICorvaViewEvents *e) { e->EventConnecting(); });
    m_fake->fireFromThread([encrypted](ICorvaViewEvents *e) { e->EventConnected(QUuid(kCall), encrypted); });
    // The events were fired from another thread and reach the controller through the event loop,
    // so the call id is waited for and not read at once. After this line the call counts as
    // connected.
    QTRY_COMPARE(m_calls->myCallGuid(), kCall);
}

void TestDataCallController::connectedCallFillsDockAndShowsEncryption()
{
    // The phone's state is set before joining because the connected event is handled inside
    // join().
    m_phone->callActive = true;
    m_phone->micMuted = true;
    join(QStringLiteral("111"), false);
    QVERIFY(!m_events.with(QStringLiteral("connecting(1)")).isEmpty());
    // Compares the whole list, so a second encryption entry during the join would fail the test as
    // well as a wrong value.
    QCOMPARE(m_events.with(QStringLiteral("encryption")), QStringList {QStringLiteral("encryption(0)")});
    QCOMPARE(m_events.with(QStringLiteral("voiceParticipants")), QStringList {QStringLiteral("voiceParticipants(111)")});
    CParticipant *local = nullptr;
    // A result of 0 means found, and the participant comes back through the pointer; both are
    // checked before the pointer is used.
    QCOMPARE(m_roster->findParticipantByCallGuid(kCall, &local), 0L);
    QVERIFY(local);
    // The client id comes from the session record, where pinRule put kClient, and so shows that
    // the look-up's answer reached the roster.
    QCOMPARE(local->clientGuid().toUpper(), kClient);
    QCOMPARE(m_session->localCallGuid(), kCall);

    // A second connected event with encryption shows the key again; an empty call id creates no
    // voice attributes (nothing to look up).
    QSignalSpy whiteboard(m_calls, &DataCallController::SignalWhiteboardCallState);
    // The slot is called directly on the test's own thread, so its effects can be checked at once,
    // without waiting.
    m_calls->SlotCallStarted(kCall, true);
    QCOMPARE(m_events.with(QStringLiteral("encryption")).last(), QStringLiteral("encryption(1)"));
    QCOMPARE(whiteboard.size(), 1);
    QCOMPARE(whiteboard.at(0).at(0).toBool(), true);
    // The address is set after the two earlier starts, and the list at the end must hold exactly
    // one entry, so the start with an empty call id still shows the feedback, once.
    m_calls->setFeedbackUrl(QStringLiteral("https://127.0.0.1/fb?x=1"));
    m_calls->SlotCallStarted(QString(), true);
    QCOMPARE(m_events.with(QStringLiteral("feedback")), QStringList {QStringLiteral("feedback(https://127.0.0.1/fb?x=1,140)")});
}

void TestDataCallController::participantsByTerminalType()
{
    join(QStringLiteral("111"), true);
    // Counted after the join, so the local participant is already in it, and later counts are
    // compared with this number instead of with a fixed one.
    const int before = m_roster->listedCount();
    QSignalSpy playback(m_calls, &DataCallController::SignalPlaybackStarted);
    QSignalSpy record(m_calls, &DataCallController::SignalRecordStarted);
    QSignalSpy versions(m_calls, &DataCallController::SignalSendVersion);
    QSignalSpy leaves(m_calls, &DataCallController::SignalParticipantLeave);
    // Type n gets call id guid(n), client id guid(100 + n) and the name Pn, so type 3 arrives as
    // call 3 of client 103. The checks below can tell from an id alone which entry it came from.
    m_fake->fireFromThread([](ICorvaViewEvents *e) {
        for (int type = 1; type <= 5; ++type)
            e->EventParticipantEnter(QUuid(guid(type)), QUuid(guid(100 + type)), type, QStringLiteral("P%1").arg(type));
    });
    // The recorder, type 4, enters after types 1 to 3 and events arrive in order, so when its
    // signal is seen those three have been handled too.
    QTRY_COMPARE(record.size(), 1);
    QCOMPARE(m_roster->listedCount(), before + 1); // the participant; the terminals are kept apart, types 2 and 5 not at all
    CParticipant *p = nullptr;
    QCOMPARE(m_roster->findParticipantByCallGuid(guid(1), &p), 0L);
    // A miss may show as a negative result or as a null pointer. The result is tested first
    // because p still holds participant 1 from the line before.
    QVERIFY(m_roster->findParticipantByCallGuid(guid(2), &p) < 0 || !p);
    QVERIFY(m_roster->findParticipantByCallGuid(guid(5), &p) < 0 || !p);
    // Five entries, but one version signal and one status entry: the status names call 1, so the
    // terminals do not get one.
    QCOMPARE(versions.size(), 1);
    QCOMPARE(m_events.with(QStringLiteral("status(")), QStringList {QStringLiteral("status(%1)").arg(guid(1).toUpper())});
    QCOMPARE(playback.size(), 1);
    QCOMPARE(m_calls->playbackCallGuid(), guid(3).toUpper());
    QCOMPARE(m_calls->recorderCallGuid(), guid(4).toUpper());

    // A leaving playback terminal ends playback; an ordinary participant only leaves.
    m_fake->fireFromThread([](ICorvaViewEvents *e) {
        e->EventParticipantLeave(QUuid(guid(3)));
        e->EventParticipantLeave(QUuid(guid(1)));
    });
    QTRY_COMPARE(leaves.size(), 2);
    // The first signal was the start and the second is the end, whose argument is false. The
    // record count stays at 1 because the recorder, call 4, has not left.
    QCOMPARE(playback.size(), 2);
    QCOMPARE(playback.last().at(0).toBool(), false);
    QCOMPARE(record.size(), 1);
    // Call 3 leaves before call 1, so the last one to leave is client 101, the participant's
    // client id and not its call id.
    QCOMPARE(m_calls->lastLeftClientGuid(), guid(101).toUpper());
    // The entry may still be in the roster when the leave signal is seen, so its removal is waited
    // for.
    QTRY_VERIFY(m_roster->findParticipantByCallGuid(guid(1), &p) < 0 || !p);
    QCOMPARE(m_roster->listedCount(), before);
}

// A terminal whose call is already someone else's (a participant's, the local one's, the other
// terminal's) is refused by the roster: it starts no playback or recording, and the leave of that
// call stops none.
void TestDataCallController::refusedTerminalIsNotAnnounced_data()
{
    // Other values are the terminal type under which someone else enters the call first: 1 a
    // participant, 3 the player, 4 the recorder.
    QTest::addColumn<int>("takenBy"); // 0: the local participant's call
    QTest::addColumn<int>("terminal");
    QTest::newRow("player on a participant's call") << 1 << 3;
    QTest::newRow("recorder on a participant's call") << 1 << 4;
    QTest::newRow("player on the local call") << 0 << 3;
    QTest::newRow("player on the recorder's call") << 4 << 3;
    QTest::newRow("recorder on the player's call") << 3 << 4;
}

void TestDataCallController::refusedTerminalIsNotAnnounced()
{
    QFETCH(int, takenBy);
    QFETCH(int, terminal);
    join(QStringLiteral("111"), true);
    // The local call needs no first entry, because join() has already put kCall in the roster. In
    // the other rows guid(50) is the contested call.
    const QString call = takenBy == 0 ? kCall : guid(50);
    if (takenBy != 0) {
        m_fake->fireFromThread([takenBy](ICorvaViewEvents *e) {
            e->EventParticipantEnter(QUuid(guid(50)), QUuid(guid(150)), takenBy, QStringLiteral("First"));
        });
        CParticipant *first = nullptr;
        // The first entry shows in a different place for each type: as playback call, as recorder
        // call or as a listed participant. The wait ends with whichever of them comes true.
        QTRY_VERIFY(m_calls->playbackCallGuid() == call.toUpper() || m_calls->recorderCallGuid() == call.toUpper()
                    || (m_roster->findParticipantByCallGuid(call, &first) == 0 && first));
    }
    // Taken before the second entry, so that the final comparison shows whether the refused
    // terminal changed either id.
    const QString player = m_calls->playbackCallGuid(), recorder = m_calls->recorderCallGuid();
    QSignalSpy announced(m_calls, terminal == 3 ? &DataCallController::SignalPlaybackStarted
                                                : &DataCallController::SignalRecordStarted);
    QSignalSpy leaves(m_calls, &DataCallController::SignalParticipantLeave);
    // The entry and the leave are sent together for the same call. Once the leave has been
    // signalled, the entry before it has been handled too, and an announcement would already have
    // been counted.
    m_fake->fireFromThread([call, terminal](ICorvaViewEvents *e) {
        e->EventParticipantEnter(QUuid(call), QUuid(guid(151)), terminal, QStringLiteral("Second"));
        e->EventParticipantLeave(QUuid(call));
    });
    QTRY_COMPARE(leaves.size(), 1);
    QCOMPARE(announced.size(), 0);
    // Only the rightful holder is cleared by the leave. With the player on guid(50) and a recorder
    // refused, the playback id goes from guid(50) to empty, while the recorder id stays empty as
    // it was before.
    QCOMPARE(m_calls->playbackCallGuid(), takenBy == 3 ? QString() : player);
    QCOMPARE(m_calls->recorderCallGuid(), takenBy == 4 ? QString() : recorder);
}

void TestDataCallController::disconnectEndsVoiceUnlessIncomingAndOpensSurvey()
{
    join(QStringLiteral("555"), true);
    m_calls->setSurveyUrl(QStringLiteral("https://127.0.0.1/survey"));
    // Drops the entries of the join, so that the list below can be compared whole and in order.
    m_events.list.clear();
    m_fake->fireFromThread([](ICorvaViewEvents *e) { e->EventDisconnected(); });
    // The survey is the last of the expected entries, so waiting for it means that the ones before
    // it are in the list.
    QTRY_VERIFY(!m_events.with(QStringLiteral("survey")).isEmpty());
    // The server ended it: the join window keeps the meeting's code for joining again.
    QCOMPARE(m_events.list, (QStringList {QStringLiteral("keepCode:555"), QStringLiteral("phone.hangUp(-1)"),
                                          QStringLiteral("encryption(0)"),
                                          QStringLiteral("survey(https://127.0.0.1/survey,200,300)")}));
    QCOMPARE(m_calls->myCallGuid(), QString());

    // A ringing incoming call goes on.
    join(QStringLiteral("555"), true);
    // Set after the join and before the disconnect, so it is the ending of the data call that
    // meets a ringing phone.
    m_phone->incoming = true;
    m_events.list.clear();
    m_fake->fireFromThread([](ICorvaViewEvents *e) { e->EventDisconnected(); });
    QTRY_COMPARE(m_calls->myCallGuid(), QString());
    // The absence of an event cannot be waited for, so a late hang-up is given a short time to
    // arrive before the check.
    QTest::qWait(20);
    QVERIFY(m_events.with(QStringLiteral("phone.hangUp")).isEmpty());
    // Its answer keeps the rest of the meeting's end (the text channel's roles) for later.
    QVERIFY(!m_calls->SlotCallEnded());
    m_phone->incoming = false;
    // The same slot answers true as soon as the phone no longer rings, which shows that the answer
    // follows the phone's state at the time of the call.
    QVERIFY(m_calls->SlotCallEnded());
}

// How each failure reaches the user. Every failure ends the voice calls once and the data call
// once (the phone reports its own end by signal).
void TestDataCallController::failedJoin_data()
{
    QTest::addColumn<int>("libraryCode"); // -1: a required update refuses the join
    // The beginnings of the expected boxes, in order; an empty list means that the user is told
    // nothing.
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("meeting full is information") << 104 << QStringList {"info:E0010805"};
    QTest::newRow("meeting locked is information") << 105 << QStringList {"info:E0010"};
    QTest::newRow("unknown carries its text") << 999 << QStringList {"error:Unknown Data Server Error (999)"};
    QTest::newRow("other codes are errors") << 101 << QStringList {"error:E0010"};
    QTest::newRow("update required is silent") << -1 << QStringList();
}

void TestDataCallController::failedJoin()
{
    QFETCH(int, libraryCode);
    QFETCH(QStringList, messages);

    // There has to be a voice call for the failure to end; the test counts its hang-up below.
    m_phone->callActive = true;
    if (libraryCode < 0) {
        // Here the client's host demands the update, so the join is refused without the library
        // reporting a failure. The checks that follow are the same for both ways.
        m_clientHost->updateRequired = true;
        m_dial->CallNow(QStringLiteral("111"), false);
    } else {
        m_dial->Dial(QStringLiteral("111"), false, true, true);
        QTRY_VERIFY_WITH_TIMEOUT(m_fake->calls().contains(QStringLiteral("Connect")), 8000);
        // Both logs are emptied once "Connect" has been seen, so the counts below belong to the
        // failure and not to the dialling before it.
        m_events.list.clear();
        m_fake->clearCalls();
        m_fake->fireFromThread([libraryCode](ICorvaViewEvents *e) { e->EventConnectionFailed(libraryCode); });
    }
    // Told with a delay after the failure, so it serves as the sign that the handling is over and
    // the entries can be counted.
    QTRY_VERIFY(!m_events.with(QStringLiteral("connectedChanged")).isEmpty());
    // Three views of the same end: the phone is hung up once, the controllers ask once for the end
    // of the data call, and the library is told once. A handler that ran twice would show up as a
    // 2.
    QCOMPARE(m_events.with(QStringLiteral("phone.hangUp")).size(), 1);
    QCOMPARE(m_events.with(QStringLiteral("hangUpData")).size(), 1);
    QCOMPARE(m_fake->calls().count(QStringLiteral("HangUp")), 1);
    QCOMPARE(m_events.with(QStringLiteral("connecting(0)")).size(), 1);
    QStringList boxes = m_events.with(QStringLiteral("info:")) + m_events.with(QStringLiteral("error:"));
    // Compared before the loop, which uses the same index in both lists.
    QCOMPARE(boxes.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(boxes.at(i).startsWith(messages.at(i)), qPrintable(boxes.at(i)));
    // The signal goes with the box: one for each message shown, and none for the silent required
    // update.
    QCOMPARE(m_events.with(QStringLiteral("connectFail")).size(), messages.size());
    // The library's 999 arrives as result code 900; the original number survives in the text
    // alone.
    if (libraryCode == 999)
        QVERIFY(m_events.with(QStringLiteral("connectFail"))
                    .first()
                    .startsWith(QStringLiteral("connectFail(900,Unknown Data Server Error (999)")));
}

void TestDataCallController::incomingVoiceCallSurvivesFailure()
{
    // Set before dialling, so the phone is already ringing when the failure arrives.
    m_phone->incoming = true;
    m_dial->Dial(QStringLiteral("111"), false, true, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_fake->calls().contains(QStringLiteral("Connect")), 8000);
    m_events.list.clear();
    m_fake->fireFromThread([](ICorvaViewEvents *e) { e->EventConnectionFailed(104); });
    // The checks below look for entries that must not appear, so the failure is given time to be
    // handled first.
    QTest::qWait(50);
    // Neither call is ended and nobody is told (the call set-up's own events may still arrive).
    for (const char *kind : {"phone.hangUp", "hangUpData", "info:", "error:", "connectFail", "connecting(0)"})
        QVERIFY2(m_events.with(QLatin1String(kind)).isEmpty(), qPrintable(lines(m_events.list)));
}

// A join that no server answers in time (the data server took the connection and said nothing)
// is told as the offline offer, leaves its access code for the join window, and is handed to the
// redial rules, unless it was an automatic redial, which goes on by itself and is only logged.
void TestDataCallController::unansweredJoinKeepsItsCode_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::newRow("the user's join") << false;
    QTest::newRow("an automatic redial") << true;
}

void TestDataCallController::unansweredJoinKeepsItsCode()
{
    QFETCH(bool, automatic);
    // The controller asks this function whether the join is an automatic redial, so the answer can
    // differ from one join to the next without the controller keeping it.
    m_calls->setAutomaticRedialQuery([automatic] { return automatic; });
    QSignalSpy notAnswered(m_calls, &DataCallController::SignalDialNotAnswered);
    QSignalSpy redialFailed(m_calls, &DataCallController::SignalAutomaticRedialFailed);
    m_dial->Dial(QStringLiteral("111"), false, true, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_fake->calls().contains(QStringLiteral("Connect")), 8000);
    // The library never reports the call connected: the join's time-out (3 s here) ends it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_events.with(QStringLiteral("connectedChanged")).isEmpty(), 10000);
    // The code is kept in both rows; what differs is who is told. The user's join gives one
    // notAnswered signal and one offer, the automatic redial gives one redialFailed signal and no
    // offer.
    QCOMPARE(m_events.with(QStringLiteral("keepCode:")), QStringList{QStringLiteral("keepCode:111")});
    QCOMPARE(notAnswered.size(), automatic ? 0 : 1);
    QCOMPARE(redialFailed.size(), automatic ? 1 : 0);
    const QStringList offers = m_events.with(QStringLiteral("offline:"));
    QCOMPARE(offers.size(), automatic ? 0 : 1);
    // The web service answered and the meeting's server did not: the offer says so, and does not
    // blame the user's internet connection.
    if (!automatic)
        QCOMPARE(offers.first(), QStringLiteral("offline:E2010900: The meeting's server does not answer.\nPlease try again."));
    QVERIFY(m_events.with(QStringLiteral("error:")).isEmpty());
}

void TestDataCallController::muteOnJoin_data()
{
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("peerToPeer");
    // In the rows, missing voice decides first, then being host or peer to peer, and last the
    // meeting's wish. So a host without voice joins muted, although a host with voice does not.
    QTest::addColumn<bool>("muted");

    // The session record of "555" asks participants to join muted.
    QTest::newRow("no voice mutes even the host") << false << true << false << true;
    QTest::newRow("host speaks") << true << true << false << false;
    QTest::newRow("peer to peer speaks") << true << false << true << false;
    QTest::newRow("participant follows the meeting") << true << false << false << true;
}

void TestDataCallController::muteOnJoin()
{
    QFETCH(bool, voice);
    QFETCH(bool, host);
    QFETCH(bool, peerToPeer);
    QFETCH(bool, muted);
    // The join has to come first: it brings in the record of 555 with the meeting's wish, which
    // the session rights set next are weighed against.
    join(QStringLiteral("555"), false);
    // The arguments in order: account type, host, moderator, peer to peer, voice, a value that is
    // true throughout these tests, the list right, private chat, public chat and speed.
    m_calls->SlotCVActiveSession(AccountGuest, host, false, peerToPeer, voice, true, false, false, false, 2);
    QCOMPARE(m_calls->MuteOnJoin(), muted);
}

// What the dial, leave, participant and hand-raise controls show for the connection state and the
// session's rights.
void TestDataCallController::callControls_data()
{
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("data");
    QTest::addColumn<bool>("connecting");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<bool>("type2");
    QTest::addColumn<bool>("peerToPeer");
    QTest::addColumn<bool>("unmuteSelf");
    QTest::addColumn<QString>("shown"); // b(usy) p(resentation) l(ist of participants) h(and raises)

    // Moderator and type 2 are both set here, and still nothing is shown: the rights count for
    // nothing without a call.
    QTest::newRow("no call") << false << false << false << true << true << false << false << "";
    QTest::newRow("dialled") << false << false << true << true << true << false << false << "b";
    QTest::newRow("data up, voice dialled") << false << true << true << false << false << false << false << "bp";
    QTest::newRow("data, guest") << false << true << false << false << false << false << false << "bp";
    // Differs from the guest above in the account type alone, which is enough for the participant
    // list even without voice.
    QTest::newRow("data, account of type 2") << false << true << false << false << true << false << false << "bpl";
    // The presentation control needs the data call, so it is missing here, while the moderator
    // still gets the list.
    QTest::newRow("voice only, moderator") << true << false << false << true << false << false << false << "bl";
    // The one row with hand raises. Each of the three rows after it changes a single condition and
    // loses the "h", so a failure there points to the condition that is no longer respected.
    QTest::newRow("conference moderator") << true << true << false << true << true << false << false << "bplh";
    QTest::newRow("peer to peer: no hand raises") << true << true << false << true << true << true << false << "bpl";
    QTest::newRow("self-unmuting: no hand raises") << true << true << false << true << true << false << true << "bpl";
    QTest::newRow("not type 2: no hand raises") << true << true << false << true << false << false << false << "bpl";
}

void TestDataCallController::callControls()
{
    QFETCH(bool, voice);
    QFETCH(bool, data);
    QFETCH(bool, connecting);
    QFETCH(bool, moderator);
    QFETCH(bool, type2);
    QFETCH(bool, peerToPeer);
    QFETCH(bool, unmuteSelf);
    QFETCH(QString, shown);

    m_session->setVoiceConnected(voice);
    m_session->setDataConnected(data);
    m_session->setConnecting(connecting);
    // Dialling alone is not being in a call: in the "dialled" row this is false, and the busy sign
    // comes from the connecting state.
    m_session->setInCall(voice || data);
    CActiveSession session;
    session.unmuteSelf = unmuteSelf;
    m_session->setActiveSession(session);
    m_session->setLocalModerator(moderator);
    // Without a sharing client the roles are the meeting state's.
    DialController dial(*m_host, *m_host, *m_host, *m_session, *m_may, nullptr, m_phone);
    dial.setSessionRights(type2, false, peerToPeer);
    // Attached after the rights are set, so the count of 1 below belongs to UpdateCallControls()
    // alone.
    QSignalSpy controls(&dial, &DialController::SignalCallControls);
    dial.UpdateCallControls();
    QCOMPARE(controls.size(), 1);
    const CallControls c = dial.callControls();
    // The letters are added in the order used by the table, so the two strings can be compared
    // directly and a failure shows which control is wrong.
    QString got;
    got += c.busy ? "b" : "";
    got += c.presentation ? "p" : "";
    got += c.participants ? "l" : "";
    got += c.handRaises ? "h" : "";
    QCOMPARE(got, shown);
}

void TestDataCallController::presentationRights_data()
{
    QTest::addColumn<bool>("data");
    QTest::addColumn<bool>("presenterExists");
    QTest::addColumn<bool>("iAmPresenter");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<bool>("type2");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("peerToPeer");
    QTest::addColumn<QString>("rights"); // v(iewing) m(oderating) r(aise hand) l(ist of hand raises)

    // Viewing needs a presenter who is someone else; the next row differs just in that the user
    // presents, and the "v" is gone.
    QTest::newRow("viewer") << true << true << false << false << false << false << false << "v";
    QTest::newRow("presenter views nothing") << true << true << true << false << false << false << false << "";
    QTest::newRow("moderator of type 2") << true << false << false << true << true << false << false << "m";
    // Adds voice to the row before, which brings both raising a hand and the list of raised hands.
    // The peer-to-peer row then takes these two away again and leaves moderating.
    QTest::newRow("conference moderator") << true << false << false << true << true << true << false << "mrl";
    QTest::newRow("peer to peer") << true << false << false << true << true << true << true << "m";
    // Without type 2 a moderator can neither moderate the presentation nor see the list, but with
    // voice may still raise a hand.
    QTest::newRow("moderator, not type 2") << true << false << false << true << false << true << false << "r";
    // Everything that could grant a right is set except the data call, so this row shows that it
    // is needed for all four.
    QTest::newRow("no data") << false << true << false << true << true << true << false << "";
}

void TestDataCallController::presentationRights()
{
    QFETCH(bool, data);
    QFETCH(bool, presenterExists);
    QFETCH(bool, iAmPresenter);
    QFETCH(bool, moderator);
    QFETCH(bool, type2);
    QFETCH(bool, voice);
    QFETCH(bool, peerToPeer);
    QFETCH(QString, rights);

    m_phone->callActive = voice;
    // Local controllers without a sharing client, so the rights come from the slot's arguments and
    // not from a join. They are declared in order of use: calls refers to roster and dial and is
    // destroyed before them.
    DialController dial(*m_host, *m_host, *m_host, *m_session, *m_may, nullptr, m_phone);
    MeetingRoster roster;
    DataCallController calls(*m_host, *m_host, *m_host, *m_session, roster, dial, nullptr, m_phone);
    calls.SlotCVActiveSession(type2 ? AccountHost : AccountGuest, false, moderator, peerToPeer, voice, true, false, false,
                              false, 2);
    // Both spies are attached after the session rights are set, so they count what
    // SlotCVPresentationInformation() sends and nothing from the set-up.
    QSignalSpy actions(&calls, &DataCallController::SignalPresentationActions);
    QSignalSpy handList(&calls, &DataCallController::SignalShowHandRaiseList);
    calls.SlotCVPresentationInformation(data, presenterExists, iAmPresenter, false);
    QCOMPARE(actions.size(), 1);
    QCOMPARE(handList.size(), 1);
    // The signal's argument and the getter must agree, because the string below reads the getter.
    QCOMPARE(handList.at(0).at(0).toBool(), calls.isHandRaiseListShown());
    QString got;
    got += actions.at(0).at(0).toBool() ? "v" : "";
    got += actions.at(0).at(1).toBool() ? "m" : "";
    got += actions.at(0).at(2).toBool() ? "r" : "";
    got += calls.isHandRaiseListShown() ? "l" : "";
    QCOMPARE(got, rights);
}

// Once the data call is connected, the hand-raise panel's "Auto Accept" box is usable exactly by
// the meeting's moderator.
void TestDataCallController::autoAcceptOnlyForTheModerator_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("enabled");
    // The records of the two pins differ in the "mod" element alone, so it is what decides between
    // the rows.
    QTest::newRow("participant") << QStringLiteral("111") << false;
    QTest::newRow("moderator") << QStringLiteral("777") << true;
}

void TestDataCallController::autoAcceptOnlyForTheModerator()
{
    QFETCH(QString, pin);
    QFETCH(bool, enabled);
    // Before the call is connected nothing changes.
    m_calls->UpdateAutoAcceptRight();
    QVERIFY(m_events.with(QStringLiteral("autoAccept")).isEmpty());
    join(pin, false);
    QTRY_VERIFY(!m_events.with(QStringLiteral("autoAccept")).isEmpty());
    // The last entry is compared, as the right may be told more than once during a join. The bool
    // is written as a number, so pin 777 expects autoAccept(1) and pin 111 expects autoAccept(0).
    QCOMPARE(m_events.with(QStringLiteral("autoAccept")).last(), QStringLiteral("autoAccept(%1)").arg(enabled));
}

// The hub's own host adaptor with the scene's session facade: connecting shows, a failed join ends
// it and tells the scene later.
void TestDataCallController::sceneFollowsTheJoinThroughTheHub()
{
    // The real host takes the recorder's place here, so the result is read from the scene's
    // session options and not from the host entries in m_events.
    MeetingCallWindowHost host(nullptr, nullptr, Xps::instance());
    KR::KrSessionOptions options{KR::KrScene::instance()};
    KR::KrNotifications notifications;
    // Done before the first slot call: the spies and checks below depend on the host's events
    // reaching the options through this wiring.
    HubWiring::meetingScene(host, &options, &notifications);
    DialController dial(host, host, host, *m_session, *m_may, nullptr, m_phone);
    DataCallController calls(host, host, host, *m_session, *m_roster, dial, nullptr, m_phone);
    calls.setConnectedChangedDelay(0);
    QSignalSpy connecting(&options, &KR::KrSessionOptions::connectingChanged);
    QSignalSpy connected(&options, &KR::KrSessionOptions::connectedChanged);
    calls.SlotCVConnecting();
    QVERIFY(options.isConnecting());
    calls.SlotCVConnectionFailed(Tq4UpdateRequired, QString());
    QVERIFY(!options.isConnecting());
    // Two changes, on at SlotCVConnecting() and off at the failure. Both happen within the slot
    // calls, whereas the connected change comes through the event loop and is waited for.
    QCOMPARE(connecting.size(), 2);
    QTRY_COMPARE(connected.size(), 1);
    QVERIFY(m_events.with(QStringLiteral("error:")).isEmpty());
}

// The participant dock writes participant details to the log only for a user who may see the
// participant list: the session's list right, a host or moderator, or an account of type 2.
void TestDataCallController::participantDetailsFollowTheListRight_data()
{
    // The account type travels through the table as an int and is cast back to EAccountType where
    // it is used.
    QTest::addColumn<int>("accountType");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("logged");
    // The one row in which nothing grants the right. Each later row sets a single reason, so each
    // is shown to be enough by itself.
    QTest::newRow("guest without the list right") << int(AccountUnknown) << false << false << false;
    QTest::newRow("guest with the list right") << int(AccountUnknown) << false << true << true;
    QTest::newRow("host") << int(AccountUnknown) << true << false << true;
    QTest::newRow("account of type 2") << int(AccountHost) << false << false << true;
}
void TestDataCallController::participantDetailsFollowTheListRight()
{
    QFETCH(int, accountType);
    QFETCH(bool, host);
    QFETCH(bool, list);
    QFETCH(bool, logged);
    QStringList lines;
    // The receiver holds a reference to a local list, so it must be gone before this function
    // returns.
    KrLog::setReceiver([&lines](const QString &text, int) {
        lines << text;
        return 0;
    });
    // The rights are set before the call starts, because the start is what enters the local
    // participant and writes the details, or withholds them.
    m_calls->SlotCVActiveSession(EAccountType(accountType), host, false, false, false, true, list, true, true, ESpeed(2));
    m_calls->SlotCallStarted(kCall, false);
    // Put back before the comparison, since a failing QCOMPARE returns at once and would leave the
    // log with a reference to a dead list.
    KrLog::setReceiver([](const QString &, int) { return 0; });
    QCOMPARE(!lines.filter(QStringLiteral("Data: Participant Enter: ")).isEmpty(), logged);
}

// The chat dock's rules follow the session: a host, a moderator or an account of type 2 may chat
// privately and publicly whatever the session allows; others as the session allows.
void TestDataCallController::chatRulesFollowTheSession_data()
{
    QTest::addColumn<int>("accountType");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<bool>("privateChat");
    QTest::addColumn<bool>("publicChat");
    QTest::addColumn<bool>("privateRight");
    QTest::addColumn<bool>("publicRight");
    QTest::newRow("guest, nothing allowed") << int(AccountUnknown) << false << false << false << false << false << false;
    // This row and the next allow one kind of chat each, so mixed-up arguments or rights would
    // fail here, while the rows with equal values would not notice.
    QTest::newRow("guest, public only") << int(AccountUnknown) << false << false << false << true << false << true;
    QTest::newRow("guest, private only") << int(AccountUnknown) << false << false << true << false << true << false;
    // From here on the session allows neither kind of chat, so the rights can come from the user's
    // role or account alone.
    QTest::newRow("host") << int(AccountUnknown) << true << false << false << false << true << true;
    QTest::newRow("moderator") << int(AccountUnknown) << false << true << false << false << true << true;
    QTest::newRow("account of type 2") << int(AccountHost) << false << false << false << false << true << true;
}
void TestDataCallController::chatRulesFollowTheSession()
{
    QFETCH(int, accountType);
    QFETCH(bool, host);
    QFETCH(bool, moderator);
    QFETCH(bool, privateChat);
    QFETCH(bool, publicChat);
    QFETCH(bool, privateRight);
    QFETCH(bool, publicRight);
    QSignalSpy rules(m_calls, &DataCallController::SignalChatRules);
    m_calls->SlotCVActiveSession(EAccountType(accountType), host, moderator, false, false, true, false, privateChat,
                                 publicChat, ESpeed(2));
    // One signal carries both rights, the private one first and the public one second.
    QCOMPARE(rules.count(), 1);
    QCOMPARE(rules.first().at(0).toBool(), privateRight);
    QCOMPARE(rules.first().at(1).toBool(), publicRight);
}

// The local participant's name is the stored alias as the user gave it: the preference is kept
// scrambled, and the list must not show the scrambled text.
void TestDataCallController::localNameIsTheStoredAlias()
{
    const QString key = QStringLiteral("pref_acctAlias");
    // Registers the key as scrambled, with a default, before a value is stored under it; the set()
    // that follows depends on that.
    Pref::addScrambled(key, QStringLiteral("Guest"));
    Pref::set(key, QStringLiteral("Ann Host"), true);
    // Reads the stored text past the preference layer. Without this check the test would also pass
    // if the name were kept in plain text.
    QVERIFY(Kr::settingString(key) != QLatin1String("Ann Host"));
    MeetingCallWindowHost host(nullptr, nullptr, Xps::instance());
    QCOMPARE(host.accountAlias(), QStringLiteral("Ann Host"));
    // Removes the stored alias, so that it does not stay behind in the preferences of the process.
    Pref::clearAll();
}

// Supplies main() with the application object that the viewer widget and the event loop need. The
// moc include after it is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestDataCallController)
#include "tst_datacallcontroller.moc"
