/*
 * Connects a sink to a container's event source for one interface id and disconnects it by cookie;
 * both directions look the source up afresh, so the caller keeps only the cookie between them.
 */
#include "corvaview/base/advisesink.h"
#include "corvaview/base/ieventcontainer.h"
#include "corvaview/base/ieventsource.h"
#include "corvaview/base/kriids.h"
#include "corvaview/base/refptr.h"

namespace KR {

namespace {

long findSource(IBaseObject *container, const QUuid &iid, IEventSource **source)
{
    RefPtr<IEventContainer> events;
    const long hr = container->QueryInterface(IID_IEventContainer, reinterpret_cast<void **>(events.put()));
    if (KR_FAILED(hr))
        return hr;
    return events->FindConnectionPoint(iid, source);
}

} // namespace

long AdviseSink(IBaseObject *container, IBaseObject *sink, const QUuid &iid, unsigned *cookie)
{
    if (!cookie)
        return KR_E_POINTER;
    *cookie = 0;
    if (!container)
        return KR_E_FAIL;
    RefPtr<IEventSource> source;
    long hr = findSource(container, iid, source.put());
    if (KR_FAILED(hr))
        return hr;
    // Advise fills a local, so a value left behind by a failed call does not reach the caller's
    // cookie.
    unsigned given = 0;
    hr = source->Advise(sink, &given);
    if (KR_SUCCEEDED(hr))
        *cookie = given;
    return hr;
}

long UnadviseSink(IBaseObject *container, const QUuid &iid, unsigned *cookie)
{
    if (!cookie)
        return KR_E_POINTER;
    if (*cookie == 0)
        return KR_S_FALSE;
    // Cleared before the steps that can fail, so a repeated call returns KR_S_FALSE even if this
    // one never got as far as Unadvise.
    const unsigned held = *cookie;
    *cookie = 0;
    if (!container)
        return KR_E_POINTER;
    RefPtr<IEventSource> source;
    const long hr = findSource(container, iid, source.put());
    if (KR_FAILED(hr))
        return hr;
    return source->Unadvise(held);
}

} // namespace KR
