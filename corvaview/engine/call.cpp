/*
 * Runs one call over two connections, control and data, and reports its progress and packets to
 * sinks. Connect opens control, whose StreamOpen sends the set-up; an accepting answer opens data,
 * whose channel request, once accepted, leads to ChannelOpened and the in-call state. Packets that
 * arrive earlier wait in one queue for each connection and are delivered in order once the call is
 * up. The network manager and local descriptor must be set before connecting, since they supply
 * the packet pool and the call id stamped on what is sent. HangUp drops the connections and
 * moderation.
 */
#include "corvaview/engine/call.h"
#include "corvaview/base/advisesink.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/clientconnection.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/iconnection.h"
#include "corvaview/engine/iconnectionevents.h"
#include "corvaview/engine/inetworkaddress.h"
#include "corvaview/engine/inetworkcallnotification.h"
#include "corvaview/engine/inetworkstreamstatistics.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/moderationmaster.h"
#include "corvaview/engine/moderationslave.h"
#include "corvaview/engine/networkaddress.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/packetreader.h"
#include "corvaview/engine/sendoncontrol.h"
#include <QtCore/QSettings>
#include <new>

namespace KR {

// Listens to one connection of a call and passes its states and packets to the call. While a
// connection is attached the sink holds a reference on the call, so the call outlives every
// report its connections can still make.
class CallConnectionSink : public RefCountObject, public IConnectionEvents
{
public:
    CallConnectionSink(Call *call, bool control)
        : RefCountObject(control ? QStringLiteral("Control Connections State Sink")
                                 : QStringLiteral("Stream Connections State Sink")),
          m_owner(call), m_isControl(control)
    {
    }
    // Gives back the subscription and the reference on the call if still attached.
    ~CallConnectionSink() override { Detach(); }

    long QueryInterface(const GUID &iid, void **out) override
    {
        if (!out)
            return KR_E_POINTER;
        *out = nullptr;
        if (iid != IID_IConnectionEvents)
            return RefCountObject::QueryInterface(iid, out);
        *out = static_cast<IConnectionEvents *>(this);
        AddRef();
        return KR_S_OK;
    }
    KR_FORWARD_REFCOUNT

    long Attach(IConnection *connection)
    {
        // One sink serves several connections in turn, so the previous subscription is dropped
        // first.
        Detach();
        if (!connection)
            return KR_E_POINTER;
        // Both references are set before subscribing, so a report that comes in during AdviseSink
        // already finds the call.
        m_connection.reset(connection);
        m_call.reset(m_owner);
        const long hr = AdviseSink(connection, static_cast<RefCountObject *>(this), IID_IConnectionEvents, &m_cookie);
        // Without a subscription the reference on the call must not stay, or it would keep the
        // call alive for nothing.
        if (KR_FAILED(hr))
            Detach();
        return hr;
    }
    long Detach()
    {
        if (!m_connection)
            return KR_S_FALSE;
        // The member is emptied first, so a nested Detach finds nothing to do and returns
        // KR_S_FALSE.
        const RefPtr<IConnection> connection = std::move(m_connection);
        UnadviseSink(connection.get(), IID_IConnectionEvents, &m_cookie);
        // Let go only after unsubscribing, when no further report is being asked for.
        m_call.reset();
        return KR_S_OK;
    }

    long OnConnectionState(int state, int reason) override
    {
        // A local reference keeps the call alive through the handler, even when the handler hangs
        // up and so detaches this sink.
        const RefPtr<Call> call = m_call;
        if (!call)
            return KR_E_UNEXPECTED;
        return m_isControl ? call->OnControlState(state, reason) : call->OnDataState(state, reason);
    }
    long OnConnectionPacket(IPacket *packet) override
    {
        const RefPtr<Call> call = m_call;
        if (!call)
            return KR_E_UNEXPECTED;
        return m_isControl ? call->OnControlPacket(packet) : call->OnDataPacket(packet);
    }

private:
    // Not counted, because the call owns this sink and a permanent reference back would keep both
    // alive for ever.
    Call *m_owner;
    bool m_isControl;
    RefPtr<IConnection> m_connection;
    // Set only between Attach and Detach; empty means that reports are answered with
    // KR_E_UNEXPECTED.
    RefPtr<Call> m_call;
    unsigned m_cookie = 0;
};

namespace {

// Packets held until the call is up come from the reading pool: a server that says more than
// this before the call is up gets the rest dropped, so that the pool always has room for the
// answer itself.
constexpr int kMaxEarlyPackets = PacketAllocator::kDefaultLimit / 4;

// Drops the packet silently when the queue is full. The limit holds for each queue, so control and
// data together keep at most half of kDefaultLimit.
void HoldEarly(QList<RefPtr<IPacket>> *queue, IPacket *packet)
{
    if (queue->size() < kMaxEarlyPackets)
        queue->append(RefPtr<IPacket>(packet));
}

bool IsPacketOfType(IPacket *packet, int type)
{
    // Stays -1 when the type cannot be read, and the result is then false in any case.
    int actual = -1;
    return KR_SUCCEEDED(packet->GetType(&actual)) && actual == type;
}

void releaseAll(QList<RefPtr<IPacket>> *queue)
{
    // Emptied before the packets go, so that a release reaching back finds the queue empty.
    const QList<RefPtr<IPacket>> packets = std::move(*queue);
    // The references themselves go when the local list leaves scope, after this line.
    queue->clear();
}

} // namespace

QString Call::PassPhraseKey()
{
    return QStringLiteral("custom_dataPassPhrase");
}

Call::Call(const QString &name) : EventContainer(name)
{
    // The receive times kept by the call are milliseconds on this clock, counted from
    // construction.
    m_receiveClock.start();
    // No pass phrase is built in: one is sent only when the user or the settings supply it.
    m_passPhrase = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                             QStringLiteral("CorvaView"))
                       .value(PassPhraseKey())
                       .toString();
    // The two sinks are made once and live as long as the call; connections are attached to them
    // and detached as needed.
    m_controlSink.reset(new CallConnectionSink(this, true));
    m_dataSink.reset(new CallConnectionSink(this, false));
    AddConnectionPoint(IID_INetworkCallNotification, &m_callMap, QStringLiteral("Call.m_pNetworkCallMap"));
    AddConnectionPoint(IID_INetworkModerationNotification, &m_moderationMap,
                       QStringLiteral("Call.m_pNetworkModerationMap"));
}

Call::~Call()
{
    if (m_callMap)
        RemoveConnectionPoint(IID_INetworkCallNotification, &m_callMap);
    if (m_moderationMap)
        RemoveConnectionPoint(IID_INetworkModerationNotification, &m_moderationMap);
    // Moderation works through the call, so it is shut down before the connections go.
    DeleteModeration();
    // Needs the sinks, which it detaches; they are released only afterwards.
    ReleaseConnections();
    m_controlSink.reset();
    m_dataSink.reset();
    m_pool.reset();
    releaseAll(&m_controlQueue);
    releaseAll(&m_dataQueue);
}

long Call::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid == IID_INetworkCall)
        *out = static_cast<INetworkCall *>(this);
    else if (iid == IID_INetworkCallKeepAlive)
        *out = static_cast<INetworkCallKeepAlive *>(this);
    else if (iid == IID_INetworkModeration)
        *out = static_cast<INetworkModeration *>(this);
    else if (iid == IID_INetworkPacketSender)
        *out = static_cast<INetworkPacketSender *>(this);
    else if (iid == IID_INetworkCallStatistics)
        *out = static_cast<INetworkCallStatistics *>(this);
    else
        return EventContainer::QueryInterface(iid, out);
    // The reference taken here belongs to the caller.
    AddRef();
    return KR_S_OK;
}

long Call::SetNetworkMgr(NetworkContext *context)
{
    if (!context)
        return KR_E_FAIL;
    m_context = context;
    m_pool.reset();
    // The result is not passed on. SendKeepAlive, SendSetup and SendChannelOpen each check m_pool
    // before building a packet.
    context->GetAllocator(m_pool.put());
    return KR_S_OK;
}

long Call::SetHost(const QString &name)
{
    if (name == m_host)
        return KR_S_FALSE;
    // Used when Connect creates m_address; an address that already exists keeps its host name.
    m_host = name;
    return KR_S_OK;
}

long Call::SetPort(quint16 port)
{
    if (port == m_port)
        return KR_S_FALSE;
    m_port = port;
    return KR_S_OK;
}

long Call::SetPassPhrase(const QString &text)
{
    if (text == m_passPhrase)
        return KR_S_FALSE;
    // Replaces the value read from the settings for this call only; nothing is written back.
    m_passPhrase = text;
    return KR_S_OK;
}

long Call::SetUseTls(bool on)
{
    if (on == m_useTls)
        return KR_S_FALSE;
    // Only tells the server about the wish, as part of the set-up. Encryption itself starts when
    // an answer asks for it.
    m_useTls = on;
    return KR_S_OK;
}

long Call::SetLocalDescriptor(const EndpointDescriptor &descriptor)
{
    m_local.CopyFrom(descriptor);
    m_local.GetCallId(&m_callId);
    // A call needs an id, because Send stamps it on every packet. A missing one is created and
    // written back, so m_local and m_callId agree.
    if (m_callId.isNull()) {
        m_callId = QUuid::createUuid();
        m_local.SetCallId(m_callId);
    }
    return KR_S_OK;
}

long Call::SetRemoteDescriptor(const EndpointDescriptor &descriptor)
{
    m_remote.CopyFrom(descriptor);
    return KR_S_OK;
}

long Call::SetControlConnection(IConnection *connection)
{
    // The old connection is dropped before the argument is checked, so passing null clears the
    // control connection and returns KR_E_POINTER.
    m_controlSink->Detach();
    m_control.reset();
    m_controlStatistics.reset();
    if (!connection)
        return KR_E_POINTER;
    m_control.reset(connection);
    // A connection without statistics is still accepted; GetControlStatistics then returns zeros
    // with KR_E_UNEXPECTED.
    connection->QueryInterface(IID_INetworkStreamStatistics, reinterpret_cast<void **>(m_controlStatistics.put()));
    // m_outgoing is left alone, and while it is false an opening stream sends no set-up from this
    // side.
    m_incoming = true;
    return m_controlSink->Attach(connection);
}

// Works as SetControlConnection does, but does not mark the call as incoming.
long Call::SetDataConnection(IConnection *connection)
{
    m_dataSink->Detach();
    m_data.reset();
    m_dataStatistics.reset();
    if (!connection)
        return KR_E_POINTER;
    m_data.reset(connection);
    connection->QueryInterface(IID_INetworkStreamStatistics, reinterpret_cast<void **>(m_dataStatistics.put()));
    return m_dataSink->Attach(connection);
}

long Call::GetRemoteName(QString *name)
{
    if (!name)
        return KR_E_POINTER;
    m_remote.GetName(name);
    // Until the remote end has given a name, the host name stands in for it.
    if (name->isEmpty() && m_address)
        m_address->GetHostName(name);
    return KR_S_OK;
}

long Call::GetRemoteAddress(INetworkAddress **address)
{
    if (!address)
        return KR_E_POINTER;
    // A copy of the holder hands its reference on.
    *address = decltype(m_address)(m_address).detach();
    return *address ? KR_S_OK : KR_E_FAIL;
}

long Call::GetState(int *state, int *reason)
{
    if (!state || !reason)
        return KR_E_POINTER;
    // Taken so that the state and the reason come from the same SetState.
    LockGuard guard(&m_callLock);
    *state = m_state;
    *reason = m_reason;
    return KR_S_OK;
}

// Starts an outgoing call, and only from the Constructed state; in any other state it does nothing
// and returns KR_S_OK.
long Call::Connect()
{
    if (m_state != Constructed)
        return KR_S_OK;
    if (!m_address) {
        auto *address = new (std::nothrow) NetworkAddress(QStringLiteral("NetworkAddress"));
        if (!address)
            return KR_E_OUTOFMEMORY;
        m_address.reset(address);
        address->SetHostName(m_host);
    }
    // Detached before the old connections are closed, so that their closing is not taken for the
    // end of this call.
    m_controlSink->Detach();
    m_dataSink->Detach();
    ReleaseConnections();
    m_encrypted = false;
    // Both connections are built in locals, so a failure halfway leaves the members empty rather
    // than half set.
    RefPtr<IConnection> connections[2];
    RefPtr<INetworkStreamStatistics> statistics[2];
    for (int i = 0; i < 2; ++i) {
        auto *connection = new (std::nothrow) ClientConnection(QStringLiteral("ClientConnection"));
        if (!connection)
            return KR_E_OUTOFMEMORY;
        // Holds the new connection while it is being set up.
        const RefPtr<ClientConnection> held(connection);
        connection->SetContext(m_context);
        connection->SetAddress(m_address.get());
        connection->SetPort(m_port);
        connection->SetProxy(m_proxy);
        connections[i].reset(static_cast<IConnection *>(connection));
        const long hr = connection->QueryInterface(IID_INetworkStreamStatistics,
                                                   reinterpret_cast<void **>(statistics[i].put()));
        if (KR_FAILED(hr))
            return hr;
    }
    {
        // Both connections appear in one step for Send and the statistics calls, which read them
        // under the same lock.
        LockGuard guard(&m_callLock);
        m_control = connections[0];
        m_controlStatistics = statistics[0];
        m_data = connections[1];
        m_dataStatistics = statistics[1];
    }
    // Both sinks are attached before anything is opened, so that the first state report reaches
    // the call.
    long hr = m_controlSink->Attach(m_control.get());
    if (KR_SUCCEEDED(hr))
        hr = m_dataSink->Attach(m_data.get());
    if (KR_FAILED(hr))
        return hr;
    m_outgoing = true;
    // Keeps the connection alive through Open, in case a report made during it hangs up and clears
    // m_control.
    const RefPtr<IConnection> control = m_control;
    // Only control is opened here. HandleCallAnswer opens data once the server has accepted the
    // call.
    return control->Open(true);
}

long Call::HangUp()
{
    // Comes before the lock, so sinks are not called under it. Should closing then report
    // Disconnected, the state is already Ended and no second event is raised.
    SetState(Ended);
    LockGuard guard(&m_callLock);
    // Takes m_callLock again on the same thread, so this relies on the lock allowing that.
    ReleaseConnections();
    m_address.reset();
    DeleteModeration();
    m_outgoing = false;
    m_encrypted = false;
    return KR_S_OK;
}

long Call::Disconnect()
{
    return HangUp();
}

long Call::GetCallId(QUuid *id)
{
    if (!id)
        return KR_E_POINTER;
    return m_local.GetCallId(id);
}

long Call::IsRemoteTypeTwo(bool *yes)
{
    if (!yes)
        return KR_E_POINTER;
    int type = 0;
    m_remote.GetTerminalType(&type);
    *yes = type == 2;
    return KR_S_OK;
}

long Call::SendKeepAlive()
{
    if (!m_pool)
        return KR_E_UNEXPECTED;
    RefPtr<IPacket> packet;
    long hr = PacketFormat::BuildKeepAlive(m_pool.get(), packet.put());
    if (KR_FAILED(hr))
        return hr;
    // Goes out on the data connection and fails with KR_E_UNEXPECTED while there is none.
    hr = Send(Data, packet.get());
    return hr;
}

// Gives the time since the last packet on either connection, or -1 if none has come, and the
// longer of the two keep-alive intervals. With the last packet at 12000 and the clock at 15500,
// the silence is 3500 ms.
long Call::GetSilence(qint64 *silentMs, qint64 *keepAliveMs)
{
    if (!silentMs || !keepAliveMs)
        return KR_E_POINTER;
    const qint64 last = m_lastReceiveMs.load();
    *silentMs = last < 0 ? -1 : m_receiveClock.elapsed() - last;
    *keepAliveMs = qMax(m_keepAliveIntervalMs[Control].load(), m_keepAliveIntervalMs[Data].load());
    return KR_S_OK;
}

long Call::GetStalled(qint64 *stalledMs)
{
    if (!stalledMs)
        return KR_E_POINTER;
    // Copied under the lock and asked outside it, so the connections are not called with
    // m_callLock held.
    RefPtr<INetworkStreamStatistics> statistics[2];
    {
        LockGuard guard(&m_callLock);
        statistics[Control] = m_controlStatistics;
        statistics[Data] = m_dataStatistics;
    }
    *stalledMs = -1;
    // The worse of the two counts: -1 for control and 400 for data give 400. The result stays -1
    // when neither has a value.
    for (const RefPtr<INetworkStreamStatistics> &connection : statistics) {
        qint64 ms = -1;
        if (connection && KR_SUCCEEDED(connection->GetStalledTime(&ms)))
            *stalledMs = qMax(*stalledMs, ms);
    }
    return KR_S_OK;
}

void Call::NoteReceived(IPacket *packet, int connection)
{
    const qint64 now = m_receiveClock.elapsed();
    // A packet of any type counts as a sign of life, not just a keep-alive.
    m_lastReceiveMs.store(now);
    int type = 0;
    packet->GetType(&type);
    if (type != PacketFormat::KeepAlive)
        return;
    // The exchange stores the new time and returns the old one. Keep-alives at 1000 and 6000 give
    // an interval of 5000; the first one only sets the starting point.
    const qint64 previous = m_lastKeepAliveMs[connection].exchange(now);
    if (previous >= 0)
        m_keepAliveIntervalMs[connection].store(now - previous);
}

// Like the five methods after it, this needs the moderation object made by ChannelOpened, and
// returns KR_E_UNEXPECTED before that and after hanging up.
long Call::RequestPresentation(bool request)
{
    return m_moderation ? m_moderation->RequestPresentation(request) : KR_E_UNEXPECTED;
}

long Call::GrantPresentation(const QUuid &call, bool grant)
{
    return m_moderation ? m_moderation->GrantPresentation(call, grant) : KR_E_UNEXPECTED;
}

long Call::RequestControl(bool request)
{
    return m_moderation ? m_moderation->RequestControl(request) : KR_E_UNEXPECTED;
}

long Call::GrantControl(const QUuid &call, bool grant)
{
    return m_moderation ? m_moderation->GrantControl(call, grant) : KR_E_UNEXPECTED;
}

long Call::RequestMedia(unsigned fourCC, bool request)
{
    return m_moderation ? m_moderation->RequestMedia(fourCC, request) : KR_E_UNEXPECTED;
}

long Call::GrantMedia(const QUuid &call, unsigned fourCC, bool grant)
{
    return m_moderation ? m_moderation->GrantMedia(call, fourCC, grant) : KR_E_UNEXPECTED;
}

long Call::Send(int connection, IPacket *packet)
{
    if (!packet)
        return KR_E_POINTER;
    // The reference outlives the lock, so the packet is sent without holding m_callLock even if
    // the call is hung up meanwhile. An unknown connection number leaves it empty.
    RefPtr<IConnection> target;
    {
        LockGuard guard(&m_callLock);
        if (connection == Control)
            target = m_control;
        else if (connection == Data)
            target = m_data;
    }
    if (!target)
        return KR_E_UNEXPECTED;
    // Done here for both connections, so code that builds a packet need not fill in the call id.
    // The caller's packet itself is changed.
    PacketFormat::StampId(packet, m_callId);
    return target->Send(packet);
}

long Call::Statistics(INetworkStreamStatistics *statistics, int *queued, int *pending)
{
    if (!queued || !pending)
        return KR_E_POINTER;
    *queued = 0;
    *pending = 0;
    if (!statistics)
        return KR_E_UNEXPECTED;
    int count = 0, bytes = 0;
    if (KR_SUCCEEDED(statistics->GetQueuedPackets(&count)))
        *queued += count;
    // Only this result is returned; a failed packet count just leaves zero in its place.
    const long hr = statistics->GetPendingBytes(&bytes);
    if (KR_SUCCEEDED(hr))
        *pending += bytes;
    return hr;
}

long Call::GetControlStatistics(int *queued, int *pending)
{
    RefPtr<INetworkStreamStatistics> statistics;
    {
        LockGuard guard(&m_callLock);
        // The copy stays usable after the lock is released, even if ReleaseConnections clears the
        // member.
        statistics = m_controlStatistics;
    }
    return Statistics(statistics.get(), queued, pending);
}

long Call::GetDataStatistics(int *queued, int *pending)
{
    RefPtr<INetworkStreamStatistics> statistics;
    {
        LockGuard guard(&m_callLock);
        statistics = m_dataStatistics;
    }
    return Statistics(statistics.get(), queued, pending);
}

long Call::SetState(int state, int reason)
{
    {
        LockGuard guard(&m_callLock);
        // A repeated state raises nothing, and the reason first given is kept.
        if (state == m_state)
            return KR_S_FALSE;
        m_state = state;
        m_reason = reason;
    }
    // Raised after the lock is released, so sinks may call back into the call. One of them may
    // change the state again before this returns.
    RaiseCallState(state, reason);
    return KR_S_OK;
}

long Call::RaiseCallState(int state, int reason)
{
    return Dispatcher::Raise<INetworkCallNotification>(
        BaseObject(), m_callMap, IID_INetworkCallNotification,
        [state, reason](INetworkCallNotification *sink) { sink->OnCallState(state, reason); });
}

long Call::RaiseChannelData(int connection, IPacket *packet)
{
    return Dispatcher::Raise<INetworkCallNotification>(
        BaseObject(), m_callMap, IID_INetworkCallNotification,
        [connection, packet](INetworkCallNotification *sink) { sink->OnChannelData(connection, packet); });
}

long Call::RaiseRightRequested(const QUuid &call, unsigned tag, bool requested)
{
    return Dispatcher::Raise<INetworkModerationNotification>(
        BaseObject(), m_moderationMap, IID_INetworkModerationNotification,
        [&](INetworkModerationNotification *sink) { sink->OnRightRequested(call, tag, requested); });
}

long Call::RaiseRightGranted(const QUuid &call, unsigned tag, bool granted)
{
    return Dispatcher::Raise<INetworkModerationNotification>(
        BaseObject(), m_moderationMap, IID_INetworkModerationNotification,
        [&](INetworkModerationNotification *sink) { sink->OnRightGranted(call, tag, granted); });
}

long Call::RaiseParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name)
{
    return Dispatcher::Raise<INetworkModerationNotification>(
        BaseObject(), m_moderationMap, IID_INetworkModerationNotification,
        [&](INetworkModerationNotification *sink) { sink->OnParticipantEnter(call, client, terminalType, name); });
}

void Call::RaiseGrantRefused(const QString &text)
{
    Dispatcher::Raise<INetworkModerationNotification>(
        BaseObject(), m_moderationMap, IID_INetworkModerationNotification,
        [&](INetworkModerationNotification *sink) { sink->OnGrantRefused(text); });
}

// Asks the sinks whether the sender may grant this right. One yes is enough and later sinks are
// then not asked; with no sink the answer is no.
bool Call::IsEntitledToGrant(const QUuid &sender, unsigned tag)
{
    bool entitled = false;
    // The lambda writes to a local that is read straight after, so Raise has to call the sinks
    // before it returns.
    Dispatcher::Raise<INetworkModerationNotification>(
        BaseObject(), m_moderationMap, IID_INetworkModerationNotification,
        [&](INetworkModerationNotification *sink) { entitled = entitled || sink->IsEntitledToGrant(sender, tag); });
    return entitled;
}

long Call::SendSetup(bool withPassPhrase)
{
    if (!m_pool || !m_control)
        return KR_E_UNEXPECTED;
    QUuid client, session;
    int type = 0;
    QString name;
    m_local.GetClientId(&client);
    m_local.GetSessionId(&session);
    m_local.GetTerminalType(&type);
    m_local.GetName(&name);
    // The pass phrase is put in only on request; otherwise an empty string takes its place, so the
    // first set-up does not reveal it.
    return SendOnControl(this, [&](IPacket **out) {
        return PacketFormat::BuildCallSetup(m_pool.get(), client, session, type, name,
                                            withPassPhrase ? m_passPhrase : QString(), m_useTls, out);
    });
}

long Call::SendChannelOpen(int channel)
{
    if (!m_pool)
        return KR_E_UNEXPECTED;
    RefPtr<IPacket> packet;
    long hr = PacketFormat::BuildChannelOpen(m_pool.get(), channel, packet.put());
    if (KR_FAILED(hr))
        return hr;
    // The channel number both goes into the packet and picks the connection that carries it.
    hr = Send(channel, packet.get());
    return hr;
}

long Call::OnControlState(int state, int reason)
{
    switch (state) {
    case IConnection::Resolving:
    case IConnection::Resolved:
    case IConnection::Connecting:
        // Passed on unchanged, so the call's states for these three steps must have the same
        // numbers as the connection's.
        return SetState(state);
    case IConnection::StreamOpen:
        // Set before sending, because OnControlPacket accepts an answer only in this state and the
        // answer may come quickly.
        SetState(SetupSent);
        return m_outgoing ? SendSetup(false) : KR_S_OK;
    case IConnection::Encrypted:
        m_encrypted = true;
        // The server asked for encryption instead of accepting, so the set-up is repeated on the
        // encrypted connection.
        return SendSetup(false);
    case IConnection::Disconnected: return SetState(Ended, reason);
    case IConnection::Failed: return SetState(Failed, reason);
    case IConnection::Reserved: return SetState(CouldNotConnect, reason);
    case IConnection::CertificateRefused: return SetState(InvalidCertificate, reason);
    case IConnection::TlsUnavailable: return SetState(EncryptionUnavailable, reason);
    default: return KR_S_FALSE;
    }
}

// Unlike control, the connecting steps of data fall to the default and leave the call's state
// alone, so an accepted call does not appear to start over.
long Call::OnDataState(int state, int reason)
{
    switch (state) {
    case IConnection::StreamOpen:
        SetState(ChannelRequested);
        return m_outgoing ? SendChannelOpen(Data) : KR_S_OK;
    case IConnection::Encrypted:
        m_encrypted = true;
        // Repeats the request that was answered with a demand for encryption; the state is still
        // ChannelRequested.
        return SendChannelOpen(Data);
    case IConnection::Disconnected: return SetState(Ended, reason);
    case IConnection::Failed: return SetState(Failed, reason);
    case IConnection::CertificateRefused: return SetState(InvalidCertificate, reason);
    case IConnection::TlsUnavailable: return SetState(EncryptionUnavailable, reason);
    default: return KR_S_FALSE;
    }
}

long Call::HandleCallAnswer(IPacket *packet)
{
    PacketReader reader(packet);
    quint16 status = 0;
    // The minimum of 60 bytes covers the name length read below, a 16-bit value at offset 58 that
    // takes up bytes 58 and 59.
    if (!reader.IsValid() || reader.Type() != PacketFormat::CallAnswer || reader.Length() < 60
        || !reader.U16(22, &status))
        return KR_E_UNEXPECTED;
    switch (status) {
    case PacketFormat::Accepted: {
        PacketFormat::CallAnswerData answer;
        quint16 nameBytes = 0;
        reader.U16(58, &nameBytes);
        // The length is checked first, so an answer announcing too long a name fails the call
        // without being parsed.
        if (nameBytes > PacketFormat::MaxNameBytes || KR_FAILED(PacketFormat::ParseCallAnswer(packet, &answer)))
            return SetState(Failed);
        // Filled in before the state changes, so a sink told of Accepted can already ask for the
        // remote name.
        m_remote.SetCallId(answer.callId);
        m_remote.SetClientId(answer.clientId);
        m_remote.SetSessionId(answer.sessionId);
        m_remote.SetTerminalType(answer.terminalType);
        m_remote.SetName(answer.name);
        SetState(Accepted);
        if (m_control)
            m_control->ResumeReading(true);
        // The data connection's StreamOpen report carries the call on from here, through
        // OnDataState.
        return m_data ? m_data->Open(false) : KR_E_UNEXPECTED;
    }
    case PacketFormat::Refused: return SetState(Rejected);
    case PacketFormat::MeetingFull: return SetState(MeetingFull);
    case PacketFormat::MeetingLocked: return SetState(MeetingLocked);
    case PacketFormat::WrongPassPhrase: return SetState(InvalidPassPhrase);
    case PacketFormat::UnknownSession: return SetState(InvalidSession);
    case PacketFormat::ServerFull: return SetState(ServerFull);
    case PacketFormat::UpstreamUnreachable:
    case PacketFormat::UpstreamDown: return SetState(TopProviderUnreachable);
    case PacketFormat::PassPhraseRequired:
        // With a phrase at hand the set-up is repeated including it, and the state stays SetupSent
        // so the next answer comes here too. Without one the call stops and reports that it needs
        // one.
        return m_passPhrase.isEmpty() ? SetState(PassPhraseRequired) : SendSetup(true);
    case PacketFormat::TlsRequired:
        // The set-up goes again once the connection reports that it is encrypted.
        return m_control ? m_control->StartEncryption(0) : KR_E_UNEXPECTED;
    default: return SetState(Failed);
    }
}

long Call::HandleChannelAnswer(IPacket *packet)
{
    int code = 0;
    const long hr = PacketFormat::ParseChannelAnswer(packet, &code);
    // An answer that cannot be parsed leaves the state as it was.
    if (KR_FAILED(hr))
        return hr;
    if (code == PacketFormat::ChannelAccepted)
        return ChannelOpened();
    if (code == PacketFormat::ChannelTlsRequired)
        return m_data ? m_data->StartEncryption(0) : KR_E_UNEXPECTED;
    return SetState(Failed);
}

// Handles the control packets that concern moderation. KR_S_FALSE means the packet is not one of
// them, and DeliverControl then passes it on as channel data; a handler that returns KR_S_FALSE
// has the same effect.
long Call::DispatchModeration(IPacket *packet)
{
    Moderation *moderation = m_moderation.get();
    if (!moderation)
        return KR_E_UNEXPECTED;
    int type = 0;
    packet->GetType(&type);
    switch (type) {
    case PacketFormat::RateControl: {
        quint32 rate = 0;
        const long hr = PacketFormat::ParseRateControl(packet, &rate);
        if (KR_FAILED(hr))
            return hr;
        const unsigned value = rate;
        return Dispatcher::Raise<INetworkModerationNotification>(
            BaseObject(), m_moderationMap, IID_INetworkModerationNotification,
            [value](INetworkModerationNotification *sink) { sink->OnRateControl(value); });
    }
    case PacketFormat::ParticipantEnter: {
        PacketFormat::Endpoint participant;
        const long hr = PacketFormat::ParseParticipantEnter(packet, &participant);
        if (KR_FAILED(hr))
            return hr;
        // Noted before the event, so the moderation object knows the participant by the time sinks
        // react.
        moderation->NoteParticipant(participant.callId, true);
        return RaiseParticipantEnter(participant.callId, participant.clientId, participant.terminalType,
                                     participant.name);
    }
    case PacketFormat::ParticipantLeave: {
        QUuid id;
        // The id in the packet names the participant who left, so nothing further is parsed.
        packet->GetId(&id);
        moderation->NoteParticipant(id, false);
        return Dispatcher::Raise<INetworkModerationNotification>(
            BaseObject(), m_moderationMap, IID_INetworkModerationNotification,
            [&id](INetworkModerationNotification *sink) { sink->OnParticipantLeave(id); });
    }
    case PacketFormat::RightRequest: return moderation->OnRequestPacket(packet);
    case PacketFormat::RightGrant: return moderation->OnGrantPacket(packet);
    case PacketFormat::ModerationMessage: return moderation->OnModerationPacket(packet);
    default: return KR_S_FALSE;
    }
}

long Call::DeliverControl(IPacket *packet)
{
    const long hr = DispatchModeration(packet);
    // An error is not KR_S_FALSE, so a malformed moderation packet is not handed to the sinks as
    // channel data.
    if (hr == KR_S_FALSE)
        RaiseChannelData(Control, packet);
    return hr;
}

long Call::DrainQueue(QList<RefPtr<IPacket>> *queue, bool control)
{
    while (!queue->isEmpty()) {
        // Taken off before delivery and held locally, so the packet lives through its handlers and
        // a nested drain does not deliver it twice.
        const RefPtr<IPacket> packet = queue->takeFirst();
        if (control)
            DeliverControl(packet.get());
        else
            RaiseChannelData(Data, packet.get());
    }
    return KR_S_OK;
}

long Call::OnControlPacket(IPacket *packet)
{
    if (!packet)
        return KR_E_POINTER;
    NoteReceived(packet, Control);
    const int state = m_state;
    // A server may speak before it answers (a notice, a keep-alive): only its answer is taken as
    // the answer; what came before it waits with the rest for the call to come up.
    if (state == SetupSent && IsPacketOfType(packet, PacketFormat::CallAnswer))
        return HandleCallAnswer(packet);
    if (state == InCall || state == InCallEncrypted) {
        // Older packets go first: with A and B waiting when C arrives, sinks see A, B, C.
        DrainQueue(&m_controlQueue, true);
        return DeliverControl(packet);
    }
    // Neither the awaited answer nor a packet of a running call, so it waits for ChannelOpened or
    // the next packet in the call.
    HoldEarly(&m_controlQueue, packet);
    return KR_S_FALSE;
}

long Call::OnDataPacket(IPacket *packet)
{
    if (!packet)
        return KR_E_POINTER;
    NoteReceived(packet, Data);
    const int state = m_state;
    // Only an answer to a pending request is handled here; data that arrives ahead of it is held.
    if (state == ChannelRequested && IsPacketOfType(packet, PacketFormat::ChannelAnswer))
        return HandleChannelAnswer(packet);
    if (state == InCall || state == InCallEncrypted) {
        DrainQueue(&m_dataQueue, false);
        return RaiseChannelData(Data, packet);
    }
    HoldEarly(&m_dataQueue, packet);
    return KR_S_FALSE;
}

// Brings the call up: creates the moderation object, changes the state, then delivers what was
// held. Moderation must exist first, since sinks may use it on the state change and
// DispatchModeration refuses packets without it.
long Call::ChannelOpened()
{
    DeleteModeration();
    int remoteType = 0;
    m_remote.GetTerminalType(&remoteType);
    Moderation *created = nullptr;
    // Master only when this side placed the call and the remote type is 1; every other combination
    // gets a slave.
    if (remoteType == 1 && m_outgoing)
        created = new (std::nothrow) ModerationMaster(this);
    else
        created = new (std::nothrow) ModerationSlave(this);
    // If memory runs out the call still comes up, but moderation requests return KR_E_UNEXPECTED.
    if (created) {
        m_moderation.reset(created);
        // The pool is handed over before activation, so it is there for whatever Activate sends.
        created->SetPacketPool(m_pool.get());
        created->Activate();
    }
    // Counterpart of the ResumeReading(true) made when the call was accepted.
    if (m_control)
        m_control->ResumeReading(false);
    // Keeps this object alive if a sink lets go of the call during the events below.
    const RefPtr<IBaseObject> self(BaseObject());
    // A sink may hang up during this event, which is why the state is tested again before the
    // queues are delivered.
    const long hr = SetState(m_encrypted ? InCallEncrypted : InCall);
    // What arrived while the channel opened (the participants already in the session among it)
    // follows the state change, rather than waiting for the next packet, which may never come.
    if (m_state == InCall || m_state == InCallEncrypted) {
        // Control goes first, so participants are announced before the held data is delivered.
        DrainQueue(&m_controlQueue, true);
        DrainQueue(&m_dataQueue, false);
    }
    return hr;
}

void Call::DeleteModeration()
{
    if (!m_moderation)
        return;
    // Deactivated while it still has its call, then detached from it, and only then released.
    m_moderation->Deactivate();
    m_moderation->DetachCall();
    m_moderation.reset();
}

void Call::ReleaseConnections()
{
    RefPtr<IConnection> control, data;
    {
        LockGuard guard(&m_callLock);
        // Once these are moved out, Send finds no connection and returns KR_E_UNEXPECTED, even
        // while the closing below is still going on.
        control = std::move(m_control);
        data = std::move(m_data);
        m_controlStatistics.reset();
        m_dataStatistics.reset();
    }
    // The sinks are still attached here, so states reported while closing reach the call unless
    // the caller detached them first, as Connect does.
    if (control)
        control->Close();
    if (data)
        data->Close();
    if (m_controlSink)
        m_controlSink->Detach();
    if (m_dataSink)
        m_dataSink->Detach();
}

} // namespace KR
