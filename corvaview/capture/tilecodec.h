#pragma once
// TileCodec: the base of the tile codecs. The encoded (or decoded) result lives in the codec's
// own buffer, whose data and length the caller reads afterwards.

#include "corvaview/capture/bytebuffer.h"

namespace KR {

class TileCodec : public ByteBuffer
{
public:
    explicit TileCodec(quint32 initialSize = 0) : ByteBuffer(initialSize) {}

    virtual long SetStatus(long status);
    long Status() const { return m_status; }
    // Compresses into a caller's buffer; destinationLength carries its room in and the bytes
    // written out. The base writes nothing.
    virtual long Encode(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength);
    // Encode into the codec's own buffer, which must have capacity; sets the length.
    virtual long EncodeToSelf(const uchar *source, quint32 length);
    virtual long EncodeBuffer(const ByteBuffer &buffer);
    virtual long Decode(const uchar *source, quint32 length, uchar *destination, quint32 *destinationLength);
    virtual long DecodeToSelf(const uchar *source, quint32 length);
    virtual long DecodeBuffer(const ByteBuffer &buffer);

protected:
    long m_status = 0;
};

} // namespace KR
