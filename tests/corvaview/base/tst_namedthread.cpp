/*
 * Checks a restartable worker thread, the naming of threads for debuggers, and a sleep that lets
 * events through. Worker records what its hooks saw and on which thread; the tests drive Start and
 * Stop from the main thread and then read those records. They can rely on the records because
 * Start returns after the start hook and Stop after the thread has ended.
 */
#include <QtTest/QtTest>
#include "corvaview/base/krsleep.h"
#include "corvaview/base/namedthread.h"
#include "corvaview/base/threaddebugname.h"
#include <pthread.h>

using namespace KR;

namespace {

QByteArray currentKernelThreadName()
{
    // Zero-filled, so the result is a terminated, empty string if the call writes nothing.
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return QByteArray(name);
}

class Worker : public NamedThread
{
public:
    // startResult is what the start hook will report, which lets a test make Start fail on
    // purpose.
    explicit Worker(long startResult = KR_S_OK)
        : NamedThread(QStringLiteral("KR Test Thread")), m_startResult(startResult)
    {
    }
    // Stop has to run here: once this destructor is over, the overrides and the fields they write
    // no longer exist for a thread still running.
    ~Worker() override { Stop(); }

    long OnThreadStart() override
    {
        QMutexLocker locker(&lock);
        startThreads << QThread::currentThread();
        kernelName = currentKernelThreadName();
        // Something the start hook creates must exist when Start returns.
        QThread::msleep(50);
        // Set after the pause, so a Start that returned too early would leave the caller reading
        // false.
        created = true;
        return m_startResult;
    }
    long OnThreadStop() override
    {
        QMutexLocker locker(&lock);
        stopThreads << QThread::currentThread();
        return KR_S_OK;
    }
    long OnRequest(int type) override
    {
        QMutexLocker locker(&lock);
        requests << type;
        requestThread = QThread::currentThread();
        return KR_S_OK;
    }

    QMutex lock;
    QList<QThread *> startThreads, stopThreads;
    QThread *requestThread = nullptr;
    QList<int> requests;
    QByteArray kernelName;
    bool created = false;

private:
    long m_startResult;
};

} // namespace

class TestNamedThread : public QObject
{
    Q_OBJECT
private slots:
    void startStopAndRestart()
    {
        // Held by reference count: the AddRef below is paired with the Release that ends the test.
        auto *worker = new Worker;
        worker->AddRef();
        // KR_S_FALSE is the answer when there is nothing to do: stopping an idle worker, or
        // starting a running one.
        QCOMPARE(worker->Stop(), KR_S_FALSE);
        QCOMPARE(worker->Start(), KR_S_OK);
        QVERIFY(worker->created);
        QVERIFY(worker->isRunning());
        QCOMPARE(worker->Start(), KR_S_FALSE);
        QCOMPARE(worker->startThreads.size(), 1);
        QVERIFY(worker->startThreads.first() != QThread::currentThread());
        // The kernel keeps the first 15 characters of the name.
        QCOMPARE(worker->kernelName, QByteArray("KR Test Thread"));

        QCOMPARE(worker->Stop(), KR_S_OK);
        QVERIFY(worker->isFinished());
        QCOMPARE(worker->stopThreads.size(), 1);
        QCOMPARE(worker->Stop(), KR_S_FALSE);

        // The same object starts again, and each round adds one entry to both lists.
        QCOMPARE(worker->Start(), KR_S_OK);
        QCOMPARE(worker->startThreads.size(), 2);
        QCOMPARE(worker->Stop(), KR_S_OK);
        QCOMPARE(worker->stopThreads.size(), 2);
        worker->Release();
    }

    void failingStartHookDoesNotHang()
    {
        Worker worker(KR_E_UNEXPECTED);
        QCOMPARE(worker.Start(), KR_E_UNEXPECTED);
        // The stop hook ran on the worker and the worker has ended; it counts as stopped.
        QCOMPARE(worker.stopThreads.size(), 1);
        QVERIFY(worker.isFinished());
        QVERIFY(!worker.IsStarted());
        QCOMPARE(worker.Stop(), KR_S_FALSE);
    }

    void threadThatCannotBeCreated()
    {
        Worker worker;
        worker.setStackSize(1); // below any system's minimum: the thread is never created
        // Must be announced before Start; QtTest also fails the test if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^QThread::start")));
        QCOMPARE(worker.Start(), KR_E_FAIL);
        QVERIFY(!worker.IsStarted());
        QVERIFY(worker.startThreads.isEmpty());
        // Zero restores the system's default stack size, so this shows that a failed Start leaves
        // the object usable.
        worker.setStackSize(0);
        QCOMPARE(worker.Start(), KR_S_OK);
        QCOMPARE(worker.Stop(), KR_S_OK);
    }

    void stopRightAfterStart()
    {
        Worker worker;
        // Leaves the thread no time to settle between the calls; a stop hook skipped in any round
        // would make the count less than 5.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(worker.Start(), KR_S_OK);
            QCOMPARE(worker.Stop(), KR_S_OK);
        }
        QCOMPARE(worker.stopThreads.size(), 5);
    }

    void postedRequestsReachTheHook()
    {
        Worker worker;
        QCOMPARE(worker.Start(), KR_S_OK);
        const int type = QEvent::User + 7;
        // The event queue takes ownership of the event, so it must come from the heap.
        QCoreApplication::postEvent(&worker, new QEvent(QEvent::Type(type)));
        // The object belongs to the thread that created it, so the request is handled here.
        QTRY_COMPARE(worker.requests, QList<int>({type}));
        QCOMPARE(worker.requestThread, QThread::currentThread());
        QCOMPARE(worker.Stop(), KR_S_OK);
    }

    void debugNameRules()
    {
        QCOMPARE(SetThreadDebugName(nullptr, nullptr), KR_E_FAIL);
        QCOMPARE(SetThreadDebugName(nullptr, ""), KR_E_FAIL);
        // Kept for the last line, because the test renames the very thread it runs on.
        const QByteArray before = currentKernelThreadName();
        QCOMPARE(SetThreadDebugName(QThread::currentThread(), "KR A Very Long Name Thread"), KR_S_OK);
        // Cut to 15 characters, the last being the space after "Long"; the Qt object name below
        // keeps the full text.
        QCOMPARE(currentKernelThreadName(), QByteArray("KR A Very Long "));
        QCOMPARE(QThread::currentThread()->objectName(), QStringLiteral("KR A Very Long Name Thread"));
        SetThreadDebugName(nullptr, before.constData());
    }

    void sleepKeepsEventsFlowing()
    {
        QElapsedTimer clock;
        clock.start();
        KRSleep(0);
        QVERIFY(clock.elapsed() < 20);

        bool fired = false;
        // Due well inside the 150 ms sleep, and it can fire only if that sleep processes this
        // thread's events.
        QTimer::singleShot(20, this, [&] { fired = true; });
        clock.restart();
        KRSleep(150);
        QVERIFY(clock.elapsed() >= 150);
        QVERIFY(fired);
    }
};

QTEST_GUILESS_MAIN(TestNamedThread)
#include "tst_namedthread.moc"
