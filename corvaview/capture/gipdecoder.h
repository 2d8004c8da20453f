#pragma once
// GipDecoder: rebuilds a tile from a palette-codec payload. The payload is inflated into no more
// than a valid tile can need; every index is checked against the palette and the inflated data.

#include "corvaview/capture/palette.h"
#include "corvaview/capture/tilecodec.h"
#include "corvaview/capture/zlibcodec.h"

namespace KR {

class GipDecoder : public TileCodec
{
public:
    GipDecoder();
    ~GipDecoder() override;

    // Writes width x height pixels at bitsPerPixel (4, 8, 16, 24 or 32) into destination, whose
    // room *length carries in; the pixel bytes written come out. E_ABORT for a corrupt payload
    // (an index past the palette still paints its pixel with entry 0), E_NOTIMPL for an unknown
    // palette kind or number.
    long Decode(uchar *destination, quint32 *length, int bitsPerPixel, quint32 width, quint32 height,
                quint32 bytesPerLine, const uchar *payload, quint32 payloadLength);
    using TileCodec::Decode;

    // The most inflated bytes a valid tile of that many pixels can hold.
    static quint32 InflateLimit(quint32 pixels, quint32 tileBytes);

private:
    Palette m_palette;
    ZlibCodec m_zlib;
    ByteBuffer m_wide;
};

} // namespace KR
