#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/cpufeatures.h"
#include "corvaview/capture/fixedpalettes.h"
#include "platform/krhresult.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace KR {

namespace {

int nearest(const PaletteColour *table, int count, int c0, int c1, int c2)
{
    int best = 0;
    int bestDistance = 0x7FFFFFFF;
    for (int i = 0; i < count; ++i) {
        const int d = (std::abs(table[i].c0 - c0) + std::abs(table[i].c1 - c1) + std::abs(table[i].c2 - c2)) / 3;
        if (d == 0)
            return i;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

#if defined(__x86_64__) || defined(__i386__)
// A palette laid out by channel for the search that takes sixteen entries at a time, its entries
// ordered so that near colours share a group of sixteen, and for each cube of 8 x 8 x 8 colours
// the groups that hold an entry which can be nearest to one of its colours: an entry
// whose least distance to the cube is at most the smallest greatest distance any entry has to
// it. A colour's nearest entry lies in its cube's groups, so the search takes those alone (a few
// of the sixteen groups of 256 colours).
struct PlanarPalette {
    enum { CubeBits = 5, Shift = 8 - CubeBits, Side = 1 << Shift, Cubes = 1 << (3 * CubeBits) };
    alignas(32) qint16 c0[256];
    alignas(32) qint16 c1[256];
    alignas(32) qint16 c2[256];
    alignas(32) qint16 index[256];
    quint16 groups[Cubes];
};

quint32 mortonCode(const PaletteColour &c)
{
    quint32 code = 0;
    for (int bit = 7; bit >= 0; --bit)
        code = code << 3 | quint32((c.c0 >> bit) & 1) << 2 | quint32((c.c1 >> bit) & 1) << 1 | ((c.c2 >> bit) & 1);
    return code;
}

// Built where the processor has AVX2 only (the search needs it too), sixteen entries at a time.
__attribute__((target("avx2"))) PlanarPalette planar(const PaletteColour *table, int count)
{
    PlanarPalette p{};
    int order[256];
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order, order + count, [table](int a, int b) { return mortonCode(table[a]) < mortonCode(table[b]); });
    for (int i = 0; i < count; ++i) {
        const PaletteColour &c = table[order[i]];
        p.c0[i] = c.c0;
        p.c1[i] = c.c1;
        p.c2[i] = c.c2;
        p.index[i] = qint16(order[i]);
    }
    const qint16 *channels[3] = {p.c0, p.c1, p.c2};
    const __m256i zero = _mm256_setzero_si256(), third = _mm256_set1_epi16(21846);
    const int groups = count / 16;
    __m256i least[16];
    for (int cube = 0; cube < PlanarPalette::Cubes; ++cube) {
        const int mask = (1 << PlanarPalette::CubeBits) - 1;
        const int low[3] = {(cube >> (2 * PlanarPalette::CubeBits)) << PlanarPalette::Shift,
                            ((cube >> PlanarPalette::CubeBits) & mask) << PlanarPalette::Shift,
                            (cube & mask) << PlanarPalette::Shift};
        __m256i bound = _mm256_set1_epi16(0x7FFF);
        for (int g = 0; g < groups; ++g) {
            __m256i near = zero, far = zero;
            for (int k = 0; k < 3; ++k) {
                const __m256i c = _mm256_load_si256(reinterpret_cast<const __m256i *>(channels[k] + 16 * g));
                const __m256i below = _mm256_sub_epi16(_mm256_set1_epi16(short(low[k])), c);
                const __m256i above = _mm256_sub_epi16(c, _mm256_set1_epi16(short(low[k] + PlanarPalette::Side - 1)));
                near = _mm256_add_epi16(near, _mm256_add_epi16(_mm256_max_epi16(below, zero), _mm256_max_epi16(above, zero)));
                far = _mm256_add_epi16(far, _mm256_max_epi16(_mm256_abs_epi16(below), _mm256_abs_epi16(above)));
            }
            least[g] = _mm256_mulhi_epu16(near, third);
            bound = _mm256_min_epi16(bound, _mm256_mulhi_epu16(far, third));
        }
        __m128i half = _mm_min_epu16(_mm256_castsi256_si128(bound), _mm256_extracti128_si256(bound, 1));
        const __m256i limit = _mm256_set1_epi16(short(_mm_extract_epi16(_mm_minpos_epu16(half), 0)));
        for (int g = 0; g < groups; ++g)
            if (_mm256_movemask_epi8(_mm256_cmpgt_epi16(least[g], limit)) != -1)
                p.groups[cube] |= quint16(1u << g);
    }
    return p;
}

// The scan above over the groups of the colour's cube, sixteen entries at a time. Each entry's
// distance goes into the high byte of a key and its index into the low byte, so the smallest
// key is the first entry at the least distance, which is what the scan returns (its early end at
// distance 0 included); entries the cube's groups add beside the candidates have larger keys.
// The sum of the channel differences is at most 765, and for those (x * 21846) >> 16 is exactly
// x / 3.
__attribute__((target("avx2"))) int nearestWide(const PlanarPalette &p, int c0, int c1, int c2)
{
    const __m256i v0 = _mm256_set1_epi16(short(c0));
    const __m256i v1 = _mm256_set1_epi16(short(c1));
    const __m256i v2 = _mm256_set1_epi16(short(c2));
    const __m256i third = _mm256_set1_epi16(21846);
    __m256i best = _mm256_set1_epi16(-1);
    const int shift = PlanarPalette::Shift, bits = PlanarPalette::CubeBits;
    for (quint32 groups = p.groups[(c0 >> shift) << (2 * bits) | (c1 >> shift) << bits | (c2 >> shift)]; groups;
         groups &= groups - 1) {
        const int i = 16 * __builtin_ctz(groups);
        const __m256i e0 = _mm256_load_si256(reinterpret_cast<const __m256i *>(p.c0 + i));
        const __m256i e1 = _mm256_load_si256(reinterpret_cast<const __m256i *>(p.c1 + i));
        const __m256i e2 = _mm256_load_si256(reinterpret_cast<const __m256i *>(p.c2 + i));
        const __m256i index = _mm256_load_si256(reinterpret_cast<const __m256i *>(p.index + i));
        const __m256i sum = _mm256_add_epi16(_mm256_add_epi16(_mm256_abs_epi16(_mm256_sub_epi16(e0, v0)),
                                                              _mm256_abs_epi16(_mm256_sub_epi16(e1, v1))),
                                             _mm256_abs_epi16(_mm256_sub_epi16(e2, v2)));
        const __m256i key = _mm256_or_si256(_mm256_slli_epi16(_mm256_mulhi_epu16(sum, third), 8), index);
        best = _mm256_min_epu16(best, key);
    }
    const __m128i half = _mm_min_epu16(_mm256_castsi256_si128(best), _mm256_extracti128_si256(best, 1));
    return _mm_extract_epi16(_mm_minpos_epu16(half), 0) & 0xFF;
}

const PlanarPalette *planarPalette(int count)
{
    if (!ProcessorHasAvx2())
        return nullptr;
    static const PlanarPalette p16 = planar(SystemPalette16, 16);
    static const PlanarPalette p256 = planar(SystemPalette256, 256);
    return count == 16 ? &p16 : &p256;
}
#endif

// Screens hold few colours: remembers the nearest index of recently seen colours so the
// palette is searched once per colour, not once per pixel. Photos and moving pictures miss
// often; where the processor can, the search then takes the groups of sixteen entries that can
// hold the colour's nearest.
class NearestCache
{
public:
    NearestCache(const PaletteColour *table, int count) : m_table(table), m_count(count)
    {
#if defined(__x86_64__) || defined(__i386__)
        m_planar = planarPalette(count);
#endif
        std::memset(m_keys, 0, sizeof m_keys);
    }
    uchar Index(int red, int green, int blue)
    {
        const quint32 key = 0x1000000u | quint32(red) << 16 | quint32(green) << 8 | quint32(blue);
        const quint32 slot = (key * 2654435761u) >> (32 - kBits);
        if (Q_UNLIKELY(m_keys[slot] != key)) {
            m_keys[slot] = key;
            m_values[slot] = Search(red, green, blue);
        }
        return m_values[slot];
    }

private:
    Q_NEVER_INLINE uchar Search(int red, int green, int blue) const
    {
#if defined(__x86_64__) || defined(__i386__)
        if (m_planar)
            return uchar(nearestWide(*m_planar, red, green, blue));
#endif
        return uchar(nearest(m_table, m_count, red, green, blue));
    }

    static constexpr int kBits = 10;
    const PaletteColour *m_table;
    int m_count;
#if defined(__x86_64__) || defined(__i386__)
    const PlanarPalette *m_planar = nullptr;
#endif
    quint32 m_keys[1 << kBits];
    uchar m_values[1 << kBits];
};

// Red, green and blue of one source pixel of 16, 24 or 32 bits.
inline void readRgb(const uchar *s, int bits, int *red, int *green, int *blue)
{
    if (bits == 16) {
        *red = (s[1] & 0x7C) << 1;
        *green = (((s[0] >> 2) & 0x38) | (s[1] << 6)) & 0xFF;
        *blue = (s[0] << 3) & 0xFF;
    } else {
        *blue = s[0];
        *green = s[1];
        *red = s[2];
    }
}

// 32 to 24 bits, the conversion of every grabbed frame. Eight pixels (32 bytes) at a time into
// three 64-bit words, the ignored bytes left out; the rest one pixel at a time.
void packTo24Words(quint32 width, const uchar *s, uchar *d)
{
    quint32 x = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    for (; x + 8 <= width; x += 8, s += 32, d += 24) {
        quint32 p[8];
        std::memcpy(p, s, sizeof p);
        const quint64 words[3] = {
            quint64(p[0] & 0xFFFFFF) | quint64(p[1] & 0xFFFFFF) << 24 | quint64(p[2] & 0xFFFF) << 48,
            quint64((p[2] >> 16) & 0xFF) | quint64(p[3] & 0xFFFFFF) << 8 | quint64(p[4] & 0xFFFFFF) << 32
                | quint64(p[5] & 0xFF) << 56,
            quint64((p[5] >> 8) & 0xFFFF) | quint64(p[6] & 0xFFFFFF) << 16 | quint64(p[7] & 0xFFFFFF) << 40};
        std::memcpy(d, words, sizeof words);
    }
#endif
    for (; x < width; ++x, s += 4, d += 3) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
    }
}

#if defined(__x86_64__) || defined(__i386__)
// The same with SSSE3 byte shuffles, sixteen pixels at a time: about twice as fast again, and a
// 1920 x 1080 frame is converted every second while sharing.
__attribute__((target("ssse3"))) void packTo24Shuffle(quint32 width, const uchar *s, uchar *d)
{
    const __m128i keep = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    quint32 x = 0;
    for (; x + 16 <= width; x += 16, s += 64, d += 48) {
        const __m128i a = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s)), keep);
        const __m128i b = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s + 16)), keep);
        const __m128i c = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s + 32)), keep);
        const __m128i e = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s + 48)), keep);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d), _mm_or_si128(a, _mm_slli_si128(b, 12)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + 16), _mm_or_si128(_mm_srli_si128(b, 4), _mm_slli_si128(c, 8)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + 32), _mm_or_si128(_mm_srli_si128(c, 8), _mm_slli_si128(e, 4)));
    }
    packTo24Words(width - x, s, d);
}

bool hasShuffle()
{
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return yes;
}
#endif

void packTo24(quint32 width, const uchar *s, uchar *d)
{
#if defined(__x86_64__) || defined(__i386__)
    if (hasShuffle()) {
        packTo24Shuffle(width, s, d);
        return;
    }
#endif
    packTo24Words(width, s, d);
}

void toWide(quint32 width, const uchar *s, int sourceBits, uchar *d, int destinationBits)
{
    if (sourceBits == 32 && destinationBits == 24) {
        packTo24(width, s, d);
        return;
    }
    const bool to32 = destinationBits == 32;
    const int step = to32 ? 4 : 3;
    for (quint32 x = 0; x < width; ++x, d += step) {
        switch (sourceBits) {
        case 32:
        case 24:
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            s += sourceBits / 8;
            break;
        case 16: {
            const uchar a = uchar(s[0] << 3);
            const uchar b = uchar(((s[0] >> 2) & 0x38) | (s[1] << 6));
            const uchar c = uchar((s[1] & 0xFC) << 1);
            d[0] = to32 ? a : c;
            d[1] = b;
            d[2] = to32 ? c : a;
            s += 2;
            break;
        }
        default: { // 8 and 4 bits: palette indices
            const PaletteColour &p = sourceBits == 8 ? SystemPalette256[*s++]
                                                     : SystemPalette16[(x & 1) ? (*s++ & 0x0F) : (*s >> 4)];
            d[0] = to32 ? p.c2 : p.c0;
            d[1] = p.c1;
            d[2] = to32 ? p.c0 : p.c2;
            break;
        }
        }
        if (to32)
            d[3] = 255;
    }
}

void toIndexed(quint32 width, const uchar *s, int sourceBits, uchar *d, int destinationBits, NearestCache &cache)
{
    const int step = sourceBits / 8;
    for (quint32 x = 0; x < width; ++x, s += step) {
        int red, green, blue;
        readRgb(s, sourceBits, &red, &green, &blue);
        const uchar index = cache.Index(red, green, blue);
        if (destinationBits == 8) {
            d[x] = index;
        } else if (x & 1) {
            d[x / 2] = uchar((d[x / 2] & 0xF0) | index);
        } else {
            d[x / 2] = uchar(index << 4);
        }
    }
}

// Blue, green, red bytes to the little-endian 5-5-5 word.
void toWord(quint32 width, const uchar *s, int sourceBits, uchar *d)
{
    const int step = sourceBits / 8;
    for (quint32 x = 0; x < width; ++x, s += step, d += 2) {
        d[0] = uchar(((s[1] << 2) & 0xE0) | (s[0] >> 3));
        d[1] = uchar(((s[2] >> 1) & 0x7C) | (s[1] >> 6));
    }
}

bool isPixelDepth(int bits)
{
    return bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

int PixelConverter::NearestColor16(int c0, int c1, int c2)
{
    return nearest(SystemPalette16, 16, c0, c1, c2);
}

int PixelConverter::NearestColor256(int c0, int c1, int c2)
{
    return nearest(SystemPalette256, 256, c0, c1, c2);
}

long PixelConverter::ConvertPixels(quint32 width, quint32 height, const uchar *source, int sourceBits,
                                   quint32 sourceStride, uchar *destination, int destinationBits,
                                   quint32 destinationStride)
{
    if (!source || !sourceStride || !destination || !destinationStride || !width || !height)
        return KR_E_FAIL;
    if (!isPixelDepth(sourceBits) || !isPixelDepth(destinationBits))
        return KR_E_FAIL;
    if (sourceBits == destinationBits) {
        const quint32 bytes = (quint32(quint64(width) * quint32(sourceBits) + 7) / 8);
        for (quint32 y = 0; y < height; ++y)
            std::memcpy(destination + quint64(y) * destinationStride, source + quint64(y) * sourceStride, bytes);
        return KR_S_OK;
    }
    if (destinationBits == 32 || destinationBits == 24) {
        for (quint32 y = 0; y < height; ++y)
            toWide(width, source + quint64(y) * sourceStride, sourceBits, destination + quint64(y) * destinationStride,
                   destinationBits);
        return KR_S_OK;
    }
    if (destinationBits == 16 && sourceBits >= 24) {
        for (quint32 y = 0; y < height; ++y)
            toWord(width, source + quint64(y) * sourceStride, sourceBits, destination + quint64(y) * destinationStride);
        return KR_S_OK;
    }
    if ((destinationBits == 8 || destinationBits == 4) && sourceBits >= 16) {
        NearestCache cache(destinationBits == 8 ? SystemPalette256 : SystemPalette16, destinationBits == 8 ? 256 : 16);
        for (quint32 y = 0; y < height; ++y)
            toIndexed(width, source + quint64(y) * sourceStride, sourceBits,
                      destination + quint64(y) * destinationStride, destinationBits, cache);
        return KR_S_OK;
    }
    return KR_E_FAIL;
}

} // namespace KR
