#pragma once
// ColourCounter: the exact colours of a tile of 24 or 32 bits, counted up to a limit of at most
// 255 with a small hash, and for each pixel in order the index of its colour among them. The
// count stops at the first colour over the limit, so a tile of many colours costs only the
// pixels up to that point.

#include "corvaview/capture/bytebuffer.h"
#include "corvaview/capture/tileimage.h"

namespace KR {

class ColourCounter
{
public:
    enum : int { MaxColours = 255 };

    ColourCounter();

    // Counts the tile's colours, each byte of a pixel masked with mask. Returns the count when
    // it is at most limit (capped to MaxColours), else limit + 1; -1 for a tile it cannot read.
    int Count(const TileImage &tile, int mask, int limit = MaxColours);
    // Whether a sparse grid of the tile's pixels (every fourth pixel of every fourth row) already
    // holds more than limit colours (at most 32), so that the whole tile does too. A picture
    // gets there in a fraction of the pixels a full count reads; false says nothing about the
    // tile. Leaves the count as it was.
    bool SampleExceeds(const TileImage &tile, int mask, int limit) const;

    // Where the tile passes MaxColours colours: the pixels up to the end of the row where more
    // than MaxColours distinct hashes of its colours had turned up, 0 when they never did. More
    // hashes than that are more colours for sure, so a tile it places is over the limit by then;
    // one of a few colours more than the limit may stay unplaced when colours share a hash.
    // Of the first sparseRows rows only every other one is read (a tile it places there is
    // still over the limit, though it may have passed it sooner). Cheaper than a count (no
    // index, no branch a pixel on whether its colour is new), and it stops where the tile
    // passes, or after the sparse rows where the ranges of its components cannot hold more than
    // MaxColours colours (a photo's tile, which goes to JPEG anyway). Leaves the count as it was.
    quint32 ManyColoursAt(const TileImage &tile, int mask, quint32 sparseRows = 0);

    int Colours() const { return m_count; }
    // Bytes 0, 1 and 2 of colour i as the frame holds them (masked).
    const uchar *Colour(int i) const { return m_colours + 3 * i; }
    // One index a pixel, rows packed; complete only when the count stayed within its limit.
    const uchar *Indices() const { return m_indices.Data(); }
    quint32 Pixels() const { return m_pixels; }
    // Pixels looked at before the count went over its limit (all of them when it did not).
    quint32 PixelsSeen() const { return m_seen; }

    ColourCounter(const ColourCounter &) = delete;
    ColourCounter &operator=(const ColourCounter &) = delete;

private:
    enum : int { HashBits = 10, HashSlots = 1 << HashBits };
    void clear();

    enum : int { SeenBits = 12 };
    uchar m_seenHashes[1 << SeenBits];
    quint32 m_keys[HashSlots];
    uchar m_slotIndex[HashSlots];
    quint16 m_usedSlots[MaxColours + 1];
    uchar m_colours[3 * (MaxColours + 1)];
    int m_count = 0;
    quint32 m_pixels = 0;
    quint32 m_seen = 0;
    ByteBuffer m_indices;
};

} // namespace KR
