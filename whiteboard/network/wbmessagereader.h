#pragma once
// The payload a decoding WbMessage reads from, with the read position. The payload is either
// whole in memory (a shared array, or a view into the caller's bytes) or still in a device, read
// through a small window as the fields go; a long byte array then goes from the device straight
// into its value.

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <cstring>

namespace KR {

struct WbMessageReader
{
    static constexpr qint64 Window = 64 * 1024;

    QByteArray window;                // keeps the bytes in memory alive
    const uchar *data = nullptr;      // payload byte pos is data[pos - windowBegin]
    qint64 windowBegin = 0;
    qint64 windowEnd = 0;
    qint64 size = 0;
    qint64 pos = 0;
    QIODevice *device = nullptr;      // holds the payload from windowEnd on

    void reset(const QByteArray &piece)
    {
        window = piece;
        data = reinterpret_cast<const uchar *>(window.constData());
        windowBegin = pos = 0;
        windowEnd = size = window.size();
        device = nullptr;
    }
    // The next length bytes of the device are the payload.
    void reset(QIODevice *from, qint64 length)
    {
        reset(QByteArray());
        device = from;
        size = length;
    }
    // Drops the payload; what of it is still in the device is skipped there.
    void clear()
    {
        if (device && windowEnd < size)
            device->skip(size - windowEnd);
        reset(QByteArray());
    }
    qint64 remaining() const { return size - pos; }
    bool atEnd() const { return pos >= size; }

    // Makes the byte at pos readable; false at the end (or when the device fails, which ends the payload).
    bool fill()
    {
        if (pos < windowEnd)
            return true;
        if (!device || pos >= size)
            return false;
        const qint64 n = qMin(Window, size - windowEnd);
        window = device->read(n);
        if (window.size() != n) {
            size = pos;
            return false;
        }
        data = reinterpret_cast<const uchar *>(window.constData());
        windowBegin = windowEnd;
        windowEnd += n;
        return true;
    }
    quint8 next() { return fill() ? data[pos++ - windowBegin] : 0; }

    // The next length bytes where they lie, when all of them are in memory (the read position
    // stays); null when some are still in the device.
    const char *peek(qint64 length) const
    {
        return pos + length <= windowEnd ? reinterpret_cast<const char *>(data + (pos - windowBegin)) : nullptr;
    }

    // The next length bytes (length <= remaining()), copied once into their own array.
    QByteArray take(qint64 length)
    {
        const qint64 inWindow = qMin(length, windowEnd - pos);
        if (inWindow == length) {
            const QByteArray out(reinterpret_cast<const char *>(data + (pos - windowBegin)), int(length));
            pos += length;
            return out;
        }
        QByteArray out(int(length), Qt::Uninitialized);
        if (inWindow > 0)
            std::memcpy(out.data(), data + (pos - windowBegin), size_t(inWindow));
        const qint64 rest = length - inWindow;
        if (device->read(out.data() + inWindow, rest) != rest) {
            size = pos;
            return QByteArray();
        }
        pos += length;
        windowBegin = windowEnd = pos;
        window.clear();
        data = nullptr;
        return out;
    }
};

} // namespace KR
