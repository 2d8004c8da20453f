/*
 * Reads packet fields at absolute offsets and converts big-endian integers to host order. Both
 * constructors leave the reader empty unless at least a whole header is there, and the field reads
 * go through Has, which fails on an empty reader. The reader keeps a bare pointer and takes no
 * reference, so the packet's bytes must outlive it.
 */
#include "corvaview/engine/packetreader.h"
#include "platform/krhresult.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetformat.h"
#include <QtCore/QtEndian>

namespace KR {

PacketReader::PacketReader(const uchar *data, int length)
{
    if (data && length >= PacketFormat::HeaderSize) {
        m_data = data;
        m_length = length;
    }
}

PacketReader::PacketReader(IPacket *packet)
{
    uchar *data = nullptr;
    int length = 0;
    if (packet && packet->GetData(&data, &length) == KR_S_OK && length >= PacketFormat::HeaderSize) {
        m_data = data;
        m_length = length;
    }
}

bool PacketReader::Has(int offset, int size) const
{
    // Subtracting the offset, rather than adding it to size, cannot overflow: with length 30,
    // offset 22 and size 8 pass (8 <= 8), size 9 fails.
    return m_data && offset >= 0 && size >= 0 && offset <= m_length && size <= m_length - offset;
}

int PacketReader::Type() const
{
    return m_data ? m_data[2] : -1;
}

int PacketReader::Flags() const
{
    return m_data ? m_data[3] : 0;
}

QUuid PacketReader::HeaderId() const
{
    QUuid id;
    // The result is ignored because a failed read leaves the id null.
    Id(6, &id);
    return id;
}

bool PacketReader::U16(int offset, quint16 *out) const
{
    if (!Has(offset, 2))
        return false;
    *out = qFromBigEndian<quint16>(m_data + offset);
    return true;
}

bool PacketReader::U32(int offset, quint32 *out) const
{
    if (!Has(offset, 4))
        return false;
    *out = qFromBigEndian<quint32>(m_data + offset);
    return true;
}

bool PacketReader::U64(int offset, quint64 *out) const
{
    if (!Has(offset, 8))
        return false;
    *out = qFromBigEndian<quint64>(m_data + offset);
    return true;
}

bool PacketReader::Id(int offset, QUuid *out) const
{
    if (!Has(offset, 16))
        return false;
    *out = QUuid::fromRfc4122(QByteArray::fromRawData(reinterpret_cast<const char *>(m_data + offset), 16));
    return true;
}

bool PacketReader::Bytes(int offset, int size, QByteArray *out) const
{
    if (!Has(offset, size))
        return false;
    *out = QByteArray(reinterpret_cast<const char *>(m_data + offset), size);
    return true;
}

} // namespace KR
