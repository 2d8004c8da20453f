#pragma once
// PacketAllocator: the pool of packets of one network manager. It grows in batches of 20 up to
// its limit (500); released packets return to the free list and are reused oldest first.
// While any packet is in use the pool holds a reference on itself, so the packets out there keep
// it alive.

#include "corvaview/base/refcountobject.h"
#include "corvaview/base/simplelock.h"
#include "corvaview/engine/ipacketallocator.h"
#include <memory>

namespace KR {

class Packet;
class PacketHeap;

class PacketAllocator : public RefCountObject, public IPacketAllocator
{
public:
    explicit PacketAllocator(const QString &name = QStringLiteral("PacketAllocator"));
    ~PacketAllocator() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT
    long Shutdown() override;
    long Allocate(IPacket **packet) override;
    long GetFreePercent(uchar *percent) override;

    // Buffer service for the packets.
    void *AllocBuffer(int size);
    void Free(void *buffer);
    // A released packet comes back. True when it was the last one in use: the caller then lets
    // go of the reference the packets held on the pool (after this returns, not inside it).
    bool Recycle(Packet *packet);

    int CreatedCount();
    int FreeCount();
    int InUseCount();
    quint32 AllocatedBytes();
    quint32 PeakBytes();
    void SetLimit(int limit);

    static constexpr int kDefaultLimit = 500;
    static constexpr int kBatch = 20;

private:
    long CreateHeap();
    long Grow(int count);
    void DestroyHeapIfUnused();
    // The free list runs through the packets themselves: taken at the front, returned at the back.
    void PushFree(Packet *packet);
    Packet *PopFree();

    SimpleLock m_poolLock;
    Packet *m_freeHead = nullptr;
    Packet *m_freeTail = nullptr;
    int m_freeCount = 0;
    int m_initialBatch = kBatch;
    int m_growBatch = kBatch;
    quint32 m_peakBytes = 0;
    int m_created = 0;
    int m_limit = kDefaultLimit;
    quint32 m_allocatedBytes = 0;
    std::unique_ptr<PacketHeap> m_heap;
    bool m_shutDown = false;
};

} // namespace KR
