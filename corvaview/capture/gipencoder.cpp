#include "corvaview/capture/gipencoder.h"
#include "corvaview/capture/palettebuilder.h"

namespace KR {

GipEncoder::GipEncoder() : m_zlib(ZlibCodec::Mode::Compress) {}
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

} // namespace KR
