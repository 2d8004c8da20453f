#pragma once
// Tile: one encoded tile on its way from the capture engine to the stream writer. Tiles belong
// to a TileAllocator: the release of the last reference zeroes the buffer and puts the tile back
// on the pool's free list instead of destroying it.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QAtomicInt>

namespace KR {

class TileAllocator;

class Tile final : public IBaseObject
{
public:
    long QueryInterface(const GUID &iid, void **out) override;
    unsigned AddRef() override;
    unsigned Release() override;

    // Clears number, codec and flags; grows the buffer (zeroed) when it is smaller than bytes.
    // S_FALSE when the buffer was large enough.
    long Reserve(quint32 bytes);
    long SetNumber(int number);
    long GetNumber(int *number);
    long SetLast(bool last);
    long GetLast(bool *last);
    // E_FAIL without a buffer, without data or above the capacity.
    long SetData(int number, int codec, const uchar *data, int length, bool first, bool last);
    // E_FAIL until SetData succeeded; data points into the tile's buffer.
    long GetData(int *number, int *codec, const uchar **data, int *length, bool *first, bool *last);

    int Capacity() const { return m_capacity; }

private:
    friend class TileAllocator;
    explicit Tile(TileAllocator *pool);
    ~Tile();

    TileAllocator *m_pool;
    QAtomicInt m_refCount{0};
    int m_number = 0;
    int m_codec = 0;
    uchar *m_data = nullptr;
    int m_length = 0;
    int m_capacity = 0;
    bool m_first = false;
    bool m_last = false;
    bool m_hasData = false;
};

} // namespace KR
