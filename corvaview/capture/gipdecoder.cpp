/*
 * Decodes a tile sent as a zlib stream that holds a palette followed by colour indexes. Decode
 * inflates the payload into the decoder's own buffer, lets m_palette read its section from the
 * front, and then looks up one index for each pixel. Tiles of 24 and 32 bits are written straight
 * to the destination; other depths are built at 24 bits in m_wide and converted at the end.
 * m_palette is a member and is told the outcome of each tile whose pixels were all read.
 */
#include "corvaview/capture/gipdecoder.h"
#include "corvaview/capture/pixelconverter.h"

namespace KR {

GipDecoder::GipDecoder() : m_zlib(ZlibCodec::Mode::Decompress) {}
GipDecoder::~GipDecoder() = default;

quint32 GipDecoder::InflateLimit(quint32 pixels, quint32 tileBytes)
{
    // A palette section of at most one colour a pixel (and never more than a palette holds) and
    // at most two bytes an index.
    const quint64 palette = 3 + 3 * quint64(qMin<quint32>(pixels, Palette::MaxEntries));
    // A tile of 1000 pixels may need 2000 bytes of indexes besides its palette. Taking the larger
    // of this and the raw tile size bounds the memory that a payload can make the decoder use.
    const quint64 limit = qMax<quint64>(palette + 2 * quint64(pixels), tileBytes);
    return quint32(qMin<quint64>(limit, 0x7FFFFFFFu));
}

long GipDecoder::Decode(uchar *destination, quint32 *length, int bitsPerPixel, quint32 width, quint32 height,
                        quint32 bytesPerLine, const uchar *payload, quint32 payloadLength)
{
    if (!destination || !length || !bitsPerPixel || !width || !height || !bytesPerLine || !payload || !payloadLength)
        return KR_E_FAIL;
    if (bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return KR_E_NOTIMPL;
    const quint64 pixels = quint64(width) * height;
    // The limit on pixels keeps the later pixels * 3 within 32 bits, and the check against *length
    // does the same for bytesPerLine * height. The caller's *length is the room in the
    // destination.
    if (pixels > 0x10000000u || bytesPerLine < PixelConverter::RowBytes(width, bitsPerPixel)
        || quint64(bytesPerLine) * height > *length)
        return KR_E_INVALIDARG;

    long hr = Reserve(InflateLimit(quint32(pixels), bytesPerLine * height));
    if (KR_FAILED(hr))
        return hr;
    // The capacity goes in as the room for the output and comes back as the number of bytes
    // produced.
    quint32 inflatedBytes = Capacity();
    hr = m_zlib.Decode(payload, payloadLength, Data(), &inflatedBytes);
    if (KR_FAILED(hr))
        return KR_E_ABORT;
    SetLength(inflatedBytes);

    const uchar *p = Data();
    quint32 left = Length();
    // Moves p and left past the palette section, so that p stands at the first index.
    hr = m_palette.ReadPalette(&p, &left, nullptr);
    if (KR_FAILED(hr))
        return hr;
    const int kind = m_palette.Kind();
    enum { Byte, Variable, Nibble, Zero } form;
    // The order of the tests matters, since several bits may be set: nibbles win over bytes, and
    // bytes over variable length. A kind that matches nothing becomes Zero, where no index bytes
    // are read and each pixel takes entry 0.
    if (kind & Palette::KindNibbles)
        form = Nibble;
    else if (kind & Palette::KindBytes)
        form = Byte;
    else if (kind & Palette::KindVariable)
        form = Variable;
    else if (kind == Palette::KindFixed)
        form = Byte;
    else if (kind == Palette::KindEntries16 || kind == Palette::KindEntries24)
        form = Variable;
    else
        form = Zero;

    // Depths other than 24 and 32 are made from a 24-bit tile by the converter.
    const bool wide = bitsPerPixel != 24 && bitsPerPixel != 32;
    if (wide) {
        hr = m_wide.Reserve(quint32(pixels * 3));
        if (KR_FAILED(hr))
            return hr;
    }
    const int step = wide ? 3 : bitsPerPixel / 8;
    const quint32 stride = wide ? width * 3 : bytesPerLine;
    uchar *target = wide ? m_wide.Data() : destination;
    const int count = m_palette.Count();
    long status = KR_S_OK;
    const uchar *end = p + left;
    // This lives outside the row loop because rows are not padded to whole bytes: with a width of
    // 3, the second row starts in the low half of the second byte.
    bool highNibble = true;
    for (quint32 y = 0; y < height; ++y) {
        uchar *d = target + quint64(y) * stride;
        for (quint32 x = 0; x < width; ++x, d += step) {
            int index = 0;
            switch (form) {
            case Byte:
                if (p >= end)
                    return KR_E_ABORT;
                index = *p++;
                break;
            case Variable:
                if (p >= end)
                    return KR_E_ABORT;
                index = *p++;
                if (index & 0x80) {
                    if (p >= end)
                        return KR_E_ABORT;
                    // The first byte gives the low seven bits and the second the bits above them:
                    // 0x85, 0x02 is 5 + 2 * 128 = 261.
                    index = (index & 0x7F) | (*p++ << 7);
                }
                break;
            case Nibble:
                if (p >= end)
                    return KR_E_ABORT;
                if (highNibble) {
                    // The high half comes first and leaves p in place; the low half then moves it
                    // on.
                    index = *p >> 4;
                } else {
                    index = *p++ & 0x0F;
                }
                highNibble = !highNibble;
                break;
            case Zero:
                break;
            }
            // An index beyond the palette is drawn as entry 0 and decoding goes on, but the call
            // still ends in KR_E_ABORT. Running out of index bytes returns at once instead, with
            // the tile partly written.
            if (index >= count) {
                status = KR_E_ABORT;
                index = 0;
            }
            const PaletteEntry &e = m_palette.Entry(index);
            d[0] = e.c0;
            d[1] = e.c1;
            d[2] = e.c2;
            if (step == 4)
                d[3] = 0;
        }
    }
    m_palette.SetStatus(status);
    if (wide) {
        hr = PixelConverter::ConvertPixels(width, height, m_wide.Data(), 24, width * 3, destination, bitsPerPixel,
                                           bytesPerLine);
        if (KR_FAILED(hr))
            return hr;
    }
    *length = PixelConverter::RowBytes(width, bitsPerPixel) * height;
    // The length reported counts rows without padding, even if bytesPerLine is larger, and is set
    // even when status is a failure.
    return status;
}

} // namespace KR
