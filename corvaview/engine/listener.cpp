/*
 * Takes incoming connections one at a time and turns them into calls. Listen starts an acceptor
 * whose Connected state leads to TakeConnection, and the new connection waits in m_connection
 * until a call request or a channel open arrives on it. A call request fills m_caller and leaves
 * the decision to Accept or Reject; a channel open must match the call accepted before and
 * completes it. HandOffConnection and DropConnection both empty m_connection, which has to happen
 * before the next connection can be taken.
 */
#include "corvaview/engine/listener.h"
#include "corvaview/base/advisesink.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/engine/acceptor.h"
#include "corvaview/engine/call.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/iconnection.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/serverconnection.h"
#include <new>

namespace KR {

Listener::Listener(const QString &name) : EventContainer(name)
{
    AddConnectionPoint(IID_IListenerEvents, &m_listenerMap, QStringLiteral("Listener.m_pListenerMap"));
}

Listener::~Listener()
{
    StopListening();
    // StopListening returns early when there is no acceptor, so the held and the refused
    // connections are let go here as well; after a full stop both calls find nothing to do.
    DropConnection();
    CloseRefused();
    if (m_listenerMap)
        RemoveConnectionPoint(IID_IListenerEvents, &m_listenerMap);
}

long Listener::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid == IID_IListener)
        *out = static_cast<IListener *>(this);
    else if (iid == IID_IConnectorEvents)
        *out = static_cast<IConnectorEvents *>(this);
    else if (iid == IID_IServerConnectionEvents)
        *out = static_cast<IServerConnectionEvents *>(this);
    else if (iid == IID_IConnectionEvents)
        *out = static_cast<IConnectionEvents *>(this);
    else
        return EventContainer::QueryInterface(iid, out);
    AddRef();
    return KR_S_OK;
}

long Listener::SetContext(NetworkContext *context)
{
    if (!context || context == m_context)
        return KR_E_FAIL;
    m_context = context;
    return KR_S_OK;
}

quint16 Listener::ListeningPort() const
{
    return m_acceptor ? m_acceptor->ListeningPort() : 0;
}

long Listener::Listen(int port)
{
    StopListening();
    m_port = quint16(port);
    auto *acceptor = new (std::nothrow) Acceptor(QStringLiteral("Acceptor"));
    if (!acceptor)
        return KR_E_OUTOFMEMORY;
    m_acceptor.reset(acceptor);
    acceptor->SetContext(m_context);
    acceptor->SetPort(m_port);
    // Subscribed before Start, so a connection reported while Start runs already reaches
    // OnConnectorState.
    const long hr = AdviseSink(acceptor->BaseObject(), Self(), IID_IConnectorEvents, &m_acceptorCookie);
    if (KR_FAILED(hr))
        return hr;
    return acceptor->Start();
}

long Listener::StopListening()
{
    if (!m_acceptor)
        return KR_S_FALSE;
    // The member is emptied first, so ListeningPort reports 0 and a nested StopListening returns
    // at once, while the local reference keeps the acceptor alive until it is closed. The sink is
    // removed before Close, so states raised by closing do not come back here.
    const RefPtr<Acceptor> acceptor = std::move(m_acceptor);
    UnadviseSink(acceptor->BaseObject(), IID_IConnectorEvents, &m_acceptorCookie);
    acceptor->Close();
    DropConnection();
    CloseRefused();
    return KR_S_OK;
}

void Listener::CloseRefused()
{
    // The list is moved out before closing, so a callback from Close that reaches the listener
    // cannot change the list being walked.
    const QList<RefPtr<IConnection>> refused = std::move(m_refused);
    m_refused.clear();
    for (const RefPtr<IConnection> &connection : refused)
        connection->Close();
}

long Listener::OnConnectorState(int state, int)
{
    if (state != IConnector::Connected)
        return KR_S_FALSE;
    return TakeConnection();
}

long Listener::TakeConnection()
{
    // While one caller is undecided, a further connection gets KR_E_FAIL and m_connection stays as
    // it is.
    if (m_connection)
        return KR_E_FAIL;
    CloseRefused();
    auto *created = new (std::nothrow) ServerConnection(QStringLiteral("ServerConnection"));
    if (!created)
        return KR_S_OK;
    const RefPtr<ServerConnection> connection(created);
    connection->SetContext(m_context);
    connection->SetInitiator(m_acceptor.get());
    m_connection.reset(static_cast<IConnection *>(created));
    // Both subscriptions come before Open, so neither the first message nor an early disconnect is
    // missed. If one of the three steps fails, DropConnection undoes those already done.
    long hr = AdviseSink(m_connection.get(), Self(), IID_IServerConnectionEvents, &m_serverCookie);
    if (KR_SUCCEEDED(hr))
        hr = AdviseSink(m_connection.get(), Self(), IID_IConnectionEvents, &m_connectionCookie);
    if (KR_SUCCEEDED(hr))
        hr = connection->Open(true);
    if (KR_FAILED(hr))
        DropConnection();
    return hr;
}

void Listener::HandOffConnection()
{
    const RefPtr<IConnection> connection = std::move(m_connection);
    if (!connection)
        return;
    UnadviseSink(connection.get(), IID_IServerConnectionEvents, &m_serverCookie);
    UnadviseSink(connection.get(), IID_IConnectionEvents, &m_connectionCookie);
}

long Listener::DropConnection()
{
    if (!m_connection)
        return KR_S_FALSE;
    // HandOffConnection empties m_connection, so this reference keeps the object alive for Close.
    // It also unsubscribes first; otherwise a state raised by closing could call back into
    // OnConnectionState.
    const RefPtr<IConnection> connection = m_connection;
    HandOffConnection();
    connection->Close();
    m_call.reset();
    m_caller.Clear();
    return KR_S_OK;
}

long Listener::OnConnectionState(int state, int)
{
    if (state >= IConnection::Disconnected)
        DropConnection();
    return KR_S_OK;
}

long Listener::OnConnectionPacket(IPacket *)
{
    return KR_S_OK;
}

long Listener::OnCallRequest(const QUuid &call, const QUuid &client, const QUuid &session, int terminalType,
                             const QString &name)
{
    // The caller is stored before the event goes out, because a sink may call Accept or Reject
    // from inside OnIncomingCall, and Accept copies m_caller into the call.
    m_caller.SetCallId(call);
    m_caller.SetClientId(client);
    m_caller.SetSessionId(session);
    m_caller.SetTerminalType(terminalType);
    m_caller.SetName(name);
    Dispatcher::Raise<IListenerEvents>(Self(), m_listenerMap, IID_IListenerEvents,
                                       [&](IListenerEvents *sink) { sink->OnIncomingCall(call, name); });
    return KR_S_OK;
}

long Listener::BuildAnswer(int status, const EndpointDescriptor &answering, IPacket **out)
{
    RefPtr<IPacketAllocator> pool;
    long hr = m_context ? m_context->GetAllocator(pool.put()) : KR_E_UNEXPECTED;
    if (KR_FAILED(hr))
        return hr;
    PacketFormat::Endpoint endpoint;
    answering.GetCallId(&endpoint.callId);
    answering.GetClientId(&endpoint.clientId);
    answering.GetSessionId(&endpoint.sessionId);
    answering.GetTerminalType(&endpoint.terminalType);
    answering.GetName(&endpoint.name);
    return PacketFormat::BuildCallAnswer(pool.get(), status, endpoint, out);
}

long Listener::Accept(INetworkCall **out)
{
    if (out)
        *out = nullptr;
    if (!m_connection || !m_context)
        return KR_E_UNEXPECTED;
    m_call.reset();
    auto *created = new (std::nothrow) Call(QStringLiteral("Call"));
    if (!created)
        return KR_E_OUTOFMEMORY;
    m_call.reset(created);
    m_call->SetNetworkMgr(m_context);
    m_call->SetControlConnection(m_connection.get());
    m_call->SetRemoteDescriptor(m_caller);
    m_call->SetProxy(m_proxy);
    // The caller's session id goes into the context's descriptor first and is copied from there,
    // so the call's local descriptor, and the answer built from it, carry the same session as the
    // request.
    QUuid session;
    m_caller.GetSessionId(&session);
    m_context->GetDescriptor()->SetSessionId(session);
    m_call->SetLocalDescriptor(*m_context->GetDescriptor());
    RefPtr<IPacket> answer;
    long hr = BuildAnswer(PacketFormat::Accepted, m_call->LocalDescriptor(), answer.put());
    if (KR_FAILED(hr))
        return hr;
    const RefPtr<IConnection> connection = m_connection;
    hr = connection->Send(answer.get());
    // The call holds the control connection from now on.
    HandOffConnection();
    // The caller gets a reference of its own, while m_call keeps another for OnChannelOpen, which
    // has to find the call when the data connection arrives.
    if (out)
        *out = static_cast<INetworkCall *>(RefPtr<Call>(m_call).detach());
    return hr;
}

long Listener::Reject()
{
    long hr = KR_E_UNEXPECTED;
    if (m_connection) {
        RefPtr<IPacket> answer;
        hr = BuildAnswer(PacketFormat::Refused, *m_context->GetDescriptor(), answer.put());
        if (KR_SUCCEEDED(hr))
            hr = m_connection->Send(answer.get());
        // Closed once the next caller comes or the listener stops, so the answer can leave first.
        m_refused.append(m_connection);
        // Removes the sinks and empties m_connection, so a new caller can be taken while the
        // refused connection is still open.
        HandOffConnection();
    }
    m_caller.Clear();
    return hr;
}

long Listener::SendChannelAnswer(int code)
{
    RefPtr<IPacketAllocator> pool;
    long hr = m_context ? m_context->GetAllocator(pool.put()) : KR_E_UNEXPECTED;
    RefPtr<IPacket> answer;
    if (KR_SUCCEEDED(hr))
        hr = PacketFormat::BuildChannelAnswer(pool.get(), code, answer.put());
    if (KR_FAILED(hr))
        return hr;
    return m_connection->Send(answer.get());
}

long Listener::OnChannelOpen(const QUuid &call, int)
{
    if (!m_connection)
        return KR_E_UNEXPECTED;
    QUuid expected;
    m_caller.GetCallId(&expected);
    // A null id is refused explicitly, since a cleared m_caller could otherwise match it. A
    // channel open with the id of an earlier call is answered with 1 and its connection dropped.
    if (!m_call || call.isNull() || call != expected) {
        SendChannelAnswer(1);
        DropConnection();
        return KR_S_OK;
    }
    const RefPtr<Call> accepted = m_call;
    accepted->SetDataConnection(m_connection.get());
    const long hr = SendChannelAnswer(PacketFormat::ChannelAccepted);
    // The listener lets go before ChannelOpened runs, so by then it no longer receives the
    // connection's events and can take another connection.
    HandOffConnection();
    accepted->ChannelOpened();
    return hr;
}

} // namespace KR
