/*
 * Compresses or inflates single tiles, the direction being fixed at construction; a call for the
 * other direction gets KR_E_ABORT. Compression has three routes: libdeflate, FixedDeflate and
 * DynamicDeflate, the last giving way to libdeflate for long input. Throughout, destinationLength
 * holds the room on entry and the stream's or data's length on success, and keeps its value on
 * failure. The working state is reused from tile to tile, so one codec must not be used by two
 * threads at once.
 */
#include "corvaview/capture/zlibcodec.h"
#include "corvaview/capture/dynamicdeflate.h"
#include "corvaview/capture/fixeddeflate.h"
#include <libdeflate.h>
#include <zlib.h>
#include <cstring>

namespace KR {

// Only one of compressor and z is set up, depending on the mode; ready tells whether that
// succeeded, and each coding call checks it first.
struct ZlibCodec::Stream {
    z_stream z{};
    libdeflate_compressor *compressor = nullptr;
    ByteBuffer scratch;
    // Both are built by the first call that needs them, so a codec that never takes those routes
    // does not carry them.
    std::unique_ptr<FixedDeflate> fast;
    std::unique_ptr<DynamicDeflate> dynamic;
    bool ready = false;
};

ZlibCodec::ZlibCodec(Mode mode, quint32 initialSize, int level)
    : TileCodec(initialSize), m_mode(mode), m_stream(new Stream)
{
    if (mode == Mode::Compress) {
        // Out-of-range levels are pulled in, not refused: 0 becomes 1 and 20 becomes 12.
        m_stream->compressor = libdeflate_alloc_compressor(qBound(1, level, 12));
        m_stream->ready = m_stream->compressor != nullptr;
    } else {
        // 15 window bits stand for the 32 KB window and make zlib expect its own header and
        // checksum around the data.
        m_stream->ready = inflateInit2(&m_stream->z, 15) == Z_OK;
    }
    if (!m_stream->ready)
        SetStatus(KR_E_ABORT);
}

ZlibCodec::~ZlibCodec()
{
    // After a failed set-up neither branch runs: compressor is null and ready is false, so there
    // is nothing to free.
    if (m_stream->compressor)
        libdeflate_free_compressor(m_stream->compressor);
    else if (m_stream->ready)
        inflateEnd(&m_stream->z);
}

long ZlibCodec::Reset()
{
    // The compressor keeps no state between tiles.
    if (m_stream->ready && m_mode == Mode::Decompress)
        inflateReset(&m_stream->z);
    return TileCodec::Reset();
}

// For n = 1000 the last term gives 1000 * 9 / 8 + 32 = 1157. The product is taken in 64 bits, as n
// * 9 would overflow 32 bits from about 477 million.
quint32 ZlibCodec::CompressBound(quint32 n)
{
    // The worst case of any libdeflate compressor and of the fixed-code deflate, never below
    // zlib's own.
    const quint64 bound = qMax<quint64>(qMax<quint64>(compressBound(n), libdeflate_zlib_compress_bound(nullptr, n)),
                                        quint64(n) * 9 / 8 + 32);
    // Capped instead of cut, since a wrapped value would look like a small, sufficient room.
    return quint32(qMin<quint64>(bound, 0xFFFFFFFFu));
}

long ZlibCodec::Encode(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength)
{
    if (!m_stream->ready || m_mode != Mode::Compress)
        return KR_E_ABORT;
    if (!source || !length || !destination || !destinationLength || !*destinationLength)
        return KR_E_INVALIDARG;
    size_t written = libdeflate_zlib_compress(m_stream->compressor, source, length, destination, *destinationLength);
    if (!written) {
        // libdeflate wants a few bytes of slack behind the stream: a stream that fits the room
        // exactly is made again with all the room it could need, and copied.
        const quint32 bound = CompressBound(length);
        // Room that already reaches the bound rules out lack of space as the cause, so a second
        // attempt would gain nothing.
        if (*destinationLength >= bound || KR_FAILED(m_stream->scratch.Reserve(bound)))
            return KR_E_ABORT;
        written = libdeflate_zlib_compress(m_stream->compressor, source, length, m_stream->scratch.Data(), bound);
        // The scratch buffer may hold more than the caller's room, so the length is checked again
        // before the copy.
        if (!written || written > *destinationLength)
            return KR_E_ABORT;
        std::memcpy(destination, m_stream->scratch.Data(), written);
    }
    *destinationLength = quint32(written);
    return KR_S_OK;
}

long ZlibCodec::EncodeFixedCodes(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength,
                                 bool matches)
{
    if (!m_stream->ready || m_mode != Mode::Compress)
        return KR_E_ABORT;
    if (!source || !length || !destination || !destinationLength || !*destinationLength)
        return KR_E_INVALIDARG;
    // Both limits are tested before any work, and there is no fallback to Encode here: the caller
    // has to choose another route itself.
    if (length > FixedDeflate::MaxInput || *destinationLength < FixedDeflate::Bound(length))
        return KR_E_ABORT;
    if (!m_stream->fast)
        m_stream->fast.reset(new FixedDeflate);
    const quint32 written = m_stream->fast->Compress(source, length, destination, *destinationLength, matches);
    if (!written)
        return KR_E_ABORT;
    *destinationLength = written;
    return KR_S_OK;
}

long ZlibCodec::EncodeOwnCodes(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength,
                               int chainDepth)
{
    if (!m_stream->ready || m_mode != Mode::Compress)
        return KR_E_ABORT;
    if (!source || !length || !destination || !destinationLength || !*destinationLength)
        return KR_E_INVALIDARG;
    // The fallback has no use for chainDepth; the level given at construction decides the effort
    // instead.
    if (length > DynamicDeflate::MaxInput)
        return Encode(source, length, destination, destinationLength);
    if (!m_stream->dynamic)
        m_stream->dynamic.reset(new DynamicDeflate);
    const quint32 written = m_stream->dynamic->Compress(source, length, destination, *destinationLength, chainDepth);
    if (!written)
        return KR_E_ABORT;
    *destinationLength = written;
    return KR_S_OK;
}

long ZlibCodec::Decode(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength)
{
    if (!m_stream->ready || m_mode != Mode::Decompress)
        return KR_E_ABORT;
    if (!source || !length || !destination || !destinationLength || !*destinationLength)
        return KR_E_INVALIDARG;
    z_stream &z = m_stream->z;
    // Clears what an earlier tile may have left behind, so each stream is read from its header on.
    inflateReset(&z);
    z.next_in = const_cast<uchar *>(source);
    z.avail_in = length;
    z.next_out = destination;
    z.avail_out = *destinationLength;
    // Z_FINISH asks for the whole stream in one call. Z_STREAM_END comes only once the final block
    // and the checksum have been accepted; a truncated stream or a full destination gives another
    // code, and bytes written until then stay in the destination.
    const int rc = inflate(&z, Z_FINISH);
    // With room for 4096 bytes and 96 left over, 4000 were written.
    const quint32 written = *destinationLength - z.avail_out;
    inflateReset(&z);
    if (rc != Z_STREAM_END)
        return KR_E_ABORT;
    *destinationLength = written;
    return KR_S_OK;
}

} // namespace KR
