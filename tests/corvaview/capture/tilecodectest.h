#pragma once
// Helpers of the tile codec tests: a tile over a pixel buffer, decoding an encoded tile as a
// viewer does, and widening pixels to 32 bits for comparisons.

#include <QtCore/QByteArray>
#include "corvaview/capture/gipdecoder.h"
#include "corvaview/capture/jpegdecoder.h"
#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/tileencoder.h"
#include "corvaview/capture/zlibcodec.h"

namespace tilecodectest {

using namespace KR;

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline TileImage imageOf(const QByteArray &pixels, int bits, int width, int height)
{
    TileImage tile;
    tile.bitsPerPixel = bits;
    tile.width = quint32(width);
    tile.height = quint32(height);
    tile.bytesPerLine = PixelConverter::RowBytes(quint32(width), bits);
    tile.pixels = reinterpret_cast<const uchar *>(pixels.constData());
    return tile;
}

// Decodes one encoded tile the way a viewer does; "failed" when the decoder refuses it.
inline QByteArray decode(int codec, const uchar *data, quint32 size, int bits, int width, int height)
{
    const quint32 bpl = PixelConverter::RowBytes(quint32(width), bits);
    QByteArray out(int(bpl) * height, '\0');
    quint32 length = quint32(out.size());
    uchar *d = reinterpret_cast<uchar *>(out.data());
    long hr;
    if (codec == TileEncoder::CodecZlib) {
        ZlibCodec zlib(ZlibCodec::Mode::Decompress);
        hr = zlib.Decode(data, size, d, &length);
        if (hr == KR_S_OK && length != quint32(out.size()))
            hr = KR_E_ABORT;
    } else if (codec == TileEncoder::CodecJpeg) {
        JpegDecoder jpeg;
        hr = jpeg.DecodeImage(data, size, d, &length, bits, quint32(width), quint32(height), bpl);
    } else {
        GipDecoder gip;
        hr = gip.Decode(d, &length, bits, quint32(width), quint32(height), bpl, data, size);
    }
    return hr == KR_S_OK ? out : QByteArray("failed");
}

inline QByteArray to32(const QByteArray &pixels, int bits, int width, int height)
{
    QByteArray out(width * height * 4, '\0');
    PixelConverter::ConvertPixels(quint32(width), quint32(height), reinterpret_cast<const uchar *>(pixels.constData()),
                                  bits, PixelConverter::RowBytes(quint32(width), bits),
                                  reinterpret_cast<uchar *>(out.data()), 32, quint32(width * 4));
    return out;
}

} // namespace tilecodectest
