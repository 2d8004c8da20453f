#pragma once
// CallDataStream: the face of a call that the capture thread writes the screen stream through.
// Packets go out on the call's data connection (the call stamps its id into them) and the
// pacing reads that connection's send queue.

#include "corvaview/base/refcountobject.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/inetworkstream.h"
#include "corvaview/engine/inetworkstreamstatistics.h"

namespace KR {

class CallDataStream : public RefCountObject, public INetworkStream, public INetworkStreamStatistics
{
public:
    // E_NOINTERFACE when the call cannot send packets.
    static long Create(INetworkCall *call, CallDataStream **out);

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long Start() override { return KR_S_OK; }
    long Close() override { return KR_S_OK; }
    long ResumeReading(bool) override { return KR_S_OK; }
    long StartClientEncryption(int) override { return KR_E_NOTIMPL; }
    long Send(IPacket *packet) override;

    long GetQueuedPackets(int *count) override;
    long GetPendingBytes(int *bytes) override;
    long GetSendRate(int *) override { return KR_E_NOTIMPL; }
    long GetReceiveRate(int *) override { return KR_E_NOTIMPL; }
    long GetStalledTime(qint64 *) override { return KR_E_NOTIMPL; }

private:
    CallDataStream() : RefCountObject(QStringLiteral("CallDataStream")) {}

    RefPtr<INetworkPacketSender> m_sender;
    RefPtr<INetworkCallStatistics> m_statistics;
};

} // namespace KR
