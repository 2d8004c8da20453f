#pragma once
// TileEncoder: picks the codec of each tile within its byte budget. Tiles under 24 bits: zlib,
// else JPEG from the quality's start down in steps of 10. Tiles of 24 and 32 bits: GIP when the
// configuration asks for it, then JPEG likewise, then zlib. The settings are read from the
// configuration at every tile.

#include "corvaview/capture/gipencoder.h"
#include "corvaview/capture/jpegencoder.h"
#include "corvaview/capture/palettebuilder.h"
#include "corvaview/capture/tileimage.h"
#include "corvaview/capture/zlibcodec.h"

namespace KR {

class CaptureConfig;

class TileEncoder
{
public:
    enum Codec : int { CodecZlib = 2, CodecJpeg = 3, CodecGip = 4 };

    explicit TileEncoder(CaptureConfig *config);
    ~TileEncoder();

    // Grows the codec buffers for tiles of up to that many bytes (done once a frame).
    long Prepare(quint32 maxTileBytes);
    // The codec, size and bytes (inside the chosen codec's buffer) of the tile; E_OUTOFMEMORY
    // when no codec fits the budget, E_INVALIDARG for an empty tile.
    long EncodeTile(const TileImage &tile, int number, quint32 budget, int *codec, quint32 *size, const uchar **data);

    // JPEG quality the configuration's level starts at.
    static int JpegQuality(int level);

private:
    long tryZlib(const TileImage &tile, quint32 budget);
    long tryJpeg(const TileImage &tile, quint32 budget);
    long tryGip(const TileImage &tile, quint32 budget);

    CaptureConfig *m_config;
    ZlibCodec m_zlib;
    JpegEncoder m_jpeg;
    GipEncoder m_gip;
    PaletteBuilder m_builder;
    Palette m_tolerancePalette;
    Palette m_fixedPalette;
};

} // namespace KR
