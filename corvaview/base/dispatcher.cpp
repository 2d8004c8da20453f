/*
 * Keeps the sinks of one event interface in a map ordered by cookie and hands them out by index.
 * EventSource inserts and takes sinks here, and a raise then queries them one by one. Map access
 * goes through this object's lock, and the version counter tells a batch that the sinks it queried
 * are out of date.
 */
#include "corvaview/base/dispatcher.h"
#include "corvaview/base/lockguard.h"

namespace KR {

Dispatcher::Dispatcher(const QString &name) : RefCountObject(name)
{
    SetParentName(QStringLiteral("Dispatcher"));
}

Dispatcher::~Dispatcher() = default;

long Dispatcher::GetSink(unsigned index, IBaseObject **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    LockGuard guard(this);
    if (m_sinks.empty() || index >= m_sinks.size())
        return KR_E_FAIL;
    auto it = m_sinks.begin();
    // Steps through the map in cookie order: with cookies 1 and 3, index 1 reaches cookie 3.
    std::advance(it, index);
    if (!it->second)
        return KR_E_FAIL;
    *out = it->second;
    (*out)->AddRef();
    return KR_S_OK;
}

unsigned Dispatcher::SinkCount()
{
    LockGuard guard(this);
    return unsigned(m_sinks.size());
}

long Dispatcher::QuerySink(unsigned index, const QUuid &iid, void **event, unsigned *count)
{
    *event = nullptr;
    LockGuard guard(this);
    // Written before the range check, so an empty map reports 0, which a raise takes as success.
    if (count)
        *count = unsigned(m_sinks.size());
    if (index >= m_sinks.size())
        return KR_E_FAIL;
    auto it = m_sinks.begin();
    std::advance(it, index);
    // The map holds its own reference on every sink, so the sink lives while the lock is held;
    // the interface comes with the reference the raise holds.
    return it->second ? it->second->QueryInterface(iid, event) : KR_E_FAIL;
}

long Dispatcher::Insert(unsigned cookie, IBaseObject *sink)
{
    LockGuard guard(this);
    m_sinks[cookie] = sink;
    m_version.fetch_add(1, std::memory_order_release);
    return KR_S_OK;
}

IBaseObject *Dispatcher::Take(unsigned cookie, bool *found)
{
    LockGuard guard(this);
    auto it = m_sinks.find(cookie);
    *found = it != m_sinks.end();
    if (!*found)
        return nullptr;
    // The map's reference passes to the caller, who must release it.
    IBaseObject *sink = it->second;
    m_sinks.erase(it);
    m_version.fetch_add(1, std::memory_order_release);
    return sink;
}

} // namespace KR
