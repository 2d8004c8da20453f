// Inflates an arbitrary zlib tile into a tile of the frame.

#include "../tilegeometry.h"
#include "corvaview/capture/zlibcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *input, size_t length)
{
    // One decoder serves every input in the process, so a result may depend on earlier inputs.
    static KR::ZlibCodec zlib(KR::ZlibCodec::Mode::Decompress);
    FuzzTile tile;
    if (!tile.Read(input, length))
        return 0;
    // Leaves out the guard byte, which the buffer holds beyond this size.
    quint32 room = tile.bytesPerLine * tile.height;
    const long hr = zlib.Decode(tile.data, tile.size, reinterpret_cast<uchar *>(tile.pixels.data()), &room);
    // Failing to decode is acceptable, but the guard must survive even then; room is checked only
    // on success.
    if (!tile.GuardIntact() || (hr == KR_S_OK && room > tile.bytesPerLine * tile.height))
        __builtin_trap();
    return 0;
}
