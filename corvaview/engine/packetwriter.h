#pragma once
// PacketWriter: writes one data-server packet into a pooled buffer of at most 4096 bytes.
// Nothing is ever written past the buffer: a message that does not fit is refused whole.

#include "corvaview/base/refptr.h"
#include <QtCore/QByteArray>
#include <QtCore/QUuid>

namespace KR {

class IPacket;
class IPacketAllocator;
class Packet;

class PacketWriter
{
public:
    PacketWriter();
    ~PacketWriter();

    // Takes a packet from the pool and writes the magic, type and flags, then the target id
    // (adding flag 0x01) when a non-null target is given. The header id stays null.
    long Begin(IPacketAllocator *pool, int type, int flags, const QUuid *target = nullptr);
    void PutU8(quint8 value);
    void PutU16(quint16 value);
    void PutU32(quint32 value);
    void PutU64(quint64 value);
    void PutId(const QUuid &id);
    void PutBytes(const char *data, int size);
    void PutBytes(const QByteArray &bytes) { PutBytes(bytes.constData(), bytes.size()); }
    int Position() const { return m_position; }

    // Stores the total length and hands the packet out with the writer's reference.
    // E_UNEXPECTED (and the packet goes back) when the message does not fit into 4096 bytes.
    long Finish(IPacket **out);

    PacketWriter(const PacketWriter &) = delete;
    PacketWriter &operator=(const PacketWriter &) = delete;

private:
    bool Room(int size);

    RefPtr<IPacket> m_packet;
    // The same packet when it is one of the engine's own: it then zeroes only what the message
    // leaves of its last user's bytes.
    Packet *m_own = nullptr;
    uchar *m_data = nullptr;
    int m_size = 0;
    int m_position = 0;
    bool m_overflow = false;
    bool m_hasTarget = false;
};

} // namespace KR
