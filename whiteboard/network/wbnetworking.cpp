#include "wbnetworking.h"

#include "ikr_whiteboardnetworkcallback.h"
#include "wbmessage.h"
#include "wbmessagekind.h"

namespace KR {

WbNetworking::WbNetworking(SharedWhiteBoard *owner, IKR_WhiteboardNetworkCallback *receiver)
    : WbNetworkImpl(owner)
    , m_callStateReceiver(receiver)
    , m_decoderA(std::make_unique<WbMessage>())
    , m_decoderB(std::make_unique<WbMessage>())
{
    setCallback(receiver);
}

WbNetworking::~WbNetworking() = default;

bool WbNetworking::isConnected() const
{
    return m_connected;
}

void WbNetworking::setCallState(bool connected, bool moderator, bool presenterPresent, bool presenter)
{
    m_connected = connected;
    const quint32 packed = quint32(connected) | quint32(moderator) << 8 | quint32(presenter) << 16
                           | quint32(presenterPresent) << 24;
    if (m_callStateReceiver)
        m_callStateReceiver->onCallState(packed);
}

void WbNetworking::packetReceived(quint32 flag, const QByteArray &bytes)
{
    WbMessage &decoder = flag != 0 ? *m_decoderA : *m_decoderB;
    const quint64 generation = m_decoderGeneration;
    // Packets hold whole headers and payloads; what is left over at the end is dropped. The
    // decoder reads the payloads in place, and this reference keeps them alive meanwhile.
    const QByteArray held = bytes;
    qint64 offset = 0;
    const qint64 size = held.size();
    while (size - offset >= decoder.wantedLength()) {
        const qint64 wanted = decoder.wantedLength();
        const bool whole = decoder.feed(QByteArray::fromRawData(held.constData() + offset, int(wanted)));
        offset += wanted;
        if (whole) {
            dispatch(decoder);
            // Handling a message can take long enough for the call state to change (the window
            // checks the hello answer with a message box): the decoders were replaced, and the
            // rest of this packet belongs to the stream that was cut.
            if (generation != m_decoderGeneration)
                return;
            decoder.release();
        } else if (decoder.headerRejected()) {
            return;  // the rest of this packet cannot be trusted; the next one starts clean
        }
    }
}

void WbNetworking::resetDecoders()
{
    ++m_decoderGeneration;
    m_decoderA = std::make_unique<WbMessage>();
    m_decoderB = std::make_unique<WbMessage>();
}

bool WbNetworking::helloAnswerAccepted(const QVariantMap &answer)
{
    const QString no = QStringLiteral("false");
    return answer.value(QStringLiteral("rcv")).toString() != no && answer.value(QStringLiteral("rcp")).toString() != no;
}

void WbNetworking::sendHello(const QString &version)
{
    QVariantMap map;
    map.insert(QStringLiteral("tvc"), version);
    map.insert(QStringLiteral("tvp"), 1);
    WbMessage m;
    m.write(quint8(Hello)).write(map);
    // The hello never waits in a hold buffer.
    if (m_connected)
        emit SignalWhiteboardPacketSend(m.finish(), true);
}

bool WbNetworking::sink(const QByteArray &block)
{
    if (!m_connected)
        return false;
    emit SignalWhiteboardPacketSend(block, false);
    return true;
}

} // namespace KR

#include "moc_wbnetworking.cpp"
