#pragma once
// ZlibCodec: one zlib stream (RFC 1950: 32 KB window, no preset dictionary) per tile. The
// presenter deflates with libdeflate at a low level, which costs a fraction of zlib's time for
// a few per cent more bytes; the viewer inflates with zlib, never past the room given.

#include "corvaview/capture/dynamicdeflate.h"
#include "corvaview/capture/tilecodec.h"
#include <memory>

namespace KR {

class ZlibCodec : public TileCodec
{
public:
    enum class Mode { Compress, Decompress };
    // Compression level of the tiles: libdeflate's 1 (fastest) to 12.
    enum : int { DefaultLevel = 1 };
    explicit ZlibCodec(Mode mode, quint32 initialSize = 0, int level = DefaultLevel);
    ~ZlibCodec() override;

    long Reset() override;
    // E_ABORT when the whole stream does not fit into the room given.
    long Encode(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength) override;
    // Through DynamicDeflate (codes made for the data, no set-up per call) where the input is
    // no longer than it takes, else Encode: for raw tiles of a few colours. E_ABORT when the
    // stream does not fit into the room given.
    // chainDepth as DynamicDeflate's: 0 codes literals only.
    long EncodeOwnCodes(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength,
                        int chainDepth = DynamicDeflate::DefaultChain);
    // Through FixedDeflate (matches: with its match search, else literals only). E_ABORT when
    // the input is longer than it takes or the room is under FixedDeflate::Bound.
    long EncodeFixedCodes(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength,
                          bool matches);
    // E_ABORT unless the stream ends within the room given.
    long Decode(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength) override;
    // Room a compressed stream of n bytes can need.
    static quint32 CompressBound(quint32 n);

private:
    struct Stream;
    Mode m_mode;
    std::unique_ptr<Stream> m_stream;
};

} // namespace KR
