#include "corvaview/engine/acceptor.h"
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include <unistd.h>

namespace KR {

namespace {

// Accepted descriptors go straight into TLS-capable socket objects, so no second object ever
// holds the same descriptor. Sockets not yet taken are children of the server.
class SslServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
            delete socket;
            ::close(int(descriptor));
            return;
        }
        addPendingConnection(socket);
    }
};

} // namespace

Acceptor::Acceptor(const QString &name) : ConnectionInitiator(name) {}

Acceptor::~Acceptor()
{
    m_destroying = true;
    Stop();
}

long Acceptor::SetPort(quint16 port)
{
    if (port == m_port)
        return KR_S_FALSE;
    m_port = port;
    return KR_S_OK;
}

quint16 Acceptor::ListeningPort() const
{
    return m_server && m_server->isListening() ? m_server->serverPort() : 0;
}

long Acceptor::Start()
{
    if (!m_server) {
        m_server = new SslServer(this);
        if (m_server->listen(QHostAddress::AnyIPv4, m_port)) {
            connect(m_server, &QTcpServer::newConnection, this, &Acceptor::SlotNewConnection, Qt::QueuedConnection);
            SetState(Listening);
            return KR_S_OK;
        }
    }
    Stop();
    return KR_E_FAIL;
}

void Acceptor::SlotNewConnection()
{
    // One accepted socket at a time: later ones wait in the server until this one has gone
    // to a stream.
    if (!m_server || m_socket)
        return;
    QTcpSocket *next = m_server->nextPendingConnection();
    auto *socket = qobject_cast<QSslSocket *>(next);
    if (!socket) {
        delete next;
        SetState(Failed);
        return;
    }
    socket->setParent(nullptr);
    socket->setProtocol(QSsl::TlsV1_2OrLater);
    m_socket = socket;
    SetState(Connected);
}

long Acceptor::Stop()
{
    if (m_server) {
        m_server->close();
        delete m_server; // deletes the accepted sockets no stream has taken
        m_server = nullptr;
    }
    ConnectionInitiator::Stop();
    return KR_S_FALSE;
}

long Acceptor::CreateStream(INetworkStream **stream, bool control)
{
    const long hr = ConnectionInitiator::CreateStream(stream, control);
    if (KR_SUCCEEDED(hr)) {
        SetState(Listening);
        if (m_server && m_server->hasPendingConnections())
            QMetaObject::invokeMethod(this, &Acceptor::SlotNewConnection, Qt::QueuedConnection);
    }
    return hr;
}

} // namespace KR

#include "moc_acceptor.cpp"
