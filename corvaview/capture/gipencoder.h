#pragma once
// GipEncoder: the palette codec's payload: a palette section (fixed number, or the adaptive
// colours at 16 or 24 bits) followed by one index per pixel, compressed as one zlib stream into
// the encoder's own buffer.

#include "corvaview/capture/palette.h"
#include "corvaview/capture/tilecodec.h"
#include "corvaview/capture/tileimage.h"
#include "corvaview/capture/zlibcodec.h"

namespace KR {

class ColourCounter;
class PaletteBuilder;

class GipEncoder : public TileCodec
{
public:
    // Payloads of a few exact colours (text, window furniture) and flat payloads of the fixed
    // palettes are small and repetitive: DynamicDeflate takes them without a general
    // compressor's set-up time, with codes made for the payload (on text a quarter fewer bytes
    // than the fixed codes: a payload of a few indices uses a handful of byte values, which the
    // fixed codes spend 8 or 9 bits on); the fixed palettes' payloads that repeat little
    // (noise) take the fixed codes. Payloads of many colours take libdeflate's fastest level.
    // Raw zlib tiles of up to FewColours colours (no palette codec) go through DynamicDeflate
    // too.
    enum : int { FewColours = 64, ManyColoursLevel = 1 };

    GipEncoder();
    ~GipEncoder() override;

    long SetStatus(long status) override;
    // Encodes the builder's tile. With a tolerance the colours are merged at it first; rebuilt,
    // when given, already holds the builder's colours merged at that tolerance (the builder's
    // output indices point into it), so the merge is not done twice.
    long Encode(const TileImage &tile, int tolerance, int depth, PaletteBuilder &builder,
                Palette *rebuilt = nullptr);
    // Encodes a tile from its exact colours (at most 255): the adaptive palette at 16 or 24
    // bits a colour, the indices as nibbles up to 16 colours, else as bytes.
    long EncodeExact(const ColourCounter &colours, int depth);
    // Encodes a tile of 24 or 32 bits with a loaded fixed palette, finding each pixel's nearest
    // colour directly: the web cube by arithmetic, a palette of greys through a table. The
    // payload is the one the palette builder's mapping gives. E_NOTIMPL for other palettes.
    long EncodeFixed(const TileImage &tile, int significantBits, const Palette &fixed);
    using TileCodec::Encode;

    // Whether the processor has the vectors (AVX2) with which EncodeFixed maps eight pixels at a
    // time. Encoders use them where it has; both forms give the same bytes.
    static bool HasWideVectors();
    // Off: a pixel at a time, as on processors without them (on: where the processor has them).
    void SetWideVectors(bool on);

private:
    bool prepareNearest(const Palette &fixed);
    // A fixed palette's payload from the work buffer into the own buffer, by how much of it
    // repeats: codes made for it where it is flat, else the fixed codes.
    long compressFixedPalette();

    Palette m_palette;
    // Nearest fixed colour: per component for the web cube, by the sum of a pixel's smallest
    // and largest component for a palette of greys; built for m_nearestType.
    int m_nearestType = -1;
    bool m_cube = false;
    uchar m_cubeStep[256];
    uchar m_greyIndex[511];
    qint32 m_greyWide[511]; // m_greyIndex for the vectors' table lookups
    bool m_wide = false;
    ByteBuffer m_work;
    ZlibCodec m_zlib;
};

} // namespace KR
