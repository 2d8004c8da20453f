// Decodes an arbitrary palette-codec tile into a tile of the frame at any display depth.

#include "../tilegeometry.h"
#include "corvaview/capture/gipdecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *input, size_t length)
{
    static KR::GipDecoder gip;
    FuzzTile tile;
    if (!tile.Read(input, length))
        return 0;
    quint32 room = tile.bytesPerLine * tile.height;
    const long hr = gip.Decode(reinterpret_cast<uchar *>(tile.pixels.data()), &room, tile.bits, tile.width,
                               tile.height, tile.bytesPerLine, tile.data, tile.size);
    if (!tile.GuardIntact() || (hr == KR_S_OK && room > tile.bytesPerLine * tile.height))
        __builtin_trap();
    return 0;
}
