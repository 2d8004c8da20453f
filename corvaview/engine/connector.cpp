/*
 * Makes an outgoing connection: looks up the host, creates a socket and connects it directly or
 * through the proxy, reporting the stages as states. Start uses an address that is already
 * resolved at once, or else advises itself and begins a lookup; both routes meet in OnHostInfo,
 * which creates the socket. The socket's signals then lead to Connected, SocketDisconnected or
 * Failed. Host, port and proxy must be set before Start.
 */
#include "corvaview/engine/connector.h"
#include "corvaview/base/advisesink.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/networkaddress.h"
#include <QtNetwork/QAuthenticator>
#include <QtNetwork/QSslSocket>
#include <new>

namespace KR {

Connector::Connector(const QString &name) : ConnectionInitiator(name) {}

Connector::~Connector()
{
    m_destroying = true;
    // The base destructor drops only the socket, so the lookup has to be cancelled and the address
    // unadvised here. With the flag set, Stop leaves the state alone and raises nothing.
    Stop();
}

long Connector::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid != IID_INetworkAddressNotification)
        return ConnectionInitiator::QueryInterface(iid, out);
    *out = static_cast<INetworkAddressNotification *>(this);
    AddRef();
    return KR_S_OK;
}

long Connector::SetAddress(INetworkAddress *address)
{
    if (address == m_address.get())
        return KR_S_FALSE;
    // The cookie belongs to the old address, so it must be given back before that address is
    // replaced.
    Unadvise();
    m_address.reset(address);
    if (!m_address)
        return KR_E_POINTER;
    // The name is kept apart from the address because Stop releases the address; a later Start
    // builds a new one from this name.
    return m_address->GetHostName(&m_requestedHost);
}

long Connector::SetPort(quint16 port)
{
    if (port == m_port)
        return KR_S_FALSE;
    m_port = port;
    return KR_S_OK;
}

void Connector::Unadvise()
{
    if (m_address && m_addressCookie)
        UnadviseSink(m_address.get(), IID_INetworkAddressNotification, &m_addressCookie);
    m_addressCookie = 0;
}

long Connector::Start()
{
    // A listener may drop this connector while Start still runs.
    const RefPtr<Connector> keepAlive(this);
    long hr = KR_S_OK;
    if (!m_address) {
        auto *own = new (std::nothrow) NetworkAddress(QStringLiteral("NetworkAddress"));
        if (!own) {
            Stop();
            return KR_E_OUTOFMEMORY;
        }
        own->SetHostName(m_requestedHost);
        m_address.reset(own);
    }
    m_address->SetHostName(m_requestedHost);
    int state = 0, reason = -2;
    hr = m_address->GetState(&state, &reason);
    if (KR_SUCCEEDED(hr)) {
        if (state == INetworkAddress::Resolved) {
            QHostInfo info;
            hr = m_address->GetHostInfo(&info);
            if (KR_SUCCEEDED(hr))
                hr = OnHostInfo(info);
        } else {
            // Advised before Lookup, so that its answer cannot be missed. ResolutionRequested is
            // likewise set first, since the lookup itself leads to LookupRunning.
            hr = AdviseSink(m_address.get(), BaseObject(), IID_INetworkAddressNotification, &m_addressCookie);
            if (KR_SUCCEEDED(hr)) {
                SetState(ResolutionRequested);
                hr = m_address->Lookup();
            }
        }
    }
    if (KR_FAILED(hr))
        Stop();
    return hr;
}

long Connector::Stop()
{
    if (m_address) {
        // Unadvised before Cancel, so that cancelling cannot report back to a connector that is
        // stopping.
        Unadvise();
        m_address->Cancel();
        m_address.reset();
    }
    return ConnectionInitiator::Stop();
}

long Connector::OnAddressState(int state, int reason)
{
    // Only the start of the lookup is taken from here. Its success arrives through OnHostInfo and
    // its failure through OnAddressError.
    if (state != INetworkAddress::Resolving)
        return KR_S_FALSE;
    SetState(LookupRunning, reason);
    return KR_S_OK;
}

long Connector::OnHostInfo(const QHostInfo &info)
{
    m_resolvedHost = info.hostName();
    SetState(Resolved);
    DropSocket();
    m_socket = new (std::nothrow) QSslSocket;
    if (!m_socket) {
        SetState(Failed);
        Stop();
        return KR_E_FAIL;
    }
    SetState(Connecting);
    qRegisterMetaType<QNetworkProxy>("QNetworkProxy");
    qRegisterMetaType<QAuthenticator *>("QAuthenticator*");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    // This sets the lowest TLS version for a later handshake; connectToHost below opens a plain
    // connection and starts no encryption.
    m_socket->setProtocol(QSsl::TlsV1_2OrLater);
    // Queued, so the handler runs from the event loop and not inside the socket's own signal, as a
    // listener may drop the socket in response. A queued signal can therefore outlive its socket,
    // which is why the slots compare the sender.
    connect(m_socket, &QAbstractSocket::disconnected, this, &Connector::SlotSocketDisconnected, Qt::QueuedConnection);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &Connector::SlotSocketError, Qt::QueuedConnection);
    // Credentials travel inside the proxy setting; the authenticator is filled in directly.
    connect(m_socket, &QAbstractSocket::proxyAuthenticationRequired, this,
            &Connector::SlotSocketProxyAuthenticationRequired, Qt::DirectConnection);
    m_socket->setProxy(m_proxy);
    connect(m_socket, &QAbstractSocket::connected, this, &Connector::SlotSocketConnected, Qt::QueuedConnection);
    // The socket gets the host name and not one of the addresses found, which leaves the choice of
    // address to the socket or the proxy.
    m_socket->connectToHost(m_resolvedHost, m_port, QIODevice::ReadWrite);
    return KR_S_OK;
}

long Connector::OnAddressError(int reason)
{
    // The address stays held and advised until the connector is stopped, which ClientConnection
    // does when it receives Failed.
    SetState(Failed, reason);
    return KR_S_OK;
}

void Connector::SlotSocketConnected()
{
    // Signals queued by a socket that has been dropped since are stale.
    if (!m_socket || sender() != m_socket)
        return;
    if (m_socket && m_socket->socketDescriptor() != -1) {
        // Buffer sizes are left to the kernel, which sizes them to the path far better than a
        // fixed value could.
        m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        // Switches off Nagle's algorithm, so that small packets are not held back to be merged
        // with later ones.
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
    // Comes after the options, because a listener may take the socket through CreateStream during
    // this call and leave m_socket null.
    SetState(Connected);
}

void Connector::SlotSocketDisconnected()
{
    if (!m_socket || sender() != m_socket)
        return;
    SetState(SocketDisconnected);
}

void Connector::SlotSocketError(QAbstractSocket::SocketError error)
{
    if (!m_socket || sender() != m_socket)
        return;
    // Qt's error number becomes the reason, so a refused connection is reported as Failed with
    // reason 0; zero does not mean success here.
    SetState(Failed, int(error));
}

void Connector::SlotSocketProxyAuthenticationRequired(const QNetworkProxy &, QAuthenticator *)
{
    // Nothing to offer beyond the proxy setting's own credentials: the socket then fails.
}

} // namespace KR

#include "moc_connector.cpp"
