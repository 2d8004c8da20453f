#pragma once
// DeflateBitWriter: the bit stream of a deflate block (RFC 1951 3.1.1), filled from each byte's
// least significant bit on and written out a 32-bit word at a time. Both deflate encoders of
// tiles write through it.
//
// It never writes past the end it is given: bits beyond it are dropped, and finish() then
// reports the overflow, so that an encoder may try a form whose size it does not know ahead.

#include <QtCore/QtGlobal>

namespace KR {

class DeflateBitWriter
{
public:
    DeflateBitWriter(uchar *out, uchar *end) : m_out(out), m_end(end) {}
    // n at most 32.
    inline void put(quint32 bits, int n)
    {
        m_buffer |= quint64(bits) << m_count;
        m_count += n;
        if (m_count >= 32) {
            if (m_end - m_out < 4) {
                m_overflow = true;
                m_count -= 32;
                m_buffer >>= 32;
                return;
            }
            const quint32 word = quint32(m_buffer);
            m_out[0] = uchar(word);
            m_out[1] = uchar(word >> 8);
            m_out[2] = uchar(word >> 16);
            m_out[3] = uchar(word >> 24);
            m_out += 4;
            m_buffer >>= 32;
            m_count -= 32;
        }
    }
    // The last bits, padded with zeros to a byte; null when the output ran past its end.
    uchar *finish()
    {
        while (m_count > 0) {
            if (m_out == m_end)
                return nullptr;
            *m_out++ = uchar(m_buffer);
            m_buffer >>= 8;
            m_count -= 8;
        }
        m_count = 0;
        return m_overflow ? nullptr : m_out;
    }

private:
    uchar *m_out;
    uchar *m_end;
    quint64 m_buffer = 0;
    int m_count = 0;
    bool m_overflow = false;
};

} // namespace KR
