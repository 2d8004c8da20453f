#pragma once
// Dispatcher: the sinks of one connection point, by cookie, and the way events reach them.

#include "corvaview/base/refcountobject.h"
#include "corvaview/base/refptr.h"
#include <atomic>
#include <map>
#include <type_traits>
#include <vector>

namespace KR {

class Dispatcher : public RefCountObject
{
public:
    explicit Dispatcher(const QString &name);
    // Sinks still registered are dropped without a release: they must be unadvised first.
    ~Dispatcher() override;

    // The index-th sink in ascending cookie order, with a reference; E_FAIL when there is none.
    long GetSink(unsigned index, IBaseObject **out);
    unsigned SinkCount();

    // Raises one event: for each sink, in cookie order, queries the event interface Sink by iid
    // and calls fn(Sink*). The first sink that cannot be had or that lacks the interface ends
    // the raise with its code. The owner holds a reference on itself meanwhile, so a sink that
    // drops the last outside reference cannot delete it in the middle (an owner that holds
    // itself for longer already may pass null).
    // E_FAIL when the owner has no dispatcher for the event. When fn returns a result (rather
    // than void), the sink's own result counts: the first failure ends the raise and is returned.
    template <class Sink, class Fn>
    static long Raise(IBaseObject *owner, Dispatcher *dispatcher, const QUuid &iid, Fn &&fn)
    {
        const RefPtr<IBaseObject> keepOwner(owner);
        if (!dispatcher)
            return KR_E_FAIL;
        // The number of sinks is taken with the first one, under the same hold of the lock.
        unsigned count = 1;
        long hr = KR_S_OK;
        for (unsigned i = 0; i < count && KR_SUCCEEDED(hr); ++i) {
            void *event = nullptr;
            hr = dispatcher->QuerySink(i, iid, &event, i == 0 ? &count : nullptr);
            if (count == 0)
                return KR_S_OK;
            if (KR_FAILED(hr))
                break;
            const RefPtr<Sink> typed = RefPtr<Sink>::adopt(static_cast<Sink *>(event));
            if constexpr (std::is_void_v<decltype(fn(typed.get()))>)
                fn(typed.get());
            else
                hr = fn(typed.get());
        }
        return hr;
    }

    // Raises a run of events of one kind to the same sinks (the packets a stream reads in one
    // pass): the sinks are queried for the event interface once, and again only after a sink
    // was advised or unadvised, rather than once per event. Each Raise answers as Dispatcher::
    // Raise does, for an owner the caller holds. The batch holds its sinks until it ends.
    template <class Sink>
    class Batch
    {
    public:
        Batch(Dispatcher *dispatcher, const QUuid &iid) : m_dispatcher(dispatcher), m_iid(iid) {}

        template <class Fn>
        long Raise(Fn &&fn)
        {
            if (!m_dispatcher)
                return KR_E_FAIL;
            const unsigned version = m_dispatcher->m_version.load(std::memory_order_acquire);
            if (!m_queried || version != m_version)
                Query(version);
            for (const RefPtr<Sink> &sink : m_sinks) {
                if constexpr (std::is_void_v<decltype(fn(sink.get()))>) {
                    fn(sink.get());
                } else {
                    const long hr = fn(sink.get());
                    if (KR_FAILED(hr))
                        return hr;
                }
            }
            return m_queryResult;
        }

    private:
        void Query(unsigned version)
        {
            m_sinks.clear();
            m_queried = true;
            m_version = version;
            m_queryResult = KR_S_OK;
            unsigned count = 1;
            for (unsigned i = 0; i < count; ++i) {
                void *event = nullptr;
                const long hr = m_dispatcher->QuerySink(i, m_iid, &event, i == 0 ? &count : nullptr);
                if (count == 0)
                    break;
                if (KR_FAILED(hr)) {
                    // The sinks before it still get the events; the raise then answers this.
                    m_queryResult = hr;
                    break;
                }
                m_sinks.push_back(RefPtr<Sink>::adopt(static_cast<Sink *>(event)));
            }
        }

        Dispatcher *m_dispatcher;
        QUuid m_iid;
        std::vector<RefPtr<Sink>> m_sinks;
        bool m_queried = false;
        unsigned m_version = 0;
        long m_queryResult = KR_S_OK;
    };

private:
    friend class EventSource;
    // Under one hold of the lock: the number of sinks (when count is given) and the index-th
    // sink's interface iid, with a reference: E_FAIL when there is no index-th sink, otherwise
    // the sink's own answer.
    long QuerySink(unsigned index, const QUuid &iid, void **event, unsigned *count);
    // Changed by the connection point under this object's lock.
    long Insert(unsigned cookie, IBaseObject *sink);
    IBaseObject *Take(unsigned cookie, bool *found);

    std::map<unsigned, IBaseObject *> m_sinks;
    // Changes with every sink advised or unadvised.
    std::atomic<unsigned> m_version{0};
};

} // namespace KR
