#pragma once
// TileAllocator: the pool of encoded tiles. It starts with 128 tiles, grows by 128 when none is
// free, up to its limit (one tile a grid cell, 1024, for the capture engine), and recycles
// released tiles. Every tile in use holds a reference on the pool.

#include "corvaview/base/refcountobject.h"
#include <QtCore/QMutex>
#include <deque>

namespace KR {

class Tile;

class TileAllocator : public RefCountObject
{
public:
    enum : int { InitialCount = 128, GrowStep = 128 };

    explicit TileAllocator(int maxTiles = 1024, const QString &name = QStringLiteral("TileAllocator"));
    ~TileAllocator() override;

    long QueryInterface(const GUID &iid, void **out) override;
    long ReleaseAll();
    // A tile with one reference for the caller; E_OUTOFMEMORY when the pool is at its limit.
    long GetTile(Tile **out);

    int TileCount();
    int FreeCount();

private:
    friend class Tile;
    long grow(int count);
    void recycle(Tile *tile);
    // Tile buffers; the pool's lock guards them.
    uchar *allocBuffer(int bytes);
    void freeBuffer(uchar *buffer);

    QMutex m_lock;
    std::deque<Tile *> m_freeTiles;
    int m_tileCount = 0;
    int m_maxTiles;
};

} // namespace KR
