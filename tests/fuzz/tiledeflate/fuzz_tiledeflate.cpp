// Deflates arbitrary tiles with the encoder's own codes and with the fixed codes of palette
// payloads, and inflates them with zlib: each stream must give back exactly its tile, and a room
// too small must fail rather than write past it. The input is split in two tiles deflated one
// after the other by the same encoders, which keep their match tables between calls. Each tile
// goes through both forms of each: with the match search and with literals only.

#include "corvaview/capture/fixeddeflate.h"
#include "corvaview/capture/zlibcodec.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The stream inflates by zlib to exactly the tile.
void inflatesTo(const std::vector<uchar> &out, quint32 written, const uint8_t *tile, size_t length)
{
    std::vector<uchar> back(length);
    uLongf size = uLongf(length);
    if (uncompress(back.data(), &size, out.data(), uLong(written)) != Z_OK || size != length
        || std::memcmp(back.data(), tile, length) != 0)
        __builtin_trap();
}

void roundTrip(KR::ZlibCodec &codec, const uint8_t *tile, size_t length, unsigned slack, int chainDepth)
{
    if (!length)
        return;
    std::vector<uchar> out(length + 64);
    quint32 written = quint32(out.size());
    if (codec.EncodeOwnCodes(tile, quint32(length), out.data(), &written, chainDepth) != KR_S_OK)
        return;
    if (written == 0 || written > out.size())
        __builtin_trap();
    inflatesTo(out, written, tile, length);
    // A room short of the stream by the input's chosen amount fails, within its bounds.
    const quint32 shortBy = 1 + slack % written;
    quint32 room = written - shortBy;
    if (!room)
        return;
    std::vector<uchar> small(room);
    if (codec.EncodeOwnCodes(tile, quint32(length), small.data(), &room, chainDepth) == KR_S_OK && room > small.size())
        __builtin_trap();
}

void roundTripFixed(KR::FixedDeflate &deflate, const uint8_t *tile, size_t length, bool matches)
{
    if (!length || length > KR::FixedDeflate::MaxInput)
        return;
    const quint32 bound = KR::FixedDeflate::Bound(quint32(length));
    std::vector<uchar> out(bound);
    const quint32 written = deflate.Compress(tile, quint32(length), out.data(), bound, matches);
    if (written == 0 || written > bound)
        __builtin_trap();
    inflatesTo(out, written, tile, length);
    std::vector<uchar> small(bound - 1);
    if (deflate.Compress(tile, quint32(length), small.data(), bound - 1, matches) != 0)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *input, size_t length)
{
    static KR::ZlibCodec codec(KR::ZlibCodec::Mode::Compress);
    if (length < 2)
        return 0;
    const size_t split = std::min<size_t>(size_t(input[0]) * 32, length - 1);
    const unsigned slack = input[1];
    for (const int chainDepth : {int(KR::DynamicDeflate::DefaultChain), 0}) {
        roundTrip(codec, input + 2, split > 2 ? split - 2 : 0, slack, chainDepth);
        roundTrip(codec, input + std::max<size_t>(split, 2), length - std::max<size_t>(split, 2), slack, chainDepth);
    }
    static KR::FixedDeflate fixed;
    for (const bool matches : {true, false}) {
        roundTripFixed(fixed, input + 2, split > 2 ? split - 2 : 0, matches);
        roundTripFixed(fixed, input + std::max<size_t>(split, 2), length - std::max<size_t>(split, 2), matches);
    }
    return 0;
}
