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
    // drops the last outside reference cannot delete it in the middle.
    // E_FAIL when the owner has no dispatcher for the event. When fn returns a result (rather
    // than void), the sink's own result counts: the first failure ends the raise and is returned.
    template <class Sink, class Fn>
    static long Raise(IBaseObject *owner, Dispatcher *dispatcher, const QUuid &iid, Fn &&fn)
    {
        const RefPtr<IBaseObject> keepOwner(owner);
        long hr = KR_S_OK;
        if (!dispatcher) {
            hr = KR_E_FAIL;
        } else {
            const unsigned count = dispatcher->SinkCount();
            for (unsigned i = 0; i < count && KR_SUCCEEDED(hr); ++i) {
                RefPtr<IBaseObject> sink;
                hr = dispatcher->GetSink(i, sink.put());
                if (KR_FAILED(hr))
                    break;
                void *event = nullptr;
                hr = sink->QueryInterface(iid, &event);
                if (KR_SUCCEEDED(hr)) {
                    const RefPtr<Sink> typed = RefPtr<Sink>::adopt(static_cast<Sink *>(event));
                    if constexpr (std::is_void_v<decltype(fn(typed.get()))>)
                        fn(typed.get());
                    else
                        hr = fn(typed.get());
                }
            }
        }
        return hr;
    }

private:
    friend class EventSource;
    // Changed by the connection point under this object's lock.
    long Insert(unsigned cookie, IBaseObject *sink);
    IBaseObject *Take(unsigned cookie, bool *found);

    std::map<unsigned, IBaseObject *> m_sinks;
};

} // namespace KR
