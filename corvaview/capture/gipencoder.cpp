#include "corvaview/capture/gipencoder.h"
#include "corvaview/capture/colourcounter.h"
#include "corvaview/capture/cpufeatures.h"
#include "corvaview/capture/fixeddeflate.h"
#include "corvaview/capture/palettebuilder.h"
#include "corvaview/capture/repeatshare.h"
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define KR_GIP_WIDE 1
#endif

namespace KR {

namespace {

#if defined(KR_GIP_WIDE)
// EncodeFixed's mapping, eight pixels at a time (groups * 8 of them from p, a row's pixels of
// step 3 or 4 bytes), into bytes or into nibbles (an even number of pixels written before, so
// each group fills four whole bytes). The web cube's step (c + 25) / 51 is (c + 25) * 1286 >> 16
// for every c + 25 up to 280; a palette of greys is looked up by the sum of the smallest and the
// largest component, as in the scalar form.
__attribute__((target("avx2"))) uchar *mapFixedWide(const uchar *p, int step, quint32 groups, int mask, bool cube,
                                                    const qint32 *greyIndex, bool nibbles, uchar *out)
{
    // Pixels of three bytes: two loads of 16 bytes (bytes 0 to 15 and 8 to 23, nothing past the
    // group) spread into one pixel a lane.
    const __m256i spread3 = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, //
                                             4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1);
    const __m256i keep = _mm256_set1_epi32(mask * 0x010101);
    const __m256i low = _mm256_set1_epi32(0xFF);
    const __m256i half = _mm256_set1_epi32(25);
    const __m256i perStep = _mm256_set1_epi16(1286);
    const __m256i firstBytes = _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, //
                                                0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i together = _mm256_setr_epi32(0, 4, 1, 1, 1, 1, 1, 1);
    for (quint32 g = 0; g < groups; ++g, p += 8 * step) {
        __m256i v;
        if (step == 4) {
            v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
        } else {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8));
            v = _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1), spread3);
        }
        v = _mm256_and_si256(v, keep);
        const __m256i c0 = _mm256_and_si256(v, low);
        const __m256i c1 = _mm256_and_si256(_mm256_srli_epi32(v, 8), low);
        const __m256i c2 = _mm256_and_si256(_mm256_srli_epi32(v, 16), low);
        __m256i index;
        if (cube) {
            const __m256i s0 = _mm256_mulhi_epu16(_mm256_add_epi32(c0, half), perStep);
            const __m256i s1 = _mm256_mulhi_epu16(_mm256_add_epi32(c1, half), perStep);
            const __m256i s2 = _mm256_mulhi_epu16(_mm256_add_epi32(c2, half), perStep);
            index = _mm256_add_epi32(_mm256_add_epi32(s2, _mm256_mullo_epi16(s1, _mm256_set1_epi32(6))),
                                     _mm256_mullo_epi16(s0, _mm256_set1_epi32(36)));
        } else {
            const __m256i lo = _mm256_min_epi32(c0, _mm256_min_epi32(c1, c2));
            const __m256i hi = _mm256_max_epi32(c0, _mm256_max_epi32(c1, c2));
            index = _mm256_i32gather_epi32(reinterpret_cast<const int *>(greyIndex), _mm256_add_epi32(lo, hi), 4);
        }
        // The eight indices as eight bytes.
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(index, firstBytes), together);
        const quint64 eight = quint64(_mm_cvtsi128_si64(_mm256_castsi256_si128(bytes)));
        if (!nibbles) {
            std::memcpy(out, &eight, 8);
            out += 8;
        } else {
            // Each pair's first index in the high nibble: a 16-bit word of the pair becomes its byte.
            const quint64 pairs = ((eight & 0x00FF00FF00FF00FFull) << 4) | ((eight >> 8) & 0x00FF00FF00FF00FFull);
            const quint32 four = quint32((pairs & 0xFF) | ((pairs >> 8) & 0xFF00) | ((pairs >> 16) & 0xFF0000) |
                                         ((pairs >> 24) & 0xFF000000u));
            std::memcpy(out, &four, 4);
            out += 4;
        }
    }
    return out;
}
#endif

bool gipHasWide()
{
#if defined(KR_GIP_WIDE)
    return ProcessorHasAvx2();
#else
    return false;
#endif
}

} // namespace

GipEncoder::GipEncoder()
    : m_wide(gipHasWide()), m_zlib(ZlibCodec::Mode::Compress, 0, ManyColoursLevel)
{
}
GipEncoder::~GipEncoder() = default;

bool GipEncoder::HasWideVectors()
{
    return gipHasWide();
}

void GipEncoder::SetWideVectors(bool on)
{
    m_wide = on && gipHasWide();
}

long GipEncoder::SetStatus(long status)
{
    m_palette.SetStatus(status);
    return TileCodec::SetStatus(status);
}

long GipEncoder::Encode(const TileImage &tile, int tolerance, int depth, PaletteBuilder &builder, Palette *rebuilt)
{
    Reset();
    const quint32 pixels = builder.PixelCount();
    if (!pixels || quint64(tile.width) * tile.height != pixels)
        return KR_E_INVALIDARG;
    if (!(builder.Kind() & Palette::KindFixed))
        builder.SetKind(depth == 16 ? Palette::KindEntries16 : depth == 24 ? Palette::KindEntries24 : 0);

    // Room for the largest palette section and two bytes an index.
    const quint32 need = 3 + 3 * quint32(Palette::MaxEntries) + 2 * pixels;
    long hr = m_work.Reserve(need);
    if (KR_FAILED(hr))
        return hr;
    hr = Reserve(ZlibCodec::CompressBound(need));
    if (KR_FAILED(hr))
        return hr;
    m_work.Reset();

    const Palette *written = &builder;
    if (tolerance != 0) {
        if (rebuilt) {
            rebuilt->SetKind(builder.Kind());
            written = rebuilt;
        } else {
            hr = m_palette.Rebuild(builder, tolerance);
            if (KR_FAILED(hr))
                return hr;
            written = &m_palette;
        }
    }
    uchar *position = m_work.Data();
    quint32 room = m_work.Capacity();
    hr = written->WritePalette(&position, &room, nullptr);
    if (KR_FAILED(hr))
        return hr;

    const int kind = builder.Kind();
    enum { Byte, Variable, Nibble } form;
    if (kind == Palette::KindFixed)
        form = Byte;
    else if (kind == Palette::KindEntries16 || kind == Palette::KindEntries24)
        form = Variable;
    else if (kind & Palette::KindNibbles)
        form = Nibble;
    else if (kind & Palette::KindBytes)
        form = Byte;
    else if (kind & Palette::KindVariable)
        form = Variable;
    else
        return KR_E_NOTIMPL;

    const quint16 *indices = builder.Indices();
    const int count = builder.Count();
    uchar *p = position;
    for (quint32 i = 0; i < pixels; ++i) {
        const int value = indices[i] < count ? builder.Entry(indices[i]).outputIndex : 0;
        switch (form) {
        case Byte:
            if (value > 255)
                return KR_E_ABORT;
            *p++ = uchar(value);
            break;
        case Variable:
            if (value > 0x3FFF)
                return KR_E_ABORT;
            if (value < 128) {
                *p++ = uchar(value);
            } else {
                *p++ = uchar((value | 0x80) & 0xFF);
                *p++ = uchar((value >> 7) & 0x7F);
            }
            break;
        case Nibble:
            if (value > 15)
                return KR_E_ABORT;
            if (i & 1)
                p[-1] = uchar(p[-1] | value);
            else
                *p++ = uchar(value << 4);
            break;
        }
    }
    m_work.SetLength(quint32(p - m_work.Data()));
    quint32 length = Capacity();
    hr = m_zlib.Encode(m_work.Data(), m_work.Length(), Data(), &length);
    if (KR_FAILED(hr))
        return hr;
    SetLength(length);
    return KR_S_OK;
}

long GipEncoder::EncodeExact(const ColourCounter &colours, int depth)
{
    Reset();
    const int count = colours.Colours();
    const quint32 pixels = colours.Pixels();
    if (count < 1 || count > ColourCounter::MaxColours || !pixels || colours.PixelsSeen() != pixels)
        return KR_E_INVALIDARG;
    if (depth != 16 && depth != 24)
        return KR_E_NOTIMPL;
    const bool nibbles = count <= 16;
    const int size = depth == 16 ? 2 : 3;
    const quint32 need = 3 + quint32(size * count) + (nibbles ? (pixels + 1) / 2 : pixels);
    long hr = m_work.Reserve(need);
    if (KR_SUCCEEDED(hr))
        hr = Reserve(ZlibCodec::CompressBound(need));
    if (KR_FAILED(hr))
        return hr;

    uchar *p = m_work.Data();
    *p++ = uchar((depth == 16 ? Palette::KindEntries16 : Palette::KindEntries24) |
                 (nibbles ? Palette::KindNibbles : Palette::KindBytes));
    *p++ = uchar(count >> 8);
    *p++ = uchar(count);
    for (int i = 0; i < count; ++i) {
        const uchar *c = colours.Colour(i);
        if (size == 2) {
            *p++ = uchar(((c[0] >> 1) & 0x7C) | (c[1] >> 6));
            *p++ = uchar(((c[1] << 2) & 0xE0) | (c[2] >> 3));
        } else {
            *p++ = c[0];
            *p++ = c[1];
            *p++ = c[2];
        }
    }
    const uchar *indices = colours.Indices();
    if (nibbles) {
        // Pairs run on across row ends; an odd last index fills a high nibble alone.
        quint32 i = 0;
        for (; i + 1 < pixels; i += 2)
            *p++ = uchar(indices[i] << 4 | indices[i + 1]);
        if (i < pixels)
            *p++ = uchar(indices[i] << 4);
    } else {
        std::memcpy(p, indices, pixels);
        p += pixels;
    }
    m_work.SetLength(quint32(p - m_work.Data()));
    // The caller holds the budget: the whole room stands in for it, so no payload is given up here.
    quint32 length = Capacity();
    hr = count <= FewColours ? m_zlib.EncodeOwnCodes(m_work.Data(), m_work.Length(), Data(), &length)
                             : m_zlib.Encode(m_work.Data(), m_work.Length(), Data(), &length);
    if (KR_FAILED(hr))
        return hr;
    SetLength(length);
    return KR_S_OK;
}

long GipEncoder::compressFixedPalette()
{
    const quint32 share = RepeatShare(m_work.Data() + 3, m_work.Length() - 3, 1);
    long hr = Reserve(qMax(ZlibCodec::CompressBound(m_work.Length()), FixedDeflate::Bound(m_work.Length())));
    if (KR_FAILED(hr))
        return hr;
    quint32 length = Capacity();
    hr = KR_E_ABORT;
    // Codes made for the payload pay where its indices repeat (text, window furniture, a photo's
    // smooth parts: about 30% fewer bytes than the fixed codes, in time to spare). On noise they
    // saved 6-14% for twice the time, more than the peer takes at the same fidelity: payloads
    // that repeat little keep the fixed codes, noise with literals only (a match search would
    // find nothing and take most of the time).
    if (share < FlatRepeats)
        hr = m_zlib.EncodeFixedCodes(m_work.Data(), m_work.Length(), Data(), &length, share >= NoiseRepeats);
    if (hr == KR_E_ABORT) {
        length = Capacity();
        hr = m_zlib.EncodeOwnCodes(m_work.Data(), m_work.Length(), Data(), &length,
                                   share >= NoiseRepeats ? DynamicDeflate::DefaultChain : 0);
    }
    if (KR_FAILED(hr))
        return hr;
    SetLength(length);
    return KR_S_OK;
}

bool GipEncoder::prepareNearest(const Palette &fixed)
{
    if (fixed.FixedType() == m_nearestType && m_nearestType >= 0)
        return true;
    m_nearestType = -1;
    if (fixed.FixedType() < 0 || fixed.Count() < 1)
        return false;
    if (fixed.FixedType() == 0) {
        for (int c = 0; c < 256; ++c)
            m_cubeStep[c] = uchar((c + 25) / 51);
        m_cube = true;
    } else {
        for (int i = 0; i < fixed.Count(); ++i) {
            const PaletteEntry &e = fixed.Entry(i);
            if (e.c0 != e.c1 || e.c1 != e.c2)
                return false;
        }
        // A grey g lies at max(hi - g, g - lo) from a colour whose components run from lo to hi,
        // that is ((hi - lo) + |2g - (lo + hi)|) / 2: the nearest depends on lo + hi alone, and
        // the first of equals wins as in a scan.
        for (int sum = 0; sum <= 510; ++sum) {
            int best = 0, bestDistance = 0x7FFFFFFF;
            for (int i = 0; i < fixed.Count(); ++i) {
                const int d = qAbs(2 * fixed.Entry(i).c0 - sum);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            m_greyIndex[sum] = uchar(best);
            m_greyWide[sum] = best;
        }
        m_cube = false;
    }
    m_nearestType = fixed.FixedType();
    return true;
}

long GipEncoder::EncodeFixed(const TileImage &tile, int significantBits, const Palette &fixed)
{
    Reset();
    if (!tile.pixels || !tile.width || !tile.height || (tile.bitsPerPixel != 24 && tile.bitsPerPixel != 32))
        return KR_E_INVALIDARG;
    const int step = tile.bitsPerPixel / 8;
    if (tile.bytesPerLine < tile.width * quint32(step) || quint64(tile.width) * tile.height > 0x1000000u)
        return KR_E_INVALIDARG;
    if (!(fixed.Kind() & Palette::KindFixed) || fixed.Count() > 256 || !prepareNearest(fixed))
        return KR_E_NOTIMPL;
    const quint32 pixels = tile.width * tile.height;
    const bool nibbles = fixed.Kind() & Palette::KindNibbles;
    if (nibbles && fixed.Count() > 16)
        return KR_E_NOTIMPL;
    const quint32 need = 3 + (nibbles ? (pixels + 1) / 2 : pixels);
    long hr = m_work.Reserve(need);
    if (KR_SUCCEEDED(hr))
        hr = Reserve(ZlibCodec::CompressBound(need));
    if (KR_FAILED(hr))
        return hr;
    const int mask = significantBits >= 8 ? 0xFF : (0xFF << (8 - qMax(0, significantBits))) & 0xFF;
    uchar *out = m_work.Data();
    *out++ = uchar(fixed.Kind());
    *out++ = uchar(fixed.FixedType());
    *out++ = 0;
    quint32 n = 0;
    const auto map = [&](const uchar *p) {
        const int c0 = p[0] & mask, c1 = p[1] & mask, c2 = p[2] & mask;
        int index;
        if (m_cube) {
            index = m_cubeStep[c2] + m_cubeStep[c1] * 6 + m_cubeStep[c0] * 36;
        } else {
            const int lo = qMin(c0, qMin(c1, c2)), hi = qMax(c0, qMax(c1, c2));
            index = m_greyIndex[lo + hi];
        }
        if (!nibbles)
            *out++ = uchar(index);
        else if (n & 1)
            out[-1] = uchar(out[-1] | index);
        else
            *out++ = uchar(index << 4);
        ++n;
    };
    for (quint32 y = 0; y < tile.height; ++y) {
        const uchar *p = tile.pixels + quint64(y) * tile.bytesPerLine;
        quint32 x = 0;
#if defined(KR_GIP_WIDE)
        if (m_wide) {
            // Nibbles: a row that starts on a pixel's second half takes that pixel alone first.
            if (nibbles && (n & 1) && x < tile.width) {
                map(p);
                p += step;
                ++x;
            }
            const quint32 groups = (tile.width - x) / 8;
            out = mapFixedWide(p, step, groups, mask, m_cube, m_greyWide, nibbles, out);
            p += quint64(groups) * 8 * quint32(step);
            x += groups * 8;
            n += groups * 8;
        }
#endif
        for (; x < tile.width; ++x, p += step)
            map(p);
    }
    m_work.SetLength(quint32(out - m_work.Data()));
    return compressFixedPalette();
}

} // namespace KR
