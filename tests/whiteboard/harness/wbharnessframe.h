#pragma once
// The relay harness's frames on its loopback socket: a 32-bit big-endian length, then the body.
// The body starts with one type byte; its fields follow in QDataStream form (Qt 5.15).
//
// peer -> relay: 'H' name | 'P' hello flag, bytes | 'Q' presenter request flag | 'F' (force grant
//                to itself) | 'G' call id (grant the presentation) | 'R' sequence, JSON reply
// relay -> peer: 'P' channel, sender call id, bytes | 'S' connected, moderator, someone presents,
//                presenter, the presenter's call id | 'C' sequence, JSON command

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

#include <functional>

namespace WbHarness {

// A frame is at most this long; a longer length ends the connection.
constexpr quint32 MaxFrame = 64u * 1024u * 1024u;

// Room a field takes in a frame, for reserving the frame whole: large packets then go through
// without the frame growing (and being copied) while it is written.
inline qint64 frameFieldSize(const QByteArray &bytes) { return 4 + bytes.size(); }
inline qint64 frameFieldSize(const QString &text) { return 4 + 2 * qint64(text.size()); }
template <typename Field>
qint64 frameFieldSize(const Field &)
{
    return 8;
}

template <typename... Fields>
QByteArray frame(char type, const Fields &...fields)
{
    QByteArray bytes;
    bytes.reserve(int(4 + 1 + (qint64(0) + ... + frameFieldSize(fields))));
    bytes.resize(4);
    {
        // Appended after the length's place, which is filled in once the body's size is known.
        QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
        out.setVersion(QDataStream::Qt_5_15);
        out << qint8(type);
        ((out << fields), ...);
    }
    qToBigEndian(quint32(bytes.size() - 4), bytes.data());
    return bytes;
}

// frame(type, fields..., bytes) written to a device as the frame's head, then bytes as they are:
// a packet of megabytes is not copied into a frame of its own on its way to the socket.
template <typename... Fields>
qint64 writeFrame(QIODevice &device, char type, const QByteArray &bytes, const Fields &...fields)
{
    if (bytes.isNull())
        return device.write(frame(type, fields..., bytes));
    QByteArray head = frame(type, fields...);
    const int fieldAt = head.size();
    head.resize(fieldAt + 4);
    qToBigEndian(quint32(bytes.size()), head.data() + fieldAt);
    qToBigEndian(quint32(head.size() - 4 + bytes.size()), head.data());
    const qint64 written = device.write(head);
    return written < 0 ? written : written + device.write(bytes);
}

// Takes every whole frame off the front of buffer and hands each body's stream (type read) on.
// False when a length is out of bounds: the caller drops the connection. The frames taken are
// removed once at the end: removed one by one, the rest of the buffer moved for each of them,
// which for thousands of short frames behind each other grew with the square of their number.
// (A socket does not emit readyRead within its own readyRead, so handle never re-enters this for
// the same buffer.)
inline bool takeFrames(QByteArray &buffer, const std::function<void(char, QDataStream &)> &handle)
{
    int offset = 0;
    bool ok = true;
    while (buffer.size() - offset >= 4) {
        const quint32 length = qFromBigEndian<quint32>(buffer.constData() + offset);
        if (length == 0 || length > MaxFrame) {
            ok = false;
            break;
        }
        if (quint32(buffer.size() - offset - 4) < length)
            break;
        const QByteArray body = buffer.mid(offset + 4, int(length));
        offset += int(length) + 4;
        QDataStream in(body);
        in.setVersion(QDataStream::Qt_5_15);
        qint8 type = 0;
        in >> type;
        handle(char(type), in);
    }
    buffer.remove(0, offset);
    return ok;
}

} // namespace WbHarness
