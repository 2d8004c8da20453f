#pragma once
// RateWindow: a byte count over a window of at least one second, turned into kilobit per second
// when the window closes. A send window also needs more than a minimum of bytes to close.

#include <QtCore/QtGlobal>

namespace KR {

class RateWindow
{
public:
    explicit RateWindow(qint64 minimumBytes = 0) : m_minimum(minimumBytes) {}
    // Counts bytes moved at nowMs of a monotonic clock; a window starts with its first bytes.
    void Add(qint64 bytes, qint64 nowMs)
    {
        if (m_bytes == 0)
            m_start = nowMs;
        m_bytes += bytes;
        const qint64 elapsed = nowMs - m_start;
        if (elapsed >= 1000 && m_bytes > m_minimum) {
            m_rate = int(m_bytes * 8 / elapsed);
            m_start = nowMs;
            m_bytes = 0;
        }
    }
    void Reset() { m_bytes = 0; }
    int Rate() const { return m_rate; }

private:
    qint64 m_minimum;
    qint64 m_start = 0;
    qint64 m_bytes = 0;
    int m_rate = 0;
};

} // namespace KR
