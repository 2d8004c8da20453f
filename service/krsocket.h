#pragma once
// KrSocket: one TCP or TLS socket of one connection, with its own connect time-out. Counts the
// bytes in flight so that it can tell its owner when everything written has left, and passes the
// socket's events on as five signals that reach the owner queued. Knows nothing of HTTP.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtNetwork/QAbstractSocket>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslError>

class QSslSocket;
class QTimer;
class QHostAddress;

class KrSocket : public QObject
{
    Q_OBJECT
public:
    // The owner's slots SlotConnected(), SlotDisconnected(), SlotError(QAbstractSocket::SocketError),
    // SlotReadyRead() and SlotReadyWrite() receive the five signals, queued.
    template<class Owner>
    KrSocket(Owner *owner, const QString &host, quint16 port, bool tls) : KrSocket(host, port, tls, owner)
    {
        if (!owner)
            return;
        connect(this, &KrSocket::SignalConnected, owner, &Owner::SlotConnected, Qt::QueuedConnection);
        connect(this, &KrSocket::SignalDisconnected, owner, &Owner::SlotDisconnected, Qt::QueuedConnection);
        connect(this, &KrSocket::SignalError, owner, &Owner::SlotError, Qt::QueuedConnection);
        connect(this, &KrSocket::SignalReadyRead, owner, &Owner::SlotReadyRead, Qt::QueuedConnection);
        connect(this, &KrSocket::SignalReadyWrite, owner, &Owner::SlotReadyWrite, Qt::QueuedConnection);
    }
    ~KrSocket() override;

    long connectToHost();
    // Turns an established plain connection (a proxy tunnel) into TLS with 'peerName' verified;
    // SignalConnected follows once the handshake is done.
    long startTls(const QString &peerName);
    long write(const char *data, qint64 length);
    long read(char *buffer, qint64 offset, qint64 size, qint64 *got);
    long readLine(QString *line);
    long close();
    long destroySocket();
    bool isEncrypted() const;
    qint64 bytesAvailable() const;

    static long lastLocalAddress(QHostAddress *out);
    // The TLS settings of every connection: TLS 1.2 or later, the peer verified against the
    // system's authorities and those of the file named by "custom_sslCaFile".
    static QSslConfiguration tlsConfiguration();
    // The connect time-out (10000 ms); tests shorten it.
    static void setConnectTimeout(int ms);

signals:
    void SignalConnected();
    void SignalReadyRead();
    void SignalReadyWrite();
    void SignalDisconnected();
    void SignalError(QAbstractSocket::SocketError code);

public slots:
    void SlotSocketSslErrors(const QList<QSslError> &errors);
    void SlotSocketPeerVerifyError(const QSslError &error);
    void SlotSocketConnected();
    void SlotSocketDisconnected();
    void SlotSocketError(QAbstractSocket::SocketError code);
    void SlotSocketReadyRead();
    void SlotSocketBytesWritten(qint64 bytes);
    void SlotTimeout();

private:
    KrSocket(const QString &host, quint16 port, bool tls, QObject *owner);
    void configureTls();
    void logCipher();

    QObject *m_owner = nullptr;
    QSslSocket *m_socket = nullptr;
    QTimer *m_connectTimer = nullptr;
    QString m_host;
    quint16 m_port = 0;
    bool m_tls = false;
    QString m_peerName;
    bool m_tlsStarted = false;
    qint64 m_pending = 0;
    bool m_closing = false;
    QString m_name;
};
