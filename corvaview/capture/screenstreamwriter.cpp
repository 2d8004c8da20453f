/*
 * Packs tile items into pooled packets and sends each packet through the callback once it is full
 * or the frame ends. WriteTile appends to the one open packet, calling open and sendOpen as space
 * runs out, so m_packet, m_data, m_used and m_remaining carry over from one tile to the next.
 * Display information, region of interest and end of stream bypass that packet: sendMessage gives
 * each a packet of its own, which therefore leaves ahead of tile items still waiting in the open
 * one.
 */
#include "corvaview/capture/screenstreamwriter.h"
#include "corvaview/base/refptr.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/tile.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/packetformat.h"
#include <cstring>

namespace KR {

namespace {

// High byte first: 0x1234 is stored as 0x12, 0x34. Bits above the low 16 are dropped.
void putU16(uchar *p, quint32 value)
{
    p[0] = uchar(value >> 8);
    p[1] = uchar(value);
}

// Magic, type 16, flags, length 0, a null id and the tag.
void writeHeader(uchar *p, int flags)
{
    std::memset(p, 0, ScreenStreamWriter::HeaderBytes);
    // The magic goes low byte first, unlike the fields written by putU16.
    p[0] = uchar(PacketFormat::MagicValue & 0xFF);
    p[1] = uchar(PacketFormat::MagicValue >> 8);
    p[2] = uchar(PacketFormat::ChannelData);
    p[3] = uchar(flags);
    p[22] = 'K';
    p[23] = 'M';
    p[24] = 'R';
    p[25] = 'P';
}

} // namespace

ScreenStreamWriter::ScreenStreamWriter(IPacketAllocator *pool, Send send) : m_pool(pool), m_send(std::move(send)) {}

ScreenStreamWriter::~ScreenStreamWriter() = default;

long ScreenStreamWriter::open()
{
    if (!m_pool)
        return KR_E_POINTER;
    RefPtr<IPacket> packet;
    long hr = m_pool->Allocate(packet.put());
    if (KR_FAILED(hr))
        return hr;
    uchar *data = nullptr;
    int size = 0;
    hr = packet->GetWriteBuffer(&data, &size);
    // Demands room for an item head and at least one data byte. The members are set only after
    // this check, so a failure leaves no packet open.
    if (KR_FAILED(hr) || !data || size <= HeaderBytes + ItemHeadBytes)
        return KR_FAILED(hr) ? hr : KR_E_FAIL;
    writeHeader(data, 0);
    m_packet = std::move(packet);
    m_data = data;
    m_used = HeaderBytes;
    m_remaining = qMin(size, int(PacketFormat::MaxWriteLength)) - HeaderBytes;
    return KR_S_OK;
}

long ScreenStreamWriter::sendOpen(bool mark)
{
    // The total length, header included, is known only now; writeHeader left it at zero.
    putU16(m_data + 4, quint32(m_used));
    const RefPtr<IPacket> packet = std::move(m_packet);
    // The state is reset before the send, so even after a failed one the next tile starts a new
    // packet. The local reference keeps the packet alive until the callback returns.
    m_data = nullptr;
    m_used = 0;
    m_remaining = 0;
    packet->SetFlush(mark);
    return m_send ? m_send(packet.get(), mark) : KR_E_POINTER;
}

long ScreenStreamWriter::WriteTile(int number, int codec, const uchar *data, int length, bool last)
{
    if (length < 0 || length > 0xFFFF || (length && !data))
        return KR_E_INVALIDARG;
    long hr;
    if (!m_packet && KR_FAILED(hr = open()))
        return hr;
    // An item that does not fit whole starts a new packet: with 100 bytes left, a 200-byte tile
    // needs 205 and moves on. Only an item too big for an empty packet is split. The packet sent
    // here ends at the end of an item, hence FlagLast.
    if (m_used > HeaderBytes && m_remaining < length + ItemHeadBytes) {
        m_data[3] |= PacketFormat::FlagLast;
        hr = sendOpen(false);
        if (KR_FAILED(hr))
            return hr;
        if (KR_FAILED(hr = open()))
            return hr;
    }
    if (m_used == HeaderBytes)
        m_data[3] |= PacketFormat::FlagFirst;
    uchar *head = m_data + m_used;
    head[0] = uchar(codec);
    // Bit 15 is the last flag and the low 15 bits are the number, so tile 3 as the last one gives
    // 0x8003.
    putU16(head + 1, (last ? 0x8000u : 0u) | (quint32(number) & 0x7FFF));
    putU16(head + 3, quint32(length));
    m_used += ItemHeadBytes;
    m_remaining -= ItemHeadBytes;

    int left = length;
    for (;;) {
        // With 4070 bytes free after the header, a 5000-byte item puts 4065 behind its head and
        // the other 935 in the next packet. An empty item copies nothing, so its data may be null.
        const int piece = qMin(left, m_remaining);
        if (piece) {
            std::memcpy(m_data + m_used, data + (length - left), size_t(piece));
            m_used += piece;
            m_remaining -= piece;
            left -= piece;
        }
        // The frame's last tile sends its packet even when partly filled. Any other tile stays in
        // the open packet until later tiles fill it or the frame ends.
        const bool finished = last && left == 0;
        if (m_remaining == 0 || finished) {
            if (left == 0)
                m_data[3] |= PacketFormat::FlagLast;
            hr = sendOpen(finished);
            if (KR_FAILED(hr))
                return hr;
            if (finished)
                return KR_S_OK;
            if (KR_FAILED(hr = open()))
                return hr;
        }
        if (left == 0)
            return KR_S_OK;
    }
}

long ScreenStreamWriter::WriteTile(Tile *tile)
{
    if (!tile)
        return KR_E_POINTER;
    int number = 0, codec = 0, length = 0;
    const uchar *data = nullptr;
    bool first = false, last = false;
    const long hr = tile->GetData(&number, &codec, &data, &length, &first, &last);
    if (KR_FAILED(hr))
        return hr;
    // The tile's first flag is not passed on: FlagFirst depends on where the item lands in a
    // packet.
    return WriteTile(number, codec, data, length, last);
}

long ScreenStreamWriter::sendMessage(const uchar *body, int length, bool mark)
{
    if (!m_pool)
        return KR_E_POINTER;
    RefPtr<IPacket> packet;
    long hr = m_pool->Allocate(packet.put());
    if (KR_FAILED(hr))
        return hr;
    uchar *data = nullptr;
    int size = 0;
    hr = packet->GetWriteBuffer(&data, &size);
    if (KR_FAILED(hr) || size < HeaderBytes + length)
        return KR_FAILED(hr) ? hr : KR_E_FAIL;
    writeHeader(data, PacketFormat::FlagFirst | PacketFormat::FlagLast);
    std::memcpy(data + HeaderBytes, body, size_t(length));
    putU16(data + 4, quint32(HeaderBytes + length));
    packet->SetFlush(mark);
    return m_send ? m_send(packet.get(), mark) : KR_E_POINTER;
}

long ScreenStreamWriter::WriteDisplayInfo(const DisplayContext &display)
{
    uchar body[16];
    body[0] = MessageDisplayInfo;
    body[1] = uchar(display.BitsPerPixel);
    putU16(body + 2, display.Width);
    putU16(body + 4, display.Height);
    body[6] = uchar(display.TileColumns);
    body[7] = uchar(display.TileRows);
    putU16(body + 8, display.TileWidth);
    putU16(body + 10, display.LastTileWidth);
    putU16(body + 12, display.TileHeight);
    putU16(body + 14, display.LastTileHeight);
    return sendMessage(body, sizeof body, true);
}

long ScreenStreamWriter::WriteRegionOfInterest(const QRect &rect)
{
    uchar body[9];
    body[0] = MessageRegionOfInterest;
    putU16(body + 1, quint32(rect.left()));
    putU16(body + 3, quint32(rect.top()));
    // QRect::right() is left + width - 1, so left 10 and width 100 give 109, and 110 is written.
    // The bottom edge works the same way.
    putU16(body + 5, quint32(rect.right() + 1));
    putU16(body + 7, quint32(rect.bottom() + 1));
    return sendMessage(body, sizeof body, true);
}

long ScreenStreamWriter::WriteEndOfStream()
{
    const uchar body[1] = {MessageEndOfStream};
    return sendMessage(body, sizeof body, false);
}

} // namespace KR
