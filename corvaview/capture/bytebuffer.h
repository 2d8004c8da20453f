#pragma once
// ByteBuffer: a growable heap byte buffer for scratch memory of the back ends, the codecs and
// the decoder. It keeps its block between uses and grows in steps of 128 bytes; growing never
// keeps the old content, and a fresh block is zeroed.

#include "platform/krhresult.h"
#include <QtCore/QtGlobal>

namespace KR {

class ByteBuffer
{
public:
    explicit ByteBuffer(quint32 initialSize = 0);
    virtual ~ByteBuffer();

    virtual long Reset();
    // Raises n to a multiple of 128 (and by 128 more when it is then a multiple of 2048); S_FALSE
    // when the buffer is already that large, E_OUTOFMEMORY when the block cannot be had.
    virtual long Reserve(quint32 bytes);
    virtual long Free();
    // E_FAIL when source is missing or the bytes do not fit behind Length.
    virtual long Append(const void *source, quint32 bytes);

    uchar *Data() const { return m_data; }
    quint32 Length() const { return m_length; }
    quint32 Capacity() const { return m_capacity; }
    // E_FAIL above Capacity.
    long SetLength(quint32 length);

    ByteBuffer(const ByteBuffer &) = delete;
    ByteBuffer &operator=(const ByteBuffer &) = delete;

private:
    uchar *m_data = nullptr;
    quint32 m_length = 0;
    quint32 m_capacity = 0;
};

} // namespace KR
