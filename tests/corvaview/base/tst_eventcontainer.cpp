/*
 * Tests event delivery between reference-counted objects. A Ticker owns a connection point for
 * ITickEvents; a Sink is connected through Advise() or the AdviseSink() helper and gets a cookie,
 * and Tick() makes the dispatcher query the connected sinks in turn and call them. The tests watch
 * reference counts throughout, since an unbalanced AddRef() or Release() would leak an object or
 * destroy it too early. Sinks are expected to unadvise before the ticker goes, and one test shows
 * what remains when they don't.
 */
#include <QtTest/QtTest>
#include "corvaview/base/advisesink.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/base/eventcontainer.h"
#include "corvaview/base/eventsource.h"
#include "corvaview/base/ieventsource.h"
#include "corvaview/base/kriids.h"

using namespace KR;

namespace {

const QUuid IID_ITickEvents{0x5a6b7c8d, 0x0002, 0x4000, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02};
const QUuid IID_IOtherEvents{0x5a6b7c8d, 0x0003, 0x4000, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03};

class ITickEvents : public IBaseObject
{
public:
    virtual long OnTick(int n) = 0;
};

// An object that raises ITickEvents, the way engine objects do.
class Ticker : public EventContainer
{
public:
    // Without a connection point m_ticks stays null, which is the state in which a raise has to
    // fail.
    explicit Ticker(bool withPoint = true) : EventContainer(QStringLiteral("Ticker"))
    {
        if (withPoint)
            AddConnectionPoint(IID_ITickEvents, &m_ticks, QStringLiteral("Ticker.m_ticks"));
    }
    // The connection point is withdrawn only if one was added, so a Ticker built without one can
    // be destroyed as well.
    ~Ticker() override
    {
        if (m_ticks)
            RemoveConnectionPoint(IID_ITickEvents, &m_ticks);
    }
    long Tick(int n)
    {
        // The lambda is called with a sink already queried for ITickEvents. The result returned is
        // that of the raise itself, as the lambda drops what OnTick() answers.
        return Dispatcher::Raise<ITickEvents>(BaseObject(), m_ticks, IID_ITickEvents,
                                              [n](ITickEvents *sink) { sink->OnTick(n); });
    }
    Dispatcher *m_ticks = nullptr;
};

// A listener; it may decline the event interface to show how a raise stops.
class Sink : public RefCountObject, public ITickEvents
{
public:
    explicit Sink(bool offersEvents = true) : RefCountObject(QStringLiteral("Sink")), m_offers(offersEvents) {}
    // Follows the COM pattern: the output is cleared first, a successful answer carries a
    // reference the caller must release, and ids not handled here go to the base class. A sink
    // that declines takes that last path and so answers KR_E_NOTIMPL.
    long QueryInterface(const GUID &iid, void **out) override
    {
        if (!out)
            return KR_E_POINTER;
        *out = nullptr;
        if (m_offers && iid == IID_ITickEvents) {
            *out = static_cast<ITickEvents *>(this);
            AddRef();
            return KR_S_OK;
        }
        return RefCountObject::QueryInterface(iid, out);
    }
    // Both base classes declare AddRef() and Release(). Forwarding them to RefCountObject makes
    // one counter serve whichever interface pointer is used.
    unsigned AddRef() override { return RefCountObject::AddRef(); }
    unsigned Release() override { return RefCountObject::Release(); }
    long OnTick(int n) override
    {
        ticks << n;
        return KR_E_FAIL; // an event method's own result is ignored
    }
    // IBaseObject is reached through both base classes, so a direct conversion would be ambiguous;
    // this picks the RefCountObject side.
    IBaseObject *base() { return static_cast<RefCountObject *>(this); }
    QList<int> ticks;
    bool m_offers;
};

// Returns a connection point that the caller must release, or null if the lookup fails and leaves
// the pointer empty.
IEventSource *findSource(Ticker *ticker, const QUuid &iid)
{
    IEventSource *source = nullptr;
    ticker->FindConnectionPoint(iid, &source);
    return source;
}

} // namespace

class TestEventContainer : public QObject
{
    Q_OBJECT
private slots:
    void namesAndInterfaces()
    {
        // New objects start with a count of 0, so the test takes the first reference itself; the
        // matching Release() then deletes the ticker.
        auto *ticker = new Ticker;
        ticker->AddRef();
        QCOMPARE(ticker->DebugName(), QStringLiteral("EventContainer.Ticker"));

        void *out = nullptr;
        QCOMPARE(ticker->BaseObject()->QueryInterface(IID_IEventContainer, &out), KR_S_OK);
        // The answer must be exactly the IEventContainer part of the object, because callers cast
        // the void pointer straight back to that type.
        QCOMPARE(out, static_cast<void *>(static_cast<IEventContainer *>(ticker)));
        static_cast<IEventContainer *>(out)->Release();
        QCOMPARE(ticker->QueryInterface(IID_IEventSource, &out), KR_E_NOTIMPL);
        QCOMPARE(ticker->EnumConnectionPoints(&out), KR_E_NOTIMPL);

        IEventSource *source = findSource(ticker, IID_ITickEvents);
        QVERIFY(source);
        // Holding a connection point does not count as a reference to its container, so the count
        // stays at 1. Asking the point for its container does add one, seen below as 2.
        QCOMPARE(ticker->RefCount(), 1u);
        GUID iid;
        QCOMPARE(source->GetConnectionInterface(nullptr), KR_E_POINTER);
        QCOMPARE(source->GetConnectionInterface(&iid), KR_S_OK);
        QCOMPARE(iid, IID_ITickEvents);
        IEventContainer *container = nullptr;
        QCOMPARE(source->GetConnectionPointContainer(&container), KR_S_OK);
        QCOMPARE(container, static_cast<IEventContainer *>(ticker));
        QCOMPARE(ticker->RefCount(), 2u);
        container->Release();
        QCOMPARE(source->EnumConnections(&out), KR_E_NOTIMPL);
        QCOMPARE(static_cast<EventSource *>(source)->Dump(3), 3);
        // A listener may hold the connection point longer than its owner lives: it then has no
        // container to hand out.
        ticker->Release();
        // The ticker is destroyed by now, while the connection point lives on through the test's
        // reference. The pointer is preset to a bogus value to show that the call resets it to
        // null.
        container = reinterpret_cast<IEventContainer *>(0x1);
        QCOMPARE(source->GetConnectionPointContainer(&container), KR_E_POINTER);
        QCOMPARE(container, nullptr);
        source->Release();
    }

    void findAndAddFailures()
    {
        auto *ticker = new Ticker;
        ticker->AddRef();
        // A bogus start value makes it visible that a failed lookup writes null.
        IEventSource *source = reinterpret_cast<IEventSource *>(0x1);
        QCOMPARE(ticker->FindConnectionPoint(IID_IOtherEvents, &source), KR_E_FAIL);
        QCOMPARE(source, nullptr);
        QCOMPARE(ticker->FindConnectionPoint(IID_ITickEvents, nullptr), KR_E_POINTER);

        // A second connection point for the same id is refused and the first one stays.
        Dispatcher *first = ticker->m_ticks;
        // Here the bogus value must survive: a refused AddConnectionPoint() leaves the caller's
        // pointer alone, unlike a failed lookup.
        Dispatcher *second = reinterpret_cast<Dispatcher *>(0x2);
        QCOMPARE(ticker->AddConnectionPoint(IID_ITickEvents, &second, QStringLiteral("again")), KR_E_FAIL);
        QCOMPARE(second, reinterpret_cast<Dispatcher *>(0x2));
        Dispatcher *found = nullptr;
        QCOMPARE(ticker->GetDispatcher(IID_ITickEvents, &found), KR_S_OK);
        QCOMPARE(found, first);
        // The name is built from the class, the owner and the name given by the owner, without the
        // owner's own class prefix.
        QCOMPARE(found->DebugName(), QStringLiteral("Dispatcher.Ticker.m_ticks"));
        QCOMPARE(ticker->GetDispatcher(IID_IOtherEvents, &found), KR_E_FAIL);
        QCOMPARE(found, nullptr);
        Dispatcher *none = nullptr;
        QCOMPARE(ticker->RemoveConnectionPoint(IID_IOtherEvents, &none), KR_E_FAIL);
        ticker->Release();
    }

    // Advising the same sink twice gives two separate connections, each with its own cookie and
    // reference. After cookie 1 is returned, the next connection gets 3, so a stale cookie cannot
    // hit somebody else's connection.
    void cookiesAreNeverReused()
    {
        auto *ticker = new Ticker;
        ticker->AddRef();
        auto *sink = new Sink;
        sink->AddRef();
        IEventSource *source = findSource(ticker, IID_ITickEvents);

        unsigned c1 = 0, c2 = 0, c3 = 0;
        QCOMPARE(source->Advise(sink->base(), &c1), KR_S_OK);
        QCOMPARE(source->Advise(sink->base(), &c2), KR_S_OK);
        // One reference belongs to the test and one to each of the two connections.
        QCOMPARE(sink->RefCount(), 3u);
        QCOMPARE(source->Unadvise(c1), KR_S_OK);
        QCOMPARE(source->Advise(sink->base(), &c3), KR_S_OK);
        QCOMPARE(QList<unsigned>({c1, c2, c3}), QList<unsigned>({1, 2, 3}));

        QCOMPARE(source->Advise(nullptr, &c1), KR_E_POINTER);
        QCOMPARE(source->Advise(sink->base(), nullptr), KR_E_POINTER);
        QCOMPARE(source->Unadvise(0), KR_E_POINTER);
        QCOMPARE(source->Unadvise(1), KR_E_POINTER); // already gone
        QCOMPARE(source->Unadvise(99), KR_E_POINTER); // never handed out
        // The failed calls in between changed nothing: connections 2 and 3 remain, and the sink
        // still has 1 + 2 = 3 references.
        QCOMPARE(ticker->m_ticks->SinkCount(), 2u);
        QCOMPARE(sink->RefCount(), 3u);

        QCOMPARE(source->Unadvise(2), KR_S_OK);
        QCOMPARE(source->Unadvise(3), KR_S_OK);
        QCOMPARE(sink->RefCount(), 1u);
        source->Release();
        sink->Release();
        ticker->Release();
    }

    void raiseWalksSinksInCookieOrder()
    {
        auto *ticker = new Ticker;
        ticker->AddRef();
        // Raising with nobody connected counts as success.
        QCOMPARE(ticker->Tick(1), KR_S_OK); // no sinks

        // These sinks live on the stack, so the test's own AddRef() must never be given back: a
        // count falling to 0 would make the object delete itself.
        Sink a, b;
        a.AddRef();
        b.AddRef();
        unsigned ca = 0, cb = 0;
        QCOMPARE(AdviseSink(ticker->BaseObject(), a.base(), IID_ITickEvents, &ca), KR_S_OK);
        QCOMPARE(AdviseSink(ticker->BaseObject(), b.base(), IID_ITickEvents, &cb), KR_S_OK);
        QCOMPARE(ticker->Tick(7), KR_S_OK);
        QCOMPARE(a.ticks, QList<int>({7}));
        QCOMPARE(b.ticks, QList<int>({7}));
        // References taken on the ticker while advising and raising have been returned.
        QCOMPARE(ticker->RefCount(), 1u);

        // On success the helper also zeroes the cookie, so the variable cannot be used again for a
        // connection that is gone.
        QCOMPARE(UnadviseSink(ticker->BaseObject(), IID_ITickEvents, &ca), KR_S_OK);
        QCOMPARE(ca, 0u);
        QCOMPARE(ticker->Tick(8), KR_S_OK);
        QCOMPARE(a.ticks, QList<int>({7}));
        QCOMPARE(b.ticks, QList<int>({7, 8}));
        QCOMPARE(UnadviseSink(ticker->BaseObject(), IID_ITickEvents, &cb), KR_S_OK);
        ticker->Release();
        QCOMPARE(a.RefCount(), 1u);
        QCOMPARE(b.RefCount(), 1u);
    }

    // A sink that does not offer the event interface stops the raise: with the order first,
    // declines, third, the value 5 reaches first only, and Tick() passes on the KR_E_NOTIMPL.
    // Advise() itself accepts such a sink, as the interface is not asked for until the raise.
    void sinkWithoutInterfaceEndsTheRaise()
    {
        auto *ticker = new Ticker;
        ticker->AddRef();
        Sink first, declines(false), third;
        for (Sink *s : {&first, &declines, &third})
            s->AddRef();
        unsigned cookies[3] = {};
        int i = 0;
        for (Sink *s : {&first, &declines, &third})
            QCOMPARE(AdviseSink(ticker->BaseObject(), s->base(), IID_ITickEvents, &cookies[i++]), KR_S_OK);

        QCOMPARE(ticker->Tick(5), KR_E_NOTIMPL);
        QCOMPARE(first.ticks, QList<int>({5}));
        QVERIFY(third.ticks.isEmpty());
        // The declining sink is still connected after the failed raise and has to be disconnected
        // like the others.
        for (unsigned &c : cookies)
            QCOMPARE(UnadviseSink(ticker->BaseObject(), IID_ITickEvents, &c), KR_S_OK);
        ticker->Release();
    }

    void raiseWithoutConnectionPointFails()
    {
        auto *bare = new Ticker(false);
        bare->AddRef();
        // With a null dispatcher the raise fails before reaching any sink, and the ticker's count
        // is back at 1 afterwards.
        QCOMPARE(bare->Tick(1), KR_E_FAIL);
        QCOMPARE(bare->RefCount(), 1u);
        bare->Release();
    }

    void adviseHelpersFailureAnswers()
    {
        auto *ticker = new Ticker;
        ticker->AddRef();
        Sink sink;
        sink.AddRef();
        // The cookie starts at 77 so that the reset to 0 on failure can be seen; a caller
        // therefore never keeps a cookie that looks valid.
        unsigned cookie = 77;
        QCOMPARE(AdviseSink(nullptr, sink.base(), IID_ITickEvents, &cookie), KR_E_FAIL);
        QCOMPARE(cookie, 0u);
        cookie = 77;
        QCOMPARE(AdviseSink(ticker->BaseObject(), sink.base(), IID_IOtherEvents, &cookie), KR_E_FAIL);
        QCOMPARE(cookie, 0u);
        // A plain object is no event container.
        QCOMPARE(AdviseSink(sink.base(), sink.base(), IID_ITickEvents, &cookie), KR_E_NOTIMPL);
        QCOMPARE(cookie, 0u);

        // A cookie of 0 means not connected, so there is nothing to undo and the answer is
        // KR_S_FALSE, not an error.
        QCOMPARE(UnadviseSink(ticker->BaseObject(), IID_ITickEvents, &cookie), KR_S_FALSE);
        QCOMPARE(cookie, 0u);
        // Cookie 5 was never handed out. The answer depends on what fails first: a missing object
        // or an unknown cookie gives KR_E_POINTER, an unknown interface KR_E_FAIL. The cookie is
        // zeroed in all three cases.
        cookie = 5;
        QCOMPARE(UnadviseSink(nullptr, IID_ITickEvents, &cookie), KR_E_POINTER);
        QCOMPARE(cookie, 0u);
        cookie = 5;
        QCOMPARE(UnadviseSink(ticker->BaseObject(), IID_ITickEvents, &cookie), KR_E_POINTER);
        QCOMPARE(cookie, 0u);
        cookie = 5;
        QCOMPARE(UnadviseSink(ticker->BaseObject(), IID_IOtherEvents, &cookie), KR_E_FAIL);
        QCOMPARE(cookie, 0u);
        // None of the failed calls kept a reference to the sink.
        QCOMPARE(sink.RefCount(), 1u);
        ticker->Release();
    }

    void sinkThatDropsTheOwnerDuringARaise()
    {
        // The owner's own reference keeps it alive until the raise has finished.
        struct Dropper : Sink {
            Ticker *owner = nullptr;
            long OnTick(int n) override
            {
                Sink::OnTick(n);
                // The pointer is cleared after the release, so a further event would not give back
                // a reference the sink no longer holds.
                if (owner) {
                    owner->Release();
                    owner = nullptr;
                }
                return KR_S_OK;
            }
        };
        auto *ticker = new Ticker;
        ticker->AddRef();
        Dropper dropper;
        dropper.AddRef();
        // The test hands its only reference to the dropper and must not touch ticker once the
        // raise has returned.
        dropper.owner = ticker;
        unsigned cookie = 0;
        QCOMPARE(AdviseSink(ticker->BaseObject(), dropper.base(), IID_ITickEvents, &cookie), KR_S_OK);
        // The owner dies at the end of the raise; the container releases its source, whose
        // dispatcher drops the sink's entry without releasing it (sinks unadvise first).
        QCOMPARE(ticker->Tick(3), KR_S_OK);
        QCOMPARE(dropper.ticks, QList<int>({3}));
        // One reference is the test's own, the other was taken by Advise() and never given back.
        // The sink is on the stack, so the leftover count has no further effect here.
        QCOMPARE(dropper.RefCount(), 2u);
    }
};

QTEST_GUILESS_MAIN(TestEventContainer)
#include "tst_eventcontainer.moc"
