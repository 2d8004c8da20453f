/*
 * Maps each event interface id to one connection point, and hands out the point itself for
 * listeners or its dispatcher for raising. The container holds a reference on each source, while
 * the source points back without one, so removal and destruction must clear that back pointer.
 * Dispatcher pointers returned here carry no added reference and last only as long as their
 * source.
 */
#include "corvaview/base/eventcontainer.h"
#include "corvaview/base/eventsource.h"
#include "corvaview/base/kriids.h"
#include "corvaview/base/lockguard.h"

namespace KR {

EventContainer::EventContainer(const QString &name) : RefCountObject(name)
{
    SetParentName(QStringLiteral("EventContainer"));
}

EventContainer::~EventContainer()
{
    LockGuard guard(this);
    // A listener may still hold a source after the map is cleared, so the back pointer goes first.
    for (auto &entry : m_sources)
        entry.second->DetachContainer();
    m_sources.clear();
}

long EventContainer::AddConnectionPoint(const QUuid &iid, Dispatcher **out, const QString &name)
{
    if (!out)
        return KR_E_POINTER;
    LockGuard guard(this);
    if (m_sources.count(iid))
        return KR_E_FAIL;
    // The new source has count 0; this holder makes it 1, and the copy in the map keeps it alive
    // after return.
    const RefPtr<EventSource> source(new EventSource(iid, this, name));
    m_sources.emplace(iid, source);
    *out = source->GetDispatcher();
    return KR_S_OK;
}

long EventContainer::GetDispatcher(const QUuid &iid, Dispatcher **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    LockGuard guard(this);
    auto it = m_sources.find(iid);
    if (it == m_sources.end())
        return KR_E_FAIL;
    *out = it->second->GetDispatcher();
    return KR_S_OK;
}

long EventContainer::RemoveConnectionPoint(const QUuid &iid, Dispatcher **held)
{
    RefPtr<EventSource> source;
    {
        LockGuard guard(this);
        auto it = m_sources.find(iid);
        if (it == m_sources.end() || !it->second)
            return KR_E_FAIL;
        // Moved out so that the detach and a possible deletion of the source happen after the lock
        // is dropped.
        source = std::move(it->second);
        m_sources.erase(it);
    }
    if (held)
        *held = nullptr;
    source->DetachContainer();
    return KR_S_OK;
}

long EventContainer::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid == IID_IEventContainer) {
        *out = static_cast<IEventContainer *>(this);
        AddRef();
        return KR_S_OK;
    }
    return RefCountObject::QueryInterface(iid, out);
}

long EventContainer::EnumConnectionPoints(void **)
{
    return KR_E_NOTIMPL;
}

long EventContainer::FindConnectionPoint(const GUID &iid, IEventSource **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    LockGuard guard(this);
    auto it = m_sources.find(iid);
    if (it == m_sources.end())
        return KR_E_FAIL;
    // The query adds the reference that the caller must release.
    return it->second->QueryInterface(IID_IEventSource, reinterpret_cast<void **>(out));
}

} // namespace KR
