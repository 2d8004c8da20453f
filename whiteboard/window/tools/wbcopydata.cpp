/*
 * Walks a byte array as a run of messages, each an 8-byte big-endian length followed by that many
 * payload bytes, and accepts it when every message passes and the last one ends exactly where the
 * data ends. The length is checked here before any payload goes to WbMessage, which then parses
 * the same header and reads the fields back.
 */
#include "wbcopydata.h"

#include "whiteboard/network/wbmessage.h"
#include "whiteboard/network/wbmessagekind.h"

#include <QtCore/QtEndian>

namespace KR {

bool WbCopyData::isWellFormed(const QByteArray &data)
{
    if (data.isEmpty())
        return false;
    qint64 offset = 0;
    int shapes = 0;
    while (offset < data.size()) {
        if (++shapes > MaxShapes)
            return false;
        const qint64 left = data.size() - offset;
        if (left < 8)
            return false;
        // The fixed fields take 15 bytes, so a length of 14 is refused. Comparing with left - 8,
        // instead of adding 8 to length, keeps a huge length from wrapping round.
        const quint64 length = qFromBigEndian<quint64>(reinterpret_cast<const uchar *>(data.constData() + offset));
        // kind, workbook, slide, item, position, and at least a map's entry count
        if (length < 1 + 2 + 2 + 4 + 4 + 2 || length > quint64(WbMessage::MaxPayloadLength)
            || length > quint64(left - 8))
            return false;
        WbMessage message;
        if (message.feed(QByteArray::fromRawData(data.constData() + offset, 8)))
            return false;
        if (message.wantedLength() != qint64(length))
            return false;
        if (!message.feed(QByteArray::fromRawData(data.constData() + offset + 8, int(length))))
            return false;
        // The reads follow the field order of the payload and stop at the first mismatch.
        const bool addressed = message.readU8() == Command && message.readU16() == 0xFFFF
                               && message.readU16() == 0xFFFF && message.readI32() == -1 && message.readI32() == -1;
        const QVariantMap map = addressed ? message.readVariantMap() : QVariantMap();
        const bool whole = addressed && !message.readMalformed() && message.readPosition() == message.readSize()
                           && map.value(QStringLiteral("commandId")).toInt() == 1;
        message.release();
        if (!whole)
            return false;
        offset += 8 + qint64(length);
    }
    return true;
}

} // namespace KR
