#pragma once
// JpegEncoder: baseline JFIF tiles (3 components, RGB input, the library's default parameters
// with baseline tables at the quality asked for) into the encoder's own buffer.
//
// Tiles of 24 and 32 bits go in as the frame holds them (blue, green, red); smaller depths are
// turned into RGB rows first. Chroma is halved both ways (4:2:0) unless full chroma is asked
// for. A try stops as soon as its output reaches the limit it must stay under. Each tile is a
// complete image with its tables: libjpeg makes the headers of each quality and chroma choice
// once (so a quality means the quantisation tables it always meant; both go in one segment,
// 4 bytes less than libjpeg's segment a table), and JpegScanEncoder codes
// the tile's data with the tables read from them. Tiles of little data carry Huffman tables made
// for their own data where that is shorter (a tile of a few hundred bytes of data would
// otherwise carry 420 bytes of standard tables); dense tiles keep the standard ones. Should
// libjpeg's headers ever be of a form that encoder does not code, libjpeg writes the tile's data
// itself.

#include "corvaview/capture/tilecodec.h"
#include "corvaview/capture/tileimage.h"
#include <memory>

namespace KR {

class JpegEncoder : public TileCodec
{
public:
    JpegEncoder();
    ~JpegEncoder() override;

    // Compresses into destination; E_ABORT when the image needs more than *length bytes.
    long EncodeImage(const uchar *pixels, int bitsPerPixel, quint32 width, quint32 height, quint32 bytesPerLine,
                     uchar *destination, quint32 *length, int quality);
    // Into the own buffer, at most limit bytes (0: the buffer's capacity).
    long EncodeTileImage(const TileImage &tile, int quality, quint32 limit = 0);
    // Makes the RGB rows of a tile for the tries that follow; EncodeRgb compresses them.
    long PrepareRgb(const TileImage &tile);
    long EncodeRgb(int quality, quint32 limit);
    // Chroma at the luma's resolution (4:4:4) for the tiles that follow.
    void SetFullChroma(bool on);
    // Huffman tables made for each tile's own data (only the symbols it uses, and one table pair
    // for all components where that is smaller) or the standard tables libjpeg writes, for the
    // tiles that follow. Images larger than a tile always take the standard ones.
    void SetOwnHuffmanTables(bool on);

    struct State;

private:
    std::unique_ptr<State> m_state;
};

} // namespace KR
