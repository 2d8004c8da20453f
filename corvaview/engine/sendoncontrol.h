#pragma once
// SendOnControl: how the engine sends a message it builds on a call's control connection. The
// packet is built first; a failed build ends there with its result, else the sender's result
// for the packet is the answer.
//
// Threads: those of the sender's Send.

#include "corvaview/base/refptr.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetwriter.h"
#include "platform/krhresult.h"

namespace KR {

// build: long(IPacket **out), a PacketFormat::Build* call or a writer's Finish.
template <typename Build>
long SendOnControl(INetworkPacketSender *sender, Build &&build)
{
    RefPtr<IPacket> packet;
    const long hr = build(packet.put());
    if (KR_FAILED(hr))
        return hr;
    return sender->Send(INetworkPacketSender::Control, packet.get());
}

// The message a writer holds, finished.
inline long SendOnControl(INetworkPacketSender *sender, PacketWriter &writer)
{
    return SendOnControl(sender, [&writer](IPacket **out) { return writer.Finish(out); });
}

} // namespace KR
