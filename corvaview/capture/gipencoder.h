#pragma once
// GipEncoder: the palette codec's payload: a palette section (fixed number, or the adaptive
// colours at 16 or 24 bits) followed by one index per pixel, compressed as one zlib stream into
// the encoder's own buffer.

#include "corvaview/capture/palette.h"
#include "corvaview/capture/tilecodec.h"
#include "corvaview/capture/tileimage.h"
#include "corvaview/capture/zlibcodec.h"

namespace KR {

class PaletteBuilder;

class GipEncoder : public TileCodec
{
public:
    GipEncoder();
    ~GipEncoder() override;

    long SetStatus(long status) override;
    // Encodes the builder's tile. With a tolerance the colours are merged at it first; rebuilt,
    // when given, already holds the builder's colours merged at that tolerance (the builder's
    // output indices point into it), so the merge is not done twice.
    long Encode(const TileImage &tile, int tolerance, int depth, PaletteBuilder &builder,
                Palette *rebuilt = nullptr);
    using TileCodec::Encode;

private:
    Palette m_palette;
    ByteBuffer m_work;
    ZlibCodec m_zlib;
};

} // namespace KR
