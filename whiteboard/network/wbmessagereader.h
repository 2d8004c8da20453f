#pragma once
// The bytes a decoding WbMessage reads from, with the read position.

#include <QtCore/QByteArray>

namespace KR {

struct WbMessageReader
{
    QByteArray bytes;                 // keeps the data alive
    const uchar *data = nullptr;
    qint64 size = 0;
    qint64 pos = 0;

    void reset(const QByteArray &piece)
    {
        bytes = piece;
        data = reinterpret_cast<const uchar *>(bytes.constData());
        size = bytes.size();
        pos = 0;
    }
    void clear() { reset(QByteArray()); }
    qint64 remaining() const { return size - pos; }
    bool atEnd() const { return pos >= size; }
};

} // namespace KR
