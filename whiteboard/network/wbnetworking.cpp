#include "wbnetworking.h"

#include "ikr_whiteboardnetworkcallback.h"
#include "wbmessage.h"
#include "wbmessagekind.h"

namespace KR {

WbNetworking::WbNetworking(SharedWhiteBoard *owner, IKR_WhiteboardNetworkCallback *receiver)
    : WbNetworkImpl(owner)
    , m_callStateReceiver(receiver)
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

WbNetworking::Decoders &WbNetworking::decodersOf(const QString &sender)
{
    auto found = m_decoders.find(sender);
    if (found == m_decoders.end()) {
        if (int(m_decoders.size()) >= MaxSenders) {
            // The sender heard from longest ago loses what it had begun; a packet being read of
            // it (a nested read) learns so from the generation.
            auto oldest = m_decoders.begin();
            for (auto it = m_decoders.begin(); it != m_decoders.end(); ++it)
                if (it->second.lastUse < oldest->second.lastUse)
                    oldest = it;
            m_decoders.erase(oldest);
            ++m_decoderGeneration;
        }
        Decoders fresh;
        fresh.flagged = std::make_unique<WbMessage>();
        fresh.unflagged = std::make_unique<WbMessage>();
        found = m_decoders.emplace(sender, std::move(fresh)).first;
    }
    found->second.lastUse = ++m_useCounter;
    return found->second;
}

void WbNetworking::packetReceived(quint32 flag, const QByteArray &bytes, const QString &sender)
{
    Decoders &decoders = decodersOf(sender);
    WbMessage &decoder = flag != 0 ? *decoders.flagged : *decoders.unflagged;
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
            if (IKR_WhiteboardNetworkCallback *receiver = callback())
                receiver->setSender(sender);
            dispatch(decoder, sender);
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
    m_decoders.clear();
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
