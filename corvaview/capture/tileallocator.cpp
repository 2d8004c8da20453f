/*
 * Hands out reference-counted tiles from a free list and takes them back when their last reference
 * goes. GetTile pops a tile, growing the pool when the list is empty, and the tile's first AddRef
 * also takes a reference on the pool. SetData needs the buffer that Reserve provides, and GetData
 * then reads from it. The free list and the tile count are shared under m_lock; a tile's own
 * fields have no lock, only an atomic reference count.
 */
#include "corvaview/capture/tileallocator.h"
#include "corvaview/capture/captureiids.h"
#include "corvaview/capture/tile.h"
#include <cstdlib>
#include <cstring>
#include <new>

namespace KR {

// ---- Tile ----

Tile::Tile(TileAllocator *pool) : m_pool(pool) {}

Tile::~Tile()
{
    m_pool->freeBuffer(m_data);
}

long Tile::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    if (iid == IID_ITile || iid == IID_ITile2) {
        *out = this;
        AddRef();
        return KR_S_OK;
    }
    *out = nullptr;
    return KR_E_NOINTERFACE;
}

unsigned Tile::AddRef()
{
    const int before = m_refCount.fetchAndAddOrdered(1);
    // Only the step from 0 to 1 takes a pool reference; it pairs with the one dropped in the final
    // Release.
    if (before == 0)
        m_pool->AddRef();
    return unsigned(before + 1);
}

unsigned Tile::Release()
{
    const int before = m_refCount.fetchAndSubOrdered(1);
    if (before == 1) {
        TileAllocator *pool = m_pool;
        if (m_data)
            std::memset(m_data, 0, size_t(m_capacity));
        // The pool reference goes last, as dropping it can destroy the pool and, with it, this
        // tile on the free list. Once recycled, the tile may also belong to another thread, so
        // only the locals are used from here.
        pool->recycle(this);
        pool->Release();
    }
    return unsigned(before - 1);
}

long Tile::Reserve(quint32 bytes)
{
    m_number = 0;
    m_codec = 0;
    m_first = false;
    m_last = false;
    m_hasData = false;
    if (bytes > 0x7FFFFFFFu)
        return KR_E_OUTOFMEMORY;
    // Buffers never shrink: with a capacity of 4096, Reserve(1000) keeps all 4096 bytes.
    if (m_capacity >= int(bytes))
        return KR_S_FALSE;
    m_pool->freeBuffer(m_data);
    // Capacity drops to 0 before the allocation, so that a failed one leaves a tile SetData
    // refuses.
    m_capacity = 0;
    m_data = m_pool->allocBuffer(int(bytes));
    if (!m_data)
        return KR_E_OUTOFMEMORY;
    m_capacity = int(bytes);
    return KR_S_OK;
}

long Tile::SetNumber(int number)
{
    if (m_number == number)
        return KR_S_FALSE;
    m_number = number;
    return KR_S_OK;
}

long Tile::GetNumber(int *number)
{
    if (!number)
        return KR_E_POINTER;
    *number = m_number;
    return KR_S_OK;
}

long Tile::SetLast(bool last)
{
    if (m_last == last)
        return KR_S_FALSE;
    m_last = last;
    return KR_S_OK;
}

long Tile::GetLast(bool *last)
{
    if (!last)
        return KR_E_POINTER;
    *last = m_last;
    return KR_S_OK;
}

long Tile::SetData(int number, int codec, const uchar *data, int length, bool first, bool last)
{
    if (!m_data || m_capacity == 0 || !data || length < 0 || length > m_capacity)
        return KR_E_FAIL;
    std::memcpy(m_data, data, size_t(length));
    m_number = number;
    m_codec = codec;
    m_length = length;
    m_first = first;
    m_last = last;
    m_hasData = true;
    return KR_S_OK;
}

long Tile::GetData(int *number, int *codec, const uchar **data, int *length, bool *first, bool *last)
{
    if (!m_hasData)
        return KR_E_FAIL;
    if (number)
        *number = m_number;
    if (codec)
        *codec = m_codec;
    if (data)
        *data = m_data;
    if (length)
        *length = m_length;
    if (first)
        *first = m_first;
    if (last)
        *last = m_last;
    return KR_S_OK;
}

// ---- TileAllocator ----

TileAllocator::TileAllocator(int maxTiles, const QString &name) : RefCountObject(name), m_maxTiles(maxTiles)
{
    QMutexLocker locker(&m_lock);
    grow(InitialCount);
}

TileAllocator::~TileAllocator()
{
    ReleaseAll();
}

long TileAllocator::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    if (iid == IID_ITileAllocator) {
        *out = this;
        AddRef();
        return KR_S_OK;
    }
    return RefCountObject::QueryInterface(iid, out);
}

// The caller holds m_lock. With a limit of 200 the constructor adds 128 tiles, the next call 72,
// and the one after adds none and returns KR_E_OUTOFMEMORY.
long TileAllocator::grow(int count)
{
    int added = 0;
    for (int i = 0; i < count && m_tileCount < m_maxTiles; ++i) {
        Tile *tile = new (std::nothrow) Tile(this);
        if (!tile)
            return KR_E_OUTOFMEMORY;
        m_freeTiles.push_back(tile);
        ++m_tileCount;
        ++added;
    }
    return added ? KR_S_OK : KR_E_OUTOFMEMORY;
}

long TileAllocator::GetTile(Tile **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    Tile *tile;
    {
        QMutexLocker locker(&m_lock);
        if (m_freeTiles.empty()) {
            const long hr = grow(GrowStep);
            if (KR_FAILED(hr))
                return hr;
        }
        tile = m_freeTiles.front();
        m_freeTiles.pop_front();
    }
    tile->AddRef();
    *out = tile;
    return KR_S_OK;
}

void TileAllocator::recycle(Tile *tile)
{
    QMutexLocker locker(&m_lock);
    m_freeTiles.push_back(tile);
}

long TileAllocator::ReleaseAll()
{
    QMutexLocker locker(&m_lock);
    // Only free tiles are deleted: with 128 tiles and 5 in use the count ends at 5, and those 5
    // rejoin the list when released.
    while (!m_freeTiles.empty()) {
        for (int i = 0; i < GrowStep && !m_freeTiles.empty(); ++i) {
            Tile *tile = m_freeTiles.front();
            m_freeTiles.pop_front();
            delete tile;
            --m_tileCount;
        }
    }
    return KR_S_OK;
}

int TileAllocator::TileCount()
{
    QMutexLocker locker(&m_lock);
    return m_tileCount;
}

int TileAllocator::FreeCount()
{
    QMutexLocker locker(&m_lock);
    return int(m_freeTiles.size());
}

uchar *TileAllocator::allocBuffer(int bytes)
{
    QMutexLocker locker(&m_lock);
    return static_cast<uchar *>(std::calloc(size_t(bytes), 1));
}

// Takes no lock: ReleaseAll deletes tiles while holding m_lock, and locking this non-recursive
// mutex again on the same thread would deadlock.
void TileAllocator::freeBuffer(uchar *buffer)
{
    std::free(buffer);
}

} // namespace KR
