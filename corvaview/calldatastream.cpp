/*
 * Adapts a call to the stream interfaces. Create asks the call for its packet sender, which is
 * required, and for its statistics, which are optional; Send passes packets to the first, and both
 * queue queries read the second.
 */
#include "corvaview/calldatastream.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/networkiids.h"
#include <new>

namespace KR {

long CallDataStream::Create(INetworkCall *call, CallDataStream **out)
{
    if (!call || !out)
        return KR_E_POINTER;
    *out = nullptr;
    RefPtr<CallDataStream> stream(new (std::nothrow) CallDataStream);
    if (!stream)
        return KR_E_OUTOFMEMORY;
    // On failure the RefPtr drops the half-built stream and *out stays null.
    long hr = call->QueryInterface(IID_INetworkPacketSender, reinterpret_cast<void **>(stream->m_sender.put()));
    if (KR_FAILED(hr))
        return hr;
    // Without statistics the capture thread does without pacing by the queue.
    call->QueryInterface(IID_INetworkCallStatistics, reinterpret_cast<void **>(stream->m_statistics.put()));
    *out = stream.get();
    (*out)->AddRef();
    return KR_S_OK;
}

long CallDataStream::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    // The statistics interface is offered only when the call had statistics, because the queue
    // queries use m_statistics without checking it.
    if (iid == IID_INetworkStream)
        *out = static_cast<INetworkStream *>(this);
    else if (iid == IID_INetworkStreamStatistics && m_statistics)
        *out = static_cast<INetworkStreamStatistics *>(this);
    else
        return RefCountObject::QueryInterface(iid, out);
    AddRef();
    return KR_S_OK;
}

long CallDataStream::Send(IPacket *packet)
{
    return m_sender->Send(INetworkPacketSender::Data, packet);
}

long CallDataStream::GetQueuedPackets(int *count)
{
    // One call fills both numbers; the unwanted one ends in this local.
    int pending = 0;
    return m_statistics->GetDataStatistics(count, &pending);
}

long CallDataStream::GetPendingBytes(int *bytes)
{
    int queued = 0;
    return m_statistics->GetDataStatistics(&queued, bytes);
}

} // namespace KR
