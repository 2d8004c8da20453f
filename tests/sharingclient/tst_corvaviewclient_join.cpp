// Joining by access code: the session lookup at the web-service simulator, the data-call
// parameters handed to a stand-in library, the call time-out, refusals and the coded failures.
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QMutex>
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "fakecorvaview.h"
#include "platform/krhresult.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "sharingclient/corvapresenter.h"
#include "sharingclient/corvaviewclient.h"
#include "testhost.h"
#include "tests/support/loadstretch.h"
#include "tests/support/webservicesim.h"

namespace {
// The session and client ids are written in lower case here and go into the simulator's replies
// that way. The join test expects them in upper case at the library, so it also covers the
// conversion.
const QString kSession = QStringLiteral("{5e551000-0000-0000-0000-0000000000aa}");
const QString kClient = QStringLiteral("{c11e0000-0000-0000-0000-0000000000bb}");
const QString kCall = QStringLiteral("{ca110000-0000-0000-0000-0000000000cc}");

// Stands in for message boxes during the whole run: it keeps each text and answers Yes at once, so
// no test blocks on a modal box. A test tells from the number of texts whether the user was asked.
class Answers : public KrDialogSeam
{
public:
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Yes;
    }
    void show(QMessageBox *) override {}
};

// Guards g_log between the log receiver, which may run on another thread, and the test's own
// thread.
QMutex g_logLock;
QStringList g_log;

// Builds one simulator rule: a lookup with this access code gets the inner XML wrapped in a
// corvaview element, held back by stallMs milliseconds. The match names both the command and the
// pin, so each test can pick its reply simply by the code it joins with.
QJsonObject pinRule(const QString &pin, const QString &inner, int stallMs = 0)
{
    return QJsonObject {
        {QStringLiteral("match"),
         QJsonObject {{QStringLiteral("query"), QJsonObject {{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")},
                                                             {QStringLiteral("pin"), pin}}}}},
        {QStringLiteral("reply"),
         QJsonObject {{QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(inner)},
                      {QStringLiteral("stall_ms"), stallMs}}}};
}

// A wait that ends as soon as what it waits for happens, as long as the machine's load needs.
int stretched(int ms) { return int(ms * krLoadStretch()); }

QString meeting(const QString &extra = QString())
{
    return QStringLiteral("<pin>111</pin><title>Weekly</title><guid>%1</guid><ipdns>127.0.0.1</ipdns>"
                          "<ip>127.0.0.9</ip><port>4433</port><s>2</s><clientGuid>%2</clientGuid>"
                          "<alias>Annie</alias>%3")
        .arg(kSession, kClient, extra);
}
} // namespace

// Each test gets a new client, presenter, host, viewer and fake library from init(), while the
// simulator, the dialog answers and the log receiver last for the whole run and are only emptied
// in between. A join is driven through SlotCallNow, answered by the simulator and observed in the
// fake's recorded calls; library events are then fired by hand.
class TestCorvaViewClientJoin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void joinHandsParametersInOrderThenConnects();
    void secondJoinRefusedWhileLookupPendingAndLateAnswerIgnored();
    void timeOutHangsUpConnectInProgress();
    void oneTimePasswordSentOnceAndNeverLogged();
    void joinLinkOfTheServiceAskedThenJoined();
    void updateRequiredRefusesWithoutLookup();
    void nameResolutionFailureUsesIpAddressOnce();
    void sessionWithoutDataServer();
    void pointToPointVoiceStartsNoDataCall();

private:
    // The lookups of one access code (a test's last join may still arrive after the next test began).
    QList<QJsonObject> lookups(const QString &pin = QString()) const;
    void waitForConnect();

    // Started once in initTestCase(); its port goes into the web server address and into the join
    // link of one test.
    WebServiceSim m_sim;
    // This pointer and the four below are created in init() and deleted in cleanup(), so none is
    // valid outside a running test.
    FakeCorvaView *m_fake = nullptr;
    QWidget *m_viewer = nullptr;
    TestHost *m_host = nullptr;
    CorvaPresenter *m_presenter = nullptr;
    CorvaViewClient *m_client = nullptr;
    Answers m_answers;
};

void TestCorvaViewClientJoin::initTestCase()
{
    Kr::initSettings();
    Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), false);
    Kr::setDialogSeam(&m_answers);
    KrLog::setReceiver([](const QString &text, int) {
        QMutexLocker lock(&g_logLock);
        g_log << text;
        return 0;
    });
    KrStateEngine::instance()->startThread();
    KrConnection::setTimeouts(stretched(5000), stretched(5000));
    // One access code per case: 111 joins normally, 222 gives the same answer 1500 ms late, 333 is
    // refused with a coded error, 444 lacks both server addresses, and 555 adds voice fields to
    // the meeting.
    QVERIFY(m_sim.start(QJsonArray {
        pinRule(QStringLiteral("111"), meeting()),
        pinRule(QStringLiteral("222"), meeting(), 1500),
        pinRule(QStringLiteral("333"), QStringLiteral("<error>411 Invalid one-time password</error>")),
        pinRule(QStringLiteral("444"), QStringLiteral("<pin>444</pin><guid>%1</guid><port>4433</port><s>2</s>").arg(kSession)),
        pinRule(QStringLiteral("555"),
                meeting(QStringLiteral("<cid>true</cid><v>true</v><voippin>9955</voippin><voipip>10.0.0.5</voipip>"))),
    }));
    Xps::instance()->setLocationKey(QStringLiteral("LK"));
    // The port is known only once the simulator has started, so this has to follow start().
    Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_sim.port())));
}

// The receiver and the dialog seam are taken out here because m_answers dies with the test object
// and must not be called after that.
void TestCorvaViewClientJoin::cleanupTestCase()
{
    KrLog::setReceiver(nullptr);
    Kr::setDialogSeam(nullptr);
    KrStateEngine::destroyInstance();
}

// The client is built last since it is handed pointers to the other objects. What they record up
// to here is then dropped, so that a test can compare the complete list of calls.
void TestCorvaViewClientJoin::init()
{
    m_fake = new FakeCorvaView;
    m_viewer = new QWidget;
    m_host = new TestHost;
    m_presenter = new CorvaPresenter;
    CorvaViewClient::Seams seams;
    seams.host = m_host;
    seams.presenter = m_presenter;
    seams.library = fakeLibrary(m_fake, m_viewer);
    // The join keeps its own time-out, which covers the meeting look-up: the first look-up of a
    // run (the simulator's first request, the client's first connection) can take seconds while a
    // whole-suite run starts its peers. Only the cases about the time-out shorten it.
    m_client = new CorvaViewClient(nullptr, seams);
    // Events already queued are run first; otherwise calls they cause would appear after
    // clearCalls() and upset the exact comparisons.
    QCoreApplication::processEvents();
    m_fake->clearCalls();
    // Lookup counts start from zero for each test, since several tests join with the same code
    // 111.
    QFile::remove(QDir(m_sim.dir()).filePath(QStringLiteral("log.jsonl")));
    m_answers.texts.clear();
    QMutexLocker lock(&g_logLock);
    g_log.clear();
}

void TestCorvaViewClientJoin::cleanup()
{
    // Deleted in the reverse order of creation: the client goes first, while the objects it was
    // given still exist.
    delete m_client;
    delete m_presenter;
    delete m_host;
    delete m_viewer;
    delete m_fake;
}

// An empty pin matches the lookups of all codes. The order of the simulator's requests is kept, so
// at(0) is the earlier of two lookups.
QList<QJsonObject> TestCorvaViewClientJoin::lookups(const QString &pin) const
{
    QList<QJsonObject> out;
    for (const QJsonObject &r : m_sim.requests()) {
        const QJsonObject query = r.value(QStringLiteral("query")).toObject();
        if (query.value(QStringLiteral("command")).toString() == QLatin1String("getSessionGuidFromPin")
            && (pin.isEmpty() || query.value(QStringLiteral("pin")).toString() == pin))
            out << r;
    }
    return out;
}

void TestCorvaViewClientJoin::waitForConnect()
{
    // The macro keeps the event loop turning while it polls, which lets the lookup's answer be
    // handled and lead to the Connect call.
    QTRY_VERIFY_WITH_TIMEOUT(m_fake->calls().contains(QStringLiteral("Connect")), 8000);
}

void TestCorvaViewClientJoin::joinHandsParametersInOrderThenConnects()
{
    QSignalSpy active(m_client->call(), &CorvaViewCall::SignalActiveSession);
    QVERIFY(KR_SUCCEEDED(m_client->call()->SlotCallNow(QStringLiteral("111"), false)));
    waitForConnect();
    // The whole list is compared, so a missing, additional or reordered call fails. The parameters
    // must all be set before Connect, while the title follows it.
    QCOMPARE(m_fake->calls(),
             (QStringList {QStringLiteral("SetServerAddress(127.0.0.1)"), QStringLiteral("SetServerPort(4433)"),
                           QStringLiteral("SetUseSsl(false)"), QStringLiteral("SetUserName(Annie)"),
                           QStringLiteral("SetProductName(TQ5)"), QStringLiteral("SetClientGuid(%1)").arg(kClient.toUpper()),
                           QStringLiteral("SetSessionGuid(%1)").arg(kSession.toUpper()), QStringLiteral("SetScaled(false)"),
                           QStringLiteral("SetWasRecorded(false)"), QStringLiteral("SetPlaybackDuration(-1)"),
                           QStringLiteral("Connect"), QStringLiteral("SetTitle(Presenter View: Weekly)")}));
    QCOMPARE(active.size(), 1);
    QCOMPARE(lookups().size(), 1);
    QCOMPARE(lookups().at(0).value(QStringLiteral("query")).toObject().value(QStringLiteral("pin")).toString(),
             QStringLiteral("111"));
    // No password was given through a dial string, so the query must not carry the field at all,
    // not even empty.
    QVERIFY(!lookups().at(0).value(QStringLiteral("query")).toObject().contains(QStringLiteral("otp")));
    QCOMPARE(m_client->call()->session().title, QStringLiteral("Weekly"));

    QSignalSpy connected(m_client->call(), &CorvaViewCall::SignalConnected);
    m_fake->fireFromThread([](ICorvaViewEvents *e) { e->EventConnected(QUuid(kCall), false); });
    QVERIFY(connected.wait(2000));
    QVERIFY(m_client->call()->isInCall());
    QCOMPARE(m_client->call()->localCallGuid(), kCall.toUpper());

    // The disconnect from the library's thread: the session record is empty by the time the
    // main window hears of it, and it was cleared on the GUI thread.
    bool emptyAtSignal = false;
    QThread *thread = nullptr;
    // Connected before the spy below, so this slot has already run when the spy's wait returns and
    // both variables are set.
    connect(m_client->call(), &CorvaViewCall::SignalDisconnected, this, [&] {
        emptyAtSignal = m_client->call()->session().title.isEmpty() && m_client->call()->session().pin.isEmpty();
        thread = QThread::currentThread();
    });
    QSignalSpy disconnected(m_client->call(), &CorvaViewCall::SignalDisconnected);
    m_fake->fireFromThread([](ICorvaViewEvents *e) { e->EventDisconnected(); });
    QVERIFY(disconnected.wait(2000));
    QVERIFY(emptyAtSignal);
    QCOMPARE(thread, QCoreApplication::instance()->thread());
    QVERIFY(!m_client->call()->isInCall());
}

void TestCorvaViewClientJoin::secondJoinRefusedWhileLookupPendingAndLateAnswerIgnored()
{
    // The answer comes after the stall, so never before the time-out however slow the machine is.
    m_client->call()->setCallTimeout(1000);
    QSignalSpy failed(m_client->call(), &CorvaViewCall::SignalConnectionFailed);
    QVERIFY(KR_SUCCEEDED(m_client->call()->SlotCallNow(QStringLiteral("222"), false)));
    // While a lookup is pending, a second join is refused both for the same code and for another
    // one.
    QCOMPARE(m_client->call()->SlotCallNow(QStringLiteral("222"), false), KR_E_FAIL);
    QCOMPARE(m_client->call()->SlotCallNow(QStringLiteral("111"), false), KR_E_FAIL);
    // The service stalls past the time-out: 700, once.
    QVERIFY(failed.wait(stretched(3000)));
    QCOMPARE(int(failed.at(0).at(0).value<ETq4Result>()), 700);
    // The answer that comes later starts nothing.
    QTRY_VERIFY_WITH_TIMEOUT(g_log.contains(QStringLiteral("Xps: Late Session Details Ignored")), 5000);
    // Leaves time for a Connect wrongly started by the late answer to show up before the checks
    // below.
    QTest::qWait(100);
    QCOMPARE(lookups(QStringLiteral("222")).size(), 1);
    QVERIFY(!m_fake->calls().contains(QStringLiteral("Connect")));
    QCOMPARE(failed.size(), 1);
}

void TestCorvaViewClientJoin::timeOutHangsUpConnectInProgress()
{
    // Long enough for the look-up to be answered first.
    m_client->call()->setCallTimeout(stretched(1000));
    QSignalSpy failed(m_client->call(), &CorvaViewCall::SignalConnectionFailed);
    QSignalSpy connected(m_client->call(), &CorvaViewCall::SignalConnected);
    QVERIFY(KR_SUCCEEDED(m_client->call()->SlotCallNow(QStringLiteral("111"), false)));
    waitForConnect();
    // A connect still in progress when the time-out fires.
    QVERIFY(failed.wait(stretched(3000)));
    QCOMPARE(int(failed.at(0).at(0).value<ETq4Result>()), 700);
    // The fake reports no connection by itself, so the connect is still open when the time-out
    // fires and has to be hung up: the first HangUp. The late connection below brings the second.
    QCOMPARE(m_fake->callsOf({QStringLiteral("HangUp")}).size(), 1);
    // A connection the library completes afterwards is closed, not reported.
    m_fake->fireFromThread([](ICorvaViewEvents *e) { e->EventConnected(QUuid(kCall), false); });
    QTRY_COMPARE(m_fake->callsOf({QStringLiteral("HangUp")}).size(), 2);
    QCOMPARE(connected.size(), 0);
    QVERIFY(!m_client->call()->isInCall());
    // A new join is possible again.
    QVERIFY(KR_SUCCEEDED(m_client->call()->SlotCallNow(QStringLiteral("111"), false)));
}

void TestCorvaViewClientJoin::oneTimePasswordSentOnceAndNeverLogged()
{
    QString number;
    QString display;
    // The dial string carries the code and, after the semicolon, the password. The client keeps
    // the password for the lookup that the next SlotCallNow sends.
    QCOMPARE(m_client->call()->HandleDialString(QStringLiteral("corvaview:333;pw-secret"), number, display, false), 0L);
    QSignalSpy failed(m_client->call(), &CorvaViewCall::SignalConnectionFailed);
    QVERIFY(KR_SUCCEEDED(m_client->call()->SlotCallNow(QStringLiteral("333"), false)));
    QVERIFY(failed.wait(stretched(8000)));
    QCOMPARE(int(failed.at(0).at(0).value<ETq4Result>()), 707);
    // The service's text was "411 Invalid one-time password"; the leading number is not part of
    // the reported message.
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Invalid one-time password"));
    QCOMPARE(lookups(QStringLiteral("333")).size(), 1);
    QCOMPARE(lookups(QStringLiteral("333")).at(0).value(QStringLiteral("query")).toObject().value(QStringLiteral("otp")).toString(),
             QStringLiteral("pw-secret"));
    // Used once: the next lookup goes without it.
    QVERIFY(KR_SUCCEEDED(m_client->call()->SlotCallNow(QStringLiteral("333"), false)));
    // The same spy is used again: wait() returns only for a new emission, so the first failure
    // cannot satisfy it.
    QVERIFY(failed.wait(stretched(8000)));
    QCOMPARE(lookups(QStringLiteral("333")).size(), 2);
    QVERIFY(!lookups(QStringLiteral("333")).at(1).value(QStringLiteral("query")).toObject().contains(QStringLiteral("otp")));
    QMutexLocker lock(&g_logLock);
    // Shows that the refusal was logged with the password masked, so the loop below does not pass
    // merely because nothing was logged.
    QVERIFY(g_log.contains(QStringLiteral("Xps: Invalid OTP '***' for Session '333'")));
    for (const QString &line : qAsConst(g_log))
        QVERIFY2(!line.contains(QStringLiteral("pw-secret")), qPrintable(line));
}

void TestCorvaViewClientJoin::joinLinkOfTheServiceAskedThenJoined()
{
    // The link points at the simulator because that is the web server address the client was
    // given; its p parameter holds the access code.
    const QString link = QStringLiteral("http://127.0.0.1:%1/join?p=111&guest").arg(m_sim.port());
    QCOMPARE(m_client->call()->SlotCheckForSessionInformation(link), 0L);
    // One question was put, and Answers said Yes, which is what lets the join go on.
    QCOMPARE(m_answers.texts.size(), 1);
    waitForConnect();
    QCOMPARE(lookups(QStringLiteral("111")).size(), 1);
    QCOMPARE(lookups(QStringLiteral("111")).at(0).value(QStringLiteral("query")).toObject().value(QStringLiteral("pin")).toString(),
             QStringLiteral("111"));
    // Not while connecting.
    QCOMPARE(m_client->call()->SlotCheckForSessionInformation(link), 1L);
}

void TestCorvaViewClientJoin::updateRequiredRefusesWithoutLookup()
{
    m_host->updateRequired = true;
    QSignalSpy failed(m_client->call(), &CorvaViewCall::SignalConnectionFailed);
    QCOMPARE(m_client->call()->SlotCallNow(QStringLiteral("111"), false), KR_E_FAIL);
    // wait() sees only emissions made after it starts, so the failure has to be reported from the
    // event loop, after SlotCallNow has returned.
    QVERIFY(failed.wait(2000));
    QCOMPARE(int(failed.at(0).at(0).value<ETq4Result>()), 901);
    // An empty access code is refused as well.
    QCOMPARE(m_client->call()->SlotCallNow(QString(), false), KR_E_FAIL);
    QTest::qWait(200);
    QCOMPARE(lookups(QStringLiteral("111")).size(), 0);
}

void TestCorvaViewClientJoin::nameResolutionFailureUsesIpAddressOnce()
{
    // Called for its side effect, with the text ignored: asking for this result's text makes the
    // next join use the ip address in place of the host name.
    m_client->call()->resultText(Tq4DnsFailed);
    QVERIFY(KR_SUCCEEDED(m_client->call()->SlotCallNow(QStringLiteral("111"), false)));
    waitForConnect();
    QCOMPARE(m_fake->callsOf({QStringLiteral("SetServerAddress")}), QStringList {QStringLiteral("SetServerAddress(127.0.0.9)")});
    // Given up; the next call goes to the host name again.
    QSignalSpy failed(m_client->call(), &CorvaViewCall::SignalConnectionFailed);
    m_fake->fireFromThread([](ICorvaViewEvents *e) { e->EventConnectionFailed(200); });
    QVERIFY(failed.wait(2000));
    const long hr = m_client->call()->SlotCallNow(QStringLiteral("111"), false);
    QVERIFY2(KR_SUCCEEDED(hr), qPrintable(QString::number(hr, 16)));
    // Without this, the Connect of the first join would end the wait below at once, and the old
    // address would still be in the list.
    m_fake->clearCalls();
    waitForConnect();
    QCOMPARE(m_fake->callsOf({QStringLiteral("SetServerAddress")}), QStringList {QStringLiteral("SetServerAddress(127.0.0.1)")});
}

// The reply for 444 has a session id and a port but neither ipdns nor ip, so the join fails after
// the lookup and before any Connect.
void TestCorvaViewClientJoin::sessionWithoutDataServer()
{
    QSignalSpy failed(m_client->call(), &CorvaViewCall::SignalConnectionFailed);
    QVERIFY(KR_SUCCEEDED(m_client->call()->SlotCallNow(QStringLiteral("444"), false)));
    QVERIFY(failed.wait(stretched(8000)));
    QCOMPARE(int(failed.at(0).at(0).value<ETq4Result>()), 706);
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Data: Error: No Data Server Specified!"));
    QVERIFY(!m_fake->calls().contains(QStringLiteral("Connect")));
    // Told once: the failed set-up adds no second failure of its own.
    QTest::qWait(300);
    QCOMPARE(failed.count(), 1);
}

void TestCorvaViewClientJoin::pointToPointVoiceStartsNoDataCall()
{
    const int timeoutMs = stretched(1000);
    m_client->call()->setCallTimeout(timeoutMs);
    QSignalSpy active(m_client->call(), &CorvaViewCall::SignalActiveSession);
    QVERIFY(KR_SUCCEEDED(m_client->call()->SlotCallNow(QStringLiteral("555"), true)));
    QVERIFY(active.wait(stretched(8000)));
    // The voice call is handed to the host with the voippin and voipip values from the reply.
    QCOMPARE(m_host->events, QStringList {QStringLiteral("dial(,9955,10.0.0.5,2,0)")});
    QTest::qWait(timeoutMs + 500); // past the call time-out, which the voice call stopped
    // Stricter than looking for a missing Connect: not even a parameter may have been handed to
    // the library.
    QVERIFY(m_fake->calls().isEmpty());
    QVERIFY(m_client->call()->isInCall() == false);
}

// Creates the application object before the tests run, which the QWidget made in init() needs. The
// moc include below is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestCorvaViewClientJoin)
#include "tst_corvaviewclient_join.moc"
