/*
 * Opens an outgoing connection by running a Connector and translating its states into those of the
 * connection. Open calls Connect, which hands a new connector the address, port and proxy, so
 * these must be set beforehand. Progress comes back through OnConnectorState. Once the socket is
 * connected, the stream is opened and the connector is dropped.
 */
#include "corvaview/engine/clientconnection.h"
#include "corvaview/base/advisesink.h"
#include "corvaview/engine/connector.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/inetworkaddress.h"
#include <new>

namespace KR {

ClientConnection::ClientConnection(const QString &name) : BaseConnection(name) {}

ClientConnection::~ClientConnection()
{
    DropConnector();
}

long ClientConnection::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid != IID_IConnectorEvents)
        return BaseConnection::QueryInterface(iid, out);
    *out = static_cast<IConnectorEvents *>(this);
    AddRef();
    return KR_S_OK;
}

long ClientConnection::SetAddress(INetworkAddress *address)
{
    if (address == m_address.get())
        return KR_S_FALSE;
    m_address.reset(address);
    return m_address ? KR_S_OK : KR_S_FALSE;
}

long ClientConnection::SetPort(quint16 port)
{
    if (port == m_port)
        return KR_S_FALSE;
    m_port = port;
    return KR_S_OK;
}

long ClientConnection::Open(bool control)
{
    m_control = control;
    if (m_state != Idle)
        return KR_S_FALSE;
    const long hr = Connect();
    if (KR_FAILED(hr))
        Close();
    return hr;
}

long ClientConnection::Close()
{
    CloseStream();
    // The result tells only whether a connector was still held: after the stream has opened there
    // is none, and Close gives S_FALSE although it has closed the stream.
    if (!m_initiator)
        return KR_S_FALSE;
    DropConnector();
    return KR_S_OK;
}

void ClientConnection::DropConnector()
{
    // Emptying the member first means that a nested call finds nothing left to drop, while the
    // local reference keeps the connector alive until its Close returns.
    const RefPtr<IConnector> connector = std::move(m_initiator);
    if (!connector)
        return;
    // Unadvised before Close, which sets the connector to Idle and would otherwise report that
    // here.
    UnadviseSink(connector.get(), IID_IConnectorEvents, &m_connectorCookie);
    connector->Close();
}

long ClientConnection::Connect()
{
    DropConnector();
    if (!m_address)
        return KR_E_UNEXPECTED;
    auto *created = new (std::nothrow) Connector(QStringLiteral("Connector"));
    if (!created)
        return KR_E_OUTOFMEMORY;
    m_initiator.reset(created);
    long hr = KR_S_OK;
    {
        // The connector may report its end (and be dropped) while Start runs.
        const RefPtr<Connector> connector(created);
        connector->SetContext(m_context);
        connector->SetAddress(m_address.get());
        connector->SetPort(m_port);
        connector->SetProxy(m_proxy);
        // Advised before Start, which can report states before it returns: an address that is
        // already resolved takes it through Resolved to Connecting in the same call.
        hr = AdviseSink(connector->BaseObject(), BaseObject(), IID_IConnectorEvents, &m_connectorCookie);
        if (KR_SUCCEEDED(hr))
            hr = connector->Start();
    }
    if (KR_FAILED(hr))
        DropConnector();
    return hr;
}

long ClientConnection::OnConnectorState(int state, int reason)
{
    switch (state) {
    case IConnector::LookupRunning:
        SetState(Resolving, reason);
        break;
    case IConnector::Resolved:
        SetState(Resolved, reason);
        break;
    case IConnector::Connecting:
        SetState(Connecting, reason);
        break;
    case IConnector::Connected: {
        const long hr = OpenStream();
        // A stream that cannot be built ends the connection visibly rather than leave it waiting.
        SetState(KR_SUCCEEDED(hr) ? StreamOpen : Failed, reason);
        // The connector owns the connected socket until CreateStream hands it over, so it goes
        // last; dropped earlier, it would abort the socket.
        DropConnector();
        return hr;
    }
    case IConnector::SocketDisconnected:
        DropConnector();
        break;
    case IConnector::Reserved:
        SetState(Reserved, reason);
        DropConnector();
        break;
    case IConnector::Failed:
        SetState(Failed, reason);
        DropConnector();
        break;
    // Idle can arrive when a failing Start stops the connector. Connect then sees the error and
    // drops the connector itself.
    case IConnector::Idle:
    case IConnector::ResolutionRequested:
    case IConnector::Listening:
        break;
    default:
        DropConnector();
        break;
    }
    return KR_S_OK;
}

} // namespace KR

#include "moc_clientconnection.cpp"
