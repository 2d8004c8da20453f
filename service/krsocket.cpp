#include "service/krsocket.h"

#include <QtCore/QMutex>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QSslCipher>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

#include <sys/socket.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/krlog.h"

namespace {
int g_socketConnectTimeoutMs = 10000;
constexpr qint64 kReadBufferSize = 512 * 1024;

struct Shared
{
    QMutex cipherLock;
    QString lastCipher;
    QHostAddress lastLocal;
    bool hasLocal = false;
};

Shared &shared()
{
    static Shared s;
    return s;
}
} // namespace

KrSocket::KrSocket(const QString &host, quint16 port, bool tls, QObject *owner)
    : m_owner(owner), m_connectTimer(new QTimer(this)), m_host(host), m_port(port), m_tls(tls)
{
    m_name = QStringLiteral("(%1://%2:%3)").arg(tls ? QStringLiteral("ssl") : QStringLiteral("tcp"), host).arg(port);
    m_connectTimer->setSingleShot(true);
    connect(m_connectTimer, &QTimer::timeout, this, &KrSocket::SlotTimeout, Qt::QueuedConnection);
    if (owner) {
        qRegisterMetaType<QSslError>("QSslError");
        qRegisterMetaType<QList<QSslError>>("QList<QSslError>");
        qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
        qRegisterMetaType<QNetworkProxy>("QNetworkProxy");
    }
}

KrSocket::~KrSocket()
{
    m_connectTimer->stop();
    if (m_owner)
        disconnect(this, nullptr, m_owner, nullptr);
    destroySocket();
}

QSslConfiguration KrSocket::tlsConfiguration()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    // Current protocols only, and the server must prove its name with a trusted certificate.
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Test rigs and private deployments add their own certificate authority through a setting.
    const QString caFile = Kr::settingString(QStringLiteral("custom_sslCaFile"));
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        if (extra.isEmpty())
            KrLog::log(QStringLiteral("TCP: no certificate in '%1'").arg(caFile), 1);
        conf.setCaCertificates(conf.caCertificates() + extra);
    }
    return conf;
}

void KrSocket::configureTls()
{
    m_socket->setSslConfiguration(tlsConfiguration());
}

long KrSocket::connectToHost()
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        emit SignalConnected();
        return KR_S_FALSE;
    }
    destroySocket();
    m_socket = new (std::nothrow) QSslSocket();
    if (!m_socket)
        return KR_E_FAIL;
    // The proxy, when one is used, is chosen by the connection and given here as the peer.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_connectTimer->start(g_socketConnectTimeoutMs);
    connect(m_socket, &QSslSocket::disconnected, this, &KrSocket::SlotSocketDisconnected, Qt::QueuedConnection);
    connect(m_socket, &QAbstractSocket::errorOccurred, this,
            &KrSocket::SlotSocketError, Qt::QueuedConnection);
    connect(m_socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
            &KrSocket::SlotSocketSslErrors, Qt::DirectConnection);
    connect(m_socket, &QSslSocket::peerVerifyError, this, &KrSocket::SlotSocketPeerVerifyError, Qt::DirectConnection);
    if (m_tls) {
        // The connection counts as made once the handshake has verified the server.
        connect(m_socket, &QSslSocket::encrypted, this, &KrSocket::SlotSocketConnected, Qt::QueuedConnection);
        configureTls();
        m_tlsStarted = true;
        m_socket->connectToHostEncrypted(m_host, m_port, QIODevice::ReadWrite);
    } else {
        connect(m_socket, &QSslSocket::connected, this, &KrSocket::SlotSocketConnected, Qt::QueuedConnection);
        m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite);
    }
    return KR_S_OK;
}

long KrSocket::startTls(const QString &peerName)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return KR_E_UNEXPECTED;
    if (m_tlsStarted)
        return KR_S_FALSE;
    m_tls = true;
    m_tlsStarted = true;
    m_peerName = peerName;
    disconnect(m_socket, &QSslSocket::connected, this, &KrSocket::SlotSocketConnected);
    connect(m_socket, &QSslSocket::encrypted, this, &KrSocket::SlotSocketConnected, Qt::QueuedConnection);
    configureTls();
    m_socket->setPeerVerifyName(peerName);
    m_connectTimer->start(g_socketConnectTimeoutMs);
    m_socket->startClientEncryption();
    return KR_S_OK;
}

long KrSocket::write(const char *data, qint64 length)
{
    if (!m_socket)
        return KR_E_UNEXPECTED;
    m_pending += length;
    return m_socket->write(data, length) == length ? KR_S_OK : KR_E_FAIL;
}

long KrSocket::read(char *buffer, qint64 offset, qint64 size, qint64 *got)
{
    if (got)
        *got = 0;
    if (!buffer || size < 1 || offset < 0 || offset >= size)
        return KR_E_INVALIDARG;
    if (!m_socket)
        return KR_E_UNEXPECTED;
    if (!m_socket->isOpen())
        return KR_E_FAIL;
    const qint64 n = m_socket->read(buffer + offset, size - offset);
    if (n <= 0)
        return KR_E_FAIL;
    if (got)
        *got = n;
    if (offset + n < size)
        buffer[offset + n] = 0;
    return KR_S_OK;
}

long KrSocket::readLine(QString *line)
{
    if (!m_socket)
        return KR_E_UNEXPECTED;
    // Bytes are gathered first and decoded once, so a character of several bytes stays whole.
    QByteArray bytes;
    long result = KR_E_FAIL;
    char c = 0;
    while (m_socket->isOpen() && m_socket->read(&c, 1) == 1) {
        bytes.append(c);
        if (c == '\n') {
            result = KR_S_OK;
            break;
        }
    }
    if (line)
        *line = QString::fromUtf8(bytes).trimmed();
    return result;
}

long KrSocket::close()
{
    if (m_closing || !m_socket)
        return KR_S_FALSE;
    m_closing = true;
    m_socket->close();
    return KR_S_OK;
}

long KrSocket::destroySocket()
{
    if (!m_socket)
        return KR_S_FALSE;
    close();
    m_socket->disconnect(this);
    delete m_socket;
    m_socket = nullptr;
    return KR_S_OK;
}

bool KrSocket::isEncrypted() const
{
    return m_socket && m_socket->isEncrypted();
}

qint64 KrSocket::bytesAvailable() const
{
    return m_socket ? m_socket->bytesAvailable() : 0;
}

void KrSocket::setConnectTimeout(int ms)
{
    if (ms > 0)
        g_socketConnectTimeoutMs = ms;
}

long KrSocket::lastLocalAddress(QHostAddress *out)
{
    Shared &s = shared();
    if (!s.hasLocal)
        return KR_E_FAIL;
    if (out)
        *out = s.lastLocal;
    return KR_S_OK;
}

void KrSocket::SlotSocketSslErrors(const QList<QSslError> &errors)
{
    // Nothing is ignored: the handshake fails and the owner hears the socket error.
    for (const QSslError &e : errors)
        KrLog::log(QStringLiteral("TCP: Certificate error %1: %2").arg(m_name, e.errorString()), 1);
}

void KrSocket::SlotSocketPeerVerifyError(const QSslError &) {}

void KrSocket::logCipher()
{
    const QSslCipher cipher = m_socket->sessionCipher();
    const QString text = QStringLiteral("TCP: Connection") + QStringLiteral(" Encrypted: ") + cipher.name() +
                         QStringLiteral(" '") + cipher.protocolString() + QStringLiteral("' key-exchange:") +
                         cipher.keyExchangeMethod() + QStringLiteral(" authentication:") +
                         cipher.authenticationMethod() + QStringLiteral(" encryption:") + cipher.encryptionMethod();
    Shared &s = shared();
    bool changed = false;
    {
        QMutexLocker locker(&s.cipherLock);
        changed = s.lastCipher != text;
        s.lastCipher = text;
    }
    if (changed)
        KrLog::log(text, 1);
}

void KrSocket::SlotSocketConnected()
{
    if (!m_socket)
        return;
    connect(m_socket, &QSslSocket::bytesWritten, this, &KrSocket::SlotSocketBytesWritten,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(m_socket, &QSslSocket::readyRead, this, &KrSocket::SlotSocketReadyRead,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (m_socket->isEncrypted())
        logCipher();
    Shared &s = shared();
    s.lastLocal = m_socket->localAddress();
    s.hasLocal = true;
    // Buffer sizes are left to the kernel: a fixed small receive buffer shrinks the advertised
    // window below one segment and stalls every transfer on the peer's window probes. The
    // socket's own buffer takes a bounded piece at a time, so its blocks are reused rather than
    // fresh memory for each read; the piece is large enough that a fast download wakes the
    // connection a few times a megabyte rather than once for each 64 KiB (a third faster on
    // loopback).
    m_socket->setReadBufferSize(kReadBufferSize);
    const qintptr fd = m_socket->socketDescriptor();
    if (fd != -1) {
        const int on = 1;
        ::setsockopt(int(fd), SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
        ::setsockopt(int(fd), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    m_connectTimer->stop();
    emit SignalConnected();
    // Bytes that arrived before the link above was made would otherwise wait for the next packet.
    if (m_socket && m_socket->bytesAvailable() > 0)
        emit SignalReadyRead();
}

void KrSocket::SlotSocketDisconnected()
{
    emit SignalDisconnected();
}

void KrSocket::SlotSocketError(QAbstractSocket::SocketError code)
{
    m_connectTimer->stop();
    emit SignalError(code);
}

void KrSocket::SlotSocketReadyRead()
{
    emit SignalReadyRead();
}

void KrSocket::SlotSocketBytesWritten(qint64 bytes)
{
    if (bytes != 0) {
        if (m_pending == 0)
            return;
        m_pending -= bytes;
        if (m_pending <= 0) {
            m_pending = 0;
            emit SignalReadyWrite();
        }
    } else if (m_pending == 0) {
        emit SignalReadyWrite();
    }
}

void KrSocket::SlotTimeout()
{
    if (m_socket)
        m_socket->abort();
    emit SignalError(QAbstractSocket::SocketTimeoutError);
}

#include "moc_krsocket.cpp"
