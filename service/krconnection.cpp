#include "service/krconnection.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSaveFile>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QTimer>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/startup/krstate.h"
#include "app/core/krlog.h"
#include "service/iconnectionnotify.h"
#include "service/iprogressupdate.h"
#include "service/krproxylist.h"
#include "service/krsocket.h"

namespace {
int g_connectTimeoutMs = 20000;
int g_replyTimeoutMs = 45000;
int g_deadlineMs = 120000;
// Up to this much of what the socket holds is taken at a time.
constexpr qint64 kReadPiece = 64 * 1024;
constexpr qint64 kUploadPiece = 1023;
// A download's bytes are handed to the disk's writeback every so many bytes.
constexpr qint64 kWritebackPiece = 1024 * 1024;
// A reply's header block and body text are kept in memory; larger ones end the exchange.
constexpr int kMaxHeaderBytes = 64 * 1024;
constexpr int kMaxBodyChars = 32 * 1024 * 1024;

const char kBoundary[] = "__--__7d7fab2e00de__--__";
const char kPartHeader[] = "Content-Disposition: form-data; name=\"FILE1\"; filename=\"upload.bin\"\r\n"
                           "Content-Type: application/octet-stream\r\n\r\n";
const char kEndMarker[] = "</quillmark>";

struct Pool
{
    QMutex lock;
    QList<KrConnection *> active;
    QList<KrConnection *> retired;
    bool shuttingDown = false;
};

Pool &pool()
{
    static Pool p;
    return p;
}

int g_counter = 0;
KrConnection::ProgressStampHook g_stampHook = nullptr;

QString &cachedUserAgent()
{
    static QString agent;
    return agent;
}

qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

// True when the text, without trailing white space, ends with the reply's end marker; looks only
// at the tail so that a long body costs nothing extra per read.
bool endsWithMarker(const QString &body)
{
    int end = body.size();
    while (end > 0 && body.at(end - 1).isSpace())
        --end;
    const QLatin1String marker(kEndMarker);
    return end >= marker.size() && QStringRef(&body, end - marker.size(), marker.size()) == marker;
}

// Line breaks would let a value start a header line of its own; they never belong in one.
QString withoutLineBreaks(QString text)
{
    return text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

QString pathForRequest(const QString &path)
{
    return withoutLineBreaks(path.trimmed().replace(QLatin1Char(' '), QLatin1Char('+')));
}

// The path through which an open file's descriptor can be linked into a folder.
QByteArray descriptorPath(int fd)
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

// A new file's download goes to an unnamed file in the target's folder, which takes the target's
// name only once complete: a failed download leaves nothing behind, as with QSaveFile, but the
// completed one is not synced to the disk first, as nothing earlier is at stake (a replacement of
// an existing file still is, so that a crash cannot cost the earlier copy). Null when the folder's
// file system or the system cannot make such files; the caller then uses QSaveFile.
QFile *openUnnamedBeside(const QString &target)
{
    const QFileInfo info(target);
    if (info.exists() || info.isSymLink())
        return nullptr;
    const int fd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    auto *file = new QFile;
    if (::access(descriptorPath(fd).constData(), F_OK) != 0 ||
        !file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        delete file;
        ::close(fd);
        return nullptr;
    }
    return file;
}

// Gives the complete unnamed file the target's name; one that appeared there meanwhile is replaced.
bool nameUnnamed(QFile *file, const QString &target)
{
    if (!file->flush())
        return false;
    const QByteArray from = descriptorPath(file->handle());
    const QByteArray to = QFile::encodeName(target);
    if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray temporary = to + ".part" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) == 0) {
            if (::rename(temporary.constData(), to.constData()) == 0)
                return true;
            ::unlink(temporary.constData());
            return false;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}
} // namespace

// Marks a connection busy while one of its slots runs, so that it is never deleted under itself.
#define KR_CONNECTION_BUSY() const QScopedValueRollback<int> busyGuard(m_busy, m_busy + 1)

bool KrConnection::running()
{
    return KrState::isApplicationRunning();
}

qint64 KrConnection::multipartFramingLength()
{
    static const qint64 length = qint64(sizeof(kPartHeader) - 1) + 2 * qint64(sizeof(kBoundary) - 1) + 12;
    return length;
}

void KrConnection::setTimeouts(int connectMs, int replyMs, int deadlineMs)
{
    if (connectMs > 0)
        g_connectTimeoutMs = connectMs;
    if (replyMs > 0)
        g_replyTimeoutMs = replyMs;
    if (deadlineMs > 0)
        g_deadlineMs = deadlineMs;
}

void KrConnection::setProgressStampHook(ProgressStampHook hook)
{
    g_stampHook = hook;
}

void KrConnection::setClientVersion(const QString &version)
{
    cachedUserAgent() = QStringLiteral("TQ5 (%1, %2)").arg(version, Kr::osVersionText());
}

QString KrConnection::userAgent()
{
    if (cachedUserAgent().isEmpty()) {
        QString version = Kr::settingString(QStringLiteral("version"));
        if (version.isEmpty())
            version = QCoreApplication::applicationVersion();
        setClientVersion(version);
    }
    return cachedUserAgent();
}

KrConnection *KrConnection::create(QObject *owner, const QString &host, int port, bool https, bool raw,
                                   IConnectionNotify *notify, const QVariant &data, ConnectOwner connectOwner)
{
    deleteRetired();
    const bool secure = https || raw;
    KrProxyInfo *proxy = nullptr;
    QString proxyHost = host;
    quint16 proxyPort = quint16(port);
    QString key;
    if (KR_SUCCEEDED(KrProxyList::proxyFor(secure, &proxy)) && proxy) {
        key = proxy->key();
        if (!proxy->effectiveHost().isEmpty()) {
            proxyHost = proxy->effectiveHost();
            proxyPort = proxy->effectivePort();
            if (proxyPort == 0)
                proxyPort = secure ? 443 : 80;
        }
    }
    auto *c = new (std::nothrow)
        KrConnection(owner, host, quint16(port), https, raw, proxyHost, proxyPort, key, notify, data);
    if (!c)
        return nullptr;
    if (owner)
        connectOwner(c, owner);
    {
        Pool &p = pool();
        QMutexLocker locker(&p.lock);
        p.active.append(c);
    }
    c->connectToServer(owner, notify, data);
    c->m_requestPath.clear();
    c->m_remotePath.clear();
    c->m_readyToSend = false;
    return c;
}

KrConnection::KrConnection(QObject *owner, const QString &host, quint16 port, bool https, bool raw,
                           const QString &proxyHost, quint16 proxyPort, const QString &proxyKey,
                           IConnectionNotify *notify, const QVariant &data)
    : m_host(host), m_port(port), m_https(https), m_raw(raw), m_proxyHost(proxyHost), m_proxyPort(proxyPort),
      m_secure(https || raw), m_proxyKeyAtCreation(proxyKey), m_proxyKey(proxyKey), m_timer(new QTimer(this)),
      m_deadline(new QTimer(this)), m_notify(notify), m_owner(owner), m_data(data)
{
    m_serverUrl = QStringLiteral("%1://%2:%3")
                      .arg(https ? QStringLiteral("https") : raw ? QStringLiteral("tcp") : QStringLiteral("http"), host)
                      .arg(port);
    m_diagnosticName = QStringLiteral("#%1 %2").arg(++g_counter).arg(m_serverUrl);
    m_viaProxy = !proxyHost.isEmpty() && proxyHost != host;
    m_description = QStringLiteral("http%1://%2:%3").arg(https ? QStringLiteral("s") : QString(), host).arg(port);
    m_description = m_viaProxy ? QStringLiteral("%1 via http://%2:%3").arg(m_description, proxyHost).arg(proxyPort)
                               : QStringLiteral("%1 via DIRECT CONNECTION").arg(m_description);
    // Through a proxy the socket speaks plainly to the proxy; an https exchange then runs TLS to
    // the server inside a CONNECT tunnel, so the proxy never sees the request.
    m_socket = m_viaProxy ? new KrSocket(this, proxyHost, proxyPort, false) : new KrSocket(this, host, port, https);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &KrConnection::SlotTimeOut);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &KrConnection::SlotDeadline);
    connect(this, &KrConnection::SignalSendHttpResponse, this, &KrConnection::SlotSendHttpResponse);
    // The prompt for proxy credentials lives outside this library; the list relays it.
    connect(this, &KrConnection::SignalPromptForCredentials, KrProxyList::instance(),
            &KrProxyList::SignalPromptForCredentials);
}

KrConnection::~KrConnection()
{
    m_timer->stop();
    if (m_transferFile) {
        if (auto *save = qobject_cast<QSaveFile *>(m_transferFile))
            save->cancelWriting();
        else
            m_transferFile->close();
        delete m_transferFile;
        m_transferFile = nullptr;
    }
    delete m_socket;
    m_socket = nullptr;
}

void KrConnection::restartTimer(int ms)
{
    m_timer->start(ms);
}

long KrConnection::connectToServer(QObject *owner, IConnectionNotify *notify, const QVariant &data)
{
    m_data = data;
    m_owner = owner;
    m_notify = notify;
    m_responded = false;
    m_tunnelOpen = false;
    m_cancel = false;
    m_trailerSent = false;
    m_status = -1;
    m_contentLength = 0;
    m_remaining = 0;
    m_progress = nullptr;
    m_state = Connecting;
    m_timedOut = false;
    restartTimer(g_connectTimeoutMs);
    // Every byte restarts the no-progress timer, so a peer that trickles (a proxy answering
    // CONNECT, a server sending a header line now and then) is bounded by this instead.
    if (!m_raw)
        m_deadline->start(g_deadlineMs);
    KrLog::log(QStringLiteral("Connecting: to '%1'").arg(m_description), 3);
    return m_socket->connectToHost();
}

void KrConnection::setAccountHeaders(const QString &eMail, const QString &password)
{
    m_eMail = withoutLineBreaks(eMail);
    m_password = withoutLineBreaks(password);
}

long KrConnection::sendCommand(const QString &path, int command, QObject *requester, const QVariant &data)
{
    m_requestPath = pathForRequest(path);
    m_command = command;
    m_requester = requester;
    m_data = data;
    m_readyToSend = true;
    if (m_state == Connected) {
        writeRequest();
        return KR_S_OK;
    }
    return KR_S_FALSE;
}

long KrConnection::sendWhenConnected()
{
    m_readyToSend = true;
    if (m_state == Connected)
        return writeRequest();
    return KR_S_FALSE;
}

void KrConnection::prepareTransfer(const QString &path, int command, const QString &localFile,
                                   IProgressUpdate *progress, QObject *requester, const QVariant &data)
{
    m_requestPath = m_remotePath = pathForRequest(path);
    m_progress = progress;
    m_command = command;
    m_localFile = localFile;
    m_data = data;
    m_requester = requester;
    delete m_transferFile;
    m_transferFile = nullptr;
    m_unnamedDownload = false;
}

// Takes the file; when it does not open, shows the coded error and ends the exchange as after a
// time-out.
long KrConnection::openTransferFile(QFileDevice *file, QIODevice::OpenMode mode, const QString &failText)
{
    if (!file->open(mode)) {
        delete file;
        Kr::errorDialog(QStringLiteral("E3010012: ") + failText);
        SlotError(QAbstractSocket::SocketTimeoutError);
        return KR_E_FAIL;
    }
    m_transferFile = file;
    m_writebackFrom = 0;
    m_notWrittenBack = 0;
    return KR_S_OK;
}

// A replaced file's download is synced to the disk before it takes its place. Starting the writeback of
// what has arrived while the rest is still coming leaves that sync little to wait for (on a fast
// link it waited longer than the transfer took).
void KrConnection::startWriteback()
{
    m_notWrittenBack = 0;
    if (!m_transferFile->flush())
        return;
    const int fd = m_transferFile->handle();
    if (fd < 0)
        return;
    const qint64 end = m_transferFile->pos();
    ::sync_file_range(fd, m_writebackFrom, end - m_writebackFrom, SYNC_FILE_RANGE_WRITE);
    m_writebackFrom = end;
}

long KrConnection::uploadFile(int command, const QString &path, const QString &localFile, IProgressUpdate *progress,
                              QObject *requester, const QVariant &data)
{
    if (command != CommandUpload)
        return KR_E_FAIL;
    prepareTransfer(path, command, localFile, progress, requester, data);
    m_fileSize = QFileInfo(localFile).size();
    m_uploaded = 0;
    // The file to upload is only ever read.
    if (KR_FAILED(openTransferFile(new QFile(localFile), QIODevice::ReadOnly,
                                   tr("Could not open %1 because it may already be in use by another application "
                                      "or insufficient file permissions.")
                                       .arg(localFile))))
        return KR_E_FAIL;
    if (m_progress)
        m_progress->transferStarted(m_fileSize, &m_localFile, &m_remotePath);
    sendWhenConnected();
    return KR_S_OK;
}

long KrConnection::downloadFile(const QString &path, int command, const QString &localFile, IProgressUpdate *progress,
                                QObject *requester, const QVariant &data)
{
    if (command != CommandDownload || localFile.isEmpty())
        return KR_E_FAIL;
    prepareTransfer(path, command, localFile, progress, requester, data);
    // Written beside the target and put in its place only when the whole file arrived, so a
    // failed download leaves neither a partial file nor a damaged earlier copy.
    if (QFile *unnamed = openUnnamedBeside(localFile)) {
        m_transferFile = unnamed;
        m_unnamedDownload = true;
        m_writebackFrom = 0;
        m_notWrittenBack = 0;
    } else if (KR_FAILED(openTransferFile(new QSaveFile(localFile), QIODevice::WriteOnly,
                                          tr("Could not open %1 for writing because it may already be in use by "
                                             "another application or insufficient file permissions.")
                                              .arg(localFile)))) {
        return KR_E_FAIL;
    }
    sendWhenConnected();
    return KR_S_OK;
}

long KrConnection::read(char *buffer, qint64 offset, qint64 size, qint64 *got)
{
    if (got)
        *got = 0;
    if (!buffer || size < 1)
        return KR_E_INVALIDARG;
    if (!m_socket)
        return KR_E_UNEXPECTED;
    return m_socket->read(buffer, offset, size, got);
}

long KrConnection::writeText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return writeBytes(bytes.constData(), bytes.size());
}

long KrConnection::writeBytes(const char *data, qint64 length)
{
    if (!m_socket)
        return KR_E_UNEXPECTED;
    return m_socket->write(data, length) == KR_S_OK ? KR_S_OK : KR_E_FAIL;
}

void KrConnection::closeSocket()
{
    if (m_state != Closing && m_socket)
        m_socket->close();
    m_state = Closing;
}

long KrConnection::release()
{
    m_timer->stop();
    m_deadline->stop();
    Pool &p = pool();
    QMutexLocker locker(&p.lock);
    if (!p.active.removeOne(this))
        return KR_E_FAIL;
    closeSocket();
    // Once shutdown began nothing is retired any more; the connection goes when its slots are done.
    if (!p.shuttingDown)
        p.retired.append(this);
    else
        deleteLater();
    return KR_S_OK;
}

bool KrConnection::closeAll()
{
    QList<KrConnection *> list;
    {
        Pool &p = pool();
        QMutexLocker locker(&p.lock);
        p.shuttingDown = true;
        list.swap(p.active);
    }
    for (KrConnection *c : qAsConst(list)) {
        c->closeSocket();
        if (c->m_busy > 0)
            c->deleteLater();
        else
            delete c;
    }
    return list.isEmpty();
}

void KrConnection::deleteRetired()
{
    QList<KrConnection *> doomed;
    {
        Pool &p = pool();
        QMutexLocker locker(&p.lock);
        for (int i = p.retired.size() - 1; i >= 0; --i) {
            KrConnection *c = p.retired.at(i);
            // One whose slot is still running (its owner created a connection from the response)
            // waits for the next round.
            if (c->m_busy > 0)
                continue;
            doomed.append(p.retired.takeAt(i));
        }
    }
    qDeleteAll(doomed);
}

int KrConnection::activeCount()
{
    Pool &p = pool();
    QMutexLocker locker(&p.lock);
    return p.active.size();
}

KrProxyInfo *KrConnection::currentProxyEntry()
{
    KrProxyInfo *entry = nullptr;
    if (KR_SUCCEEDED(KrProxyList::findByKey(m_proxyKey, &entry)) && entry)
        return entry;
    return &m_ownProxy;
}

QByteArray KrConnection::proxyAuthorizationBlock(KrProxyInfo *entry) const
{
    const QString user = entry->userName();
    if (user.isEmpty())
        return QByteArray();
    const QByteArray credentials = (user + QLatin1Char(':') + entry->password()).toUtf8().toBase64();
    return QByteArrayLiteral("Proxy-Connection: Keep-Alive\r\nProxy-Authorization: Basic ") + credentials +
           QByteArrayLiteral("\r\n");
}

long KrConnection::writeTunnelRequest()
{
    QByteArray text = "CONNECT " + m_host.toUtf8() + ':' + QByteArray::number(m_port) + " HTTP/1.0\r\n";
    text += "Host: " + m_host.toUtf8() + ':' + QByteArray::number(m_port) + "\r\n";
    text += proxyAuthorizationBlock(currentProxyEntry());
    text += "\r\n";
    restartTimer(g_connectTimeoutMs);
    m_headerBuffer.clear();
    return writeBytes(text.constData(), text.size());
}

long KrConnection::writeRequest()
{
    m_timer->stop();
    if (!m_readyToSend || m_state == Sent)
        return KR_S_FALSE;
    m_state = Sent;
    if (g_stampHook)
        g_stampHook(m_data, true, nowSeconds());

    if (m_raw) {
        if (m_viaProxy && !m_tunnelOpen)
            return writeTunnelRequest();
        if (m_notify)
            m_notify->connectionReadyWrite(this, &m_data);
        return KR_S_OK;
    }

    // The file's bytes of an upload take as long as they take (the observer sees them go and can
    // stop them); the deadline starts again for the answer once they have all left.
    if (m_command == CommandUpload)
        m_deadline->stop();

    QString path = m_requestPath;
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    // The absolute form goes to a proxy that forwards plain http; inside a tunnel the server
    // itself is spoken to.
    const bool absolute = m_viaProxy && !m_https;
    const QString target = absolute ? QStringLiteral("http://%1:%2/%3").arg(m_host).arg(m_port).arg(path)
                                    : QLatin1Char('/') + path;
    const QString eol = QStringLiteral("\r\n");
    // Proxy credentials only travel to the proxy: inside a tunnel they went with the CONNECT.
    const QString auth = absolute ? QString::fromUtf8(proxyAuthorizationBlock(currentProxyEntry())) : QString();
    QString tail = auth;
    if (!m_eMail.isEmpty() && !m_password.isEmpty())
        tail += QStringLiteral("X-Quillmark-eMail: ") + m_eMail + eol + QStringLiteral("X-Quillmark-pAssword: ") +
                m_password + eol;
    tail += eol;

    const bool upload = m_command == CommandUpload;
    const bool json = m_command == CommandJson;
    const QString body = json ? m_data.toString() : QString();
    QString text = (upload || json ? QStringLiteral("POST ") : QStringLiteral("GET ")) + target +
                   QStringLiteral(" HTTP/1.0") + eol + QStringLiteral("Accept: */*") + eol;
    if (upload)
        text += QStringLiteral("Content-Length: ") + QString::number(m_fileSize + multipartFramingLength()) + eol +
                QStringLiteral("Content-Type: multipart/form-data; boundary=") + QLatin1String(kBoundary) + eol;
    else if (json)
        text += QStringLiteral("Content-Length: ") + QString::number(body.toUtf8().size()) + eol +
                QStringLiteral("Content-Type: application/json") + eol;
    text += QStringLiteral("Connection: Close") + eol + QStringLiteral("Host: ") + m_host + eol +
            QStringLiteral("User-Agent: ") + userAgent() + eol + tail;
    if (upload)
        text += QStringLiteral("--") + QLatin1String(kBoundary) + eol + QLatin1String(kPartHeader);
    else if (json)
        text += body + QStringLiteral("\r\n\r\n");
    return writeText(text);
}

// Reads the proxy's answer to CONNECT a byte at a time, so that nothing of the tunnel is taken.
// Only "200" opens the tunnel; 407 asks for credentials; anything else ends the exchange.
long KrConnection::readTunnelReply()
{
    char c = 0;
    qint64 got = 0;
    while (m_socket && KR_SUCCEEDED(m_socket->read(&c, 0, 1, &got)) && got == 1) {
        m_headerBuffer.append(c);
        if (m_headerBuffer.size() > kMaxHeaderBytes) {
            closeSocket();
            return KR_E_FAIL;
        }
        if (!m_headerBuffer.endsWith("\r\n\r\n") && !m_headerBuffer.endsWith("\n\n"))
            continue;
        const QByteArray statusLine = m_headerBuffer.left(m_headerBuffer.indexOf('\n')).trimmed();
        m_headerBuffer.clear();
        const int space = statusLine.indexOf(' ');
        bool ok = false;
        const int status = space > 0 ? statusLine.mid(space + 1, 3).toInt(&ok) : 0;
        if (ok && status == 200) {
            m_tunnelOpen = true;
            if (m_raw) {
                if (m_notify)
                    m_notify->connectionReadyWrite(this, &m_data);
            } else {
                m_socket->startTls(m_host);
                restartTimer(g_connectTimeoutMs);
            }
            return KR_S_FALSE;
        }
        KrLog::log(QStringLiteral("Connecting: proxy refused the tunnel to '%1': %2")
                           .arg(m_description, QString::fromLatin1(statusLine)),
                       1);
        m_status = ok ? status : 0;
        if (m_raw) {
            if (m_status == 407) {
                KrProxyList::noteCredentialsRequested(m_proxyHost + QLatin1Char(':') + QString::number(m_proxyPort));
                emit SignalPromptForCredentials();
            }
            closeSocket();
            endConnection();
        } else {
            m_headersComplete = true;
            emit SignalSendHttpResponse();
        }
        return KR_E_FAIL;
    }
    return KR_S_FALSE;
}

// The body arrives in pieces that may cut a character in two: the bytes of an unfinished
// character wait for the next piece. A byte order mark counts only at the very start.
QString KrConnection::decodeUtf8Chunk(const char *data, qint64 length)
{
    QByteArray bytes = m_utf8Tail;
    bytes.append(data, int(length));
    m_utf8Tail.clear();
    const int size = bytes.size();
    for (int back = 1; back <= 3 && back <= size; ++back) {
        const uchar c = uchar(bytes.at(size - back));
        if ((c & 0xC0) == 0x80)
            continue;
        const int needed = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (needed > back) {
            m_utf8Tail = bytes.right(back);
            bytes.chop(back);
        }
        break;
    }
    QString text = QString::fromUtf8(bytes);
    if (m_utf8Started && bytes.startsWith("\xef\xbb\xbf"))
        text.prepend(QChar(0xFEFF));
    if (!bytes.isEmpty())
        m_utf8Started = true;
    return text;
}

void KrConnection::takeBodyBytes(const char *data, qint64 length)
{
    if (length <= 0)
        return;
    if (m_command == CommandDownload) {
        if (m_progress && !m_progress->transferMore(length))
            m_cancel = true;
        if (m_transferFile && m_transferFile->write(data, length) != length) {
            // A full disk or the like: the file is abandoned and the exchange ends.
            m_downloadFailed = true;
            m_cancel = true;
        } else if (m_transferFile && !m_unnamedDownload && (m_notWrittenBack += length) >= kWritebackPiece) {
            startWriteback();
        }
    } else {
        m_body += decodeUtf8Chunk(data, length);
        if (m_body.size() > kMaxBodyChars) {
            KrLog::log(QStringLiteral("Connecting: reply from '%1' too large").arg(m_description), 1);
            m_cancel = true;
        }
    }
    if (m_remaining > 0)
        m_remaining -= length;
}

void KrConnection::parseHeaders(const QByteArray &headerBytes)
{
    m_contentLength = -1;
    const QStringList lines = QString::fromUtf8(headerBytes).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (m_status <= 0) {
            const int space = line.indexOf(QLatin1Char(' '));
            m_status = (space >= 0 ? line.mid(space + 1, 3) : line.left(3)).toInt();
        }
        static const QLatin1String lengthHeader("Content-Length: ");
        if (line.startsWith(lengthHeader, Qt::CaseInsensitive)) {
            bool ok = false;
            const qint64 length = line.mid(lengthHeader.size()).trimmed().toLongLong(&ok);
            // A length that is no number is treated as absent rather than trusted.
            if (ok && length >= 0) {
                m_contentLength = m_remaining = length;
                if (m_progress) {
                    m_progress->transferProgress(length);
                    if (m_command == CommandDownload)
                        m_progress->transferStarted(length, &m_localFile, &m_remotePath);
                }
            }
        }
    }
}

long KrConnection::readReply(bool draining)
{
    if (!draining)
        restartTimer(g_replyTimeoutMs);
    if (m_cancel) {
        if (m_state != Closing)
            closeSocket();
        return KR_E_FAIL;
    }
    if (m_raw)
        return KR_E_FAIL;
    char buffer[kReadPiece + 1];
    qint64 got = 0;
    const long hr = m_socket ? m_socket->read(buffer, 0, kReadPiece, &got) : KR_E_UNEXPECTED;
    if (KR_FAILED(hr) || got <= 0)
        return KR_FAILED(hr) ? hr : KR_E_FAIL;
    m_bytesReceived += got;

    if (!m_headersComplete) {
        m_headerBuffer.append(buffer, int(got));
        const int end = m_headerBuffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_headerBuffer.size() > kMaxHeaderBytes) {
                m_cancel = true;
                closeSocket();
                return KR_E_FAIL;
            }
            return KR_S_OK;
        }
        m_headersComplete = true;
        // A download's bytes, like an upload's, are watched by its observer, not the deadline.
        if (m_command == CommandDownload)
            m_deadline->stop();
        parseHeaders(m_headerBuffer.left(end));
        const QByteArray first = m_headerBuffer.mid(end + 4);
        m_headerBuffer.clear();
        const qint64 take = m_contentLength >= 0 ? qMin<qint64>(first.size(), m_remaining) : first.size();
        takeBodyBytes(first.constData(), take);
    } else if (m_remaining > 0 || m_contentLength == -1) {
        // Bytes beyond a known length are not part of the reply.
        const qint64 take = m_contentLength >= 0 ? qMin(got, m_remaining) : got;
        takeBodyBytes(buffer, take);
    }

    if (m_command != CommandUpload && m_contentLength == -1 && endsWithMarker(m_body))
        emit SignalSendHttpResponse();
    return KR_S_OK;
}

void KrConnection::SlotSendHttpResponse()
{
    if (!running())
        return;
    KR_CONNECTION_BUSY();
    m_timer->stop();
    m_deadline->stop();
    if (m_responded)
        return;
    m_responded = true;
    if (g_stampHook)
        g_stampHook(m_data, false, nowSeconds());

    // A reply that announced its length and ended before all of it arrived was cut off (the server or
    // the network failed): it is a failed exchange, never a shorter result that looks complete.
    // (A download cut short already ends as a failed transfer with its own answer.)
    const bool cutShort = !m_cancel && m_headersComplete && m_contentLength >= 0 && m_remaining > 0 &&
                          m_command != CommandDownload;
    if (cutShort) {
        KrLog::log(QStringLiteral("Connection: reply cut short, %1 of %2 bytes missing")
                           .arg(m_remaining)
                           .arg(m_contentLength),
                       0);
        m_body.clear();
    }
    // Likewise a reply that ran out of time, or whose header block never ended, is no answer.
    const bool unfinished = m_timedOut || !m_headersComplete;
    if (unfinished)
        m_body.clear();

    if (m_transferFile) {
        const bool download = m_command == CommandDownload;
        // A download is complete only when it is answered 200, was not cancelled and, when the
        // server gave a length, all of it arrived.
        const bool complete = m_status == 200 && !m_cancel && !unfinished && !m_downloadFailed &&
                              (m_contentLength < 0 || m_remaining <= 0);
        if (auto *save = qobject_cast<QSaveFile *>(m_transferFile)) {
            // The last buffered bytes are flushed and checked here: commit() does not hear that
            // flush fail (a full disk), and would put an empty or short file over the earlier copy.
            if (complete && !(save->flush() && ::fsync(save->handle()) == 0 && save->commit()))
                m_downloadFailed = true;
            else if (!complete)
                save->cancelWriting();
        } else {
            // An unnamed download that is not complete goes with its descriptor.
            if (m_unnamedDownload && complete && !nameUnnamed(static_cast<QFile *>(m_transferFile), m_localFile))
                m_downloadFailed = true;
            m_transferFile->close();
        }
        delete m_transferFile;
        m_transferFile = nullptr;
        m_unnamedDownload = false;
        if (m_status != 200 || unfinished || (download && (!complete || m_downloadFailed))) {
            m_body = QStringLiteral("<error>error</error>");
        } else if (download) {
            m_body = QStringLiteral("<status>ok</status>");
        }
        if (m_progress)
            m_progress->transferFinished(&m_body);
    }

    if (m_status == 407 && !cutShort) {
        KrProxyList::noteCredentialsRequested(m_proxyHost + QLatin1Char(':') + QString::number(m_proxyPort));
        emit SignalPromptForCredentials();
        closeSocket();
    }

    QString url;
    if (m_viaProxy)
        url = QStringLiteral("[proxy %1:%2] ").arg(m_proxyHost).arg(m_proxyPort);
    url += (m_https ? QStringLiteral("https") : QStringLiteral("http")) + QStringLiteral("://") + m_host +
           QLatin1Char(':') + QString::number(m_port) + m_requestPath;
    QString body;
    body.swap(m_body);
    QObject *requester = m_requester;
    m_requester = nullptr;
    emit SignalConnectionResponse(this, url, m_cancel || cutShort || unfinished ? -1 : m_status, body, m_command,
                                  requester, m_data);
    release();
}

void KrConnection::SlotTimeOut()
{
    if (!running())
        return;
    KR_CONNECTION_BUSY();
    m_timedOut = true;
    SlotError(QAbstractSocket::SocketTimeoutError);
}

void KrConnection::SlotDeadline()
{
    if (!running())
        return;
    KR_CONNECTION_BUSY();
    if (m_state == Idle || m_responded)
        return;
    KrLog::log(QStringLiteral("Connection: no complete reply from '%1' in %2 ms").arg(m_description).arg(g_deadlineMs),
               1);
    SlotTimeOut();
}

void KrConnection::SlotConnected()
{
    if (!running())
        return;
    KR_CONNECTION_BUSY();
    if (m_state != Connecting && !(m_state == Sent && m_tunnelOpen && !m_raw))
        return;
    // An https exchange through a proxy first asks the proxy for a tunnel.
    if (m_viaProxy && m_https && !m_raw && !m_tunnelOpen) {
        m_state = Sent;
        m_status = -1;
        writeTunnelRequest();
        return;
    }
    m_state = Connected;
    m_bytesReceived = 0;
    m_headersComplete = false;
    m_body.clear();
    m_utf8Tail.clear();
    m_utf8Started = false;
    m_headerBuffer.clear();
    m_status = 0;
    m_contentLength = 0;
    m_remaining = -1;
    writeRequest();
}

void KrConnection::SlotReadyRead()
{
    if (!running())
        return;
    KR_CONNECTION_BUSY();
    if (m_raw) {
        restartTimer(g_replyTimeoutMs);
        if (!m_viaProxy || m_tunnelOpen) {
            if (m_notify)
                m_notify->connectionReadyRead(this, &m_data);
        } else {
            readTunnelReply();
        }
        return;
    }
    if (m_viaProxy && m_https && !m_tunnelOpen) {
        restartTimer(g_connectTimeoutMs);
        readTunnelReply();
        return;
    }
    if (m_state != Sent && m_state != Closing)
        return;
    while (readReply(false) == KR_S_OK) {
    }
}

void KrConnection::SlotReadyWrite()
{
    if (!running())
        return;
    KR_CONNECTION_BUSY();
    if (m_state == Idle)
        return;
    restartTimer(g_replyTimeoutMs);
    if (m_command != CommandUpload || !m_transferFile || m_state != Sent)
        return;
    if (m_cancel) {
        closeSocket();
        return;
    }
    // Exactly the announced size goes out, so the framing stays intact when the file grows while
    // it is sent; one that shrinks or cannot be read any more cannot fill the announced length.
    char buffer[kUploadPiece + 1];
    const qint64 left = m_fileSize - m_uploaded;
    const qint64 n = left > 0 ? m_transferFile->read(buffer, qMin(kUploadPiece, left)) : 0;
    if (n > 0) {
        m_uploaded += n;
        writeBytes(buffer, n);
        if (m_progress && !m_progress->transferMore(n))
            m_cancel = true;
    } else if (left > 0) {
        KrLog::log(QStringLiteral("Connecting: '%1' ended %2 bytes before its announced size")
                           .arg(m_localFile)
                           .arg(left),
                       1);
        m_cancel = true;
        closeSocket();
    } else if (!m_trailerSent) {
        m_trailerSent = true;
        const QByteArray trailer = QByteArrayLiteral("\r\n--") + kBoundary + QByteArrayLiteral("--\r\n");
        writeBytes(trailer.constData(), trailer.size());
        m_deadline->start(g_deadlineMs);
    }
}

void KrConnection::SlotError(const QAbstractSocket::SocketError code)
{
    if (!running())
        return;
    KR_CONNECTION_BUSY();
    m_timer->stop();
    if (m_state == Idle)
        return;
    m_failOver = false;
    // The server closing is the normal end: what it sent before is read first.
    if (code != QAbstractSocket::RemoteHostClosedError && m_state != Closing)
        closeSocket();
    if (code != QAbstractSocket::RemoteHostClosedError && m_progress)
        m_progress->transferStatus(1);
    endConnection();
    if (code != QAbstractSocket::RemoteHostClosedError) {
        KrProxyInfo *next = nullptr;
        if (KR_SUCCEEDED(KrProxyList::nextProxyFor(m_secure, &next)) && next && next->key() != m_proxyKey) {
            m_proxyKey = next->key();
            m_ownProxy.copyFrom(*next);
            const QString host = next->effectiveHost();
            m_proxyHost = host.isEmpty() ? m_host : host;
            m_proxyPort = host.isEmpty() ? m_port : (next->effectivePort() ? next->effectivePort() : (m_secure ? 443 : 80));
            m_viaProxy = !host.isEmpty() && host != m_host;
        }
    }
    if (code == QAbstractSocket::SocketTimeoutError) {
        QObject *requester = m_requester;
        m_requester = nullptr;
        emit SignalConnectionResponse(this, m_description, -1, QString(), m_command, requester, QVariant());
    }
}

void KrConnection::endConnection()
{
    m_timer->stop();
    if (m_state == Idle)
        return;
    m_state = Idle;
    if (m_raw) {
        IConnectionNotify *notify = m_notify;
        m_notify = nullptr;
        if (notify)
            notify->connectionFinished(this, &m_data);
        return;
    }
    while (m_socket && readReply(true) == KR_S_OK) {
    }
    m_timer->stop();
    if (!m_responded && !m_failOver)
        emit SignalSendHttpResponse();
}

void KrConnection::SlotDisconnected()
{
    if (!running())
        return;
    KR_CONNECTION_BUSY();
    endConnection();
}

void KrConnection::SlotNewProxy() {}

#include "moc_krconnection.cpp"
