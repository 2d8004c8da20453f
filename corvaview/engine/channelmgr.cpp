/*
 * Holds the packet pool and packet sender that a derived manager sends with. SetContext must come
 * before AttachCall, because the pool is taken from the context. Attaching replaces the earlier
 * pair, and a failure half way leaves neither behind.
 */
#include "corvaview/engine/channelmgr.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/networkiids.h"

namespace KR {

ChannelMgr::ChannelMgr(const QString &name) : EventContainer(name) {}

ChannelMgr::~ChannelMgr() = default;

long ChannelMgr::SetContext(NetworkContext *context)
{
    if (!context)
        return KR_E_FAIL;
    m_context = context;
    return KR_S_OK;
}

long ChannelMgr::AttachCall(INetworkCall *call)
{
    DetachCall();
    if (!m_context || !call)
        return KR_E_FAIL;
    long hr = m_context->GetAllocator(m_pool.put());
    if (KR_SUCCEEDED(hr))
        hr = call->QueryInterface(IID_INetworkPacketSender, reinterpret_cast<void **>(m_sender.put()));
    if (KR_FAILED(hr))
        DetachCall();
    return hr;
}

long ChannelMgr::DetachCall()
{
    // Read before the resets, so that detaching twice gives S_OK and then S_FALSE.
    const bool held = m_pool || m_sender;
    m_pool.reset();
    m_sender.reset();
    return held ? KR_S_OK : KR_S_FALSE;
}

} // namespace KR
