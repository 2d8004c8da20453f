#pragma once
// Dispatcher: the sinks of one connection point, by cookie, and the way events reach them.

#include "corvaview/base/refcountobject.h"
#include "corvaview/base/refptr.h"
#include <map>
#include <type_traits>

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
};

} // namespace KR
