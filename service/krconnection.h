#pragma once
// KrConnection: one HTTP/1.0 exchange with the service's web server (GET, multipart upload of a
// file, JSON POST, download into a file), or one raw TCP path (CONNECT through a proxy) whose
// bytes the owner reads and writes itself. Runs on the main thread's event loop. The owner gets
// the result in one SignalConnectionResponse, connected directly to its slot
//   SlotConnectionResponse(const KrConnection *, const QString &, const int, const QString &,
//                          const int, QObject *, const QVariant &)

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtNetwork/QAbstractSocket>

#include <memory>

#include "service/krproxyinfo.h"
#include "service/xpscommand.h"

class QFileDevice;
class QTimer;
class KrSocket;
class IConnectionNotify;
class IProgressUpdate;

class KrConnection : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 0, Connecting = 1, Connected = 2, Sent = 3, Closing = 4 };
    // Command codes with their own HTTP form.
    enum {
        CommandDownload = int(XpsCommand::Download),
        CommandUpload = int(XpsCommand::Upload),
        CommandJson = int(XpsCommand::SendEvent),
    };

    template<class Owner>
    static KrConnection *create(Owner *owner, const QString &host, int port, bool https, bool raw,
                                IConnectionNotify *notify, const QVariant &data)
    {
        return create(owner, host, port, https, raw, notify, data, [](KrConnection *c, QObject *o) {
            connect(c, &KrConnection::SignalConnectionResponse, static_cast<Owner *>(o), &Owner::SlotConnectionResponse,
                    Qt::DirectConnection);
        });
    }
    ~KrConnection() override;

    long connectToServer(QObject *owner, IConnectionNotify *notify, const QVariant &data);
    void setAccountHeaders(const QString &eMail, const QString &password);
    long sendCommand(const QString &path, int command, QObject *requester, const QVariant &data);
    long sendWhenConnected();
    long uploadFile(int command, const QString &path, const QString &localFile, IProgressUpdate *progress,
                    QObject *requester, const QVariant &data);
    long downloadFile(const QString &path, int command, const QString &localFile, IProgressUpdate *progress,
                      QObject *requester, const QVariant &data);
    long read(char *buffer, qint64 offset, qint64 size, qint64 *got);
    long writeText(const QString &text);
    long writeBytes(const char *data, qint64 length);
    long release();

    static bool closeAll();
    static void deleteRetired();
    // "TQ5 (version, system)": built once from the client version, which start-up hands over
    // (the setting "version" or the program's version until then).
    static QString userAgent();
    static void setClientVersion(const QString &version);
    // Number of connections in the active list (diagnostics and tests).
    static int activeCount();

    QString serverUrl() const { return m_serverUrl; }
    QString description() const { return m_description; }
    QVariant data() const { return m_data; }
    int state() const { return m_state; }
    bool isViaProxy() const { return m_viaProxy; }
    QString proxyHost() const { return m_proxyHost; }
    quint16 proxyPort() const { return m_proxyPort; }

    // The web-service client's progress record travels in the data value; the transport stamps
    // the start and end times (seconds since 1970) into it through this hook, which the record's
    // owner installs. Returns false when the value is not such a record.
    using ProgressStampHook = bool (*)(QVariant &data, bool start, qint64 secondsSince1970);
    static void setProgressStampHook(ProgressStampHook hook);

    // Time-outs in milliseconds: while connecting (20000), without progress after (45000), and
    // the deadline for a whole exchange, however steadily its bytes trickle in (120000; for a
    // file transfer it covers only what comes before and after the file's bytes).
    // Tests shorten them; 0 keeps a value.
    static void setTimeouts(int connectMs, int replyMs, int deadlineMs = 0);

    // The size of the multipart framing around an uploaded file's bytes.
    static qint64 multipartFramingLength();

signals:
    void SignalSendHttpResponse();
    void SignalPromptForCredentials();
    void SignalConnectionResponse(const KrConnection *connection, const QString &url, const int status,
                                  const QString &body, const int command, QObject *requester, const QVariant &data);

public slots:
    void SlotNewProxy();
    void SlotSendHttpResponse();
    void SlotTimeOut();
    void SlotDeadline();
    void SlotConnected();
    void SlotReadyRead();
    void SlotReadyWrite();
    void SlotError(const QAbstractSocket::SocketError code);
    void SlotDisconnected();

private:
    // Connects the owner's slot before the connection starts, so that an early answer reaches it.
    using ConnectOwner = void (*)(KrConnection *connection, QObject *owner);
    static KrConnection *create(QObject *owner, const QString &host, int port, bool https, bool raw,
                                IConnectionNotify *notify, const QVariant &data, ConnectOwner connectOwner);
    KrConnection(QObject *owner, const QString &host, quint16 port, bool https, bool raw, const QString &proxyHost,
                 quint16 proxyPort, const QString &proxyKey, IConnectionNotify *notify, const QVariant &data);
    KrProxyInfo *currentProxyEntry();
    QByteArray proxyAuthorizationBlock(KrProxyInfo *entry) const;
    long writeRequest();
    long writeTunnelRequest();
    long readTunnelReply();
    long readReply(bool draining);
    void parseHeaders(const QByteArray &headerBytes);
    void takeBodyBytes(const char *data, qint64 length);
    void startWriteback();
    QString decodeUtf8Chunk(const char *data, qint64 length);
    void endConnection();
    void closeSocket();
    void prepareTransfer(const QString &path, int command, const QString &localFile, IProgressUpdate *progress,
                         QObject *requester, const QVariant &data);
    long openTransferFile(QFileDevice *file, QIODevice::OpenMode mode, const QString &failText);
    void restartTimer(int ms);
    static bool running();

    QString m_serverUrl;
    QString m_diagnosticName;
    QString m_host;
    quint16 m_port = 0;
    bool m_https = false;
    bool m_raw = false;
    QString m_proxyHost;
    quint16 m_proxyPort = 0;
    bool m_secure = false;
    bool m_viaProxy = false;
    QString m_proxyKeyAtCreation;
    QString m_proxyKey;
    KrProxyInfo m_ownProxy;
    bool m_failOver = false;
    bool m_responded = false;
    QTimer *m_timer = nullptr;
    QTimer *m_deadline = nullptr;
    // The exchange ran out of time: whatever arrived is no answer.
    bool m_timedOut = false;
    bool m_tunnelOpen = false;
    IConnectionNotify *m_notify = nullptr;
    QObject *m_owner = nullptr;
    QString m_requestPath;
    QString m_remotePath;
    int m_command = 0;
    // Not owned: one deleted before the reply is handed back as null.
    QPointer<QObject> m_requester;
    QVariant m_data;
    IProgressUpdate *m_progress = nullptr;
    bool m_cancel = false;
    qint64 m_fileSize = 0;
    qint64 m_uploaded = 0;
    QFileDevice *m_transferFile = nullptr;
    // The download goes to an unnamed file that is named when complete (not a QSaveFile).
    bool m_unnamedDownload = false;
    qint64 m_writebackFrom = 0; // a download's bytes before this offset are on their way to the disk
    qint64 m_notWrittenBack = 0;
    QString m_localFile;
    bool m_downloadFailed = false;
    QByteArray m_headerBuffer;
    QString m_body;
    QByteArray m_utf8Tail; // bytes of a character that the next piece of the body finishes
    bool m_utf8Started = false;
    qint64 m_bytesReceived = 0;
    bool m_headersComplete = false;
    int m_status = -1;
    qint64 m_contentLength = -1;
    qint64 m_remaining = 0;
    KrSocket *m_socket = nullptr;
    QString m_description;
    int m_state = Idle;
    bool m_readyToSend = false;
    bool m_trailerSent = false;
    QString m_eMail;
    QString m_password;
    int m_busy = 0;
};
