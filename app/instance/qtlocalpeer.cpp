#include "app/instance/qtlocalpeer.h"


#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
const char kAck[] = "ack";
// The room for a path in a local socket address (sun_path), less its closing zero.
constexpr int kMaxSocketPath = int(sizeof(sockaddr_un::sun_path)) - 1;

// What an access error on connect does; installed by the start-up (see setElevatedRelaunch).
bool (*s_relaunch)() = nullptr;

// Only processes of the same user may talk to the running instance.
bool peerIsSameUser(QLocalSocket *socket)
{
    struct ucred cred = {};
    socklen_t len = sizeof cred;
    const qintptr fd = socket->socketDescriptor();
    if (fd < 0 || ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::getuid();
}
} // namespace

void QtLocalPeer::setElevatedRelaunch(bool (*relaunch)())
{
    s_relaunch = relaunch;
}

QString QtLocalPeer::socketBaseName(const QString &appId)
{
    QString prefix = appId;
    if (appId.isEmpty())
        prefix = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QString letters;
    for (const QChar c : qAsConst(prefix)) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            letters += c;
    }
    letters.truncate(6);
    const QString id = appId.isEmpty() ? QCoreApplication::applicationFilePath().toLower() : appId;
    const QByteArray idc = id.toUtf8();
    const quint16 idNum = qChecksum(idc.constData(), uint(idc.size()));
    return QLatin1String("qtsingleapp-") + letters + QLatin1Char('-') + QString::number(idNum, 16);
}

QtLocalPeer::QtLocalPeer(QObject *parent, const QString &appId) : QObject(parent), m_id(appId)
{
    if (m_id.isEmpty())
        m_id = QCoreApplication::applicationFilePath().toLower();
    // The user's runtime folder is private to the user (mode 0700) and cleared at logout.
    const QString base = socketBaseName(appId);
    m_socketName = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') + base;
    if (QFile::encodeName(m_socketName).size() > kMaxSocketPath) {
        // Too long for a local socket address: the shared temporary folder, with the user's id in
        // the name (only the same user is ever answered, see peerIsSameUser).
        m_socketName = QDir::tempPath() + QLatin1Char('/') + base + QLatin1Char('-') + QString::number(::getuid(), 16);
    }

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_lockFile.setFileName(lockFileName());
    if (!m_lockFile.open(QIODevice::ReadWrite))
        qWarning("QtLocalPeer: cannot open the lock file %s: %s", qPrintable(m_lockFile.fileName()),
                 qPrintable(m_lockFile.errorString()));
}

QtLocalPeer::~QtLocalPeer() = default;

QString QtLocalPeer::lockFileName() const
{
    return m_socketName + QLatin1String("-lockfile");
}

bool QtLocalPeer::isSecondInstance()
{
    if (m_lockFile.isLocked())
        return false;
    if (m_lockFile.isOpen() && !m_lockFile.lock(QtLP_Private::QtLockedFile::WriteLock, false)) {
        m_lockFile.seek(m_lockFile.size());
        m_lockFile.write("d", 1);
        m_lockFile.flush();
        return true;
    }
    if (m_server->isListening())
        return false;
    // Holding the lock means no instance is alive: a socket left here is from one that crashed.
    // Without a lock file we cannot know that, so a live socket is left alone.
    if (m_lockFile.isLocked())
        QLocalServer::removeServer(m_socketName);
    if (!m_server->listen(m_socketName)) {
        qWarning("QtSingleCoreApplication: listen on local socket failed, %s",
                 qPrintable(m_server->errorString()));
    } else {
        connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection,
                Qt::UniqueConnection);
    }
    return false;
}

bool QtLocalPeer::sendMessage(const QString &message, int timeout)
{
    if (!isSecondInstance())
        return false;

    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
        socket.connectToServer(m_socketName);
        connected = socket.waitForConnected(timeout / 2);
        if (!connected && attempt == 0)
            QThread::msleep(250);
    }
    if (!connected) {
        if (socket.error() == QLocalSocket::SocketAccessError)
            return s_relaunch && s_relaunch();
        return false;
    }

    const QByteArray text = message.toUtf8();
    QByteArray packet(4, '\0');
    qToBigEndian<quint32>(quint32(text.size()), packet.data());
    packet += text;
    socket.write(packet);
    socket.waitForBytesWritten(timeout);
    socket.waitForReadyRead(timeout);
    socket.read(qstrlen(kAck)); // the answer is not required
    return true;
}

void QtLocalPeer::receiveConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!peerIsSameUser(socket)) {
            qWarning("QtLocalPeer: connection from another user refused");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_pending.insert(socket, QByteArray());
        // The whole message must arrive within the limit; a silent peer is dropped, never waited for.
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, socket] {
            dropPending(socket, QStringLiteral("timed out"));
        });
        timer->start(ReceiveTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readPending(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            if (m_pending.contains(socket))
                readPending(socket);
            if (m_pending.contains(socket))
                dropPending(socket, QStringLiteral("closed before the message was complete"));
        });
        readPending(socket);
    }
}

void QtLocalPeer::readPending(QLocalSocket *socket)
{
    const auto pending = m_pending.find(socket);
    if (pending == m_pending.end())
        return;
    QByteArray &bytes = pending.value();
    bytes += socket->readAll();
    if (bytes.size() < 4)
        return;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData());
    if (length > MaxMessageBytes) {
        dropPending(socket, QStringLiteral("length %1 exceeds the limit").arg(length));
        return;
    }
    if (quint32(bytes.size() - 4) < length)
        return;
    const QString text = QString::fromUtf8(bytes.constData() + 4, int(length));
    m_pending.erase(pending);
    for (QTimer *t : socket->findChildren<QTimer *>())
        t->stop();
    disconnect(socket, nullptr, this, nullptr);
    socket->write(kAck, qstrlen(kAck));
    // Closes once the answer is written; the socket goes with it.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromServer();
    if (socket->state() == QLocalSocket::UnconnectedState)
        socket->deleteLater();
    emit messageReceived(text);
}

void QtLocalPeer::dropPending(QLocalSocket *socket, const QString &why)
{
    m_pending.remove(socket);
    qWarning("QtLocalPeer: Message reception failed, %s", qPrintable(why));
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}
