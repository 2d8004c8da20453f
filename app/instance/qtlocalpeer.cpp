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

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
const char kAck[] = "ack";
// The room for a path in a local socket address (sun_path), less its closing zero.
constexpr int kMaxSocketPath = int(sizeof(sockaddr_un::sun_path)) - 1;

// What an access error on connect does; installed by the start-up (see setElevatedRelaunch).
bool (*s_relaunch)() = nullptr;

// A folder that only this user can enter: created 0700 when missing, and taken only when it is a
// real folder (a link is never followed) owned by this user with no rights for anyone else.
bool isPrivateFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st = {};
    return ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0;
}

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
    const QString base = QLatin1Char('/') + socketBaseName(appId);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (QFile::encodeName(folder + base).size() > kMaxSocketPath) {
        // Too long for a local socket address: a private folder of the user's in the temporary
        // folder instead, never the shared folder itself, where others could plant a link or a socket.
        // A refused candidate (a link or a stranger's folder in its place) gets no second try.
        folder = QDir::tempPath() + QStringLiteral("/qtsingleapp-%1").arg(::getuid());
        if (QFile::encodeName(folder + base).size() > kMaxSocketPath)
            folder = QStringLiteral("/tmp/qtsingleapp-%1").arg(::getuid());
        if (isPrivateFolder(folder))
            m_ownFolder = folder;
        else
            folder.clear();
    }

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (folder.isEmpty()) {
        qWarning("QtLocalPeer: no private folder for the local socket; this process cannot be reached");
        return;
    }
    m_socketName = folder + base;
    m_lockFile.setFileName(lockFileName());
    if (!m_lockFile.open(QIODevice::ReadWrite))
        qWarning("QtLocalPeer: cannot open the lock file %s: %s", qPrintable(m_lockFile.fileName()),
                 qPrintable(m_lockFile.errorString()));
}

// The listening instance leaves nothing behind: the socket, the lock file (removed while still
// locked, see isSecondInstance) and the private folder it made.
QtLocalPeer::~QtLocalPeer()
{
    if (!m_lockFile.isLocked())
        return;
    m_server->close();
    QFile::remove(lockFileName());
    m_lockFile.unlock();
    m_lockFile.close();
    if (!m_ownFolder.isEmpty())
        QDir().rmdir(m_ownFolder);
}

QString QtLocalPeer::lockFileName() const
{
    return m_socketName + QLatin1String("-lockfile");
}

bool QtLocalPeer::isSecondInstance()
{
    if (m_lockFile.isLocked())
        return false;
    for (int attempt = 0; m_lockFile.isOpen(); ++attempt) {
        if (!m_lockFile.lock(QtLP_Private::QtLockedFile::WriteLock, false)) {
            m_lockFile.seek(m_lockFile.size());
            m_lockFile.write("d", 1);
            m_lockFile.flush();
            return true;
        }
        if (attempt == 2 || m_lockFile.isCurrent())
            break;
        // Locked a file that an ending first instance removed meanwhile: the one now named counts.
        m_lockFile.unlock();
        m_lockFile.close();
        m_lockFile.open(QIODevice::ReadWrite);
    }
    if (m_socketName.isEmpty() || m_server->isListening())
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
    // Delivered from the event loop, not from inside the socket's signal: a receiver may run a
    // modal box whose own loop frees the socket while this call is still on the stack.
    QMetaObject::invokeMethod(this, [this, text] { emit messageReceived(text); }, Qt::QueuedConnection);
}

void QtLocalPeer::dropPending(QLocalSocket *socket, const QString &why)
{
    m_pending.remove(socket);
    qWarning("QtLocalPeer: Message reception failed, %s", qPrintable(why));
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

#include "moc_qtlocalpeer.cpp"
