/*
 * Tests the base layer that the other classes build on: reference counting, interface queries,
 * debug names, the recursive object lock, library loading and the logger. Thing reports its
 * destruction through a counter owned by the test, which makes the moment of deletion visible.
 * Most objects are created with new, start at a count of 0 and delete themselves on the last
 * Release(), so the tests never call delete on them.
 */
#include <QtTest/QtTest>
#include "corvaview/base/cdllmodule.h"
#include "corvaview/base/kriids.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/base/logger.h"
#include "corvaview/base/refcountobject.h"
#include <atomic>

using namespace KR;

namespace {

const QUuid IID_ITestThing{0x1b2c3d4e, 0x0001, 0x4000, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};

class ITestThing : public IBaseObject
{
public:
    virtual int Value() = 0;
};

// Counts destructions so tests can see exactly when an object goes.
class Thing : public RefCountObject, public ITestThing
{
public:
    // The counter is borrowed, so it must outlive the object; the destructor writes to it.
    explicit Thing(int *deaths) : RefCountObject(QStringLiteral("Thing")), m_deaths(deaths) {}
    ~Thing() override { ++*m_deaths; }
    // A hit returns the ITestThing part together with a new reference. The output is cleared
    // before the id is looked at, so a failed query never leaves an old pointer behind.
    long QueryInterface(const GUID &iid, void **out) override
    {
        if (!out)
            return KR_E_POINTER;
        *out = nullptr;
        if (iid == IID_ITestThing) {
            *out = static_cast<ITestThing *>(this);
            AddRef();
            return KR_S_OK;
        }
        return RefCountObject::QueryInterface(iid, out);
    }
    // Thing has two bases with these methods; the overrides send both to the same counter.
    unsigned AddRef() override { return RefCountObject::AddRef(); }
    unsigned Release() override { return RefCountObject::Release(); }
    int Value() override { return 42; }

private:
    int *m_deaths;
};

class ZModule : public CDLLModule
{
public:
    using VersionFn = const char *(*)();
    // Entry points are resolved only after the library has loaded. An absent one does not fail the
    // load; it merely leaves its pointer null, so users must check before calling.
    bool Load(const QString &name) override
    {
        if (!LoadModule(name))
            return false;
        zlibVersion = reinterpret_cast<VersionFn>(Resolve("zlibVersion"));
        missing = Resolve("noSuchEntryPointHere");
        return true;
    }
    VersionFn zlibVersion = nullptr;
    // Starts non-null so that a null after Load() proves that Resolve() reported the entry point
    // as absent.
    void *missing = reinterpret_cast<void *>(1);
};

} // namespace

class TestKrBaseObjects : public QObject
{
    Q_OBJECT
private slots:
    void countsAndLastReleaseDeletes()
    {
        int deaths = 0;
        auto *thing = new Thing(&deaths);
        QCOMPARE(thing->RefCount(), 0u);
        QCOMPARE(thing->AddRef(), 1u);
        QCOMPARE(thing->AddRef(), 2u);
        QCOMPARE(thing->Release(), 1u);
        QCOMPARE(deaths, 0);
        QCOMPARE(thing->Release(), 0u);
        QCOMPARE(deaths, 1);

        // A fresh object taken and given back once is gone.
        auto *fresh = new Thing(&deaths);
        fresh->AddRef();
        fresh->Release();
        QCOMPARE(deaths, 2);
    }

    // Four threads make 20000 balanced pairs of calls each. With a plain counter some updates
    // would get lost, and the final count would not be 1 or the object would die early. The test's
    // own reference keeps the count from touching 0 in between.
    void countsAreAtomicAcrossThreads()
    {
        int deaths = 0;
        auto *thing = new Thing(&deaths);
        thing->AddRef();
        std::atomic<bool> go{false};
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([&] {
                // The threads spin until all have been started, so that their loops really
                // overlap.
                while (!go) {}
                for (int i = 0; i < 20000; ++i) {
                    thing->AddRef();
                    thing->Release();
                }
            });
            threads.last()->start();
        }
        go = true;
        for (QThread *t : threads) {
            QVERIFY(t->wait(20000));
            delete t;
        }
        QCOMPARE(deaths, 0);
        QCOMPARE(thing->RefCount(), 1u);
        thing->Release();
        QCOMPARE(deaths, 1);
    }

    void queryInterfaceAnswers()
    {
        int deaths = 0;
        auto *thing = new Thing(&deaths);
        thing->AddRef();

        QCOMPARE(thing->QueryInterface(IID_IBaseObject, nullptr), KR_E_POINTER);
        QCOMPARE(thing->RefCount(), 1u);

        // The bogus start value shows that a refused query sets the output to null.
        void *out = reinterpret_cast<void *>(0x1);
        QCOMPARE(thing->QueryInterface(QUuid::createUuid(), &out), KR_E_NOTIMPL);
        QCOMPARE(out, nullptr);
        // The event-container id is a real id that a plain object does not offer.
        QCOMPARE(thing->QueryInterface(IID_IEventContainer, &out), KR_E_NOTIMPL);
        QCOMPARE(thing->RefCount(), 1u);

        QCOMPARE(thing->QueryInterface(IID_IBaseObject, &out), KR_S_OK);
        // The object contains two IBaseObject parts, one per base class. The query must return the
        // one inside RefCountObject.
        QCOMPARE(out, static_cast<void *>(static_cast<IBaseObject *>(static_cast<RefCountObject *>(thing))));
        QCOMPARE(thing->RefCount(), 2u);
        static_cast<IBaseObject *>(out)->Release();

        QCOMPARE(thing->QueryInterface(IID_ITestThing, &out), KR_S_OK);
        auto *iface = static_cast<ITestThing *>(out);
        QCOMPARE(iface->Value(), 42);
        QCOMPARE(thing->RefCount(), 2u);
        // Releasing through the interface lowers the shared counter, so the next Release() on
        // thing is the last.
        iface->Release();
        QCOMPARE(thing->Release(), 0u);
        QCOMPARE(deaths, 1);
    }

    // The ids equal those of COM's IUnknown, IConnectionPointContainer and IConnectionPoint and
    // must stay fixed, as interfaces are found by comparing them.
    void baseIdIsTheWellKnownOne()
    {
        QCOMPARE(IID_IBaseObject.toString(), QStringLiteral("{00000000-0000-0000-c000-000000000046}"));
        QCOMPARE(IID_IEventContainer.toString(), QStringLiteral("{b196b284-bab4-101a-b69c-00aa00341d07}"));
        QCOMPARE(IID_IEventSource.toString(), QStringLiteral("{b196b286-bab4-101a-b69c-00aa00341d07}"));
    }

    // The parent name goes in front and the appended one behind, joined by dots. Both calls answer
    // KR_S_FALSE even though they take effect.
    void namesJoin()
    {
        DebugObject object(QStringLiteral("B"));
        QCOMPARE(object.SetParentName(QStringLiteral("A")), KR_S_FALSE);
        QCOMPARE(object.DebugName(), QStringLiteral("A.B"));
        QCOMPARE(object.AppendName(QStringLiteral("C")), KR_S_FALSE);
        QCOMPARE(object.DebugName(), QStringLiteral("A.B.C"));
        QCOMPARE(object.Dump(7), 0);
    }

    void lockIsRecursiveAndExcludesOthers()
    {
        int deaths = 0;
        auto *thing = new Thing(&deaths);
        thing->AddRef();
        std::atomic<bool> otherGotIt{false};
        QThread *other = nullptr;
        {
            LockGuard outer(thing);
            // The second guard on the same thread would block forever if the lock were not
            // recursive.
            LockGuard inner(thing);
            other = QThread::create([&] {
                LockGuard guard(thing);
                otherGotIt = true;
            });
            other->start();
            // Gives the other thread time to reach the lock; it must still be waiting there
            // afterwards.
            QTest::qWait(100);
            QVERIFY(!otherGotIt);
        }
        // Both levels were given back, so the other thread now gets the lock.
        QVERIFY(other->wait(5000));
        QVERIFY(otherGotIt);
        delete other;
        thing->Release();
    }

    void moduleLoadsAndUnloads()
    {
        ZModule module;
        // Unload() returns false when nothing is loaded, both before the first load and after a
        // successful unload.
        QVERIFY(!module.Unload());
        QVERIFY(!module.Load(QStringLiteral("kr-no-such-library-anywhere")));
        QVERIFY(!module.isLoaded());

        QVERIFY(module.Load(QStringLiteral("z")));
        QVERIFY(module.isLoaded());
        QVERIFY(module.zlibVersion);
        // Calls into the loaded library to prove that the resolved address is usable. The pointer
        // keeps its value after Unload(), but must not be called from then on.
        QVERIFY(QByteArray(module.zlibVersion()).startsWith('1'));
        QCOMPARE(module.missing, nullptr);
        QVERIFY(module.Unload());
        QVERIFY(!module.isLoaded());
        QVERIFY(!module.Unload());
    }

    void defaultLoggerWritesNothing()
    {
        Logger *logger = defaultLogger();
        // Repeated calls return the same shared logger.
        QCOMPARE(logger, defaultLogger());
        QCOMPARE(logger->Name(), QStringLiteral("Default"));
        QVERIFY(!logger->IsEnabled());
        QVERIFY(!logger->IsLevelEnabled(4));
        QCOMPARE(logger->Log(4, QStringLiteral("x")), KR_E_FAIL);
        QCOMPARE(logger->Initialise(), KR_E_FAIL);

        Logger other(QStringLiteral("Other"));
        // The last argument is a bit mask of levels: with 0x4, level 4 is enabled and level 8 is
        // not. Log() answers KR_E_FAIL even for the enabled level, so its result says nothing
        // about the mask.
        QCOMPARE(other.Configure(QStringLiteral("t"), true, 0x4), KR_S_OK);
        QVERIFY(other.IsLevelEnabled(4));
        QVERIFY(!other.IsLevelEnabled(8));
        QVERIFY(other.ThreadId() != 0);
        QCOMPARE(other.Log(4, QStringLiteral("x")), KR_E_FAIL);
        // Assigning a logger to itself is recognised and answered with KR_S_FALSE; a real
        // assignment copies the text and the level settings.
        QCOMPARE(other.Assign(other), KR_S_FALSE);

        Logger copy;
        QCOMPARE(copy.Assign(other), KR_S_OK);
        QVERIFY(copy.IsLevelEnabled(4));
        QCOMPARE(copy.Text(), QStringLiteral("t"));
    }
};

QTEST_GUILESS_MAIN(TestKrBaseObjects)
#include "tst_krbaseobjects.moc"
