#pragma once
// WbNetworking: the meeting sender. Hands blocks to the conferencing client as packets while the
// call is connected, decodes the packets the client delivers (two streams, told apart by the
// packet flag) and passes the call state on to the receiver.

#include "wbnetworkimpl.h"

#include <QtCore/QObject>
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
    // Senders whose partial messages are kept at most; a new one beyond it ends the oldest's.
    static constexpr int MaxSenders = 256;
    int senderCount() const { return int(m_decoders.size()); }
    void resetDecoders();

    // Whether the answer to our hello accepts this client ("rcv" or "rcp" false refuses it).
    static bool helloAnswerAccepted(const QVariantMap &answer);

    bool isConnected() const override;
    void sendHello(const QString &version) override;
    bool sink(const QByteArray &block) override;

signals:
    void SignalWhiteboardPacketSend(const QByteArray &bytes, bool bHelloPacket);

private:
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
};

} // namespace KR
