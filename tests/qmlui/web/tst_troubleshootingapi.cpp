// The troubleshooting page's promises on a clock of the test's own: answers on the client's events,
// time-outs, a repeated id, the user's consent, and the information text.

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "qmlui/data/krscene.h"
#include "qmlui/web/brevlowapi.h"
#include "qmlui/web/itroubleshootinghost.h"
#include "qmlui/web/promiseobject.h"
#include "qmlui/web/troubleshootingapi.h"
#include "../fakescene.h"

using namespace KR;

namespace {

// Stands in for the tools host. Its methods do no work: they log their call or return a canned
// value. The outcome signals come from the base class, so a test emits them on this object to play
// the host's later reports.
class FakeToolsHost : public ITroubleShootingHost
{
public:
    // Host calls in the order they were made, so a test can show that the question came before the
    // action. openCaptureDriverPage() and the two information getters leave no entry.
    QStringList calls;
    bool yes = true;
    bool pageOpens = true;
    // The one host serves the whole run, so a test's refusal or failed page must be undone before
    // the next test.
    void reset()
    {
        calls.clear();
        yes = true;
        pageOpens = true;
    }
    bool confirm(const QString &, const QString &) override
    {
        calls << QStringLiteral("confirm");
        return yes;
    }
    void startPacketCapture() override { calls << QStringLiteral("startCapture"); }
    void stopPacketCapture() override { calls << QStringLiteral("stopCapture"); }
    void uploadPacketCapture() override { calls << QStringLiteral("uploadCapture"); }
    bool openCaptureDriverPage() override { return pageOpens; }
    void downloadUpdate() override { calls << QStringLiteral("downloadUpdate"); }
    QString clientVersion() override { return QStringLiteral("5.1.2"); }
    QString publicIp() override { return QStringLiteral("203.0.113.9"); }
};

// Builds the script text expected for one settled promise. The success flag travels as the word
// "true" or "false", not as a boolean, and an empty result is still passed as a field.
QString promise(const QString &id, bool success, const QString &result)
{
    return BrevlowApi::script({{QStringLiteral("action"), QStringLiteral("promiseResult")},
                               {QStringLiteral("id"), id},
                               {QStringLiteral("result"), result},
                               {QStringLiteral("success"), success ? QStringLiteral("true") : QStringLiteral("false")}});
}

// The same text is expected at both limits tested below, 10 s and 120 s; the figure in it does not
// follow the limit.
const QString TooLong = QStringLiteral("action took too long ( > 15 seconds)");

} // namespace

class TestTroubleShootingApi : public QObject
{
    Q_OBJECT
private:
    FakeToolsHost m_host;
    // The main window: its meeting session tells the call's end.
    std::unique_ptr<FakeHost> m_main;
    // Milliseconds, read by the clock function that init() installs. It is declared before m_api,
    // so it outlives the object whose clock reads it.
    qint64 m_now = 0;
    std::unique_ptr<TroubleShootingApi> m_api;
    std::unique_ptr<QSignalSpy> m_answers;

    // Hands over the answers in the order they were emitted and empties the spy. Each call
    // therefore covers just what came since the previous one, and an empty list proves silence
    // over that stretch.
    QStringList answers()
    {
        QStringList out;
        for (const QList<QVariant> &args : *m_answers)
            out << args.at(0).toString();
        m_answers->clear();
        return out;
    }
    // Takes an absolute time, not a step: advanceTo(5000) and then advanceTo(10000) ends at 10 s.
    // The time-out check is run by hand, so no test has to wait in real time.
    void advanceTo(qint64 ms)
    {
        m_now = ms;
        m_api->checkTimeouts();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Kr::initSettings() >= 0);
        // Set once for the run on the class, not on an instance, so every object made in init()
        // works with this one fake.
        TroubleShootingApi::setHost(&m_host);
    }
    void init()
    {
        m_now = 0;
        m_host.reset();
        // The old object goes before the main window it was used with is replaced below.
        m_api.reset();
        m_main = std::make_unique<FakeHost>();
        // The test starts inside a call, so that setInCall(false) later is a real change and can
        // settle a hang-up.
        m_main->meetingSession.setInCall(true);
        m_api.reset(new TroubleShootingApi(KrScene::instance()));
        m_api->setClock([this] { return m_now; });
        // A fresh spy per test, attached before any request, so answers given inside the request
        // call itself are caught too.
        m_answers.reset(new QSignalSpy(m_api.get(), &TroubleShootingApi::SignalCallbackResult));
    }

    void getInfoAnswersAtOnce()
    {
        // The user name in the text comes from this setting, while the version and address come
        // from the host. init() does not restore it, so the value stays for the tests that follow.
        Kr::setSetting(QStringLiteral("pref_acctUsername"), QStringLiteral("ann"));
        m_api->getInfo(QStringLiteral("i1"));
        QCOMPARE(answers(), QStringList{promise(QStringLiteral("i1"), true,
                                                QStringLiteral("Version: 5.1.2\nPublic IP: 203.0.113.9\nUsername: ann\n"))});
        QCOMPARE(m_api->pendingCount(), 0);
    }

    void eventsAnswerEveryPendingPromiseOfTheirAction()
    {
        m_api->muteMic(QStringLiteral("m1"));
        m_api->muteMic(QStringLiteral("m2"));
        m_api->unmuteMic(QStringLiteral("u1"));
        m_api->hangUpCall(QStringLiteral("h1"));
        // Muting settles both mute requests, in the order they were made. The unmute request stays
        // pending, as it waits for the opposite state.
        emit KrScene::instance()->SignalLocalMuted(true);
        QCOMPARE(answers(), (QStringList{promise(QStringLiteral("m1"), true, QString()),
                                        promise(QStringLiteral("m2"), true, QString())}));
        // A hang-up while no call is connected: only its time-out answers.
        advanceTo(9999);
        QCOMPARE(answers(), QStringList());
        // The limit is inclusive: requests made at 0 are silent at 9999 and fail at 10000.
        advanceTo(10000);
        QCOMPARE(answers(), (QStringList{promise(QStringLiteral("u1"), false, TooLong),
                                        promise(QStringLiteral("h1"), false, TooLong)}));
        QCOMPARE(m_api->pendingCount(), 0);
        // This event would have settled "u1", but the time-out has already removed it, so no
        // second answer may follow.
        emit KrScene::instance()->SignalLocalMuted(false);
        QCOMPARE(answers(), QStringList());
    }

    void captureAndUpdateOutcomes_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("answer");
        QTest::newRow("capture started") << "start" << "capturing" << promise("p", true, QString());
        QTest::newRow("capture start failed") << "start" << "startFailed" << promise("p", false, "driver not installed");
        QTest::newRow("capture stopped") << "stop" << "notCapturing" << promise("p", true, QString());
        QTest::newRow("upload started") << "upload" << "uploadStarted" << promise("p", true, QString());
        QTest::newRow("upload failed") << "upload" << "uploadFailed" << promise("p", false, "upload failed");
        // Completion settles the upload even when no start was reported before it.
        QTest::newRow("upload complete") << "upload" << "uploadComplete" << promise("p", true, QString());
        QTest::newRow("update downloaded") << "update" << "updateOk" << promise("p", true, QString());
        QTest::newRow("update failed") << "update" << "updateFailed" << promise("p", false, QString());
    }
    void captureAndUpdateOutcomes()
    {
        QFETCH(QString, request);
        QFETCH(QString, event);
        QFETCH(QString, answer);
        const QString id = QStringLiteral("p");
        if (request == QLatin1String("start"))
            m_api->startPacketCapture(id);
        else if (request == QLatin1String("stop"))
            m_api->stopPacketCapture(id);
        else if (request == QLatin1String("upload"))
            m_api->uploadLastCapture(id);
        else
            m_api->downloadUpdate(id);
        // Some outcomes arrive as host signals, which also shows that the object listens to its
        // host; the others call the slot directly. Both update events fall through to the last
        // branch.
        if (event == QLatin1String("capturing"))
            emit m_host.SignalCapturingPackets(true);
        else if (event == QLatin1String("notCapturing"))
            m_api->SlotPacketCapturingPackets(false);
        else if (event == QLatin1String("startFailed"))
            m_api->SlotPacketCaptureStartFailed();
        else if (event == QLatin1String("uploadStarted"))
            m_api->SlotUploadStarted(true);
        else if (event == QLatin1String("uploadFailed"))
            m_api->SlotUploadStarted(false);
        else if (event == QLatin1String("uploadComplete"))
            m_api->SlotPacketCaptureUploadComplete();
        else
            emit m_host.SignalDownloadComplete(event == QLatin1String("updateOk"));
        QCOMPARE(answers(), QStringList{answer});
        // A later completion finds nothing to answer.
        m_api->SlotPacketCaptureUploadComplete();
        QCOMPARE(answers(), QStringList());
    }

    // Uploads get 120 s instead of the 10 s that mute and hang-up requests get. The host's default
    // yes lets the request past the question.
    void uploadWaitsTwoMinutes()
    {
        m_api->uploadLastCapture(QStringLiteral("u"));
        advanceTo(119999);
        QCOMPARE(answers(), QStringList());
        advanceTo(120000);
        QCOMPARE(answers(), QStringList{promise(QStringLiteral("u"), false, TooLong)});
    }

    // The mute made at 0 would expire at 10000, the hang-up made at 5000 under the same id at
    // 15000. At 10000 the entry must still be there and be the hang-up.
    void repeatedIdBelongsToTheNewerRequest()
    {
        m_api->muteMic(QStringLiteral("same"));
        advanceTo(5000);
        m_api->hangUpCall(QStringLiteral("same"));
        // The earlier request's time-out passes: it neither answers nor removes the newer entry.
        advanceTo(10000);
        QCOMPARE(answers(), QStringList());
        QVERIFY(m_api->promise(QStringLiteral("same")));
        QCOMPARE(m_api->promise(QStringLiteral("same"))->action(), QStringLiteral("action_hang_up"));
        m_main->meetingSession.setInCall(false);
        QCOMPARE(answers(), QStringList{promise(QStringLiteral("same"), true, QString())});
        // A mute event must find nothing, which shows the replaced request left no trace under its
        // old action.
        emit KrScene::instance()->SignalLocalMuted(true);
        QCOMPARE(answers(), QStringList());
    }

    void riskyActionsAskTheUserFirst_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("started");
        QTest::newRow("capture") << "capture" << "startCapture";
        QTest::newRow("upload") << "upload" << "uploadCapture";
        QTest::newRow("update") << "update" << "downloadUpdate";
        // An empty name means that no host call is expected after the question: dialling does not
        // go through this host.
        QTest::newRow("dial") << "dial" << QString();
    }
    void riskyActionsAskTheUserFirst()
    {
        QFETCH(QString, action);
        QFETCH(QString, started);
        for (bool yes : {false, true}) {
            m_host.calls.clear();
            m_host.yes = yes;
            // The flag is formatted as a number, giving "r0" for the refusal and "r1" for the
            // consent, so the two passes cannot share an entry.
            const QString id = QStringLiteral("r%1").arg(yes);
            if (action == QLatin1String("capture"))
                m_api->startPacketCapture(id);
            else if (action == QLatin1String("upload"))
                m_api->uploadLastCapture(id);
            else if (action == QLatin1String("update"))
                m_api->downloadUpdate(id);
            else
                m_api->dialAccessCode(id, QStringLiteral("1234567"));
            QStringList expected{QStringLiteral("confirm")};
            if (yes && !started.isEmpty())
                expected << started;
            // Comparing the whole list checks both rules: the question comes first, and after a no
            // nothing else is called.
            QCOMPARE(m_host.calls, expected);
            // A refusal is answered at once; a yes waits for the event.
            QCOMPARE(answers(), yes ? QStringList() : QStringList{promise(id, false, QStringLiteral("declined by the user"))});
        }
    }

    // No event and no clock step lies between request and answer. Opening the page decides the
    // outcome, and a failure carries an empty result.
    void driverPageAnswersAtOnce()
    {
        m_api->installPacketCaptureDriver(QStringLiteral("d1"));
        m_host.pageOpens = false;
        m_api->installPacketCaptureDriver(QStringLiteral("d2"));
        QCOMPARE(answers(), (QStringList{promise(QStringLiteral("d1"), true, QString()),
                                        promise(QStringLiteral("d2"), false, QString())}));
    }
};

QTEST_MAIN(TestTroubleShootingApi)
#include "tst_troubleshootingapi.moc"
