#include "corvaview/capture/colourcounter.h"
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace KR {

ColourCounter::ColourCounter()
{
    std::memset(m_keys, 0, sizeof m_keys);
}

void ColourCounter::clear()
{
    // Only the slots in use are cleared, so a tile of few colours costs few stores.
    for (int i = 0; i < m_count; ++i)
        m_keys[m_usedSlots[i]] = 0;
    m_count = 0;
}

int ColourCounter::Count(const TileImage &tile, int mask, int limit)
{
    clear();
    m_pixels = 0;
    m_seen = 0;
    if (!tile.pixels || !tile.width || !tile.height || (tile.bitsPerPixel != 24 && tile.bitsPerPixel != 32))
        return -1;
    const int step = tile.bitsPerPixel / 8;
    if (tile.bytesPerLine < tile.width * quint32(step) || quint64(tile.width) * tile.height > 0x1000000u)
        return -1;
    limit = qBound(0, limit, int(MaxColours));
    const quint32 pixels = tile.width * tile.height;
    if (KR_FAILED(m_indices.Reserve(pixels)))
        return -1;
    m_pixels = pixels;
    const quint32 keyMask = quint32(mask & 0xFF) * 0x010101u;
    uchar *out = m_indices.Data();
    // Neighbouring pixels mostly share their colour: the previous one's index is reused.
    quint32 previous = 0xFFFFFFFFu;
    uchar previousIndex = 0;
    const quint32 rowBytes = tile.width * quint32(step);
    for (quint32 y = 0; y < tile.height; ++y) {
        const uchar *p = tile.pixels + quint64(y) * tile.bytesPerLine;
        // A row the same as the one above (blank lines, the rows of a stroke) has its indices.
        if (y && std::memcmp(p, p - tile.bytesPerLine, rowBytes) == 0) {
            std::memcpy(out, out - tile.width, tile.width);
            out += tile.width;
            continue;
        }
        // One load a pixel; a row's last pixel of 24 bits is read byte by byte, as the byte
        // behind it may lie past the tile's buffer.
        const quint32 wide = step == 4 ? tile.width : tile.width - 1;
        for (quint32 x = 0; x < tile.width; ++x, p += step) {
            quint32 key;
            if (x < wide)
                std::memcpy(&key, p, 4);
            else
                key = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
            key &= keyMask;
            if (key != previous) {
                const quint32 tagged = key | 0x80000000u;
                quint32 slot = (key * 0x9E3779B1u) >> (32 - HashBits);
                while (m_keys[slot] && m_keys[slot] != tagged)
                    slot = (slot + 1) & (HashSlots - 1);
                if (!m_keys[slot]) {
                    if (m_count >= limit) {
                        m_seen = y * tile.width + x;
                        return limit + 1;
                    }
                    m_keys[slot] = tagged;
                    m_slotIndex[slot] = uchar(m_count);
                    m_usedSlots[m_count] = quint16(slot);
                    uchar *c = m_colours + 3 * m_count;
                    c[0] = uchar(key);
                    c[1] = uchar(key >> 8);
                    c[2] = uchar(key >> 16);
                    ++m_count;
                }
                previousIndex = m_slotIndex[slot];
                previous = key;
            }
            *out++ = previousIndex;
        }
    }
    m_seen = pixels;
    m_indices.SetLength(pixels);
    return m_count;
}

namespace {

// Whether the tile's colours, masked, lie in a box of at most limit colours: the product of
// the values each component takes at most between its least and its greatest. A photo's tile
// spans a few steps of each component, so this rules it out of many colours without a hash:
// one pass of byte minima and maxima, 48 bytes (16 or 12 whole pixels) at a time.
bool fitsInBox(const TileImage &tile, int mask, quint32 limit)
{
    const quint32 step = tile.bitsPerPixel / 8;
    const quint32 rowBytes = tile.width * step;
    constexpr quint32 lanes = 48; // a whole number of pixels of 3 and of 4 bytes
    uchar lo[lanes], hi[lanes];
    std::memset(lo, 0xFF, sizeof lo);
    std::memset(hi, 0, sizeof hi);
    int least[4] = {255, 255, 255, 255}, most[4] = {0, 0, 0, 0}; // the fourth: 32 bits' unused byte
#if defined(__SSE2__)
    __m128i l0 = _mm_set1_epi8(char(0xFF)), l1 = l0, l2 = l0;
    __m128i h0 = _mm_setzero_si128(), h1 = h0, h2 = h0;
#endif
    for (quint32 y = 0; y < tile.height; ++y) {
        const uchar *p = tile.pixels + quint64(y) * tile.bytesPerLine;
        // A row of at least 48 bytes ends on 48 bytes that overlap the ones before: they start
        // on a pixel too (rows and 48 are whole pixels), so each lane keeps its component.
        const quint32 blocks = rowBytes / lanes;
        const bool overlap = blocks && rowBytes % lanes;
        for (quint32 n = 0; n < blocks + (overlap ? 1 : 0); ++n) {
            const quint32 i = n < blocks ? n * lanes : rowBytes - lanes;
#if defined(__SSE2__)
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 16));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 32));
            l0 = _mm_min_epu8(l0, a);
            h0 = _mm_max_epu8(h0, a);
            l1 = _mm_min_epu8(l1, b);
            h1 = _mm_max_epu8(h1, b);
            l2 = _mm_min_epu8(l2, c);
            h2 = _mm_max_epu8(h2, c);
#else
            for (quint32 j = 0; j < lanes; ++j) {
                lo[j] = qMin(lo[j], p[i + j]);
                hi[j] = qMax(hi[j], p[i + j]);
            }
#endif
        }
        // A row under 48 bytes, pixel by pixel.
        for (quint32 i = blocks ? rowBytes : 0; i < rowBytes; i += step) {
            for (int c = 0; c < 3; ++c) {
                least[c] = qMin(least[c], int(p[i + c]));
                most[c] = qMax(most[c], int(p[i + c]));
            }
        }
    }
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i *>(lo), l0);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(lo + 16), l1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(lo + 32), l2);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(hi), h0);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(hi + 16), h1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(hi + 32), h2);
#endif
    for (quint32 j = 0; j < lanes; ++j) {
        least[j % step] = qMin(least[j % step], int(lo[j]));
        most[j % step] = qMax(most[j % step], int(hi[j]));
    }
    // A mask of high bits keeps every unit-th value; another keeps at most the values between.
    const int dropped = ~mask & 0xFF;
    const bool highBits = (dropped & (dropped + 1)) == 0;
    quint32 box = 1;
    for (int c = 0; c < 3; ++c) {
        if (least[c] > most[c])
            return false; // no pixel read
        box *= highBits ? quint32(((most[c] & mask) - (least[c] & mask)) / (dropped + 1) + 1)
                        : quint32(most[c] - least[c] + 1);
    }
    return box <= limit;
}

} // namespace

quint32 ColourCounter::ManyColoursAt(const TileImage &tile, int mask, quint32 sparseRows)
{
    if (!tile.pixels || !tile.width || !tile.height || (tile.bitsPerPixel != 24 && tile.bitsPerPixel != 32))
        return 0;
    const int step = tile.bitsPerPixel / 8;
    if (tile.bytesPerLine < tile.width * quint32(step) || quint64(tile.width) * tile.height > 0x1000000u)
        return 0;
    std::memset(m_seenHashes, 0, sizeof m_seenHashes);
    const quint32 keyMask = quint32(mask & 0xFF) * 0x010101u;
    const quint32 rowBytes = tile.width * quint32(step);
    quint32 distinct = 0;
    bool boxed = false;
    for (quint32 y = 0, last = 0; y < tile.height; last = y, y += y + 1 < sparseRows ? 2 : 1) {
        // A tile the sparse rows did not place can pass the limit only with as many colours:
        // where its components' ranges cannot hold them, the rows left need no reading.
        if (!boxed && y >= sparseRows) {
            if (fitsInBox(tile, mask, MaxColours))
                return 0;
            boxed = true;
        }
        const uchar *p = tile.pixels + quint64(y) * tile.bytesPerLine;
        // A row the same as the one read before brings no colour.
        if (y && std::memcmp(p, tile.pixels + quint64(last) * tile.bytesPerLine, rowBytes) == 0)
            continue;
        // One load a pixel; a row's last pixel of 24 bits is read byte by byte, as the byte
        // behind it may lie past the tile's buffer.
        const quint32 wide = step == 4 ? tile.width : tile.width - 1;
        for (quint32 x = 0; x < tile.width; ++x, p += step) {
            quint32 key;
            if (x < wide)
                std::memcpy(&key, p, 4);
            else
                key = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
            const quint32 hash = ((key & keyMask) * 0x9E3779B1u) >> (32 - SeenBits);
            uchar &seen = m_seenHashes[hash];
            distinct += seen ^ 1u;
            seen = 1;
        }
        if (distinct > quint32(MaxColours))
            return (y + 1) * tile.width;
    }
    return 0;
}

bool ColourCounter::SampleExceeds(const TileImage &tile, int mask, int limit) const
{
    if (!tile.pixels || !tile.width || !tile.height || (tile.bitsPerPixel != 24 && tile.bitsPerPixel != 32) ||
        limit < 0 || limit > 32)
        return false;
    const int step = tile.bitsPerPixel / 8;
    if (tile.bytesPerLine < tile.width * quint32(step))
        return false;
    const quint32 keyMask = quint32(mask & 0xFF) * 0x010101u;
    quint32 seen[33];
    int count = 0;
    quint32 previous = 0xFFFFFFFFu;
    for (quint32 y = 0; y < tile.height; y += 4) {
        const uchar *p = tile.pixels + quint64(y) * tile.bytesPerLine;
        for (quint32 x = 0; x < tile.width; x += 4, p += 4 * step) {
            const quint32 key = (quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16) & keyMask;
            if (key == previous)
                continue;
            previous = key;
            int i = 0;
            while (i < count && seen[i] != key)
                ++i;
            if (i < count)
                continue;
            if (count == limit)
                return true;
            seen[count++] = key;
        }
    }
    return false;
}

} // namespace KR
