#pragma once
// TileEncoder: picks the codec of each tile within its byte budget.
//
// Tiles under 24 bits: zlib, else JPEG from the level's start quality down in steps of 10.
// Tiles of 24 and 32 bits: their exact colours are counted first (up to 255).
// - With a fixed palette (levels 1 and 2 with the palette codec): the palette codec, then JPEG,
//   then zlib.
// - Up to 255 colours: the palette codec with those colours at the level's depth, or, with the
//   palette codec off, zlib of the tile as it is; both are exact.
// - A few colours more than that, at a level with a merge tolerance: the colours merged at it
//   once, when that leaves at most 255.
// - Otherwise JPEG at the start quality, stepping down only while over the budget; zlib last.
//   The search for the step starts at the step the encoder's last stepped-down tile took; it
//   ends on the step a search from the start quality would, or on that step without a try of
//   the one above where the tile nearly fills its budget or an earlier tile of about its size
//   did not fit the step above.
// Counting first keeps the costly tries (deflating a palette of thousands of colours, merging,
// JPEG at several qualities) off the tiles that cannot win with them.

#include "corvaview/capture/colourcounter.h"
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

    // The configuration's codec settings, read once for the tiles of a frame.
    struct Settings {
        bool useGip = false;
        int quality = 4;
        int gipPalette = -1;
        int gipDepth = 24;
        int gipBits = 8;
        int gipTolerance = 0;
    };
    static Settings ReadSettings(CaptureConfig *config);

    explicit TileEncoder(CaptureConfig *config);
    ~TileEncoder();

    // Grows the codec buffers for tiles of up to that many bytes (done once a frame).
    long Prepare(quint32 maxTileBytes);
    // The codec, size and bytes (inside the chosen codec's buffer) of the tile; E_OUTOFMEMORY
    // when no codec fits the budget, E_INVALIDARG for an empty tile. The first form reads the
    // settings from the configuration.
    long EncodeTile(const TileImage &tile, int number, quint32 budget, int *codec, quint32 *size, const uchar **data);
    long EncodeTile(const Settings &settings, const TileImage &tile, quint32 budget, int *codec, quint32 *size,
                    const uchar **data);

    // JPEG quality the configuration's level starts at.
    static int JpegQuality(int level);

private:
    // How a raw tile is deflated: libdeflate, DynamicDeflate with its match search,
    // DynamicDeflate with literals only, or the fixed codes with literals only or with matches;
    // ByContent picks one of them from the tile's rows.
    enum class RawCoding { General, OwnCodes, LiteralsOnly, FixedLiterals, FixedMatches, ByContent };
    long tryZlib(const TileImage &tile, quint32 budget, RawCoding coding = RawCoding::General);
    long tryJpeg(const Settings &settings, const TileImage &tile, quint32 budget);
    long tryFixedGip(const Settings &settings, const TileImage &tile, quint32 budget);
    long tryMergedGip(const Settings &settings, const TileImage &tile, quint32 budget);

    CaptureConfig *m_config;
    ZlibCodec m_zlib;
    JpegEncoder m_jpeg;
    GipEncoder m_gip;
    ColourCounter m_counter;
    PaletteBuilder m_builder;
    Palette m_tolerancePalette;
    Palette m_fixedPalette;
    // The JPEG step (quality start - 10 step) the last JPEG tile took, and the start it was for.
    int m_jpegStep = 0;
    int m_jpegStart = -1;
    ByteBuffer m_jpegKept; // a tile at the hinted step while the step above is tried
    ByteBuffer m_packed;   // the rows of a tile that lies in the frame, packed for raw zlib
    quint32 m_jpegAboveFailed = 0; // size at the hint of the last tile the step above did not fit
};

} // namespace KR
