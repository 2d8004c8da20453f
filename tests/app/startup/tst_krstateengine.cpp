/*
 * Checks a state store that runs as a thread and reports its changes through the signals of its
 * event object. Each test gets a fresh engine with its thread started and a recorder connected to
 * that object; it calls setters from the test thread and compares the recorded texts, or the
 * getters, with what is expected. Signals are delivered queued, so nothing is recorded until the
 * recorder is asked for its list, which runs the event loop and empties the list. The engine must
 * be started before the recorder is made, because the event object is null until then.
 */
#include <QtTest/QtTest>

#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"

// Records every signal of the store as text, delivered queued to the test's thread.
class Recorder : public QObject
{
public:
    // The class needs no Q_OBJECT, as it declares no signals or slots and serves only as context
    // object for the lambdas.
    explicit Recorder(KrEvent *e)
    {
        const auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
        // Queued delivery runs the lambdas on the thread the recorder lives on, whichever thread
        // emitted, so the list is touched by one thread and needs no lock.
        const auto q = Qt::QueuedConnection;
        connect(e, &KrEvent::SignalConnectedData, this,
                [=](bool c, bool o, bool x) { add(QStringLiteral("data(%1%2%3)").arg(b(c), b(o), b(x))); }, q);
        connect(e, &KrEvent::SignalConnectedVoip, this,
                [=](bool c, bool o, bool x) { add(QStringLiteral("voip(%1%2%3)").arg(b(c), b(o), b(x))); }, q);
        connect(e, &KrEvent::SignalConnectedCall, this, [=](bool c) { add(QStringLiteral("call(%1)").arg(b(c))); }, q);
        connect(e, &KrEvent::SignalConnecting, this, [=](bool c) { add(QStringLiteral("connecting(%1)").arg(b(c))); }, q);
        connect(e, &KrEvent::SignalSessionAccessCode, this, [=](const QString &t) { add("code(" + t + ")"); }, q);
        connect(e, &KrEvent::SignalSessionTitle, this, [=](const QString &t) { add("title(" + t + ")"); }, q);
        connect(e, &KrEvent::SignalSessionDialInNumbers, this,
                [=](const QString &a, const QString &c) { add("dial(" + a + "," + c + ")"); }, q);
        connect(e, &KrEvent::SignalUnrecognizedMedia, this, [=] { add(QStringLiteral("unrecognized")); }, q);
        connect(e, &KrEvent::SignalCorruptMedia, this, [=](const QString &t) { add("corrupt(" + t + ")"); }, q);
        connect(e, &KrEvent::SignalReBootRequired, this, [=](const QString &t) { add("reboot(" + t + ")"); }, q);
        connect(e, &KrEvent::SignalDriverDisabled, this, [=](const QString &t) { add("disabled(" + t + ")"); }, q);
        connect(e, &KrEvent::SignalDriverNotFound, this, [=](const QString &t) { add("notfound(" + t + ")"); }, q);
        connect(e, &KrEvent::SignalUsingDriver, this, [=](bool u) { add(QStringLiteral("using(%1)").arg(b(u))); }, q);
    }
    void add(const QString &s) { seen << s; }
    // Everything emitted so far has been posted; one round of the event loop delivers it.
    QStringList take()
    {
        QCoreApplication::processEvents();
        QStringList out = seen;
        seen.clear();
        return out;
    }
    QStringList seen;
};

class TestKrStateEngine : public QObject
{
    Q_OBJECT
    KrStateEngine *engine = nullptr;
    std::unique_ptr<Recorder> rec;

private slots:
    void init()
    {
        engine = KrStateEngine::instance();
        // Must precede the use of event(). If that is still null, the check below returns from
        // init before a recorder could connect to it.
        engine->startThread();
        QVERIFY(engine->event());
        rec = std::make_unique<Recorder>(engine->event());
    }
    void cleanup()
    {
        // Destroying the recorder also drops its connections and any events still posted to it, so
        // nothing leaks into the next test.
        rec.reset();
        KrStateEngine::destroyInstance();
        QVERIFY(!KrStateEngine::existing());
    }

    void eventObjectLivesOnTheNamedThread()
    {
        QCOMPARE(engine->objectName(), QStringLiteral("KR TQ4 State Engine"));
        QCOMPARE(engine->event()->thread(), static_cast<QThread *>(engine));
        QVERIFY(engine->isRunning());
    }

    // A step is a letter, a one-digit channel and, for 'c', a sign: "c1+" connects channel 1,
    // "c1-" drops it and "d1" starts setting it up. Channel 0 reports as voip, channel 1 as data.
    void callSequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("data twice") << QStringList{"c1+", "c1+"} << QStringList{"data(100)", "call(1)"};
        QTest::newRow("voice holds call")
            << QStringList{"c0+", "c1+", "c1-"}
            << QStringList{"voip(100)", "call(1)", "data(100)", "data(000)"};
        // Dropping channel 0 leaves channel 1 holding the call, so only voip(000) follows.
        // Dropping channel 1 then ends the call: the three session texts go back to N/A before
        // call(0) is told.
        QTest::newRow("both dropped")
            << QStringList{"c1+", "c0+", "c0-", "c1-"}
            << QStringList{"data(100)", "call(1)", "voip(100)", "voip(000)", "data(000)", "code(N/A)", "title(N/A)",
                           "dial(N/A,N/A)", "call(0)"};
        QTest::newRow("other channel changes nothing") << QStringList{"c7+", "d7"} << QStringList{};
        // Setting up is told once while any channel is being set up, and its end after the report
        // of the channel that ended it.
        QTest::newRow("dialled, answered")
            << QStringList{"d1", "d1", "c1+"} << QStringList{"connecting(1)", "data(100)", "call(1)", "connecting(0)"};
        // Channel 0 never connected, so its drop gives no voip(000) and no call(0), only the end
        // of setting up.
        QTest::newRow("dialled, given up") << QStringList{"d0", "c0-"} << QStringList{"connecting(1)", "connecting(0)"};
        // d1 adds no signal because d0 has already told it. After c1+ channel 0 is still being set
        // up, so connecting(0) comes only with c0-.
        QTest::newRow("one of two answered")
            << QStringList{"d0", "d1", "c1+", "c0-"}
            << QStringList{"connecting(1)", "data(100)", "call(1)", "connecting(0)"};
    }
    void callSequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        for (const QString &s : steps) {
            if (s.startsWith('d'))
                engine->setConnecting(s.mid(1, 1).toInt());
            else
                engine->setConnected(s.mid(1, 1).toInt(), s.endsWith('+'), false, false);
        }
        // The whole list is compared, so an extra, missing or reordered signal fails too.
        QCOMPARE(rec->take(), expected);
    }

    void dataDropClearsAccessCodeSilently()
    {
        engine->setConnected(0, true, true, true);
        engine->setConnected(1, true, true, false);
        engine->setSessionAccessCode(QStringLiteral("123456"));
        engine->setSessionTitle(QStringLiteral("Weekly"));
        // Throws away the signals of the setup above, leaving only those of the drop to compare.
        rec->take();
        engine->setConnected(1, false, false, false);
        QCOMPARE(rec->take(), QStringList{"data(000)"});
        QCOMPARE(engine->sessionAccessCode(), QStringLiteral("N/A"));
        QCOMPARE(engine->sessionTitle(), QStringLiteral("Weekly"));
        QVERIFY(engine->isEncrypted(0));
        // A number other than 0 and 1 is not tied to one channel: here it agrees with channel 0,
        // while in queriesOfChannels it agrees with the connected channel 1.
        QVERIFY(engine->isEncrypted(5));
        QVERIFY(!engine->isEncrypted(1));
    }

    void queriesOfChannels()
    {
        QVERIFY(!engine->isCallActive());
        engine->setConnecting(0);
        // A channel that is only being set up already counts as an active call, though it is still
        // disconnected itself.
        QVERIFY(engine->isCallActive() && engine->isConnecting());
        QVERIFY(engine->isDisconnected(0));
        engine->setConnected(1, true, false, false);
        QVERIFY(engine->isConnected(5));
        QVERIFY(!engine->isConnected(0));
        QVERIFY(engine->isConnected(1));
        engine->setConnected(1, false, false, false);
        QVERIFY(engine->isCallActive() && engine->isConnecting()); // voice is still connecting
        engine->setConnected(0, false, false, false);
        QVERIFY(!engine->isCallActive() && !engine->isConnecting());
    }

    void noticesAndReplay()
    {
        engine->setCorruptMedia(QStringLiteral("bad.wmv"));
        engine->setDriverNotFound(QStringLiteral("nf"));
        engine->setUsingDriver(false);
        QVERIFY(engine->hasDriverProblem());
        rec->take();
        engine->replayState();
        // A driver use set to false is replayed as using(0), whereas after the reset nothing is
        // replayed, so false differs from not set. The extra parentheses keep the commas in the
        // braces from splitting the macro's arguments.
        QCOMPARE(rec->take(), (QStringList{"corrupt(bad.wmv)", "notfound(nf)", "using(0)"}));
        engine->resetMediaNotices();
        QVERIFY(!engine->hasDriverProblem());
        engine->replayState();
        QCOMPARE(rec->take(), QStringList());
    }

    // Writers on several threads: the receiver sees every value, each writer's values in the order
    // written, and the last value seen is the one the store holds.
    void changesFromSeveralThreadsArriveInOrder()
    {
        constexpr int writers = 4, perWriter = 300;
        QVector<QThread *> threads;
        for (int w = 0; w < writers; ++w) {
            // The thread is not yet running and belongs to the caller, hence the later start and
            // delete. The writer number is captured by value, since the loop changes it.
            threads << QThread::create([this, w] {
                for (int n = 0; n < perWriter; ++n) {
                    engine->setSessionTitle(QStringLiteral("%1:%2").arg(w).arg(n));
                    // Connects at 0, 100 and 200 and drops at 50, 150 and 250, with even writers
                    // on channel 0 and odd ones on 1. A drop that ends the call resets the title,
                    // but each writer sets 49 more titles after its last drop, so the final title
                    // is never N/A.
                    if (n % 50 == 0)
                        engine->setConnected(w % 2, n % 100 == 0, true, false);
                }
            });
        }
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            QVERIFY(t->wait(30000));
            delete t;
        }
        QStringList titles;
        for (const QString &s : rec->take()) {
            // Resets to N/A come from ended calls, not from a writer, and would spoil the count.
            if (s.startsWith("title(") && s != QLatin1String("title(N/A)"))
                titles << s.mid(6, s.size() - 7);
        }
        QCOMPARE(titles.size(), writers * perWriter);
        // Starting at -1 makes 0 the first number accepted from each writer; a gap, repeat or swap
        // then fails below.
        QVector<int> last(writers, -1);
        for (const QString &t : titles) {
            const int w = t.section(':', 0, 0).toInt(), n = t.section(':', 1).toInt();
            QVERIFY2(n == last[w] + 1, qPrintable(t));
            last[w] = n;
        }
        // Emission happens under the store's lock, so the order seen is the order stored.
        QCOMPARE(titles.last(), engine->sessionTitle());
    }

    void uninitializedStoreStillKeepsValues()
    {
        // Replaces the started engine from init with one whose thread is not started, so it has no
        // event object and setters can only store.
        KrStateEngine::destroyInstance();
        rec.reset();
        KrStateEngine *fresh = KrStateEngine::instance();
        QVERIFY(!fresh->event());
        fresh->setSessionTitle(QStringLiteral("kept"));
        QCOMPARE(fresh->sessionTitle(), QStringLiteral("kept"));
        // The member would otherwise still point at the destroyed engine.
        engine = fresh;
    }
};

// Creates a QCoreApplication, which the recorder's event processing needs, without requiring a
// display.
QTEST_GUILESS_MAIN(TestKrStateEngine)
#include "tst_krstateengine.moc"
