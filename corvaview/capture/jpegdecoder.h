#pragma once
// JpegDecoder: decodes a JPEG tile from memory and writes it at a display depth, rows packed.
// Only a baseline or extended sequential image of exactly the tile's size is accepted; a corrupt
// or truncated image (libjpeg's warning on premature end of data included) fails with E_ABORT.

#include "corvaview/capture/tilecodec.h"
#include <memory>

namespace KR {

class JpegDecoder : public TileCodec
{
public:
    JpegDecoder();
    ~JpegDecoder() override;

    // Writes width x height pixels at bitsPerPixel (4, 8, 16, 24 or 32) into destination, whose
    // room *length carries in; the bytes written come out.
    long DecodeImage(const uchar *source, quint32 sourceLength, uchar *destination, quint32 *length,
                     int bitsPerPixel, quint32 width, quint32 height, quint32 bytesPerLine);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace KR
