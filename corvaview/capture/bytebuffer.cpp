/*
 * Manages one zeroed heap block with a fill length. Reserve must make room first, since Append and
 * SetLength refuse to go beyond the capacity and never grow the block.
 */
#include "corvaview/capture/bytebuffer.h"
#include <cstdlib>
#include <cstring>

namespace KR {

ByteBuffer::ByteBuffer(quint32 initialSize)
{
    if (initialSize)
        Reserve(initialSize);
}

ByteBuffer::~ByteBuffer()
{
    std::free(m_data);
}

long ByteBuffer::Reset()
{
    m_length = 0;
    return KR_S_OK;
}

long ByteBuffer::Reserve(quint32 bytes)
{
    if (bytes == 0)
        return KR_E_FAIL;
    // 100 bytes become 128; 2000 become 2048 and then 2176. The 64-bit sum cannot wrap, so the
    // limit test below catches oversized requests.
    quint64 n = (quint64(bytes) + 127) & ~quint64(127);
    if (n >= 2048 && n % 2048 == 0)
        n += 128;
    if (n > 0xFFFFFFFFu)
        return KR_E_OUTOFMEMORY;
    if (n <= m_capacity)
        return KR_S_FALSE;
    // The old block goes first, so a failed allocation leaves an empty buffer.
    Free();
    m_data = static_cast<uchar *>(std::calloc(size_t(n), 1));
    if (!m_data)
        return KR_E_OUTOFMEMORY;
    m_capacity = quint32(n);
    return KR_S_OK;
}

long ByteBuffer::Free()
{
    m_length = 0;
    m_capacity = 0;
    if (!m_data)
        return KR_S_FALSE;
    std::free(m_data);
    m_data = nullptr;
    return KR_S_OK;
}

long ByteBuffer::Append(const void *source, quint32 bytes)
{
    if (!source || quint64(m_length) + bytes > m_capacity)
        return KR_E_FAIL;
    if (bytes)
        std::memcpy(m_data + m_length, source, bytes);
    m_length += bytes;
    return KR_S_OK;
}

long ByteBuffer::SetLength(quint32 length)
{
    if (length > m_capacity)
        return KR_E_FAIL;
    m_length = length;
    return KR_S_OK;
}

} // namespace KR
