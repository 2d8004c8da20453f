#include "corvaview/base/advisesink.h"
#include "corvaview/base/ieventcontainer.h"
#include "corvaview/base/ieventsource.h"
#include "corvaview/base/kriids.h"

namespace KR {

namespace {

long findSource(IBaseObject *container, const QUuid &iid, IEventSource **source)
{
    IEventContainer *events = nullptr;
    long hr = container->QueryInterface(IID_IEventContainer, reinterpret_cast<void **>(&events));
    if (KR_FAILED(hr))
        return hr;
    hr = events->FindConnectionPoint(iid, source);
    events->Release();
    return hr;
}

} // namespace

long AdviseSink(IBaseObject *container, IBaseObject *sink, const QUuid &iid, unsigned *cookie)
{
    if (!cookie)
        return KR_E_POINTER;
    *cookie = 0;
    if (!container)
        return KR_E_FAIL;
    IEventSource *source = nullptr;
    long hr = findSource(container, iid, &source);
    if (KR_FAILED(hr))
        return hr;
    unsigned given = 0;
    hr = source->Advise(sink, &given);
    if (KR_SUCCEEDED(hr))
        *cookie = given;
    source->Release();
    return hr;
}

long UnadviseSink(IBaseObject *container, const QUuid &iid, unsigned *cookie)
{
    if (!cookie)
        return KR_E_POINTER;
    if (*cookie == 0)
        return KR_S_FALSE;
    const unsigned held = *cookie;
    *cookie = 0;
    if (!container)
        return KR_E_POINTER;
    IEventSource *source = nullptr;
    long hr = findSource(container, iid, &source);
    if (KR_FAILED(hr))
        return hr;
    hr = source->Unadvise(held);
    source->Release();
    return hr;
}

} // namespace KR
