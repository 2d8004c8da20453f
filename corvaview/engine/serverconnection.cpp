/*
 * Turns the first packet of an incoming connection into a call request or channel-open event and
 * passes later ones to RaisePacket. The connection state steers this: SetInitiator must come
 * before Open, which otherwise only stores the control flag and returns KR_S_FALSE.
 */
#include "corvaview/engine/serverconnection.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/iconnector.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/iserverconnectionevents.h"
#include "corvaview/engine/packetformat.h"

namespace KR {

ServerConnection::ServerConnection(const QString &name) : BaseConnection(name) {}

long ServerConnection::SetInitiator(IConnector *initiator)
{
    // The old initiator is replaced before the null check, so a null argument drops it and leaves
    // the state unchanged.
    m_initiator.reset(initiator);
    if (!initiator)
        return KR_E_POINTER;
    SetState(Connecting);
    return KR_S_OK;
}

long ServerConnection::Open(bool control)
{
    m_control = control;
    if (m_state != Connecting)
        return KR_S_FALSE;
    const long hr = OpenStream();
    if (KR_FAILED(hr))
        SetState(Failed);
    return hr;
}

long ServerConnection::OnStreamPacket(IPacket *packet)
{
    // Depends on the order of the state values. At FirstPacketAccepted itself a packet is still
    // parsed as a request.
    if (m_state > FirstPacketAccepted)
        return RaisePacket(packet);
    int type = 0;
    if (!packet || KR_FAILED(packet->GetType(&type)))
        return KR_E_POINTER;
    long hr = KR_E_UNEXPECTED;
    if (type == PacketFormat::CallSetup) {
        PacketFormat::CallSetupData setup;
        hr = PacketFormat::ParseCallSetup(packet, &setup);
        if (KR_FAILED(hr))
            return hr;
        // The state advances after parsing, so a malformed set-up leaves it alone, and before the
        // event, so listeners run with it already changed.
        SetState(FirstPacketAccepted);
        hr = Dispatcher::Raise<IServerConnectionEvents>(
            BaseObject(), m_serverConnectionMap, IID_IServerConnectionEvents, [&setup](IServerConnectionEvents *sink) {
                return sink->OnCallRequest(setup.callId, setup.clientId, setup.sessionId, setup.terminalType, setup.name);
            });
    } else if (type == PacketFormat::ChannelOpen) {
        QUuid call;
        int channel = 0;
        hr = PacketFormat::ParseChannelOpen(packet, &call, &channel);
        if (KR_FAILED(hr))
            return hr;
        SetState(FirstPacketAccepted);
        hr = Dispatcher::Raise<IServerConnectionEvents>(
            BaseObject(), m_serverConnectionMap, IID_IServerConnectionEvents,
            [&call, channel](IServerConnectionEvents *sink) { return sink->OnChannelOpen(call, channel); });
    } else {
        return KR_E_UNEXPECTED;
    }
    // When the listeners' result is a failure, the state is not advanced and the caller gets that
    // result.
    if (KR_SUCCEEDED(hr))
        SetState(RequestHandedOn);
    return hr;
}

} // namespace KR

#include "moc_serverconnection.cpp"
