#include "corvaview/capture/zlibcodec.h"
#include <zlib.h>

namespace KR {

struct ZlibCodec::Stream {
    z_stream z{};
    bool ready = false;
};

ZlibCodec::ZlibCodec(Mode mode, quint32 initialSize) : TileCodec(initialSize), m_mode(mode), m_stream(new Stream)
{
    const int rc = mode == Mode::Compress
        ? deflateInit2(&m_stream->z, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY)
        : inflateInit2(&m_stream->z, 15);
    m_stream->ready = rc == Z_OK;
    if (!m_stream->ready)
        SetStatus(KR_E_ABORT);
}

ZlibCodec::~ZlibCodec()
{
    if (m_stream->ready) {
        if (m_mode == Mode::Compress)
            deflateEnd(&m_stream->z);
        else
            inflateEnd(&m_stream->z);
    }
}

long ZlibCodec::Reset()
{
    if (m_stream->ready) {
        if (m_mode == Mode::Compress)
            deflateReset(&m_stream->z);
        else
            inflateReset(&m_stream->z);
    }
    return TileCodec::Reset();
}

quint32 ZlibCodec::CompressBound(quint32 n)
{
    return quint32(compressBound(n));
}

long ZlibCodec::Encode(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength)
{
    if (!m_stream->ready || m_mode != Mode::Compress)
        return KR_E_ABORT;
    if (!source || !length || !destination || !destinationLength || !*destinationLength)
        return KR_E_INVALIDARG;
    z_stream &z = m_stream->z;
    deflateReset(&z);
    z.next_in = const_cast<uchar *>(source);
    z.avail_in = length;
    z.next_out = destination;
    z.avail_out = *destinationLength;
    const int rc = deflate(&z, Z_FINISH);
    const quint32 written = *destinationLength - z.avail_out;
    deflateReset(&z);
    if (rc != Z_STREAM_END)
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
    inflateReset(&z);
    z.next_in = const_cast<uchar *>(source);
    z.avail_in = length;
    z.next_out = destination;
    z.avail_out = *destinationLength;
    const int rc = inflate(&z, Z_FINISH);
    const quint32 written = *destinationLength - z.avail_out;
    inflateReset(&z);
    if (rc != Z_STREAM_END)
        return KR_E_ABORT;
    *destinationLength = written;
    return KR_S_OK;
}

} // namespace KR
