#include "corvaview/capture/gipencoder.h"
#include "corvaview/capture/colourcounter.h"
#include "corvaview/capture/palettebuilder.h"
#include <cstring>

namespace KR {

GipEncoder::GipEncoder()
    : m_zlib(ZlibCodec::Mode::Compress, 0, ManyColoursLevel)
{
}
GipEncoder::~GipEncoder() = default;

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
    hr = count <= FewColours ? m_zlib.EncodeFastFirst(m_work.Data(), m_work.Length(), Data(), &length, length)
                             : m_zlib.Encode(m_work.Data(), m_work.Length(), Data(), &length);
    if (KR_FAILED(hr))
        return hr;
    SetLength(length);
    return KR_S_OK;
}

long GipEncoder::compressFast()
{
    const quint32 bound = FixedDeflate::Bound(m_work.Length());
    long hr = Reserve(bound);
    if (KR_FAILED(hr))
        return hr;
    const quint32 length = m_fast.Compress(m_work.Data(), m_work.Length(), Data(), Capacity());
    if (!length)
        return KR_E_ABORT;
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
    for (quint32 y = 0; y < tile.height; ++y) {
        const uchar *p = tile.pixels + quint64(y) * tile.bytesPerLine;
        for (quint32 x = 0; x < tile.width; ++x, p += step, ++n) {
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
        }
    }
    m_work.SetLength(quint32(out - m_work.Data()));
    return compressFast();
}

} // namespace KR
