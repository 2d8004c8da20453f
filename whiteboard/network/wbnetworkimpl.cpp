/*
 * Turns whiteboard operations into framed messages, and received messages back into calls on one
 * receiver. On the way out, most send operations encode their fields and pass the result to
 * sendOrHold, which parks it while parking is on, else appends it to an open hold for its key,
 * else gives it to the virtual sink; pointers, live text and generic messages skip that choice.
 * When a hold closes, HeldBlock joins its parts into packets that end between messages. On the way
 * in, readStream and readArray feed a decoder, and dispatch reads a finished payload's kind and
 * fields in the order the senders wrote them. Both layouts must therefore change together.
 */
#include "wbnetworkimpl.h"

#include "ikr_whiteboardnetworkcallback.h"
#include "wbids.h"
#include "wbmessage.h"
#include "wbmessagekind.h"

#include "app/core/krlog.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

#include <limits>
#include <utility>

namespace KR {

WbNetworkImpl::WbNetworkImpl(SharedWhiteBoard *owner)
    : m_owner(owner)
{
}

// Open hold buffers are discarded unsent.
WbNetworkImpl::~WbNetworkImpl() = default;

// Writes the same field as setReadCallback, so the later of the two calls decides who receives
// dispatched messages. The answer comes from the virtual callbackSet, which a subclass can
// override.
bool WbNetworkImpl::setCallback(IKR_WhiteboardNetworkCallback *callback)
{
    m_callback = callback;
    return callbackSet();
}

bool WbNetworkImpl::isConnected() const
{
    return false;
}

bool WbNetworkImpl::setReadCallback(IKR_WhiteboardNetworkCallback *callback)
{
    m_callback = callback;
    return readCallbackSet();
}

bool WbNetworkImpl::callbackSet()
{
    return true;
}

bool WbNetworkImpl::readCallbackSet()
{
    return true;
}

qint64 WbNetworkImpl::packetBytes() const
{
    return HeldBlock::Unbounded;
}

void WbNetworkImpl::sendHello(const QString &)
{
}

bool WbNetworkImpl::sendCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos,
                                const QVariantMap &map)
{
    WbMessage m;
    m.write(quint8(Command)).write(workbookId).write(slideId).write(itemId).write(stackPos).write(map);
    sendOrHold(workbookId, slideId, m.finish());
    return true;
}

// Goes straight to the sink, past holds and parking, so a pointer can leave ahead of messages
// still held for the same slide.
bool WbNetworkImpl::sendPointer(quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                                const QVariantMap &map)
{
    WbMessage m;
    m.write(quint8(Pointer)).write(workbookId).write(slideId).write(number).write(visible).write(map);
    sink(m.finish());
    return true;
}

bool WbNetworkImpl::sendLiveText(quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                                 const QVariantMap &map)
{
    WbMessage m;
    m.write(quint8(LiveText)).write(workbookId).write(slideId).write(number).write(visible).write(map);
    sink(m.finish());
    return true;
}

bool WbNetworkImpl::sendCurrentSlide(quint16 workbookId, quint16 slideId, bool flag)
{
    WbMessage m;
    m.write(quint8(CurrentSlide)).write(workbookId).write(slideId).write(flag);
    sendOrHold(workbookId, slideId, m.finish());
    return true;
}

bool WbNetworkImpl::sendRemove(quint16 workbookId, quint16 slideId)
{
    WbMessage m;
    m.write(quint8(RemoveSlide)).write(workbookId).write(slideId);
    sendOrHold(workbookId, slideId, m.finish());
    return true;
}

bool WbNetworkImpl::sendUndoIndex(quint16 workbookId, quint16 slideId, qint32 index, bool flag)
{
    WbMessage m;
    m.write(quint8(UndoIndex)).write(workbookId).write(slideId).write(index).write(flag);
    sendOrHold(workbookId, slideId, m.finish());
    return true;
}

bool WbNetworkImpl::sendImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes)
{
    // Converted before the reservation because that counts encoded bytes, not QString characters.
    // A 5-byte name and a 1000-byte picture give 1 + 2 + 2 + 8 + 5 + 8 + 1000 = 1026.
    const QByteArray utf8Name = name.toUtf8();
    WbMessage m;
    // A picture runs to megabytes and its size is known: one buffer of that size, written once.
    m.reserve(1 + 2 + 2 + 8 + qint64(utf8Name.size()) + 8 + qint64(bytes.size()));
    m.write(quint8(ImageData)).write(workbookId).write(imageId).write(utf8Name).write(bytes);
    // Image data belongs to the workbook, so only a hold on the workbook's own key keeps it.
    sendOrHold(workbookId, quint16(0xFFFF), m.finish());
    return true;
}

bool WbNetworkImpl::sendImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked)
{
    WbMessage m;
    m.write(quint8(ImageLink)).write(workbookId).write(slideId).write(imageId).write(linked);
    sendOrHold(workbookId, slideId, m.finish());
    return true;
}

bool WbNetworkImpl::sendInfo(quint16 workbookId, quint16 slideId, const QVariantMap &map)
{
    WbMessage m;
    m.write(quint8(Info)).write(workbookId).write(slideId).write(map);
    sendOrHold(workbookId, slideId, m.finish());
    return true;
}

bool WbNetworkImpl::sendGeneric(const QVariantMap &map)
{
    WbMessage m;
    m.write(quint8(Generic)).write(map);
    sink(m.finish());
    return true;
}

// The opening and closing messages pass through sendOrHold like the others, so they become the
// first and last parts of the held block. Closing a pair that is not held just sends the closing
// message on.
bool WbNetworkImpl::sendHold(quint16 workbookId, quint16 slideId, bool hold)
{
    // Returns before m_holds is touched: the message is only queued, and a hold already open stays
    // open.
    if (m_parking) {
        WbMessage m;
        m.write(quint8(Hold)).write(workbookId).write(slideId).write(hold);
        m_parked.append(m.finish());
        return true;
    }
    const QString key = holdKey(workbookId, slideId);
    // The key must exist before the opening message is sent below, or that message would go to the
    // sink on its own. The contains test keeps a second opening from emptying what is already
    // held.
    if (hold && !m_holds.contains(key))
        m_holds.insert(key, QList<QByteArray>());

    WbMessage m;
    m.write(quint8(Hold)).write(workbookId).write(slideId).write(hold);
    sendOrHold(workbookId, slideId, m.finish());

    if (!hold) {
        auto it = m_holds.find(key);
        if (it != m_holds.end()) {
            HeldBlock held(it.value(), packetBytes());
            // Erased before anything reaches the sink, so a send for this pair made from within
            // sink is not added to a list already taken. It also leaves the HeldBlock as the
            // list's only holder here, so taking parts from it copies no shared list.
            m_holds.erase(it);
            // With the largest possible budget the clock does not stop the loop, so this one call
            // leaves the block whole, as packets() requires before it returns anything.
            held.joinPart(std::numeric_limits<qint64>::max());
            // Nothing comes between the packets of one hold.
            for (const QByteArray &packet : held.packets()) {
                if (!packet.isEmpty())
                    sink(packet);
            }
        }
    }
    return true;
}

QList<QByteArray> WbNetworkImpl::endHoldUnjoined(quint16 workbookId, quint16 slideId)
{
    auto it = m_holds.find(holdKey(workbookId, slideId));
    if (it == m_holds.end())
        return {};
    // The closing message joins the rest, as sendOrHold would hold it were nothing parking.
    const bool parking = std::exchange(m_parking, false);
    WbMessage m;
    m.write(quint8(Hold)).write(workbookId).write(slideId).write(false);
    sendOrHold(workbookId, slideId, m.finish());
    m_parking = parking;
    // Looked up afresh because sendOrHold has worked on m_holds since the first lookup. The entry
    // is still there: with parking off and the key present, sendOrHold only appends to its list.
    it = m_holds.find(holdKey(workbookId, slideId));
    const QList<QByteArray> held = it.value();
    m_holds.erase(it);
    return held;
}

// A packet size of zero or less is raised to 1, at which every framed message becomes a packet of
// its own.
WbNetworkImpl::HeldBlock::HeldBlock(QList<QByteArray> parts, qint64 packetBytes)
    : m_parts(std::move(parts))
    , m_packetBytes(qMax<qint64>(1, packetBytes))
{
}

QByteArray WbNetworkImpl::HeldBlock::block() const
{
    if (!isWhole() || m_packets.isEmpty())
        return QByteArray();
    if (m_packets.size() == 1)
        return m_packets.first();
    qint64 size = 0;
    for (const QByteArray &packet : m_packets)
        size += packet.size();
    QByteArray joined;
    joined.reserve(int(qMin<qint64>(size, std::numeric_limits<int>::max() - 64)));
    for (const QByteArray &packet : m_packets)
        joined.append(packet);
    return joined;
}

// Needs at least one part left and no packet open, which joinPart ensures. It either finishes one
// or more packets at once, leaving m_openParts at 0, or opens an empty one and sets how many parts
// joinPart must still append to it.
void WbNetworkImpl::HeldBlock::beginPacket()
{
    // A part larger than a packet is a long message (a picture, a huge shape) or, rarely, many
    // messages encoded end to end: cut at its messages, each run a packet of its own.
    if (m_parts.first().size() > m_packetBytes) {
        const QByteArray part = m_parts.takeFirst();
        const QList<QPair<qint64, qint64>> runs = messageRuns(part, m_packetBytes);
        // One run means a single long message, or framing that could not be followed; the part is
        // then passed on whole and shared, even though it exceeds the packet size.
        if (runs.size() == 1) {
            m_packets.append(part);
            return;
        }
        for (const QPair<qint64, qint64> &run : runs)
            m_packets.append(part.mid(int(run.first), int(run.second)));
        return;
    }
    // The parts gather whole messages, so a packet ends between two parts.
    qint64 size = 0;
    int count = 0;
    for (const QByteArray &part : qAsConst(m_parts)) {
        // The first part is always accepted, so each call makes progress. With a limit of 100 and
        // parts of 40, 50 and 30 bytes, the first two make 90; the third would make 120, so count
        // stays 2 and the 30 bytes start the next packet.
        if (count > 0 && size + part.size() > m_packetBytes)
            break;
        size += part.size();
        ++count;
    }
    // A single part is the packet itself, shared rather than copied.
    if (count == 1) {
        m_packets.append(m_parts.takeFirst());
        return;
    }
    m_packets.append(QByteArray());
    m_packets.last().reserve(int(qMin<qint64>(size, std::numeric_limits<int>::max() - 64)));
    m_openParts = count;
}

// Each pass does one step: start a packet, or copy one part into the open one. The budget is
// tested only after a step, so even a budget of 0 moves the work on, and a block with no parts is
// whole at once.
bool WbNetworkImpl::HeldBlock::joinPart(qint64 budgetNs)
{
    // The parts are gathered messages of some ten kilobytes, pieces of a history of a megabyte, or
    // a picture: the clock is read after each.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (isWhole())
            return true;
        if (m_openParts == 0) {
            beginPacket();
            if (m_openParts > 0)
                continue; // only reserved: its first part is copied before the clock is read
        } else {
            // The last packet is the open one, because beginPacket alone adds packets and runs
            // only when m_openParts is 0.
            m_packets.last().append(m_parts.takeFirst());
            --m_openParts;
        }
        if (clock.nsecsElapsed() >= budgetNs)
            return isWhole();
    }
}

// Walks the length prefixes and cuts before the message that would push the current run over the
// limit. With a limit of 100 and messages of 60, 30 and 50 bytes, prefixes included, the third
// would end at 140, so the runs are (0, 90) and (90, 50).
QList<QPair<qint64, qint64>> WbNetworkImpl::messageRuns(const QByteArray &block, qint64 packetBytes)
{
    const qint64 size = block.size();
    const QList<QPair<qint64, qint64>> whole{{0, size}};
    if (size <= packetBytes)
        return whole;
    const char *data = block.constData();
    QList<QPair<qint64, qint64>> runs;
    qint64 runStart = 0;
    qint64 at = 0;
    while (at < size) {
        // Each message: its payload's length (8 bytes, big-endian), then the payload.
        if (size - at < 8)
            return whole;
        const quint64 payload = qFromBigEndian<quint64>(data + at);
        // The length is compared unsigned with the payload limit before it is cast to qint64, and
        // the test above keeps size - at - 8 from going negative. A bad length drops the runs
        // found so far and answers the whole block.
        if (payload > quint64(WbMessage::MaxPayloadLength) || qint64(payload) > size - at - 8)
            return whole;
        const qint64 end = at + 8 + qint64(payload);
        // The second condition prevents an empty run when a message larger than the limit stands
        // first in its run; that message is then cut off at the next one.
        if (end - runStart > packetBytes && at > runStart) {
            runs.append({runStart, at - runStart});
            runStart = at;
        }
        at = end;
    }
    runs.append({runStart, size - runStart});
    return runs;
}

// Workbook 3 with slide 7 gives "3:7"; with slide 0xFFFF, negative when signed, it gives "3". Keys
// are compared exactly, so a hold on the workbook's key does not collect messages of its slides.
QString WbNetworkImpl::holdKey(quint16 workbookId, quint16 slideId)
{
    if (WbIds::toSigned(slideId) < 0)
        return QString::number(WbIds::toSigned(workbookId));
    return QString::number(WbIds::toSigned(workbookId)) + QLatin1Char(':') + QString::number(WbIds::toSigned(slideId));
}

bool WbNetworkImpl::isHolding(quint16 workbookId, quint16 slideId) const
{
    return !m_holds.isEmpty() && m_holds.contains(holdKey(workbookId, slideId));
}

void WbNetworkImpl::sendEncoded(quint16 workbookId, quint16 slideId, const QByteArray &messages)
{
    if (!messages.isEmpty())
        sendOrHold(workbookId, slideId, messages);
}

// Parking stops and the queue is emptied before joining, so later messages take the normal route
// again. The caller must pass the result on before sending more, or those messages overtake the
// parked ones. With nothing parked the result is empty.
QByteArray WbNetworkImpl::takeParked()
{
    m_parking = false;
    const QList<QByteArray> parked = std::exchange(m_parked, {});
    qint64 size = 0;
    for (const QByteArray &part : parked)
        size += part.size();
    if (parked.size() == 1)
        return parked.first();
    QByteArray joined;
    joined.reserve(int(qMin<qint64>(size, std::numeric_limits<int>::max() - 64)));
    for (const QByteArray &part : parked)
        joined.append(part);
    return joined;
}

// Shares the parking queue with sendOrHold, which keeps the order between both, but takes no pair
// and so ignores open holds.
void WbNetworkImpl::sendParkable(const QByteArray &block)
{
    if (block.isEmpty())
        return;
    if (m_parking)
        m_parked.append(block);
    else
        sink(block);
}

void WbNetworkImpl::dropHold(quint16 workbookId, quint16 slideId)
{
    m_holds.remove(holdKey(workbookId, slideId));
}

void WbNetworkImpl::sendOrHold(quint16 workbookId, quint16 slideId, const QByteArray &block)
{
    // Tested before the holds, so even messages of a held pair are parked; endHoldUnjoined
    // switches parking off for this reason.
    if (m_parking) {
        m_parked.append(block);
        return;
    }
    if (m_holds.isEmpty()) {
        sink(block);
        return;
    }
    auto it = m_holds.find(holdKey(workbookId, slideId));
    if (it == m_holds.end()) {
        sink(block);
        return;
    }
    // Short messages are gathered in chunks of their own; a long one is kept as it is.
    constexpr int HoldChunk = 64 * 1024;
    QList<QByteArray> &held = it.value();
    // From 32768 bytes on, a block is stored shared instead of copied.
    if (block.size() >= HoldChunk / 2) {
        held.append(block);
        return;
    }
    // A block shared with others (a picture's bytes) is never written into.
    if (held.isEmpty() || !held.last().isDetached() || held.last().size() + block.size() > held.last().capacity()) {
        // A new chunk also starts when the last one has no room: of 30000-byte blocks, two fit
        // into the 65536 bytes reserved and the third opens another. Checking capacity first means
        // the append below does not move bytes already gathered.
        held.append(QByteArray());
        held.last().reserve(HoldChunk);
    }
    held.last().append(block);
}

namespace {

// A map that is not what its sender wrote is never applied in part.
bool refuseMalformed(int kind, const QString &sender)
{
    // The sender is empty for messages from readStream and readArray, which call dispatch without
    // one. The false returned becomes dispatch's own answer.
    if (sender.isEmpty())
        KrLog::log(QStringLiteral("Whiteboard: message of kind %1 with a malformed map refused").arg(kind), 0);
    else
        KrLog::log(QStringLiteral("Whiteboard: message of kind %1 from %2 with a malformed map refused").arg(kind).arg(sender), 0);
    return false;
}

} // namespace

bool WbNetworkImpl::dispatch(WbMessage &m, const QString &sender)
{
    // The signed cast makes bytes from 128 up negative, so they fail the range test below; 200 is
    // logged as -56.
    const int kind = qint8(m.readU8());
    if (kind < 0 || kind > WbLastMessageKind) {
        KrLog::log(QStringLiteral("Whiteboard: message of unknown kind %1 ignored").arg(kind), 0);
        return false;
    }
    if (!m_callback) {
        KrLog::log(QStringLiteral("Whiteboard: message of kind %1 without a receiver ignored").arg(kind), 0);
        return false;
    }
    IKR_WhiteboardNetworkCallback *cb = m_callback;
    // Fields are read into locals first: argument evaluation order is unspecified. The message is
    // not touched once the receiver has been called: the receiver may replace the decoder.
    switch (kind) {
    case Hello: {
        const QVariantMap map = m.readVariantMap();
        if (m.readMalformed())
            return refuseMalformed(kind, sender);
        cb->onHello(map);
        break;
    }
    case Command: {
        const quint16 wb = m.readU16();
        const quint16 slide = m.readU16();
        const qint32 item = m.readI32();
        const qint32 pos = m.readI32();
        const qint64 mapBegin = m.readPosition();
        const QVariantMap map = m.readVariantMap();
        if (m.readMalformed())
            return refuseMalformed(kind, sender);
        // The distance the read position moved is the map's encoded length. The receiver gets
        // those bytes beside the decoded map when the length fits an int and readSince can supply
        // them, otherwise the decoded map alone.
        const qint64 mapLength = m.readPosition() - mapBegin;
        if (const char *encoded = mapLength <= std::numeric_limits<int>::max() ? m.readSince(mapBegin) : nullptr)
            cb->onEncodedCommand(wb, slide, item, pos, map, encoded, int(mapLength));
        else
            cb->onCommand(wb, slide, item, pos, map);
        break;
    }
    case Pointer:
    case LiveText: {
        const quint16 wb = m.readU16();
        const quint16 slide = m.readU16();
        const quint8 number = m.readU8();
        const bool visible = m.readBool();
        const QVariantMap map = m.readVariantMap();
        if (m.readMalformed())
            return refuseMalformed(kind, sender);
        if (kind == Pointer)
            cb->onPointer(wb, slide, number, visible, map);
        else
            cb->onLiveText(wb, slide, number, visible, map);
        break;
    }
    case CurrentSlide: {
        const quint16 wb = m.readU16();
        const quint16 slide = m.readU16();
        const bool flag = m.readBool();
        cb->onCurrentSlide(wb, slide, flag);
        break;
    }
    case UndoIndex: {
        const quint16 wb = m.readU16();
        const quint16 slide = m.readU16();
        const qint32 index = m.readI32();
        const bool flag = m.readBool();
        cb->onUndoIndex(wb, slide, index, flag);
        break;
    }
    case ImageData: {
        const quint16 wb = m.readU16();
        const quint16 image = m.readU16();
        const QString name = m.readString();
        const QByteArray bytes = m.readByteArray();
        cb->onImageData(wb, image, name, bytes);
        break;
    }
    case Info: {
        const quint16 wb = m.readU16();
        const quint16 slide = m.readU16();
        const QVariantMap map = m.readVariantMap();
        if (m.readMalformed())
            return refuseMalformed(kind, sender);
        cb->onInfo(wb, slide, map);
        break;
    }
    case Generic: {
        const QVariantMap map = m.readVariantMap();
        if (m.readMalformed())
            return refuseMalformed(kind, sender);
        cb->onGeneric(map);
        break;
    }
    case ImageLink: {
        const quint16 wb = m.readU16();
        const quint16 slide = m.readU16();
        const quint16 image = m.readU16();
        const bool linked = m.readBool();
        cb->onImageLink(wb, slide, image, linked);
        break;
    }
    case RemoveSlide: {
        const quint16 wb = m.readU16();
        const quint16 slide = m.readU16();
        cb->onRemove(wb, slide);
        break;
    }
    // Only reported to the receiver: m_holds concerns outgoing messages and is not changed by a
    // hold that arrives.
    case Hold: {
        const quint16 wb = m.readU16();
        const quint16 slide = m.readU16();
        const bool hold = m.readBool();
        cb->onHold(wb, slide, hold);
        break;
    }
    }
    // Each kind the range test lets through has a case, so a receiver was called by now. A new
    // kind needs its case as well as a raised WbLastMessageKind, or true would be answered with
    // nothing called.
    return true;
}

// The decoder asks for a header, then for that header's payload, and feed is true only once a
// message is whole. When too few bytes are available the loop ends and the decoder keeps its
// state, so the next call must bring the same decoder.
void WbNetworkImpl::readStream(WbMessage &decoder, QIODevice *device)
{
    if (!device)
        return;
    // A file's size is asked once: asking a file for what is left costs a system call, twice
    // for every message it holds.
    const qint64 end = device->isSequential() ? -1 : device->size();
    const auto available = [device, end] { return end < 0 ? device->bytesAvailable() : end - device->pos(); };
    while (available() >= decoder.wantedLength()) {
        if (decoder.feed(device)) {
            // The answer is not used: a refused message is released like any other and reading
            // goes on with the next.
            dispatch(decoder);
            decoder.release();
        } else if (decoder.headerRejected()) {
            // Without a valid length there is no telling where the next message starts, so nothing
            // more is read.
            return;
        }
    }
}

void WbNetworkImpl::readArray(WbMessage &decoder, const QByteArray &bytes)
{
    readArray(decoder, bytes, 0, std::numeric_limits<int>::max());
}

// The returned offset may lie between a header and its payload. If 8 header bytes are followed by
// only 10 of 20 payload bytes, the header is consumed and 8 is answered; the next call must
// continue there with the same decoder, which now waits for the payload.
qint64 WbNetworkImpl::readArray(WbMessage &decoder, const QByteArray &bytes, qint64 offset, int messages)
{
    // The decoder reads the payloads in place; this reference keeps them alive whatever the
    // receiver does meanwhile to the array the caller holds.
    const QByteArray held = bytes;
    if (offset < 0)
        return -1;
    int dispatched = 0;
    while (dispatched < messages && held.size() - offset >= decoder.wantedLength()) {
        // Kept in a local because feed changes what the decoder wants next, while offset must
        // advance by what was just fed.
        const qint64 wanted = decoder.wantedLength();
        const bool whole = decoder.feed(QByteArray::fromRawData(held.constData() + offset, int(wanted)));
        offset += wanted;
        if (whole) {
            dispatch(decoder);
            decoder.release();
            // Counts whole messages, including those dispatch refused; a header alone does not
            // count towards the limit.
            ++dispatched;
        } else if (decoder.headerRejected()) {
            return -1;
        }
    }
    return offset;
}

} // namespace KR
