// The sharing client against a stand-in library that raises its callbacks from a worker thread:
// the hand-over to the GUI thread, the coded results, the dial-string and join-link helpers,
// presentation, control and moderation, and the wrappers.
#include <QtCore/QThread>
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "fakecorvaview.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "sharingclient/corvapresenter.h"
#include "sharingclient/corvaviewclient.h"
#include "testhost.h"

namespace {
// These identifiers hold digits only, so upper and lower case spell them alike and they can be
// compared with whatever the client reports. The tests that care about letter case use a GUID with
// letters instead.
const QString kLocal = QStringLiteral("{11111111-0000-0000-0000-000000000001}");
const QString kOther = QStringLiteral("{22222222-0000-0000-0000-000000000002}");
const QString kThird = QStringLiteral("{33333333-0000-0000-0000-000000000003}");

// Answers every modal box at once and keeps its text.
class Answers : public KrDialogSeam
{
public:
    // Box texts in the order asked. Tests count them to tell whether a question was put at all, so
    // init() empties the list before each test.
    QStringList texts;
    // Given back for each modal box. A test that wants a refusal sets No, and init() puts Yes back
    // because this object outlives the single test.
    int answer = QMessageBox::Yes;
    // Returns without opening the box or running an event loop, so a test whose call raises a
    // question carries on at once instead of waiting for a click.
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return answer;
    }
    // Boxes that are merely shown leave no trace in texts, which therefore counts modal questions
    // alone.
    void show(QMessageBox *) override {}
};
} // namespace

// The tests work on the client from two sides: fire() raises library events on a worker thread,
// and direct calls into m_client act as the user interface. What came of it is read from signal
// spies, from the fake library's call log and from the host's event list. Both logs are ordered,
// so many checks compare whole sequences, and a test clears a log before the step it wants to look
// at alone.
class TestCorvaViewClient : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() and cleanupTestCase() once for the whole run, but init() and
    // cleanup() around each test function and, where there is a _data function, around each of its
    // rows. Rows therefore start with a new client and share no call state.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void callbacksFromWorkerThreadArriveOnGuiThreadInOrder();
    void announcementsCrossOnceInOrderAndNeverInsideACall();
    void noticesGoToStateStoreOnLibraryThread();
    void grantQuestionIsTheHostsOnTheGuiThreadOnly();
    void serverCommands_data();
    void serverCommands();
    void displaySizeReportedOncePerChange();
    void connectionFailureCarriesMappedResult_data();
    void connectionFailureCarriesMappedResult();
    void disconnectResetsRightsAndState();
    void resultTexts_data();
    void resultTexts();
    void libraryCodesMap_data();
    void libraryCodesMap();
    void dialStrings_data();
    void dialStrings();
    void joinUrls_data();
    void joinUrls();
    void foreignOrMalformedJoinLinksAreRefused_data();
    void foreignOrMalformedJoinLinksAreRefused();
    void captureOptionsAppliedInOrderOnceReady();
    void withoutLibraryEveryWrapperGivesItsAnswer();
    void shareAndHideWindowAnswerTheLibrarysResult();
    void teardownInOrderAndTwice();
    void grantToAnotherCallReportedAtOnce();
    void revokingOwnPresentation();
    void presenterStatusAndPanels();
    void statusTextDeduplicatedOnlyForEverybody();
    void controlGrantRevokesPreviousHolder();
    void moderatorStatusSendsClientCommand();
    void showShareDialogGivesUpRightOnlyWhenStartFails();
    void screenChangeStopsPresentationOnce();
    void autoShareAsksOnlyWhenSomeoneElsePresents();
    void hangUpClearsRights();
    void endsAreToldLostOnlyWhenNobodyAskedForThem_data();
    void endsAreToldLostOnlyWhenNobodyAskedForThem();
    void aJoinNeverEndsAMeetingInProgress();
    void aFailedJoinsVoiceBelongsToNoMeeting_data();
    void aFailedJoinsVoiceBelongsToNoMeeting();

private:
    // createResult is what the fake library reports when the client creates its view; a failing
    // code gives a client without a view.
    void makeClient(long createResult = KR_S_OK);
    void connectCall();
    void fire(const std::function<void(ICorvaViewEvents *)> &f);

    // The fixture owns these five objects. init() creates them and cleanup() deletes them; the
    // client merely borrows the others, so it has to be the first to go.
    FakeCorvaView *m_fake = nullptr;
    QWidget *m_viewer = nullptr;
    TestHost *m_host = nullptr;
    CorvaPresenter *m_presenter = nullptr;
    CorvaViewClient *m_client = nullptr;
    // Lives as long as the test object, because the dialog seam installed in initTestCase() points
    // to it during all tests.
    Answers m_answers;
};

// Sets up what is shared by the whole process: settings, dialog seam, state store and web service
// address. The settings are initialised first, since the calls after that write into them. The
// service address set last is also the one the join-link rows are measured against.
void TestCorvaViewClient::initTestCase()
{
    Kr::initSettings();
    Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), false);
    Kr::setSetting(QStringLiteral("custom_dataIp"), QStringLiteral("127.0.0.1"));
    Kr::setDialogSeam(&m_answers);
    // The state store is a singleton used by the notice and disconnect tests; its thread is
    // started once here and ended with destroyInstance() in cleanupTestCase().
    KrStateEngine::instance()->startThread();
    // Nothing here may leave the machine: the service is a closed loopback port.
    Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
}

// The seam is taken out first, as it points to a member of this object and would otherwise be left
// pointing to it after the test object is gone.
void TestCorvaViewClient::cleanupTestCase()
{
    Kr::setDialogSeam(nullptr);
    KrStateEngine::destroyInstance();
}

// Replaces the current client by one built on the same fake, viewer, host and presenter. init()
// calls it for the normal case, and a test can call it again with a failing result to get a client
// without a library.
void TestCorvaViewClient::makeClient(long createResult)
{
    // The old client goes before the new one is built, because its teardown still calls into the
    // fake both would share. Those calls stay in the fake's log until a test clears it.
    delete m_client;
    // Cleared at once so that the member never points to a deleted client while the next one is
    // under construction.
    m_client = nullptr;
    CorvaViewClient::Seams seams;
    seams.host = m_host;
    seams.presenter = m_presenter;
    seams.library = fakeLibrary(m_fake, m_viewer, createResult);
    m_client = new CorvaViewClient(nullptr, seams);
}

// Builds the objects the client needs before the client itself, then lets the event loop turn once
// so that work the client posted while starting is done before the test body begins.
void TestCorvaViewClient::init()
{
    m_fake = new FakeCorvaView;
    // Entered before the client exists, so the answer holds from the client's first question on.
    m_fake->answers.insert(QStringLiteral("CanPresent"), true);
    m_viewer = new QWidget;
    m_host = new TestHost;
    m_presenter = new CorvaPresenter;
    m_answers.texts.clear();
    m_answers.answer = QMessageBox::Yes;
    makeClient();
    // The client hands over its capture options one turn after the start. Without this turn they
    // would arrive in the middle of a test and show up in logs that are compared as a whole.
    QCoreApplication::processEvents();
}

// Runs in the reverse sense of init(): the client goes first because its teardown still calls Stop
// and SetEventSink(null) on the fake, and the fake goes last because it has to be there to take
// those calls.
void TestCorvaViewClient::cleanup()
{
    delete m_client;
    m_client = nullptr;
    delete m_presenter;
    delete m_host;
    delete m_viewer;
    delete m_fake;
}

// Runs f on a worker thread against the event sink the client has registered. It returns after f
// has run, which the tests rely on: they pass lambdas that capture locals by reference and read
// answers straight afterwards. Signals caused by the events still need a turn of the GUI loop, so
// callers wait with a spy or a QTRY macro.
void TestCorvaViewClient::fire(const std::function<void(ICorvaViewEvents *)> &f)
{
    m_fake->fireFromThread(f);
}

// A data call to the test server, connected with kLocal as the own call.
void TestCorvaViewClient::connectCall()
{
    // The spy is set up before the dial and the event, so the connection cannot be reported before
    // anyone listens.
    QSignalSpy connected(m_client->call(), &CorvaViewCall::SignalConnected);
    QVERIFY(KR_SUCCEEDED(m_client->call()->dialLocalTest()));
    fire([](ICorvaViewEvents *e) { e->EventConnected(QUuid(kLocal), true); });
    QVERIFY(connected.wait(2000));
    QCOMPARE(m_client->call()->localCallGuid(), kLocal);
    // Dialling and connecting leave entries in both logs. They are dropped here so that a test
    // using this helper can compare a complete log with just what it caused itself.
    m_fake->clearCalls();
    m_host->events.clear();
}

// Raises nine events in one go and expects nine signals in the same order. The signals come from
// three objects, the client, its presentation and its call, so the check covers the order between
// them and not merely the order within each one.
void TestCorvaViewClient::callbacksFromWorkerThreadArriveOnGuiThreadInOrder()
{
    // Filled side by side by note(): what arrived, and the thread its receiver ran on.
    QStringList seen;
    QList<QThread *> threads;
    const auto note = [&](const QString &what) {
        seen << what;
        threads << QThread::currentThread();
    };
    connect(m_client, &CorvaViewClient::SignalResolving, this, [&] { note(QStringLiteral("resolving")); });
    connect(m_client, &CorvaViewClient::SignalConnecting, this, [&] { note(QStringLiteral("connecting")); });
    connect(m_client, &CorvaViewClient::SignalParticipantEnter, this,
            [&](const QString &call, const QString &client, int type, const QString &name) {
                note(QStringLiteral("enter %1 %2 %3 %4").arg(call, client).arg(type).arg(name));
            });
    connect(m_client, &CorvaViewClient::SignalChatReceived, this,
            [&](const QString &call, const QString &text, bool p) {
                note(QStringLiteral("chat %1 %2 %3").arg(call, text).arg(p));
            });
    connect(m_client, &CorvaViewClient::SignalWhiteboardDataReceived, this,
            [&](const QString &, quint32 channel, const QByteArray &data, bool) {
                note(QStringLiteral("wb %1 %2").arg(channel).arg(QString::fromLatin1(data)));
            });
    connect(m_client->presentation(), &CorvaViewPresentation::SignalMediaGranted, this,
            [&](const QString &call, kruint32 tag, bool g) { note(QStringLiteral("media %1 %2 %3").arg(call).arg(tag).arg(g)); });
    // The event behind this is the server command "lock", which the client turns into a lock
    // status of true on the call object instead of passing on the text.
    connect(m_client->call(), &CorvaViewCall::SignalLockStatus, this, [&](bool l) { note(QStringLiteral("lock %1").arg(l)); });
    connect(m_client, &CorvaViewClient::SignalRateControl, this, [&](kruint32 r) { note(QStringLiteral("rate %1").arg(r)); });
    connect(m_client, &CorvaViewClient::SignalParticipantLeave, this,
            [&](const QString &call) { note(QStringLiteral("leave %1").arg(call)); });

    // The client reports call identifiers in upper case with braces, while QUuid prints them in
    // lower case. Letters in the GUID make the conversion visible, for instance {abcdef01-...} has
    // to arrive as {ABCDEF01-...}.
    const QUuid lower = QUuid(QStringLiteral("{abcdef01-2345-6789-abcd-ef0123456789}"));
    fire([&](ICorvaViewEvents *e) {
        e->EventResolving();
        e->EventConnecting();
        e->EventParticipantEnter(lower, QUuid(kOther), 3, QStringLiteral("Bea"));
        e->EventChatReceived(lower, QStringLiteral("hello"), true);
        e->EventWhiteboardDataReceived(lower, 7, QByteArray("wb"), false);
        e->EventMediaGranted(lower, 42, true);
        e->EventServerCommandReceived(QStringLiteral("lock"), false);
        e->EventRateControl(9000);
        e->EventParticipantLeave(lower);
    });
    // Nothing has been delivered when fire() returns. This runs the event loop until the ninth
    // entry is there or the time is up.
    QTRY_COMPARE(seen.size(), 9);
    const QString upper = QStringLiteral("{ABCDEF01-2345-6789-ABCD-EF0123456789}");
    QCOMPARE(seen, (QStringList {QStringLiteral("resolving"), QStringLiteral("connecting"),
                                 QStringLiteral("enter %1 %2 3 Bea").arg(upper, kOther),
                                 QStringLiteral("chat %1 hello 1").arg(upper), QStringLiteral("wb 7 wb"),
                                 QStringLiteral("media %1 42 1").arg(upper), QStringLiteral("lock 1"),
                                 QStringLiteral("rate 9000"), QStringLiteral("leave %1").arg(upper)}));
    for (QThread *t : qAsConst(threads))
        QCOMPARE(t, QCoreApplication::instance()->thread());
}

// What the client announces crosses to the GUI thread once: a library event's signals, and those
// of the calls a receiver makes back into the client (right after the receiver returned, before the
// next event), are out before anything the library's thread posts after the events runs. What the
// client raises inside a call made into it goes out after that call returned, from the event loop,
// in the order raised.
void TestCorvaViewClient::announcementsCrossOnceInOrderAndNeverInsideACall()
{
    // Connected first so that kLocal is the own call: revoking a media right of the own call is
    // something the client reports by itself, and the receiver below depends on that.
    connectCall();
    CorvaViewPresentation *presentation = m_client->presentation();
    QStringList seen;
    // True while the test is inside a call into the client. note() looks at it each time a signal
    // arrives, and seenInsideACall keeps a hit for good, so one signal delivered too early is
    // still known at the end.
    bool inCall = false;
    bool seenInsideACall = false;
    const auto note = [&](const QString &what) {
        seen << what;
        seenInsideACall = seenInsideACall || inCall;
    };
    // Wraps a call into the client in the inCall flag, so a signal that reaches a receiver before
    // the call has returned is noticed.
    const auto call = [&](const std::function<void()> &into) {
        inCall = true;
        into();
        inCall = false;
    };
    // Calls back into the client from within a receiver. The resulting "media 0" has to wait until
    // this receiver is finished and still come before the chat event that the library raised next.
    connect(m_client, &CorvaViewClient::SignalParticipantEnter, this, [&] {
        note(QStringLiteral("enter"));
        call([&] { presentation->GrantMedia(kLocal, 42, false); });
    });
    connect(m_client, &CorvaViewClient::SignalChatReceived, this, [&] { note(QStringLiteral("chat")); });
    connect(presentation, &CorvaViewPresentation::SignalMediaGranted, this,
            [&](const QString &, kruint32, bool granted) { note(QStringLiteral("media %1").arg(granted)); });
    connect(presentation, &CorvaViewPresentation::SignalPresentationGranted, this,
            [&] { note(QStringLiteral("granted")); });
    connect(presentation, &CorvaViewPresentation::SignalPresentationInformation, this,
            [&] { note(QStringLiteral("information")); });
    // A copy of what had arrived when the marker ran. It is compared instead of seen, which could
    // have grown by then and would hide a signal that came too late.
    QStringList beforeMarker;
    bool marked = false;
    fire([&](ICorvaViewEvents *e) {
        e->EventParticipantEnter(QUuid(kOther), QUuid(kThird), 1, QStringLiteral("Bea"));
        e->EventChatReceived(QUuid(kOther), QStringLiteral("hello"), false);
        // Posted from the library's thread behind the two events, so it takes its place in the GUI
        // thread's queue after them. By the time it runs, "enter", "media 0" and "chat" must all
        // be out.
        QMetaObject::invokeMethod(
            this,
            [&] {
                beforeMarker = seen;
                marked = true;
            },
            Qt::QueuedConnection);
    });
    QTRY_VERIFY(marked);
    QCOMPARE(beforeMarker, (QStringList {QStringLiteral("enter"), QStringLiteral("media 0"), QStringLiteral("chat")}));
    // Second half: a call made from the GUI thread with no event behind it. Right after the return
    // nothing may have arrived; the two signals come once the event loop runs, "granted" before
    // "information".
    seen.clear();
    call([&] { presentation->SlotGrantPresentation(kOther, true); });
    QVERIFY(seen.isEmpty());
    QTRY_COMPARE(seen, (QStringList {QStringLiteral("granted"), QStringLiteral("information")}));
    QVERIFY(!seenInsideACall);
}

void TestCorvaViewClient::noticesGoToStateStoreOnLibraryThread()
{
    KrStateEngine *store = KrStateEngine::instance();
    // The store is shared by the whole run, so a notice left by an earlier test would make the
    // check below pass without this event.
    store->resetMediaNotices();
    // Starts at a value other than 0, so that the 0 expected below proves the client wrote an
    // answer.
    int answer = 5;
    fire([&](ICorvaViewEvents *e) {
        e->EventDriverNotFound(QStringLiteral("no driver"));
        e->EventQueryShowPresentation(&answer);
    });
    // Already recorded when the library's thread returns, without a turn of the GUI loop.
    QVERIFY(store->hasDriverProblem());
    QCOMPARE(answer, 0);
    store->resetMediaNotices();
    QVERIFY(!store->hasDriverProblem());
}

// The engine asks whether a participant may hand out a right: the host's participant list answers,
// at once, on the GUI thread (where the library's network runs); asked anywhere else it stays no.
void TestCorvaViewClient::grantQuestionIsTheHostsOnTheGuiThreadOnly()
{
    // Upper case with braces, the form in which the host's list of granters holds its calls. The
    // question arrives as a QUuid, so the client has to convert it before it asks the host.
    const QString upper = QStringLiteral("{ABCDEF01-2345-6789-ABCD-EF0123456789}");
    m_host->granters << upper;
    // Calls the sink directly instead of through fire(), because the question is answered by the
    // time the call returns and has to be put on the GUI thread here. answer starts at false, so a
    // yes must have been written by the client.
    const auto ask = [&](const QUuid &call) {
        bool answer = false;
        m_fake->sink->EventQueryEntitledToGrant(call, KR_RIGHT_PRESENTATION, &answer);
        return answer;
    };
    m_host->events.clear();
    QVERIFY(ask(QUuid(upper)));
    // Differs from the entitled call in the last digit alone.
    QVERIFY(!ask(QUuid(QStringLiteral("{ABCDEF01-2345-6789-ABCD-EF0123456780}"))));
    QVERIFY(!ask(QUuid()));
    // Three questions were asked but two reached the host: the null GUID is turned down without
    // asking.
    QCOMPARE(m_host->events.filter(QStringLiteral("granter?")).size(), 2);
    bool refused = false;
    // The same entitled call, now asked from the worker thread. The answer stays false and the
    // host's count stays at two, so the host was not consulted on the wrong thread.
    fire([&](ICorvaViewEvents *e) { e->EventQueryEntitledToGrant(QUuid(upper), KR_RIGHT_CONTROL, &refused); });
    QVERIFY(!refused);
    QCOMPARE(m_host->events.filter(QStringLiteral("granter?")).size(), 2);
}

// The texts are compared with regard to case: "lock" becomes a lock status and is not relayed,
// while "Lock" is an ordinary command that goes on to the receivers unchanged.
void TestCorvaViewClient::serverCommands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lock"); // -1 none, else the reported lock status
    QTest::addColumn<bool>("relayed");
    QTest::newRow("zap is dropped") << "zap" << -1 << false;
    QTest::newRow("lock") << "lock" << 1 << false;
    QTest::newRow("unlock") << "unlock" << 0 << false;
    QTest::newRow("other case is relayed") << "Lock" << -1 << true;
    QTest::newRow("anything else") << "mute" << -1 << true;
}

void TestCorvaViewClient::serverCommands()
{
    QFETCH(QString, text);
    QFETCH(int, lock);
    QFETCH(bool, relayed);
    QSignalSpy locks(m_client->call(), &CorvaViewCall::SignalLockStatus);
    QSignalSpy commands(m_client, &CorvaViewClient::SignalServerCommandReceived);
    // Spy for the marker event. That a signal was not raised can be checked only after the events
    // before the marker are through, and this spy tells when that is.
    QSignalSpy done(m_client, &CorvaViewClient::SignalRateControl);
    fire([&](ICorvaViewEvents *e) {
        e->EventServerCommandReceived(text, true);
        e->EventRateControl(1); // a marker: everything before it has been handled
    });
    QVERIFY(done.wait(2000));
    // For a row with lock -1 no lock status may have been reported; otherwise exactly one, whose
    // value is checked next.
    QCOMPARE(locks.size(), lock < 0 ? 0 : 1);
    if (lock >= 0)
        QCOMPARE(locks.at(0).at(0).toBool(), lock == 1);
    QCOMPARE(commands.size(), relayed ? 1 : 0);
}

// Follows four events. The first 1280 by 1024 is reported, its repetition is not, the end of the
// presentation makes the client forget the size, and the same size is then reported again. That
// gives two size signals and one pause.
void TestCorvaViewClient::displaySizeReportedOncePerChange()
{
    QSignalSpy sizes(m_client->presentation(), &CorvaViewPresentation::SignalDisplayChanged);
    QSignalSpy paused(m_client->presentation(), &CorvaViewPresentation::SignalPausePresentation);
    fire([](ICorvaViewEvents *e) {
        e->EventDisplayChanged(1280, 1024, 32);
        e->EventDisplayChanged(1280, 1024, 32);
        e->EventEndOfPresentation();
        e->EventDisplayChanged(1280, 1024, 32);
    });
    QTRY_COMPARE(sizes.size(), 2);
    // Needs no waiting of its own: the end of the presentation was raised before the last size, so
    // its signal is out once the second size has arrived.
    QCOMPARE(paused.size(), 1);
    // The view follows the same changes: shown with the first size, hidden at the end, shown
    // again. The repeated size causes no call.
    QCOMPARE(m_fake->callsOf({QStringLiteral("ShowPresentation")}),
             (QStringList {QStringLiteral("ShowPresentation(true)"), QStringLiteral("ShowPresentation(false)"),
                           QStringLiteral("ShowPresentation(true)")}));
}

// Code 105 falls in the range that is moved up by 700 and gives 805, 200 has a result of its own,
// and 111 lies just outside and becomes 900. In these rows only the unknown code brings a text,
// which names the library's code and not the mapped result.
void TestCorvaViewClient::connectionFailureCarriesMappedResult_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("locked meeting") << 105 << 805 << "";
    QTest::newRow("could not start") << 200 << 811 << "";
    QTest::newRow("unknown") << 111 << 900 << "Unknown Data Server Error (111).  Please try again.";
}

void TestCorvaViewClient::connectionFailureCarriesMappedResult()
{
    QFETCH(int, code);
    QFETCH(int, result);
    QFETCH(QString, text);
    QSignalSpy failed(m_client->call(), &CorvaViewCall::SignalConnectionFailed);
    fire([code](ICorvaViewEvents *e) { e->EventConnectionFailed(code); });
    QVERIFY(failed.wait(2000));
    QCOMPARE(int(failed.at(0).at(0).value<ETq4Result>()), result);
    QCOMPARE(failed.at(0).at(1).toString(), text);
}

// Sets up rights of both kinds, then checks that a disconnect raised by the library clears the
// call, the rights, the presenter and the own call identifier, and that the state store is told.
void TestCorvaViewClient::disconnectResetsRightsAndState()
{
    connectCall();
    // The presenter is the other call and control goes to the own one, so both kinds of right are
    // held when the connection ends.
    fire([](ICorvaViewEvents *e) {
        e->EventPresentationGranted(QUuid(kOther), true);
        e->EventControlGranted(QUuid(kLocal), true);
    });
    // Control was granted second. Once it is seen, the presentation grant before it has been
    // handled too, so the next checks need no wait.
    QTRY_VERIFY(m_client->presentation()->controlGrantedToMe());
    QVERIFY(m_client->presentation()->presentationGranted());
    QVERIFY(m_client->call()->isInCall());
    QSignalSpy disconnected(m_client->call(), &CorvaViewCall::SignalDisconnected);
    QSignalSpy data(KrStateEngine::instance()->event(), &KrEvent::SignalConnectedData);
    fire([](ICorvaViewEvents *e) { e->EventDisconnected(); });
    QVERIFY(disconnected.wait(2000));
    QVERIFY(!m_client->call()->isInCall());
    QVERIFY(!m_client->presentation()->presentationGranted() && !m_client->presentation()->controlGrantedToMe()
            && !m_client->presentation()->controlGrantedToSomeone() && !m_client->presentation()->isLocalModerator());
    QVERIFY(m_client->presentation()->presenterCallGuid().isEmpty());
    QVERIFY(m_client->call()->localCallGuid().isEmpty());
    // The report to the state store may come later than the disconnect signal, hence the wait. The
    // last report is what counts, whatever was announced before it.
    QTRY_VERIFY(!data.isEmpty());
    QCOMPARE(data.last().at(0).toBool(), false);
}

// Expected texts for the coded results. The letter and number in front belong to the text and are
// compared with it, so a change of wording or number shows up here.
void TestCorvaViewClient::resultTexts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    // Shared ending of several messages. It starts with the full stop, so the texts it is added to
    // are written without one; messages with other advice spell out their own ending.
    const QString please = QStringLiteral(".\nPlease try again.");
    QTest::newRow("0") << 0 << "";
    QTest::newRow("700") << 700
                         << "E2010900: TQ5 Could Not Connect to the Server. You may have lost internet connection, be "
                            "blocked by a firewall, or be blocked by a content filter"
            + please;
    QTest::newRow("701") << 701 << "E1010901: Invalid Access Code.";
    QTest::newRow("702") << 702 << "E1010902: TQ5 not logged in.";
    QTest::newRow("703") << 703 << "E1010903: TQ5 already logged in from another location.";
    QTest::newRow("704") << 704 << "E1010904: TQ5 already logged in from same location.";
    QTest::newRow("705") << 705 << "E1010905: Invalid Account.";
    QTest::newRow("706") << 706 << "E2010906: Data Server Connection Error" + please;
    QTest::newRow("707") << 707 << "E1010907: Access denied to meeting (Invalid one-time password)" + please;
    QTest::newRow("708") << 708 << "E1010908: Expired Account.";
    QTest::newRow("709") << 709
                         << "E1010909: Too many concurrent meetings.\nPlease try again later or Upgrade your Account.";
    QTest::newRow("710") << 710 << "E1010910: Invalid Meeting.";
    QTest::newRow("711") << 711 << "E1010911: File not found or you are not the owner of file.";
    QTest::newRow("712") << 712 << "E1010912: Data Service Parameter Error.  Please Update your Software.";
    QTest::newRow("713") << 713 << "E1010913: Access not allowed outside scheduled times.";
    QTest::newRow("800") << 800 << "E2010801: DNS Address Resolution Information Code.";
    QTest::newRow("801") << 801 << "E0010802: Data Call Rejected.";
    QTest::newRow("802") << 802 << "E1010803: Invalid Data Session.";
    QTest::newRow("803") << 803 << "E0010804: Data Server Full.";
    QTest::newRow("804") << 804
                         << "E0010805: This Meeting is Full.\nPlease contact the host or moderator and request that "
                            "the meeting capacity be adjusted so that you may join.";
    QTest::newRow("805") << 805
                         << "E0010806: This Meeting is Locked.\nPlease contact the host or moderator and request that "
                            "the meeting be unlocked so that you may join.";
    QTest::newRow("806") << 806 << "E0010807: Password Required.";
    QTest::newRow("807") << 807 << "E0010808: Invalid Password.";
    QTest::newRow("808") << 808 << "E0010809: Top Provider can not be contacted";
    QTest::newRow("809") << 809 << "E1010810: Invalid Certificate.";
    QTest::newRow("810") << 810 << "E3010811: Missing SSL Library.";
    QTest::newRow("811") << 811 << "E3010812: Data Call Information Code" + please;
    QTest::newRow("900") << 900 << "E3010800: Unknown Error (900)" + please;
    QTest::newRow("901") << 901 << "E3010701: Software Update Required.";
    // Numbers without a message of their own share the unknown text, with the number put in. 714
    // gives "E3010800: Unknown Error (714)." followed by the request to try again on a new line.
    QTest::newRow("gap 714") << 714 << "E3010800: Unknown Error (714)" + please;
    QTest::newRow("below 700") << 650 << "E3010800: Unknown Error (650)" + please;
}

void TestCorvaViewClient::resultTexts()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    // The rows hold plain integers and are cast here, so that numbers like 650 or 714 can be
    // passed although no message belongs to them.
    QCOMPARE(m_client->call()->resultText(ETq4Result(result)), text);
}

void TestCorvaViewClient::libraryCodesMap_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");
    // Codes 100 to 110 are moved up by 700, so 100 becomes 800 and 110 becomes 810.
    for (int code = 100; code <= 110; ++code)
        QTest::addRow("%d", code) << code << 700 + code;
    QTest::newRow("200") << 200 << 811;
    // The direct neighbours of the known codes, 99, 111 and 201, pin the edges: each one becomes
    // 900, the unknown error.
    QTest::newRow("111") << 111 << 900;
    QTest::newRow("201") << 201 << 900;
    QTest::newRow("99") << 99 << 900;
}

void TestCorvaViewClient::libraryCodesMap()
{
    QFETCH(int, code);
    QFETCH(int, result);
    QCOMPARE(int(CorvaViewCall::mapLibraryResult(code)), result);
}

// Each row gives the typed text, whether digits alone are wanted, the expected result, and the two
// strings handed back: number is what gets dialled and display is what the user sees. They differ
// where something is cut for dialling but still shown.
void TestCorvaViewClient::dialStrings_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("digitsOnly");
    QTest::addColumn<long>("hr");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("otp");
    // The client's own prefix and the part after the semicolon are cut off and the dashes dropped.
    // That leaves the ten digits 5551234567, which get a 1 in front in both strings.
    QTest::newRow("prefix, ten digits, password") << "corvaview:555-123-4567;s3cret" << false << 0L << "15551234567"
                                                   << "15551234567"
                                                   << "s3cret";
    // Blanks are dropped while the leading mark and the plus sign stay. With the 1 already typed
    // there are eleven digits and nothing is added.
    QTest::newRow("test mark, sign, blanks") << "!+1 555 123 4567" << false << 0L << "!+15551234567"
                                             << "!+15551234567"
                                             << "";
    // One character over the limit. The call fails before it writes its outputs, so both still
    // hold the text the test put in.
    QTest::newRow("longer than 30") << "1234567890123456789012345678901" << false << KR_E_FAIL << "untouched"
                                    << "untouched"
                                    << "";
    // The leading accent switches the clean-up off: the blank stays in the number, and the accent
    // is cut from the number but kept in the display.
    QTest::newRow("grave accent") << "`12 34" << false << 0L << "12 34" << "`12 34" << "";
    QTest::newRow("other prefix kept in display") << "sip:12345" << false << 0L << "12345" << "sip:12345" << "";
    // Fails like the text that is too long, but here the outputs have been written and hold the
    // input as typed.
    QTest::newRow("second colon") << "sip:12:345" << false << KR_E_FAIL << "sip:12:345" << "sip:12:345" << "";
    // The colon comes after fifteen characters, too late to end a prefix such as "sip:", so the
    // text is refused rather than cut.
    QTest::newRow("colon too far") << "abcdefghijklmno:1234" << false << KR_E_FAIL << "abcdefghijklmno:1234"
                                   << "abcdefghijklmno:1234"
                                   << "";
    // Two digits are too few for a number, so the text is passed on as typed. With digits only,
    // the next row, both strings come back empty; the result is success in either case.
    QTest::newRow("too few digits kept as typed") << "ab12" << false << 0L << "ab12" << "ab12" << "";
    QTest::newRow("too few digits, digits only") << "ab12" << true << 0L << "" << "" << "";
    QTest::newRow("sixteen digits") << "1234567890123456" << false << 0L << "1234567890123456"
                                    << "1234567890123456"
                                    << "";
    // The leading 1 is added to a bare ten-digit number. A plus sign marks the number as complete,
    // and it is left alone.
    QTest::newRow("ten digits with sign get no 1") << "+5551234567" << false << 0L << "+5551234567"
                                                   << "+5551234567"
                                                   << "";
}

void TestCorvaViewClient::dialStrings()
{
    QFETCH(QString, input);
    QFETCH(bool, digitsOnly);
    QFETCH(long, hr);
    QFETCH(QString, number);
    QFETCH(QString, display);
    // Both outputs start with a known word, so a row can tell an output that was never written
    // from one that was set to empty.
    QString outNumber = QStringLiteral("untouched");
    QString outDisplay = QStringLiteral("untouched");
    QCOMPARE(m_client->call()->HandleDialString(input, outNumber, outDisplay, digitsOnly), hr);
    QCOMPARE(outNumber, number);
    QCOMPARE(outDisplay, display);
}

// The link is built from the web server address and the access code. A guest link ends in
// "&guest", a support link in "&support", and a member's link carries no mark for the membership.
void TestCorvaViewClient::joinUrls_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("member");
    QTest::addColumn<bool>("support");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("link");
    QTest::newRow("guest, port 80 dropped") << "http://meet.example.org:80" << false << false << "123456"
                                            << "http://meet.example.org/join?p=123456&guest";
    QTest::newRow("member with support, other port") << "https://meet.example.org:8443" << true << true << "77"
                                                     << "https://meet.example.org:8443/join?p=77&support";
    // Without encoding, the ampersand in the code would end the parameter and "b c" would be read
    // as another one. It becomes %26 and the blank %20.
    QTest::newRow("code is percent-encoded") << "https://meet.example.org" << true << false << "a&b c"
                                             << "https://meet.example.org/join?p=a%26b%20c";
    // There is nothing to join without a code, so the answer is an empty link rather than one with
    // an empty parameter.
    QTest::newRow("no code") << "https://meet.example.org" << true << false << "" << "";
}

void TestCorvaViewClient::joinUrls()
{
    QFETCH(QString, server);
    QFETCH(bool, member);
    QFETCH(bool, support);
    QFETCH(QString, code);
    QFETCH(QString, link);
    Xps *xps = Xps::instance();
    // The service object is shared by the whole run and other tests need the closed loopback port,
    // so the address is kept here and put back after the comparison.
    const QUrl before = xps->webServerUrl();
    xps->setWebServerUrl(QUrl(server));
    QCOMPARE(m_client->call()->MeetingJoinUrl(member, support, false, code), link);
    xps->setWebServerUrl(before);
}

void TestCorvaViewClient::foreignOrMalformedJoinLinksAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asked");
    QTest::newRow("another server") << "http://evil.example.org/join?p=123" << false;
    // The host name begins with the server's own address, so comparing beginnings would let it
    // through; the host has to match as a whole.
    QTest::newRow("look-alike host") << "http://127.0.0.1.evil.example.org/join?p=123" << false;
    QTest::newRow("not a join path") << "http://127.0.0.1:9/other?p=123" << false;
    QTest::newRow("no code") << "http://127.0.0.1:9/join?q=123" << false;
    QTest::newRow("not a link") << "join?p=123" << false;
    QTest::newRow("user says no") << "http://127.0.0.1:9/join?p=123" << true;
}

void TestCorvaViewClient::foreignOrMalformedJoinLinksAreRefused()
{
    QFETCH(QString, text);
    QFETCH(bool, asked);
    // Every row ends in the same result, 1, whether the link was turned down by the checks or by
    // the user. The number of boxes tells the two apart, so the user's answer has to be No here.
    m_answers.answer = QMessageBox::No;
    QCOMPARE(m_client->call()->SlotCheckForSessionInformation(text), 1L);
    QCOMPARE(m_answers.texts.size(), asked ? 1 : 0);
    // The question has to name the access code, so that the user sees which meeting the link leads
    // to.
    if (asked)
        QVERIFY(m_answers.texts.at(0).contains(QStringLiteral("123")));
}

void TestCorvaViewClient::captureOptionsAppliedInOrderOnceReady()
{
    // Used as a filter on the log, so that calls outside the options do not disturb the
    // comparison. The log keeps its own order, which is what the two expected lists check.
    const QStringList names {QStringLiteral("SetShareClipboard"), QStringLiteral("SetAutoRecord"),
                             QStringLiteral("SetAllowRecord"),   QStringLiteral("SetUseDriver"),
                             QStringLiteral("SetUseGip"),        QStringLiteral("SetUseJp2k"),
                             QStringLiteral("SetGipTolerance"),  QStringLiteral("SetQualityMask")};
    // Bound, started, then the options one turn of the event loop later.
    QCOMPARE(m_fake->calls().mid(0, 2), (QStringList {QStringLiteral("SetEventSink(sink)"), QStringLiteral("Start")}));
    // The host's default options. The four quality levels share one mask, and 15 means that all
    // four bits are set.
    QCOMPARE(m_fake->callsOf(names),
             (QStringList {"SetShareClipboard(true)", "SetAutoRecord(false)", "SetAllowRecord(false)",
                           "SetUseDriver(false)", "SetUseGip(true)", "SetUseJp2k(false)", "SetGipTolerance(0)",
                           "SetQualityMask(15)"}));

    // Changes the host's answers to see that they are read again and not remembered: premium
    // allows recording, the colour tolerance of 6 is passed on as it is, and with all four quality
    // levels off the mask falls from 15 to 0.
    m_host->premium = true;
    m_host->options.shareClipboard = false;
    m_host->options.colorTolerance = 6;
    m_host->options.highQuality = m_host->options.goodQuality = false;
    m_host->options.mediumQuality = m_host->options.lowQuality = false;
    m_fake->clearCalls();
    // Called directly, the slot applies the options before it returns, so the log can be read
    // without a turn of the event loop.
    QCOMPARE(m_client->SlotCVReady(), 0L);
    QCOMPARE(m_fake->callsOf(names),
             (QStringList {"SetShareClipboard(false)", "SetAutoRecord(false)", "SetAllowRecord(true)",
                           "SetUseDriver(false)", "SetUseGip(true)", "SetUseJp2k(false)", "SetGipTolerance(6)",
                           "SetQualityMask(0)"}));
}

// Creating the library fails here, which leaves the client without a view. The wrappers must still
// return, each with the answer its callers expect, and none may touch the fake.
void TestCorvaViewClient::withoutLibraryEveryWrapperGivesItsAnswer()
{
    makeClient(KR_E_OUTOFMEMORY);
    m_fake->clearCalls(); // the first client's teardown
    // The turn in which the options would be handed over after a successful start. It is run on
    // purpose, so that the empty log at the end also shows that none were sent.
    QCoreApplication::processEvents();
    QVERIFY(!m_client->view());
    CorvaViewClient *c = m_client;
    // These calls report the plain failure. The initialiser list runs them from left to right, and
    // the loop then checks them together.
    const QList<long> failing {c->SetTitle(QStringLiteral("t")), c->SetViewerSize(800, 600), c->SlotShowPresentation(true),
                               c->SetScaled(true), c->SetShareClipboard(true), c->SetAllowRecord(true),
                               c->SetUseGip(true), c->SetUseJp2k(true), c->SetUseDriver(true), c->SetGipTolerance(1),
                               c->SetQuality(2), c->SetHideMe(true), c->SetAutoRemote(true), c->presentation()->StartControl(),
                               c->presentation()->StopControl(), c->presentation()->RequestControl(true), c->HangUpIfConnected(),
                               c->presentation()->SlotSendChat(QString(), QStringLiteral("x")), c->presentation()->SendVersionCommand(QString()),
                               c->presentation()->SlotHangUp()};
    for (long hr : failing)
        QCOMPARE(hr, KR_E_FAIL);
    // The recorder calls use another code than the rest, KR_E_UNEXPECTED, so they are kept in a
    // list of their own.
    const QList<long> unexpected {c->SetPlaybackDuration(5), c->RecorderPlay(true), c->RecorderPause(true),
                                  c->RecorderPlayFast(true), c->RecorderJumpTo(3), c->RecorderJump(true),
                                  c->RecorderGetDuration(), c->RecorderPlayChat(true)};
    for (long hr : unexpected)
        QCOMPARE(hr, KR_E_UNEXPECTED);
    // Restarting the capture counts as done when there is no library, unlike the calls above.
    QCOMPARE(c->RestartCapture(), 0L);
    // Both start at true, so the check below shows that the client clears the outputs even though
    // it has nothing to ask.
    bool visible = true;
    bool minimized = true;
    QCOMPARE(c->GetPresentationVisible(&visible, &minimized), 1L);
    QVERIFY(!visible && !minimized);
    QVERIFY(!c->CanPresent() && !c->IsOsSupported() && !c->IsMirrorDriverInstalled() && !c->CanInstallDriver()
            && !c->IsScaled() && !c->GetAutoRecord() && !c->GetAllowRecord() && !c->RequestLocalSnapshot()
            && !c->ShareWindow(1, true) && !c->HideWindow(1, true));
    // 1 means there was no view to take down; a client that has one answers 0.
    QCOMPARE(c->destroyView(), 1);
    QVERIFY(m_fake->calls().isEmpty()); // nothing reached the library, no options either
}

// The wrappers turn the library's result into yes or no, and only KR_S_OK is a yes. KR_S_FALSE has
// to give false, so a mere test for success would not do.
void TestCorvaViewClient::shareAndHideWindowAnswerTheLibrarysResult()
{
    struct Case {
        long result;
        bool answer;
    };
    for (const Case k : {Case {KR_S_OK, true}, Case {KR_S_FALSE, false}, Case {KR_E_FAIL, false}}) {
        m_fake->results.insert(QStringLiteral("ShareWindow"), k.result);
        m_fake->results.insert(QStringLiteral("HideWindow"), k.result);
        QCOMPARE(m_client->ShareWindow(42, true), k.answer);
        QCOMPARE(m_client->HideWindow(42, false), k.answer);
    }
    // A width of 0 is refused by the client itself; the empty log shows that the library was not
    // called.
    QCOMPARE(m_client->SetViewerSize(0, 600), KR_E_FAIL);
    QVERIFY(m_fake->callsOf({QStringLiteral("SetViewerSize")}).isEmpty());
}

// The library is stopped before its event sink is taken away, so it still has a receiver while it
// winds down. The first call answers 0 and leaves no view; the second finds nothing to do and
// answers 1, which lets the destructor in cleanup() run after an explicit teardown.
void TestCorvaViewClient::teardownInOrderAndTwice()
{
    m_fake->clearCalls();
    QCOMPARE(m_client->destroyView(), 0);
    QCOMPARE(m_fake->calls(), (QStringList {QStringLiteral("Stop"), QStringLiteral("SetEventSink(null)")}));
    QVERIFY(!m_client->view());
    QCOMPARE(m_client->destroyView(), 1);
    QVERIFY(!m_client->view());
}

void TestCorvaViewClient::grantToAnotherCallReportedAtOnce()
{
    // kLocal becomes the own call, which makes kOther a foreign one for the grant below.
    connectCall();
    QSignalSpy granted(m_client->presentation(), &CorvaViewPresentation::SignalPresentationGranted);
    // The client does not wait for the library here: the presenter is set, the host is told and
    // the signal is raised on the strength of the own call.
    QVERIFY(KR_SUCCEEDED(m_client->presentation()->SlotGrantPresentation(kOther, true)));
    QTRY_COMPARE(granted.size(), 1);
    QCOMPARE(m_client->presentation()->presenterCallGuid(), kOther);
    QCOMPARE(m_fake->callsOf({QStringLiteral("GrantPresentation")}),
             QStringList {QStringLiteral("GrantPresentation(%1,true)").arg(kOther)});
    // The whole list is compared before the library's confirmation is raised, so the single entry
    // stems from the grant itself.
    QCOMPARE(m_host->events, QStringList {QStringLiteral("attribute(%1,3,1)").arg(kOther)});
    // The library's confirmation repeats it.
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kOther), true); });
    QTRY_COMPARE(granted.size(), 2);
    QVERIFY(!m_client->presentation()->isLocalPresenter());
    // Revoked: the presenter is gone even though the member was set before.
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kOther), false); });
    QTRY_COMPARE(granted.size(), 3);
    QVERIFY(m_client->presentation()->presenterCallGuid().isEmpty());
}

void TestCorvaViewClient::revokingOwnPresentation()
{
    connectCall();
    // Not presenting: the own request is withdrawn first.
    m_client->presentation()->SlotGrantPresentation(kLocal, false);
    // Withdrawing the request stops the presentation, and revoking the right stops it once more,
    // hence the two stops around RequestPresentation(false). The right is given up last.
    QCOMPARE(m_fake->callsOf({QStringLiteral("StopPresentation"), QStringLiteral("RequestPresentation"),
                              QStringLiteral("GrantPresentation")}),
             (QStringList {QStringLiteral("StopPresentation"), QStringLiteral("RequestPresentation(false)"),
                           QStringLiteral("StopPresentation"), QStringLiteral("GrantPresentation(%1,false)").arg(kLocal)}));
    // Presenting: stopped and revoked, no request to withdraw.
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kLocal), true); });
    QTRY_VERIFY(m_client->presentation()->isLocalPresenter());
    // Drops the calls of the first part, so that the next comparison shows what is different for a
    // presenter.
    m_fake->clearCalls();
    m_client->presentation()->SlotGrantPresentation(kLocal, false);
    QCOMPARE(m_fake->callsOf({QStringLiteral("StopPresentation"), QStringLiteral("RequestPresentation"),
                              QStringLiteral("GrantPresentation")}),
             (QStringList {QStringLiteral("StopPresentation"), QStringLiteral("GrantPresentation(%1,false)").arg(kLocal)}));
    // The library stopping the presentation of the local presenter gives the right back.
    m_fake->clearCalls();
    // Leads the library's stop event to the presentation, which then gives up the right. The right
    // is granted again below, because the revocation above had taken it away.
    connect(m_client, &CorvaViewClient::SignalStopPresentation, m_client->presentation(),
            &CorvaViewPresentation::onStopPresentation);
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kLocal), true); });
    QTRY_VERIFY(m_client->presentation()->isLocalPresenter());
    fire([](ICorvaViewEvents *e) { e->EventStopPresentation(); });
    QTRY_COMPARE(m_fake->callsOf({QStringLiteral("GrantPresentation")}),
                 QStringList {QStringLiteral("GrantPresentation(%1,false)").arg(kLocal)});
}

// Goes through a presenter's status from start to stop and checks the signal, the panels made by
// the host, and what the panels can trigger in between.
void TestCorvaViewClient::presenterStatusAndPanels()
{
    m_fake->answers.insert(QStringLiteral("IsPresenting"), true);
    QSignalSpy status(m_client->presentation(), &CorvaViewPresentation::SignalMyStatusPresenter);
    m_client->presentation()->onMyStatusPresenter(true, true, false);
    QTRY_COMPARE(status.size(), 1);
    const int screens = QGuiApplication::screens().size();
    // One panel for each screen, so the count depends on the machine the test runs on.
    QCOMPARE(m_host->panels.size(), screens);
    // Only the presenter flag changed: nothing happens.
    m_client->presentation()->onMyStatusPresenter(false, true, false);
    QCOMPARE(status.size(), 1);
    QCOMPARE(m_host->panels.size(), screens);
    // A pinned panel pins the others.
    TestPanel *first = m_host->panels.first();
    // Pinning can be passed on only where there is a second panel. The panel that sent the signal
    // is left alone and the others follow it.
    if (screens > 1) {
        emit first->SignalPinned(true);
        QVERIFY(!first->pinned);
        QVERIFY(m_host->panels.at(1)->pinned);
    }
    // The panel asks for the share dialog through a queued connection.
    m_fake->clearCalls();
    emit first->SignalShowSharingOptions();
    // A direct connection would have logged the dialog by now. The log has to be empty here and
    // get its one entry from the event loop.
    QVERIFY(m_fake->callsOf({QStringLiteral("ShowShareDialog")}).isEmpty());
    QTRY_COMPARE(m_fake->callsOf({QStringLiteral("ShowShareDialog")}).size(), 1);
    // Stopping removes the panels.
    m_client->presentation()->onMyStatusPresenter(false, false, false);
    QTRY_COMPARE(status.size(), 2);
    // The second report is this stop: the presenter flag alone raised none.
    QCOMPARE(status.at(1).at(1), QVariant(false));
    // The host's list keeps its entries, and each reads as null once its panel has been deleted.
    for (const auto &panel : qAsConst(m_host->panels))
        QVERIFY(!panel);
}

// An empty receiver means everybody and reaches the library as null. Of the five calls three are
// sent: the repeated text to everybody is held back with KR_S_FALSE, and an empty text is refused
// with KR_E_FAIL. A text to a single call goes out each time.
void TestCorvaViewClient::statusTextDeduplicatedOnlyForEverybody()
{
    connectCall();
    QCOMPARE(m_client->presentation()->SendStatusCommand(QString(), QStringLiteral("away")), KR_S_OK);
    QCOMPARE(m_client->presentation()->SendStatusCommand(QString(), QStringLiteral("away")), KR_S_FALSE);
    QCOMPARE(m_client->presentation()->SendStatusCommand(kOther, QStringLiteral("away")), KR_S_OK);
    QCOMPARE(m_client->presentation()->SendStatusCommand(kOther, QStringLiteral("away")), KR_S_OK);
    QCOMPARE(m_client->presentation()->SendStatusCommand(QString(), QString()), KR_E_FAIL);
    QCOMPARE(m_fake->callsOf({QStringLiteral("SendCommand")}),
             (QStringList {QStringLiteral("SendCommand(null,s:away)"), QStringLiteral("SendCommand(%1,s:away)").arg(kOther),
                           QStringLiteral("SendCommand(%1,s:away)").arg(kOther)}));
}

void TestCorvaViewClient::controlGrantRevokesPreviousHolder()
{
    connectCall();
    // Control has one holder at a time. Granting it to kThird first revokes kOther, and granting
    // it to kThird again revokes and renews kThird's own right. With the final revocation the four
    // calls become six in the library's log.
    m_client->presentation()->GrantControl(kOther, true);
    m_client->presentation()->GrantControl(kThird, true);
    m_client->presentation()->GrantControl(kThird, true);
    m_client->presentation()->GrantControl(kThird, false);
    QCOMPARE(m_fake->callsOf({QStringLiteral("GrantControl")}),
             (QStringList {QStringLiteral("GrantControl(%1,true)").arg(kOther), QStringLiteral("GrantControl(%1,false)").arg(kOther),
                           QStringLiteral("GrantControl(%1,true)").arg(kThird), QStringLiteral("GrantControl(%1,false)").arg(kThird),
                           QStringLiteral("GrantControl(%1,true)").arg(kThird), QStringLiteral("GrantControl(%1,false)").arg(kThird)}));
    // A media right revoked from the own call is reported without the library's word.
    QSignalSpy media(m_client->presentation(), &CorvaViewPresentation::SignalMediaGranted);
    m_fake->clearCalls();
    // Besides revoking the right, the client withdraws its own request for it, so the library sees
    // two calls. The tag is logged as a decimal number, which is why the expected text is built
    // from the same constant.
    m_client->presentation()->GrantMedia(kLocal, 0x4B4D4F49, false);
    QTRY_COMPARE(media.size(), 1);
    QCOMPARE(m_fake->calls(), (QStringList {QStringLiteral("GrantMedia(%1,%2,false)").arg(kLocal).arg(0x4B4D4F49),
                                            QStringLiteral("RequestMedia(%1,false)").arg(0x4B4D4F49)}));
}

void TestCorvaViewClient::moderatorStatusSendsClientCommand()
{
    connectCall();
    const QString client = QStringLiteral("{44444444-0000-0000-0000-000000000004}");
    // The service names participants by client, the library by call. The host does the
    // translation, so the command below has to be addressed to kOther.
    m_host->callsByClient.insert(client, kOther);
    QCOMPARE(m_client->presentation()->SlotXpsModeratorStatus(true, client, true), 0L);
    QCOMPARE(m_client->presentation()->SlotXpsModeratorStatus(true, client, false), 0L);
    QCOMPARE(m_fake->callsOf({QStringLiteral("SendCommand")}),
             (QStringList {QStringLiteral("SendCommand(%1,c:moderator:true)").arg(kOther),
                           QStringLiteral("SendCommand(%1,c:moderator:false)").arg(kOther)}));
    QVERIFY(m_host->events.contains(QStringLiteral("attribute(%1,4,1)").arg(kOther)));
    // Unknown client: the lookup's failure, nothing sent.
    m_fake->clearCalls();
    QCOMPARE(m_client->presentation()->SlotXpsModeratorStatus(true, QStringLiteral("{55555555-0000-0000-0000-000000000005}"), true),
             KR_E_FAIL);
    QVERIFY(m_fake->calls().isEmpty());
    // The own client: the local flag and its signal.
    QSignalSpy changed(m_client->presentation(), &CorvaViewPresentation::SignalLocalIsModeratorChanged);
    // An empty client stands for the own one. The result is KR_E_FAIL because no call is found for
    // it, yet the local flag is handled and its change announced, so the result alone does not
    // tell whether anything happened.
    QCOMPARE(m_client->presentation()->SlotXpsModeratorStatus(true, QString(), false), KR_E_FAIL);
    QVERIFY(!m_client->presentation()->isLocalModerator());
    QCOMPARE(changed.size(), 1);
    // With false as the first argument the status is not taken over: the flag stays off although
    // the last argument is true.
    QCOMPARE(m_client->presentation()->SlotXpsModeratorStatus(false, QString(), true), KR_E_FAIL);
    QVERIFY(!m_client->presentation()->isLocalModerator());
    // Commands as the receivers expect them.
    m_fake->clearCalls();
    m_client->presentation()->SendClientCommand(kOther, QStringLiteral("mute"), 1);
    m_client->presentation()->SendVersionCommand(kOther);
    // The formats the other side reads: "c:" with name and value for a client command, "v:" with
    // the version and the system text for the version command, which ends in two colons.
    QCOMPARE(m_fake->calls(), (QStringList {QStringLiteral("SendCommand(%1,c:mute:1)").arg(kOther),
                                            QStringLiteral("SendCommand(%1,v:5.0.62.20:%2::)").arg(kOther, Kr::osVersionText())}));
}

// First the dialog succeeds and the presenter keeps the right, then the start fails and the right
// is handed back, and last the dialog is opened by someone who does not hold the right yet.
void TestCorvaViewClient::showShareDialogGivesUpRightOnlyWhenStartFails()
{
    connectCall();
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kLocal), true); });
    QTRY_VERIFY(m_client->presentation()->isLocalPresenter());
    m_fake->answers.insert(QStringLiteral("IsPresenting"), true);
    m_fake->clearCalls();
    QCOMPARE(m_client->presentation()->SlotShowShareDialog(), 0L);
    QVERIFY(m_fake->callsOf({QStringLiteral("GrantPresentation")}).isEmpty());
    QVERIFY(m_fake->callsOf({QStringLiteral("Reserved3")}).isEmpty());
    QVERIFY(m_host->events.contains(QStringLiteral("miniToolbar")));

    m_fake->results.insert(QStringLiteral("StartPresentation"), KR_E_FAIL);
    m_fake->clearCalls();
    // The failure of the start is handed to the caller, and the right goes back so that no one is
    // left as a presenter who shows nothing.
    QCOMPARE(m_client->presentation()->SlotShowShareDialog(), KR_E_FAIL);
    QCOMPARE(m_fake->callsOf({QStringLiteral("GrantPresentation")}),
             QStringList {QStringLiteral("GrantPresentation(%1,false)").arg(kLocal)});

    // A moderator while nobody presents takes the right; the dialog's answer is passed on.
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kLocal), false); });
    QTRY_VERIFY(!m_client->presentation()->presentationGranted());
    m_fake->results.insert(QStringLiteral("ShowShareDialog"), KR_S_FALSE);
    m_fake->clearCalls();
    // The right is taken before the dialog opens, and KR_S_FALSE comes through unchanged instead
    // of being turned into a plain success.
    QCOMPARE(m_client->presentation()->JustShowShareDialog(true), KR_S_FALSE);
    QCOMPARE(m_fake->callsOf({QStringLiteral("GrantPresentation"), QStringLiteral("ShowShareDialog")}),
             (QStringList {QStringLiteral("GrantPresentation(%1,true)").arg(kLocal), QStringLiteral("ShowShareDialog(true)")}));
}

void TestCorvaViewClient::screenChangeStopsPresentationOnce()
{
    connectCall();
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kLocal), true); });
    QTRY_VERIFY(m_client->presentation()->isLocalPresenter());
    m_fake->clearCalls();
    // The first call stops the presentation, then revokes the own right, which stops it again
    // before the grant is withdrawn. The second call finds no local presenter and adds neither a
    // library call nor another message box.
    m_client->presentation()->SlotScreensChanged(1);
    m_client->presentation()->SlotScreensChanged(1);
    QCOMPARE(m_fake->callsOf({QStringLiteral("StopPresentation"), QStringLiteral("GrantPresentation")}),
             (QStringList {QStringLiteral("StopPresentation"), QStringLiteral("StopPresentation"),
                           QStringLiteral("GrantPresentation(%1,false)").arg(kLocal)}));
    QCOMPARE(m_answers.texts.size(), 1);
    QVERIFY(m_answers.texts.at(0).startsWith(QStringLiteral("Screen Sharing has been stopped")));
}

void TestCorvaViewClient::autoShareAsksOnlyWhenSomeoneElsePresents()
{
    connectCall();
    // Nobody presents: the host takes the right without a question.
    QCOMPARE(m_client->presentation()->SlotExecAutoShare(), KR_E_FAIL);
    QCOMPARE(m_fake->callsOf({QStringLiteral("GrantPresentation")}),
             QStringList {QStringLiteral("GrantPresentation(%1,true)").arg(kLocal)});
    // The local user already presents: no question either.
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kLocal), true); });
    QTRY_VERIFY(m_client->presentation()->isLocalPresenter());
    m_fake->clearCalls();
    m_client->presentation()->SlotExecAutoShare();
    // Covers both cases so far, since the texts have not been cleared since the test began.
    QVERIFY(m_answers.texts.isEmpty());
    QVERIFY(m_fake->callsOf({QStringLiteral("GrantPresentation")}).isEmpty());
    // Someone else presents: asked with the presenter's name, and on yes the right moves.
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kOther), true); });
    QTRY_COMPARE(m_client->presentation()->presenterCallGuid(), kOther);
    // The question names the presenter; the host supplies the name for the call.
    m_host->participantsByCall.insert(kOther, QStringLiteral("Bea"));
    m_fake->clearCalls();
    QCOMPARE(m_client->presentation()->SlotExecAutoShare(), 0L);
    QCOMPARE(m_answers.texts, QStringList {QStringLiteral("Bea is already presenting.  Do you want to present instead?")});
    // The present holder is revoked before the own call is granted, so two presenters never hold
    // the right together.
    QCOMPARE(m_fake->callsOf({QStringLiteral("GrantPresentation")}),
             (QStringList {QStringLiteral("GrantPresentation(%1,false)").arg(kOther),
                           QStringLiteral("GrantPresentation(%1,true)").arg(kLocal)}));
}

void TestCorvaViewClient::hangUpClearsRights()
{
    connectCall();
    fire([](ICorvaViewEvents *e) { e->EventPresentationGranted(QUuid(kLocal), true); });
    QTRY_VERIFY(m_client->presentation()->isLocalPresenter());
    m_fake->clearCalls();
    // The presentation is stopped before the line is dropped. No grant is sent: the client clears
    // its rights by itself, without waiting for the library to confirm the end.
    QCOMPARE(m_client->presentation()->SlotHangUp(), KR_S_OK);
    QCOMPARE(m_fake->calls(), (QStringList {QStringLiteral("StopPresentation"), QStringLiteral("HangUp")}));
    QVERIFY(!m_client->presentation()->isLocalPresenter() && !m_client->presentation()->presentationGranted() && !m_client->presentation()->isLocalModerator());
    // With the call gone there is nothing left to hang up, and the second attempt fails without
    // being an error of the first.
    QCOMPARE(m_client->HangUpIfConnected(), KR_E_FAIL);
}

// The end of a data call is lost when neither this client hung up nor the meeting announced the
// end (the server's "zap", or a "zap" or "end" from a participant the hub found entitled to it); a
// participant's word alone announces nothing. The next join forgets it.
void TestCorvaViewClient::endsAreToldLostOnlyWhenNobodyAskedForThem_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("lost");
    QTest::newRow("the server went away") << "" << true;
    QTest::newRow("hung up here") << "hangUp" << false;
    QTest::newRow("removed or ended by a moderator") << "announced" << false;
    // The word of a participant arrives as a client command, which by itself leaves the end
    // counted as lost. The row before it uses noteEndAnnounced(), the way in for an end that was
    // found to be entitled.
    QTest::newRow("a participant's end alone") << "end" << true;
    QTest::newRow("the server's zap") << "server zap" << false;
    // The server's command is compared with regard to case, so "ZAP" announces nothing.
    QTest::newRow("a server zap in other letters") << "server ZAP" << true;
}

void TestCorvaViewClient::endsAreToldLostOnlyWhenNobodyAskedForThem()
{
    QFETCH(QString, how);
    QFETCH(bool, lost);
    connectCall();
    QSignalSpy ended(m_client->call(), &CorvaViewCall::SignalDisconnected);
    // Plays what comes before the end, as named by the row. For the server rows the first seven
    // letters, "server ", are cut off, so "server zap" sends "zap". The row with an empty name
    // does nothing here and goes straight to the disconnect.
    if (how == QLatin1String("hangUp"))
        m_client->presentation()->SlotHangUp();
    else if (how == QLatin1String("announced"))
        m_client->call()->noteEndAnnounced();
    else if (how.startsWith(QLatin1String("server ")))
        fire([how](ICorvaViewEvents *e) { e->EventServerCommandReceived(how.mid(7), false); });
    else if (!how.isEmpty())
        fire([how](ICorvaViewEvents *e) { e->EventClientCommandReceived(QUuid(kOther), how, true); });
    // The same event ends the call in each row, so the difference in the outcome can come only
    // from what went before.
    fire([](ICorvaViewEvents *e) { e->EventDisconnected(); });
    QVERIFY(ended.wait(2000));
    QCOMPARE(m_client->call()->lastEndWasLost(), lost);
    QVERIFY(!m_client->call()->isDataConnected());
    // A new join starts from a clean end.
    m_client->call()->SlotCallNow(QStringLiteral("4711"), false);
    QVERIFY(!m_client->call()->lastEndWasLost());
}

// A dial while the data call is up (a link, a stray key in the number field) is refused: the call
// keeps its state and nothing is looked up.
void TestCorvaViewClient::aJoinNeverEndsAMeetingInProgress()
{
    connectCall();
    QVERIFY(m_client->call()->isDataConnected());
    // The refusal comes at once and the fake's log, emptied by connectCall(), stays empty: the
    // dial neither ends the running call nor reaches the library.
    QCOMPARE(m_client->call()->SlotCallNow(QStringLiteral("4711"), false), KR_E_FAIL);
    QVERIFY(m_client->call()->isDataConnected());
    QCOMPARE(m_client->call()->localCallGuid(), kLocal);
    QVERIFY(m_fake->calls().isEmpty());
}

// A join that dialled its voice call and whose data call then failed leaves that voice call to
// no meeting: one that connects later is the failed join's, until the next join or a voice call
// the user dials. A join without voice leaves none.
void TestCorvaViewClient::aFailedJoinsVoiceBelongsToNoMeeting_data()
{
    // "voice" says whether the join also dials a voice call, and "then" names the step that ends
    // the failed join's hold on it: the next join, or a voice call by the user.
    QTest::addColumn<bool>("voice");
    QTest::addColumn<QString>("then");
    QTest::newRow("with voice, the next join") << true << "join";
    QTest::newRow("with voice, the user's own voice call") << true << "voice";
    QTest::newRow("without voice") << false << "join";
}

void TestCorvaViewClient::aFailedJoinsVoiceBelongsToNoMeeting()
{
    QFETCH(bool, voice);
    QFETCH(QString, then);
    const QString code = QStringLiteral("4711");
    m_client->call()->SlotCallNow(code, true);
    // The web service's answer, before the closed port's refusal comes (ignored then).
    CActiveSession session;
    session.pin = session.accessCode = session.voippin = code;
    session.voipip = QStringLiteral("127.0.0.1:5060");
    session.ip = session.ipdns = QStringLiteral("127.0.0.1");
    session.port = 9;
    session.clientGuid = QStringLiteral("{5D0C1A2B-3C4D-4E5F-8A9B-0C1D2E3F4A5B}");
    session.v = voice;
    // Hands the answer to the slot directly, as if the service had replied, so the join goes on
    // without any network.
    m_client->call()->SlotXpsSessionGuid(Xps::RspOk, QString(), session);
    // The host logs the voice call as a "dial(" entry. Without voice there must be none.
    QCOMPARE(m_host->events.filter(QStringLiteral("dial(")).size(), voice ? 1 : 0);
    // Dialling alone does not set the mark; it appears when the data call fails afterwards, which
    // the next event brings about.
    QVERIFY(!m_client->call()->failedJoinVoiceDialled());
    QSignalSpy failed(m_client->call(), &CorvaViewCall::SignalConnectionFailed);
    fire([](ICorvaViewEvents *e) { e->EventConnectionFailed(2); });
    QVERIFY(failed.wait(2000));
    QCOMPARE(m_client->call()->failedJoinVoiceDialled(), voice);
    // The access code outlives the failure and can still be read after it.
    QCOMPARE(m_client->call()->joinAccessCode(), code);
    // Two ways to end the hold: a join with another code, or a voice number entered by the user.
    // Either has to clear the mark, so that a later voice call is not taken for the failed join's.
    if (then == QLatin1String("join"))
        m_client->call()->SlotCallNow(QStringLiteral("4712"), false);
    else
        m_client->call()->SetPin(QStringLiteral("8500"), true);
    QVERIFY(!m_client->call()->failedJoinVoiceDialled());
}

// Supplies main() with an application object, which has to exist before init() creates widgets,
// and runs the private slots in the order of their declaration. The include after it is needed
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCorvaViewClient)
#include "tst_corvaviewclient.moc"
