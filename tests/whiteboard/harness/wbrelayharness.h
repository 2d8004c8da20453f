#pragma once
// WbRelayHarness: whiteboard participants as separate processes (the whiteboard keeps
// process-wide state, so two windows in one process would share it), joined by a relay on
// loopback that stands for the meeting:
// - packets keep their boundaries, travel on one non-zero channel, empty ones are dropped, and
//   each names its sender's call id;
// - it plays the rights server: on connect every peer gets (connected, its moderator flag, no one
//   presents, not presenter); a presenter request makes the requester the presenter (true, m, true,
//   true) and tells the others (true, m, true, false); giving it up tells everybody nobody presents.
// The test drives each peer's window with JSON commands (see wbpeer.cpp) and reads its state.
//
// GUI thread of the test; every wait spins the event loop.

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>

#include <memory>
#include <vector>

class QDataStream;
class QTcpSocket;

class WbRelayHarness : public QObject
{
    Q_OBJECT
public:
    struct PeerOptions
    {
        QString callId;
        bool moderator = true;
    };
    // The channel every relayed packet carries.
    static constexpr quint32 Channel = 1;

    explicit WbRelayHarness(QObject *parent = nullptr);
    ~WbRelayHarness() override;

    // Starts one process per peer and waits until each is connected and has had its first call
    // state. False (with the reason) when a peer did not come up.
    bool start(const QList<PeerOptions> &peers, QString *error = nullptr);
    int peerCount() const { return int(m_peers.size()); }
    QString callId(int peer) const;

    // Runs a command in a peer's window and answers its reply; an empty object after timeoutMs.
    QJsonObject command(int peer, const QJsonObject &command, int timeoutMs = 20000);
    QJsonObject command(int peer, const QString &name) { return command(peer, QJsonObject{{"cmd", name}}); }
    QJsonObject state(int peer) { return command(peer, QStringLiteral("state")); }
    // Waits until every packet sent so far has been delivered and handled: pings every peer until
    // a round relays nothing new (and at least quietMs passed, for the windows' own timers).
    bool settle(int quietMs = 0, int timeoutMs = 30000);

    // A packet to one peer as if a participant with this call id had sent it.
    void inject(int toPeer, const QString &senderCallId, const QByteArray &bytes);
    // Off: a peer's packets are kept (sentBy) but reach nobody, until it is turned on again.
    void setRelaying(int peer, bool on);
    // Packets each peer sent, as relayed (empty ones excluded), in order.
    QList<QByteArray> sentBy(int peer) const;
    void clearSent();
    // The call id holding the presentation; empty when nobody does.
    QString presenter() const { return m_presenter; }
    // Ends every peer (once; the destructor does it too). Empty when each ended by itself with 0,
    // else which did not and what it wrote to its error stream (a sanitizer's report, say).
    QString stop();
    // Whatever the peers wrote to their error streams (for a failing test's message).
    QString peerErrors() const;

signals:
    void packetRelayed(int fromPeer, int bytes);

private:
    struct Peer
    {
        PeerOptions options;
        std::unique_ptr<QProcess> process;
        QTcpSocket *socket = nullptr;
        QByteArray buffer;
        QList<QByteArray> sent;
        QByteArray errors;
        bool relaying = true;
    };
    void onConnection();
    void onFrame(int peer, char type, QDataStream &in);
    void sendState(int peer, bool presentNow, bool presenter);
    void presenterChanged(const QString &callId);
    int peerOfSocket(QTcpSocket *socket) const;

    QTcpServer m_server;
    QTemporaryDir m_home;
    std::vector<std::unique_ptr<Peer>> m_peers;
    QList<QTcpSocket *> m_pending;
    QString m_presenter;
    quint32 m_sequence = 0;
    QHash<quint32, QJsonObject> m_replies;
    qint64 m_relayed = 0;
};
