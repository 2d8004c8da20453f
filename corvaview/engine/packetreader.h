#pragma once
// PacketReader: bounds-checked field reads from a received packet. Every read is checked
// against the packet's total length: a field that is not there is reported, never read.

#include <QtCore/QByteArray>
#include <QtCore/QUuid>

namespace KR {

class IPacket;

class PacketReader
{
public:
    PacketReader(const uchar *data, int length);
    // Reads the packet's bytes up to its total length; IsValid is false when the length is
    // not backed by the buffer.
    explicit PacketReader(IPacket *packet);

    bool IsValid() const { return m_data != nullptr; }
    int Length() const { return m_length; }
    int Type() const;
    int Flags() const;
    bool HasFlag(int flag) const { return (Flags() & flag) != 0; }
    QUuid HeaderId() const;

    bool U16(int offset, quint16 *out) const;
    bool U32(int offset, quint32 *out) const;
    bool U64(int offset, quint64 *out) const;
    bool Id(int offset, QUuid *out) const;
    bool Bytes(int offset, int size, QByteArray *out) const;
    bool Has(int offset, int size) const;

private:
    const uchar *m_data = nullptr;
    int m_length = 0;
};

} // namespace KR
