/*
 * Gives reference-counted access to one fixed buffer that is borrowed from the pool for the
 * packet's whole life. GetData takes the used length from the packet's own header, the last
 * Release turns it into a count of stale bytes, and the next user's first access clears them.
 * Without a buffer the capacity is 0 and the data calls fail, so a packet whose buffer could not
 * be had still exists but carries nothing.
 */
#include "corvaview/engine/packet.h"
#include "corvaview/base/kriids.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/packetallocator.h"
#include <cstring>

namespace KR {

Packet::Packet(PacketAllocator *pool) : DebugObject(QStringLiteral("Packet")), m_pool(pool)
{
    if (m_pool) {
        m_buffer = static_cast<uchar *>(m_pool->AllocBuffer(kCapacity));
        m_capacity = m_buffer ? kCapacity : 0;
    }
}

Packet::~Packet()
{
    if (m_pool && m_capacity)
        m_pool->Free(m_buffer);
    m_buffer = nullptr;
    m_capacity = 0;
}

long Packet::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid != IID_IBaseObject && iid != IID_IPacket)
        return KR_E_NOINTERFACE;
    *out = static_cast<IPacket *>(this);
    AddRef();
    return KR_S_OK;
}

unsigned Packet::AddRef()
{
    // Relaxed order is enough: whoever adds a reference already holds one, so the packet cannot go
    // away meanwhile.
    return unsigned(m_refCount.fetchAndAddRelaxed(1));
}

unsigned Packet::Release()
{
    // The holder of the only reference shares the packet with nobody who could add or drop one
    // meanwhile: it lets go without an atomic exchange (most packets have one holder at the end).
    int previous = m_refCount.loadAcquire();
    if (previous == 1)
        m_refCount.storeRelaxed(0);
    else
        previous = m_refCount.fetchAndSubOrdered(1);
    // Both paths meet here. If two holders let go at once, both may load 2, but the subtractions
    // return 2 and 1, and only the one that gets 1 recycles the packet.
    if (previous == 1) {
        if (m_buffer && m_used > m_releasedBytes)
            m_releasedBytes = qMin(m_used, m_capacity);
        // The pool is held while any of its packets is in use; the packet may be gone once it
        // is back in the pool.
        PacketAllocator *pool = m_pool;
        // The pool's Release may destroy the pool and its lock, so it waits until Recycle has
        // returned and unlocked.
        if (pool && pool->Recycle(this))
            pool->Release();
    }
    return unsigned(previous);
}

long Packet::GetId(QUuid *id)
{
    if (!m_buffer || !m_capacity)
        return KR_E_UNEXPECTED;
    if (!id)
        return KR_E_POINTER;
    // Clears first, so a reused packet that nobody has written yet does not show the last user's
    // id, which lies in bytes 6 to 21.
    ZeroReleasedBytes();
    *id = QUuid::fromRfc4122(QByteArray::fromRawData(reinterpret_cast<const char *>(m_buffer + 6), 16));
    return KR_S_OK;
}

long Packet::GetType(int *type)
{
    if (!m_buffer || !m_capacity)
        return KR_E_UNEXPECTED;
    if (!type)
        return KR_E_POINTER;
    ZeroReleasedBytes();
    *type = m_buffer[2];
    return KR_S_OK;
}

long Packet::Buffer(uchar **data, int *size, int limit)
{
    if (!m_buffer || !m_capacity)
        return KR_E_UNEXPECTED;
    if (!data || !size)
        return KR_E_POINTER;
    ZeroReleasedBytes();
    // The caller may now change the content, so the old length no longer counts; GetData sets it
    // again from the header.
    m_used = 0;
    *data = m_buffer;
    *size = qMin(m_capacity, limit);
    return KR_S_OK;
}

bool Packet::Fill(const uchar *data, int length)
{
    if (!m_buffer || !m_capacity || !data || length < 0 || length > m_capacity)
        return false;
    std::memcpy(m_buffer, data, size_t(length));
    // With 300 stale bytes and 100 new ones, bytes 100 to 299 are cleared; with 300 or more new
    // ones nothing is left to clear.
    if (m_releasedBytes > length)
        std::memset(m_buffer + length, 0, size_t(m_releasedBytes - length));
    m_releasedBytes = 0;
    m_used = 0;
    return true;
}

uchar *Packet::WriteBuffer(int *size)
{
    if (!m_buffer || !m_capacity || !size)
        return nullptr;
    m_used = 0;
    *size = qMin(m_capacity, kWriteSize);
    return m_buffer;
}

void Packet::Written(int length)
{
    // A negative length counts as nothing written, so all the stale bytes are cleared.
    if (m_releasedBytes > length)
        std::memset(m_buffer + qMax(0, length), 0, size_t(m_releasedBytes - qMax(0, length)));
    m_releasedBytes = 0;
}

long Packet::GetWriteBuffer(uchar **data, int *size)
{
    return Buffer(data, size, kWriteSize);
}

long Packet::GetReadBuffer(uchar **data, int *size)
{
    return Buffer(data, size, kCapacity);
}

long Packet::GetData(uchar **data, int *length)
{
    if (!m_buffer || !m_capacity)
        return KR_E_POINTER;
    if (!data || !length)
        return KR_E_POINTER;
    ZeroReleasedBytes();
    // Bytes 4 and 5 hold the total length, high byte first: 0x01 0x2C gives 300.
    const int total = (int(m_buffer[4]) << 8) | int(m_buffer[5]);
    *data = m_buffer;
    *length = total;
    // The field can say up to 65535. Beyond the capacity the call fails, though both outputs are
    // already set, and m_used stays as it was so that it never exceeds the buffer.
    if (total > m_capacity)
        return KR_E_UNEXPECTED;
    m_used = total;
    return KR_S_OK;
}

long Packet::SetFlush(bool flush)
{
    if (m_flush == flush)
        return KR_S_FALSE;
    m_flush = flush;
    return KR_S_OK;
}

long Packet::GetFlush(bool *flush)
{
    if (!flush)
        return KR_E_POINTER;
    *flush = m_flush;
    return KR_S_OK;
}

} // namespace KR
