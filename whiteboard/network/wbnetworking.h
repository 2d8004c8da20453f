#pragma once
// WbNetworking: the meeting sender. Hands blocks to the conferencing client as packets while the
// call is connected, decodes the packets the client delivers (two streams, told apart by the
// packet flag) and passes the call state on to the receiver.
//
// A packet is applied as it comes while that takes no longer than a part (partNs of the window
// thread's processor time). The rest of a longer one (a whole slide, sent to a participant who
// joins) is applied a part at a time as the event loop turns, and what comes meanwhile (packets,
// a change of the call state) waits behind it and is applied in its order.

#include "wbnetworkimpl.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace KR {

class WbNetworking : public QObject, public WbNetworkImpl
{
    Q_OBJECT
public:
    WbNetworking(SharedWhiteBoard *owner, IKR_WhiteboardNetworkCallback *receiver);
    ~WbNetworking() override;

    // The four flags of the client's call-state signal, in its order: connected, moderator,
    // someone presents, presenter.
    void setCallState(bool connected, bool moderator, bool presenterPresent, bool presenter);
    // A packet of one participant (its call id; empty when unknown). Each sender's packets are
    // decoded on their own, so one participant's partial message never swallows another's.
    void packetReceived(quint32 flag, const QByteArray &bytes, const QString &sender = QString());
    // See the top. Tests make the parts small.
    static constexpr qint64 DefaultPartNs = 8 * 1000 * 1000;
    void setPartNs(qint64 ns) { m_partNs = ns; }
    // Whether received packets (or a call state behind them) wait to be applied.
    bool isApplying() const { return !m_pending.empty(); }
    // Called after a part that applied many messages: the receiver's slides take in what it added
    // (their area indexes) while it is little.
    void setPartApplied(std::function<void()> call) { m_partApplied = std::move(call); }
    // Called before a part that goes on with what an earlier part began (a whole slide), or that
    // begins a large packet (a further packet of one).
    void setPartBegins(std::function<void()> call) { m_partBegins = std::move(call); }
    // Senders whose partial messages are kept at most; a new one beyond it ends the oldest's.
    static constexpr int MaxSenders = 256;
    int senderCount() const { return int(m_decoders.size()); }
    void resetDecoders();

    // Whether the answer to our hello accepts this client ("rcv" or "rcp" false refuses it).
    static bool helloAnswerAccepted(const QVariantMap &answer);

    bool isConnected() const override;
    void sendHello(const QString &version) override;
    // A block larger than packetBytes() goes as several packets, one after the other, each of
    // whole messages (a message larger than that alone).
    bool sink(const QByteArray &block) override;
    // The client's transport ignores a message announced larger than 32 MB and keeps at most
    // 64 MB of unfinished messages of all senders together: a slide sent whole to a participant
    // who joins (tens of megabytes at 100,000 shapes) goes in packets well under both.
    static constexpr qint64 DefaultPacketBytes = 8 * 1024 * 1024;
    qint64 packetBytes() const override { return m_packetBytes; }
    // Tests make the packets small.
    void setPacketBytes(qint64 bytes) { m_packetBytes = qMax<qint64>(1, bytes); }

signals:
    void SignalWhiteboardPacketSend(const QByteArray &bytes, bool bHelloPacket);
    // What waited to be applied (isApplying) is all applied, or dropped.
    void packetsApplied();

private:
    // A packet waiting to be applied from offset on, or a call state waiting behind packets.
    struct Pending
    {
        quint32 flag = 0;
        QByteArray bytes;
        QString sender;
        qint64 offset = 0;
        bool isState = false;
        quint32 state = 0;
    };
    void applyPending();
    // Applies the first waiting entry, until the part's time (from began) is spent: false when
    // the rest of it waits for the next part.
    bool applyFirst(qint64 began, int *messages);
    void dropPending();
    bool m_connected = false;
    IKR_WhiteboardNetworkCallback *m_callStateReceiver = nullptr;
    struct Decoders
    {
        std::unique_ptr<WbMessage> flagged;   // packets with a non-zero flag
        std::unique_ptr<WbMessage> unflagged; // packets with flag 0
        quint64 lastUse = 0;
    };
    Decoders &decodersOf(const QString &sender);
    std::map<QString, Decoders> m_decoders;
    quint64 m_useCounter = 0;
    // Counts resetDecoders, so that a packet being read learns that its decoder is gone.
    quint64 m_decoderGeneration = 0;
    std::deque<Pending> m_pending;
    QTimer m_nextPart;
    qint64 m_partNs = DefaultPartNs;
    // What the messages of the part under way may take, and what the last part's follow-up took.
    qint64 m_messagesNs = DefaultPartNs;
    qint64 m_partAppliedNs = 0;
    qint64 m_packetBytes = DefaultPacketBytes;
    bool m_applying = false;
    bool m_dropRequested = false;
    bool m_deferred = false;
    std::function<void()> m_partApplied;
    std::function<void()> m_partBegins;
};

} // namespace KR
