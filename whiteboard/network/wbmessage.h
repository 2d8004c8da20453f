#pragma once
// WbMessage: one whiteboard message, both ways.
// Encoding: a fresh message per message; every write appends to the payload and returns the
// message so that writes chain; finish() gives the framed bytes (8-byte big-endian payload
// length, then the payload). Integers and lengths are big-endian, doubles little-endian. The
// message is built in one growing buffer that already holds room for the length, so finish()
// only fills the length in.
// Decoding: one message per stream; the stream sink hands over exactly wantedLength() bytes at
// a time through feed(), which answers true when a whole payload is ready for the readers, and
// calls release() once it has read what it wants of the payload.

#include "wbmessagereader.h"

#include <QtCore/QVariant>

#include <memory>

class QColor;
class QLineF;
class QPointF;
class QRectF;

namespace KR {

class WbMessage
{
public:
    // Tags of tagged values.
    enum Tag : quint8 {
        TagInt = 1, TagDouble, TagBool, TagColor, TagString, TagRectF, TagLineF, TagByteArray, TagPointF, TagList
    };

    // A byte array of this length or more is never read back: the rest of the payload is dropped.
    static constexpr quint64 MaxByteArrayLength = 0x0C800000;
    // No real message comes near this; a longer (or negative) header means a broken stream.
    static constexpr qint64 MaxPayloadLength = 0x20000000;
    // Lists nested deeper than this are neither written nor read.
    static constexpr int MaxNestingDepth = 64;
    // Element counts are 16 bits on the wire.
    static constexpr int MaxContainerCount = 0xFFFF;

    // A value the format has no form for (a type without a tag, a list nested too deep) goes out
    // as an empty text, which is what a reader makes of an unknown tag, and is reported here with
    // what it was: whoever put it in a message is at fault. Without a handler it is logged, and a
    // debug build stops at it; tests install one that fails them.
    using UnencodableHandler = void (*)(const QString &what);
    static void setUnencodableHandler(UnencodableHandler handler);

    WbMessage();
    ~WbMessage();
    WbMessage(const WbMessage &) = delete;
    WbMessage &operator=(const WbMessage &) = delete;

    WbMessage &write(qint8 v);
    WbMessage &write(quint8 v);
    WbMessage &write(qint16 v);
    WbMessage &write(quint16 v);
    WbMessage &write(qint32 v);
    WbMessage &write(quint32 v);
    WbMessage &write(qint64 v);
    WbMessage &write(quint64 v);
    WbMessage &write(double v);
    WbMessage &write(bool v);
    WbMessage &write(const QColor &v);
    WbMessage &write(const QString &v);
    WbMessage &write(const QRectF &v);
    WbMessage &write(const QLineF &v);
    WbMessage &write(const QByteArray &v);
    WbMessage &write(const QPointF &v);
    WbMessage &write(const QVariant &v);
    WbMessage &write(const QVariantList &v);
    WbMessage &write(const QVariantMap &v);
    // A C string would silently become a bool; write a QString or QByteArray instead.
    WbMessage &write(const char *) = delete;

    // Makes room for a payload of exactly this many bytes in one allocation, filled by the writes
    // that follow (nothing is zeroed first): for a message whose size is known up front.
    void reserve(qint64 payloadBytes);
    QByteArray finish() const;
    qint64 payloadLength() const { return m_fill - 8; }

    qint64 wantedLength() const { return m_pending > 0 ? m_pending : 8; }
    // The piece is read in place: it may be a view (QByteArray::fromRawData) into bytes that stay
    // valid until release().
    bool feed(const QByteArray &piece);
    // Takes wantedLength() bytes from the device; a payload stays there and is read as the
    // readers go (a byte array straight into its value); release() skips what was not read.
    bool feed(QIODevice *device);
    // Ends reading the payload fed last.
    void release();
    // True when the last piece fed was a header that no real stream holds; the decoder was reset
    // to wait for a header and the sink should not trust the rest of what it holds.
    bool headerRejected() const { return m_headerRejected; }

    quint8 readU8();
    quint16 readU16();
    qint32 readI32();
    qint64 readI64();
    double readDouble();
    bool readBool();
    QColor readColor();
    QString readString();
    QRectF readRectF();
    QLineF readLineF();
    QByteArray readByteArray();
    QPointF readPointF();
    QVariant readVariant();
    QVariantList readVariantList();
    QVariantMap readVariantMap();
    // Whether the last map or list read announced more entries than its message holds, held a
    // value of no known kind, or a byte array longer than what was left: the message was framed
    // well but its map is not what its sender wrote.
    bool readMalformed() const { return m_malformed; }

    // Read position and size of the payload being decoded.
    qint64 readPosition() const { return m_reader.pos; }
    qint64 readSize() const { return m_reader.size; }
    // The payload's bytes from position from up to the read position, where all of them lie in
    // memory (a payload fed as bytes always does); null where they do not. Valid until the next
    // feed or release().
    const char *readSince(qint64 from) const;
    // A map from bytes that hold exactly one map as write() encodes it (no framing), read in place
    // of a payload: what was being read of one is dropped (a header awaited stays awaited). Empty when the bytes hold anything
    // else. One decoder reading many maps keeps the keys it met, as for messages.
    QVariantMap decodeMap(const QByteArray &encoded);

private:
    char *grow(qint64 n);
    void writeBigEndian(quint64 v, int n);
    void writeBytes(const char *data, qint64 size);
    void writeVariantAt(const QVariant &v, int depth);
    void writeListAt(const QVariantList &v, int depth);
    quint64 readBigEndian(int n);
    QVariant readVariantAt(int depth);
    QVariantList readListAt(int depth);
    QByteArray readByteArrayOf(qint64 length);
    // A map's key: the same few keys come in every message of a kind, so the keys met last are
    // kept, and a key read again is the kept string (shared) rather than a new one.
    QString readKey();
    void abandonPayload(const QString &why);

    // The framed message being written: the length's 8 bytes, then m_fill - 8 payload bytes;
    // the array is longer than m_fill while it has room to grow. finish() cuts it to m_fill and
    // fills the length in, once until the next write.
    mutable QByteArray m_out;
    mutable bool m_finished = false;
    qint64 m_fill = 8;
    qint64 m_pending = 0;
    WbMessageReader m_reader;
    bool m_headerRejected = false;
    bool m_malformed = false;
    // Made with the first key read: a message that is only written has none.
    struct KnownKey
    {
        static constexpr int MaxLength = 32;
        int size = -1;
        char bytes[MaxLength];
        QString text;
    };
    static constexpr uint KnownKeys = 64;
    std::unique_ptr<KnownKey[]> m_knownKeys;
};

} // namespace KR
