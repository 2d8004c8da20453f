/*
 * Keeps the packets and the arena their buffers come from, with one lock over the free list, the
 * counts and the arena. Allocate takes from the front of the list and grows it when empty; Recycle
 * puts packets back, or deletes them once the pool is shut down. Creating or deleting a packet
 * calls back into AllocBuffer or Free while the lock is held, so the lock has to let its owner
 * take it again.
 */
#include "corvaview/engine/packetallocator.h"
#include "corvaview/base/kriids.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/packet.h"
#include "corvaview/engine/packetheap.h"
#include <new>

namespace KR {

PacketAllocator::PacketAllocator(const QString &name) : RefCountObject(name)
{
    // The arena must exist first, because each new packet asks for its buffer in its constructor.
    if (KR_SUCCEEDED(CreateHeap()))
        Grow(m_initialBatch);
}

PacketAllocator::~PacketAllocator()
{
    Shutdown();
}

long PacketAllocator::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid == IID_IPacketAllocator) {
        *out = static_cast<IPacketAllocator *>(this);
        AddRef();
        return KR_S_OK;
    }
    return RefCountObject::QueryInterface(iid, out);
}

long PacketAllocator::CreateHeap()
{
    LockGuard guard(&m_poolLock);
    // A second arena would replace the one that existing packets have their buffers in.
    if (m_heap)
        return KR_E_FAIL;
    m_heap.reset(new (std::nothrow) PacketHeap);
    return m_heap ? KR_S_OK : KR_E_OUTOFMEMORY;
}

long PacketAllocator::Grow(int count)
{
    LockGuard guard(&m_poolLock);
    if (m_created >= m_limit || count <= 0)
        return KR_E_OUTOFMEMORY;
    int made = 0;
    // Stops at the batch size or the limit, whichever comes first. With a limit of 50, batches of
    // 20 make 20, 20 and then 10 packets, and the next call fails. Packets made before a failed
    // allocation stay on the free list.
    while (m_created < m_limit) {
        Packet *packet = new (std::nothrow) Packet(this);
        if (!packet)
            return KR_E_OUTOFMEMORY;
        PushFree(packet);
        ++m_created;
        if (++made == count)
            return KR_S_OK;
    }
    return KR_S_OK;
}

long PacketAllocator::Allocate(IPacket **packet)
{
    if (!packet)
        return KR_E_POINTER;
    *packet = nullptr;
    LockGuard guard(&m_poolLock);
    if (m_shutDown)
        return KR_E_UNEXPECTED;
    if (!m_freeHead) {
        const long hr = Grow(m_growBatch);
        if (KR_FAILED(hr))
            return hr;
    }
    // Never null: the list was not empty, or Grow succeeded, which means it added at least one
    // packet.
    Packet *taken = PopFree();
    // The first packet in use takes the pool's reference for all of them (counted here, under
    // the lock, rather than by every packet).
    if (m_created - m_freeCount == 1)
        AddRef();
    // A free packet is nobody else's: its first reference needs no atomic exchange.
    taken->m_refCount.storeRelaxed(1);
    *packet = taken;
    return KR_S_OK;
}

long PacketAllocator::GetFreePercent(uchar *percent)
{
    if (!percent)
        return KR_E_POINTER;
    LockGuard guard(&m_poolLock);
    const int inUse = m_created - m_freeCount;
    *percent = uchar(qBound(0, (kDefaultLimit - inUse) * 100 / kDefaultLimit, 255));
    return KR_S_OK;
}

long PacketAllocator::Shutdown()
{
    LockGuard guard(&m_poolLock);
    m_shutDown = true;
    // Only free packets go now. Their destructors return buffers to the arena, so the arena may be
    // dropped only after this loop.
    while (Packet *packet = PopFree()) {
        delete packet;
        --m_created;
    }
    DestroyHeapIfUnused();
    return KR_S_OK;
}

void PacketAllocator::DestroyHeapIfUnused()
{
    // Packets still in use keep their buffers: the arena goes with the last of them.
    if (m_heap && m_heap->BlockCount() == 0)
        m_heap.reset();
}

bool PacketAllocator::Recycle(Packet *packet)
{
    LockGuard guard(&m_poolLock);
    if (m_shutDown) {
        delete packet;
        --m_created;
        DestroyHeapIfUnused();
    } else {
        PushFree(packet);
    }
    // After a shutdown the free count is 0, so this turns true when the last packet is deleted:
    // with 3 still out, m_created falls to 2, 1 and then 0.
    return m_created == m_freeCount;
}

void PacketAllocator::PushFree(Packet *packet)
{
    // The packet becomes the tail, so its link must be null. The caller holds the lock, as for
    // PopFree.
    packet->m_nextFree = nullptr;
    if (m_freeTail)
        m_freeTail->m_nextFree = packet;
    else
        m_freeHead = packet;
    m_freeTail = packet;
    ++m_freeCount;
}

Packet *PacketAllocator::PopFree()
{
    Packet *packet = m_freeHead;
    if (!packet)
        return nullptr;
    m_freeHead = packet->m_nextFree;
    // A tail left behind would make the next PushFree link to a packet that has already been
    // handed out.
    if (!m_freeHead)
        m_freeTail = nullptr;
    packet->m_nextFree = nullptr;
    --m_freeCount;
    return packet;
}

void *PacketAllocator::AllocBuffer(int size)
{
    LockGuard guard(&m_poolLock);
    if (!m_heap || size <= 0)
        return nullptr;
    void *block = m_heap->Alloc(size_t(size));
    if (!block)
        return nullptr;
    m_allocatedBytes += quint32(size);
    if (m_allocatedBytes > m_peakBytes)
        m_peakBytes = m_allocatedBytes;
    return block;
}

void PacketAllocator::Free(void *buffer)
{
    LockGuard guard(&m_poolLock);
    if (!m_heap || !buffer)
        return;
    // AllocBuffer added the size asked for, so the arena must report that same size here for the
    // count to come back to 0.
    m_allocatedBytes -= quint32(m_heap->Free(buffer));
}

int PacketAllocator::CreatedCount()
{
    LockGuard guard(&m_poolLock);
    return m_created;
}

int PacketAllocator::FreeCount()
{
    LockGuard guard(&m_poolLock);
    return m_freeCount;
}

int PacketAllocator::InUseCount()
{
    LockGuard guard(&m_poolLock);
    return m_created - m_freeCount;
}

quint32 PacketAllocator::AllocatedBytes()
{
    LockGuard guard(&m_poolLock);
    return m_allocatedBytes;
}

quint32 PacketAllocator::PeakBytes()
{
    LockGuard guard(&m_poolLock);
    return m_peakBytes;
}

void PacketAllocator::SetLimit(int limit)
{
    LockGuard guard(&m_poolLock);
    // Packets above a lowered limit are kept; the limit only stops Grow from making more.
    m_limit = qMax(0, limit);
}

} // namespace KR
