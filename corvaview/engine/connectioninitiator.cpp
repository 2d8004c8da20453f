/*
 * Keeps the state and the socket of a connection being set up and reports state changes to the
 * advised listeners. Derived classes supply Start and the socket. In state Connected, CreateStream
 * moves the socket to a new Streamer; a socket not handed over is aborted by Stop or by the
 * destructor.
 */
#include "corvaview/engine/connectioninitiator.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/engine/deleteonownthread.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/iconnectorevents.h"
#include "corvaview/engine/streamer.h"
#include <QtNetwork/QSslSocket>
#include <new>

namespace KR {

ConnectionInitiator::ConnectionInitiator(const QString &name) : QObject(nullptr), EventContainer(name)
{
    AddConnectionPoint(IID_IConnectorEvents, &m_initiatorMap, QStringLiteral("ConnectionInitiator.m_pNetworkInitiatorMap"));
}

ConnectionInitiator::~ConnectionInitiator()
{
    m_destroying = true;
    DropSocket();
    if (m_initiatorMap)
        RemoveConnectionPoint(IID_IConnectorEvents, &m_initiatorMap);
}

void ConnectionInitiator::DeleteThis()
{
    // Qt requires a QObject and its socket to be handled on the thread they live in, and the last
    // reference may be released on another.
    DeleteOnOwnThread(this);
}

long ConnectionInitiator::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid != IID_IConnector)
        return EventContainer::QueryInterface(iid, out);
    *out = static_cast<IConnector *>(this);
    AddRef();
    return KR_S_OK;
}

long ConnectionInitiator::SetContext(NetworkContext *context)
{
    if (!context || context == m_context)
        return KR_S_FALSE;
    m_context = context;
    return KR_S_OK;
}

long ConnectionInitiator::SetState(int state, int reason)
{
    // Repeating a state raises nothing and leaves the stored reason alone: Failed with reason 1
    // followed by Failed with reason 5 still reads as 1.
    if (state == m_state)
        return KR_S_FALSE;
    // Stored before the event is raised, so a listener that calls GetState sees the new pair.
    m_state = state;
    m_reason = reason;
    if (m_destroying)
        return KR_S_OK;
    Dispatcher::Raise<IConnectorEvents>(BaseObject(), m_initiatorMap, IID_IConnectorEvents,
                                        [state, reason](IConnectorEvents *sink) { sink->OnConnectorState(state, reason); });
    return KR_S_OK;
}

long ConnectionInitiator::GetState(int *state, int *reason)
{
    if (!state || !reason)
        return KR_E_POINTER;
    *state = m_state;
    *reason = m_reason;
    return KR_S_OK;
}

long ConnectionInitiator::Start()
{
    return KR_E_NOTIMPL;
}

long ConnectionInitiator::Close()
{
    // Stop is virtual, so closing a Connector also cancels its lookup and releases its address.
    return Stop();
}

bool ConnectionInitiator::DropSocket()
{
    if (!m_socket)
        return false;
    QSslSocket *socket = m_socket;
    // Cleared before the abort, so that code reached during it finds no socket. The disconnect
    // keeps the abort's signals from reaching this object.
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    // Deleted by the event loop: this may run inside one of the socket's own signals.
    socket->deleteLater();
    return true;
}

long ConnectionInitiator::Stop()
{
    const long hr = DropSocket() ? KR_S_OK : KR_S_FALSE;
    if (!m_destroying)
        SetState(Idle);
    return hr;
}

long ConnectionInitiator::CreateStream(INetworkStream **stream, bool control)
{
    if (!stream)
        return KR_E_POINTER;
    *stream = nullptr;
    // The state stays Connected after a hand-over, so it is the null socket that makes a second
    // call fail.
    if (m_state != Connected || !m_socket)
        return KR_E_UNEXPECTED;
    auto *streamer = new (std::nothrow) Streamer(QStringLiteral("Streamer"));
    if (!streamer)
        return KR_E_OUTOFMEMORY;
    // This reference passes to the caller through the out parameter, and the caller has to release
    // it.
    streamer->AddRef();
    if (m_context)
        streamer->SetContext(m_context);
    // From here the stream is the socket's one owner.
    m_socket->disconnect(this);
    streamer->SetSocket(m_socket, control);
    // Without this, a later Stop or the destructor would abort the socket that the streamer now
    // uses.
    m_socket = nullptr;
    *stream = streamer;
    return KR_S_OK;
}

} // namespace KR

#include "moc_connectioninitiator.cpp"
