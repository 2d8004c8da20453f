/*
 * Shares one packet pool among its users: a successful GetAllocator gives the caller a reference
 * of its own to release, while SetAllocator swaps the pool or, given null, drops it.
 */
#include "corvaview/engine/networkcontext.h"
#include "platform/krhresult.h"
#include "corvaview/engine/ipacketallocator.h"

namespace KR {

NetworkContext::NetworkContext(const QString &name) : DebugObject(name)
{
    m_local.SetTerminalType(1);
}

NetworkContext::~NetworkContext() = default;

long NetworkContext::GetAllocator(IPacketAllocator **out)
{
    if (!out)
        return KR_E_POINTER;
    // A copy of the holder hands its reference on.
    *out = decltype(m_allocator)(m_allocator).detach();
    // Null here means that no pool is set.
    return *out ? KR_S_OK : KR_E_FAIL;
}

long NetworkContext::SetAllocator(IPacketAllocator *allocator)
{
    if (allocator == m_allocator.get())
        return KR_S_FALSE;
    m_allocator.reset(allocator);
    return m_allocator ? KR_S_OK : KR_S_FALSE;
}

} // namespace KR
