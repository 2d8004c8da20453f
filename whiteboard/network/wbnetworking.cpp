#include "wbnetworking.h"

#include "ikr_whiteboardnetworkcallback.h"
#include "wbmessage.h"
#include "wbmessagekind.h"

#include <ctime>
#include <utility>

namespace KR {

namespace {

qint64 threadNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Messages applied between two looks at the clock: a plain shape's command takes microseconds,
// tens of them on a loaded machine.
constexpr int MessagesPerLook = 16;
// A part that applied at least this many is a slide's worth (setPartApplied).
constexpr int ManyMessages = 64;
// A packet of more bytes than this holds a slide's worth too (setPartBegins).
constexpr qint64 LargePacketBytes = 256 * 1024;

} // namespace

WbNetworking::WbNetworking(SharedWhiteBoard *owner, IKR_WhiteboardNetworkCallback *receiver)
    : WbNetworkImpl(owner)
    , m_callStateReceiver(receiver)
{
    setCallback(receiver);
    // A timer event, not a queued call: the next part waits for a turn in which input and
    // painting run too.
    m_nextPart.setSingleShot(true);
    m_nextPart.setInterval(0);
    connect(&m_nextPart, &QTimer::timeout, this, &WbNetworking::applyPending);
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
    if (!connected) {
        // What was received is of a meeting this participant is no longer in.
        dropPending();
    } else if (!m_pending.empty()) {
        // The packets received before it are applied first.
        Pending state;
        state.isState = true;
        state.state = packed;
        m_pending.push_back(std::move(state));
        return;
    }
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
    Pending packet;
    packet.flag = flag;
    packet.bytes = bytes;
    packet.sender = sender;
    m_pending.push_back(std::move(packet));
    if (m_pending.size() == 1)
        applyPending();
}

void WbNetworking::applyPending()
{
    // A receiver that runs an event loop of its own (a message box) lets packets come and the
    // timer fire: they wait for the part under way, which goes on after it.
    if (m_applying)
        return;
    m_applying = true;
    // A packet of a slide's size goes on with a slide an earlier packet began, or begins one.
    const bool large = !m_pending.empty() && m_pending.front().bytes.size() - m_pending.front().offset > LargePacketBytes;
    if ((m_deferred || large) && m_partBegins)
        m_partBegins();
    const qint64 began = threadNs();
    // What follows a slide's worth of messages in the part (the slides' area indexes take in what
    // they added) counts in it: the messages get what the last such follow-up left of the part,
    // a quarter of it at least.
    m_messagesNs = qMax(m_partNs / 4, m_partNs - m_partAppliedNs);
    int messages = 0;
    while (!m_pending.empty() && !m_dropRequested && applyFirst(began, &messages)) {
    }
    if (m_dropRequested) {
        m_dropRequested = false;
        m_pending.clear();
    }
    m_applying = false;
    if (messages >= ManyMessages && m_partApplied) {
        const qint64 applied = threadNs();
        m_partApplied();
        m_partAppliedNs = threadNs() - applied;
    }
    if (!m_pending.empty()) {
        m_deferred = true;
        m_nextPart.start();
    } else if (std::exchange(m_deferred, false)) {
        emit packetsApplied();
    }
}

bool WbNetworking::applyFirst(qint64 began, int *messages)
{
    // Entries are taken off the front here only: a packet received meanwhile goes on the back,
    // which leaves this one where it is.
    Pending &first = m_pending.front();
    if (first.isState) {
        const quint32 state = first.state;
        m_pending.pop_front();
        if (m_callStateReceiver)
            m_callStateReceiver->onCallState(state);
        return true;
    }
    const QString sender = first.sender;
    Decoders &decoders = decodersOf(sender);
    WbMessage &decoder = first.flag != 0 ? *decoders.flagged : *decoders.unflagged;
    const quint64 generation = m_decoderGeneration;
    // Packets hold whole headers and payloads; what is left over at the end is dropped. The
    // decoder reads the payloads in place, and this reference keeps them alive meanwhile.
    const QByteArray held = first.bytes;
    qint64 offset = first.offset;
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
            if (generation != m_decoderGeneration || m_dropRequested)
                break;
            decoder.release();
            if (++*messages % MessagesPerLook == 0 && size - offset > 0 && threadNs() - began >= m_messagesNs) {
                m_pending.front().offset = offset;
                return false;
            }
        } else if (decoder.headerRejected()) {
            break; // the rest of this packet cannot be trusted; the next one starts clean
        }
    }
    if (!m_dropRequested)
        m_pending.pop_front();
    return true;
}

void WbNetworking::dropPending()
{
    m_nextPart.stop();
    if (m_applying)
        m_dropRequested = true;
    else
        m_pending.clear();
    // Nothing waits any more.
    if (std::exchange(m_deferred, false) && !m_applying)
        emit packetsApplied();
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
    if (block.size() <= m_packetBytes) {
        emit SignalWhiteboardPacketSend(block, false);
        return true;
    }
    // A large block not joined in packets (what waited while a slide went out, or while sharing
    // was paused): cut at its messages, the packets in order and nothing between them.
    const QList<QPair<qint64, qint64>> runs = messageRuns(block, m_packetBytes);
    for (const QPair<qint64, qint64> &run : runs) {
        if (!m_connected)
            return false;
        emit SignalWhiteboardPacketSend(runs.size() == 1 ? block : block.mid(int(run.first), int(run.second)), false);
    }
    return true;
}

} // namespace KR

#include "moc_wbnetworking.cpp"
