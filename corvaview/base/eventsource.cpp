/*
 * Registers listeners for one event interface and stores them in a dispatcher embedded in the same
 * object. Advise takes a reference on the sink and returns a cookie; Unadvise trades the cookie
 * for that reference and drops it. This object's lock guards the cookie counter and the container
 * pointer. The dispatcher's own lock is taken inside it, an order that changes here must keep.
 */
#include "corvaview/base/eventsource.h"
#include "corvaview/base/eventcontainer.h"
#include "corvaview/base/kriids.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/base/logger.h"

namespace KR {

EventSource::EventSource(const QUuid &iid, EventContainer *container, const QString &name)
    : RefCountObject(name), m_iid(iid), m_container(container), m_dispatcher(name)
{
    SetParentName(QStringLiteral("EventSource"));
    // The dispatcher lives inside this object: its count is held so that no release deletes it.
    m_dispatcher.AddRef();
}

EventSource::~EventSource() = default;

long EventSource::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid == IID_IEventSource) {
        *out = static_cast<IEventSource *>(this);
        AddRef();
        return KR_S_OK;
    }
    return RefCountObject::QueryInterface(iid, out);
}

long EventSource::GetConnectionInterface(GUID *out)
{
    if (!out)
        return KR_E_POINTER;
    *out = m_iid;
    return KR_S_OK;
}

long EventSource::GetConnectionPointContainer(IEventContainer **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    // Held through the query, so DetachContainer cannot clear the pointer between the test and its
    // use.
    LockGuard guard(this);
    if (!m_container)
        return KR_E_POINTER;
    return m_container->QueryInterface(IID_IEventContainer, reinterpret_cast<void **>(out));
}

void EventSource::DetachContainer()
{
    LockGuard guard(this);
    m_container = nullptr;
}

long EventSource::Advise(IBaseObject *sink, unsigned *cookie)
{
    if (!sink || !cookie)
        return KR_E_POINTER;
    LockGuard guard(this);
    // Incremented before use: the first cookie is 1, which leaves 0 for Unadvise to refuse.
    const unsigned next = ++m_lastCookie;
    // Taken before the insert, because another thread may raise to the sink as soon as it is in
    // the map.
    sink->AddRef();
    m_dispatcher.Insert(next, sink);
    *cookie = next;
    return KR_S_OK;
}

long EventSource::Unadvise(unsigned cookie)
{
    if (cookie == 0)
        return KR_E_POINTER;
    // Released outside the lock: the sink's destructor may reach back into this object.
    RefPtr<IBaseObject> sink;
    bool found = false;
    {
        LockGuard guard(this);
        // Takes over the map's reference without adding one; an unknown cookie yields null and
        // leaves nothing to release.
        sink.attach(m_dispatcher.Take(cookie, &found));
    }
    return found ? KR_S_OK : KR_E_POINTER;
}

long EventSource::EnumConnections(void **)
{
    return KR_E_NOTIMPL;
}

int EventSource::Dump(int level)
{
    unsigned last;
    bool hasContainer;
    {
        LockGuard guard(this);
        last = m_lastCookie;
        hasContainer = m_container != nullptr;
    }
    const QString text = QStringLiteral("  guid:%1  container:%2  lastcookie:%3")
                             .arg(m_iid.toString().toUpper(),
                                  hasContainer ? QStringLiteral("<non-null>") : QStringLiteral("<*NULL*>"))
                             .arg(last);
    defaultLogger()->Log(4, text);
    return level;
}

} // namespace KR
