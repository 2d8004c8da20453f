#include "corvaview/engine/networkcontext.h"
#include "platform/krresult.h"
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
    *out = m_allocator.get();
    if (!m_allocator)
        return KR_E_FAIL;
    m_allocator->AddRef();
    return KR_S_OK;
}

long NetworkContext::SetAllocator(IPacketAllocator *allocator)
{
    if (allocator == m_allocator.get())
        return KR_S_FALSE;
    m_allocator.reset(allocator);
    return m_allocator ? KR_S_OK : KR_S_FALSE;
}

} // namespace KR
