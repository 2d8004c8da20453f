/*
 * Builds a message in a packet borrowed from the pool: Begin writes the header, the Put calls
 * append at m_position, integers in big-endian order, and Finish fills in the length and gives the
 * packet away. A Put that does not fit writes nothing and sets m_overflow, which sticks until the
 * next Begin, so a caller can leave the check to Finish. Once Finish has handed out or refused a
 * message, Begin must come first again.
 */
#include "corvaview/engine/packetwriter.h"
#include "platform/krhresult.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/packet.h"
#include "corvaview/engine/packetformat.h"
#include <QtCore/QtEndian>
#include <cstring>
#include <typeinfo>

namespace KR {

PacketWriter::PacketWriter() = default;

PacketWriter::~PacketWriter() = default;

long PacketWriter::Begin(IPacketAllocator *pool, int type, int flags, const QUuid *target)
{
    m_packet.reset();
    m_own = nullptr;
    m_position = 0;
    m_overflow = false;
    m_hasTarget = target && !target->isNull();
    if (!pool)
        return KR_E_UNEXPECTED;
    long hr = pool->Allocate(m_packet.put());
    if (KR_FAILED(hr))
        return hr;
    IPacket *const packet = m_packet.get();
    // The exact type is compared, so a class derived from Packet takes the GetWriteBuffer path
    // instead.
    if (typeid(*packet) == typeid(Packet)) {
        m_own = static_cast<Packet *>(m_packet.get());
        m_data = m_own->WriteBuffer(&m_size);
        hr = m_data ? KR_S_OK : KR_E_UNEXPECTED;
    } else {
        hr = m_packet->GetWriteBuffer(&m_data, &m_size);
    }
    if (KR_FAILED(hr)) {
        m_packet.reset();
        m_own = nullptr;
        return hr;
    }
    if (m_hasTarget)
        flags |= PacketFormat::FlagTarget;
    m_data[0] = 0x52;
    m_data[1] = 0x4B;
    m_data[2] = uchar(type);
    m_data[3] = uchar(flags);
    // Clears bytes 4 to 21: the length, which is known only in Finish, and the header id.
    std::memset(m_data + 4, 0, 18);
    m_position = PacketFormat::HeaderSize;
    if (m_hasTarget)
        PutId(*target);
    return KR_S_OK;
}

bool PacketWriter::Room(int size)
{
    // Compares with the space left: at position 4090 of 4096, 4 bytes fit and 8 do not.
    if (!m_packet || size < 0 || size > m_size - m_position) {
        m_overflow = true;
        return false;
    }
    return true;
}

void PacketWriter::PutU8(quint8 value)
{
    if (Room(1))
        m_data[m_position++] = value;
}

void PacketWriter::PutU16(quint16 value)
{
    if (Room(2)) {
        qToBigEndian(value, m_data + m_position);
        m_position += 2;
    }
}

void PacketWriter::PutU32(quint32 value)
{
    if (Room(4)) {
        qToBigEndian(value, m_data + m_position);
        m_position += 4;
    }
}

void PacketWriter::PutU64(quint64 value)
{
    if (Room(8)) {
        qToBigEndian(value, m_data + m_position);
        m_position += 8;
    }
}

void PacketWriter::PutId(const QUuid &id)
{
    PutBytes(id.toRfc4122());
}

void PacketWriter::PutBytes(const char *data, int size)
{
    if (size == 0)
        return;
    // Null data with a nonzero size spoils the message just as a lack of room does.
    if (data && Room(size)) {
        std::memcpy(m_data + m_position, data, size_t(size));
        m_position += size;
    } else {
        m_overflow = true;
    }
}

long PacketWriter::Finish(IPacket **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (!m_packet)
        return KR_E_UNEXPECTED;
    if (m_overflow || m_position > PacketFormat::MaxWriteLength) {
        m_packet.reset();
        m_own = nullptr;
        return KR_E_UNEXPECTED;
    }
    // A message of 300 bytes stores 0x01 0x2C here.
    qToBigEndian(quint16(m_position), m_data + 4);
    if (m_own)
        m_own->Written(m_position);
    m_own = nullptr;
    *out = m_packet.detach();
    return KR_S_OK;
}

} // namespace KR
