#pragma once
// QtLocalPeer: the listening local socket of the first instance and the sender of later starts.
// Wire format of one message: 32-bit length, most significant byte first, then that many bytes
// of UTF-8 text; the receiver answers "ack" and closes.

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>

#include "app/instance/qtlockedfile.h"

class QLocalServer;
class QLocalSocket;

class QtLocalPeer : public QObject
{
    Q_OBJECT
public:
    // Largest message a receiver accepts; dial arguments are far shorter.
    static constexpr quint32 MaxMessageBytes = 64 * 1024;
    // How long a connection may take to deliver its whole message.
    static constexpr int ReceiveTimeoutMs = 5000;

    explicit QtLocalPeer(QObject *parent = nullptr, const QString &appId = QString());
    ~QtLocalPeer() override;

    bool isSecondInstance();
    bool sendMessage(const QString &message, int timeout);
    QString applicationId() const { return m_id; }
    // Full path of the local socket (in the user's runtime folder, or a private folder of the
    // user's when that path is too long); empty when there is no private place for it.
    QString socketName() const { return m_socketName; }
    QString lockFileName() const;

    // The socket name for an identifier: "qtsingleapp-", six letters, "-" and a checksum.
    static QString socketBaseName(const QString &appId);

    // What an access error on connect does: a running instance we may not reach runs with higher
    // rights, so the start-up installs a relaunch of an elevated copy that takes over this start's
    // role. It answers whether the message counts as delivered. Without one the send fails.
    static void setElevatedRelaunch(bool (*relaunch)());

signals:
    void messageReceived(const QString &message);

public slots:
    void receiveConnection();

private:
    void readPending(QLocalSocket *socket);
    void dropPending(QLocalSocket *socket, const QString &why);

    QString m_id;
    QString m_socketName;
    // The private folder made for the socket when the runtime folder's path is too long; empty otherwise.
    QString m_ownFolder;
    QLocalServer *m_server = nullptr;
    QtLP_Private::QtLockedFile m_lockFile;
    // Bytes received so far from each connection whose message is not complete yet.
    QHash<QLocalSocket *, QByteArray> m_pending;
};
