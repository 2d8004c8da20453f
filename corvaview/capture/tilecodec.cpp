/*
 * Runs the virtual Encode or Decode into the codec's own buffer and records the length it reports;
 * the base versions report zero bytes and succeed, so a derived codec supplies the actual coding.
 */
#include "corvaview/capture/tilecodec.h"

namespace KR {

long TileCodec::SetStatus(long status)
{
    m_status = status;
    return KR_S_OK;
}

long TileCodec::Encode(const uchar *, quint32, uchar *, quint32 *destinationLength)
{
    if (destinationLength)
        *destinationLength = 0;
    return KR_S_OK;
}

long TileCodec::EncodeToSelf(const uchar *source, quint32 length)
{
    if (!Data() || !Capacity())
        return KR_E_FAIL;
    // Goes in as the room and comes back as the bytes produced. The length is cleared before the
    // call, so that a failed Encode does not leave the previous result's length in place.
    quint32 written = Capacity();
    SetLength(0);
    const long hr = Encode(source, length, Data(), &written);
    if (KR_SUCCEEDED(hr))
        SetLength(written);
    return hr;
}

long TileCodec::EncodeBuffer(const ByteBuffer &buffer)
{
    return EncodeToSelf(buffer.Data(), buffer.Length());
}

long TileCodec::Decode(const uchar *, quint32, uchar *, quint32 *destinationLength)
{
    if (destinationLength)
        *destinationLength = 0;
    return KR_S_OK;
}

long TileCodec::DecodeToSelf(const uchar *source, quint32 length)
{
    if (!Data() || !Capacity())
        return KR_E_FAIL;
    quint32 written = Capacity();
    SetLength(0);
    const long hr = Decode(source, length, Data(), &written);
    if (KR_SUCCEEDED(hr))
        SetLength(written);
    return hr;
}

long TileCodec::DecodeBuffer(const ByteBuffer &buffer)
{
    return DecodeToSelf(buffer.Data(), buffer.Length());
}

} // namespace KR
