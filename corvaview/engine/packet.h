#pragma once
// Packet: one pooled packet. Released packets go back to their pool's free list; only the
// pool destroys them.

#include "corvaview/base/debugobject.h"
#include "corvaview/engine/ipacket.h"
#include <QtCore/QAtomicInt>
#include <cstring>

namespace KR {

class PacketAllocator;

class Packet : public IPacket, public DebugObject
{
public:
    static constexpr int kCapacity = 5120;
    static constexpr int kWriteSize = 4096;

    explicit Packet(PacketAllocator *pool);
    ~Packet() override;

    long QueryInterface(const GUID &iid, void **out) override;
    // Both return the count before the change (the pool's convention).
    unsigned AddRef() override;
    unsigned Release() override;
    long GetId(QUuid *id) override;
    long GetType(int *type) override;
    long GetWriteBuffer(uchar **data, int *size) override;
    long GetReadBuffer(uchar **data, int *size) override;
    long GetData(uchar **data, int *length) override;
    long SetFlush(bool flush) override;
    long GetFlush(bool *flush) override;

    int Capacity() const { return m_capacity; }
    // For the framing reader, instead of GetReadBuffer and a copy: the buffer becomes the length
    // bytes of data, the rest reading as zero as usual. False without a buffer or when the data
    // does not fit.
    bool Fill(const uchar *data, int length);
    // For a writer that fills the buffer from its start, instead of GetWriteBuffer: the buffer as
    // the last user left it (null without one) and GetWriteBuffer's size; Written(length) then
    // zeroes what the writer did not overwrite, before the packet goes anywhere.
    uchar *WriteBuffer(int *size);
    void Written(int length);
    // For the framing reader, which holds the packet it delivered: when nobody else holds it any
    // more, the packet is the reader's again as if it had gone back to the pool and come out once
    // more (the bytes its users saw read as zero to the next fill), and the answer is true.
    bool Reclaim()
    {
        if (m_refCount.loadAcquire() != 1)
            return false;
        if (m_buffer && m_used > m_releasedBytes)
            m_releasedBytes = qMin(m_used, m_capacity);
        return true;
    }

private:
    friend class PacketAllocator;
    long Buffer(uchar **data, int *size, int limit);
    // A released packet's used bytes read as zero to its next user. They are zeroed when the next
    // user first looks at the buffer rather than on release, so that one who overwrites them
    // anyway (the framing reader, through Fill) zeroes only what it leaves.
    void ZeroReleasedBytes()
    {
        if (m_releasedBytes > 0) {
            std::memset(m_buffer, 0, size_t(m_releasedBytes));
            m_releasedBytes = 0;
        }
    }

    PacketAllocator *m_pool;
    // The next packet of the pool's free list while this one is free.
    Packet *m_nextFree = nullptr;
    QAtomicInt m_refCount{0};
    uchar *m_buffer = nullptr;
    int m_capacity = 0;
    int m_used = 0;
    // The first bytes of the buffer, left by the last user, that read as zero.
    int m_releasedBytes = 0;
    bool m_flush = false;
};

} // namespace KR
