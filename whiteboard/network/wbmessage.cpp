/*
 * Encodes values into a length-prefixed frame and decodes them again from a payload in memory or
 * on a device. Every write ends in grow(), which hands out the next bytes of one buffer whose
 * first 8 are kept for the length that finish() fills in. On the way back feed() alternates
 * between header and payload, with m_pending telling which comes next, and the readers then take
 * values in the order they were written. Damage inside a payload throws nothing: readers return
 * empty or zero values, and the container readers report it through m_malformed.
 */
#include "wbmessage.h"

#include "app/core/krlog.h"

#include <QtCore/QLineF>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <atomic>
#include <cstring>
#include <limits>

namespace KR {

namespace {
void logError(const QString &text)
{
    KrLog::log(QStringLiteral("Whiteboard: ") + text, 0);
}

// Atomic, so that the handler may be replaced while another thread is writing a message.
std::atomic<WbMessage::UnencodableHandler> s_unencodable{nullptr};

void unencodable(const QString &what)
{
    // Loaded once into a local, so the pointer tested is the pointer called even if it is changed
    // in between. With a handler set, writing simply goes on after it returns.
    if (const WbMessage::UnencodableHandler handler = s_unencodable.load()) {
        handler(what);
        return;
    }
    logError(what);
    Q_ASSERT_X(false, "WbMessage", qPrintable(what));
}
} // namespace

void WbMessage::setUnencodableHandler(UnencodableHandler handler)
{
    s_unencodable.store(handler);
}

WbMessage::WbMessage() = default;

WbMessage::~WbMessage() = default;

// Claims the next n bytes and returns where they start. The caller must fill them at once, since
// the next call may move the buffer. Clearing m_finished makes finish() fill in the length again.
char *WbMessage::grow(qint64 n)
{
    const qint64 needed = m_fill + n;
    if (needed > m_out.size()) {
        // Doubling keeps appending linear; a large value makes room for exactly itself (reserve
        // allocates the size asked, where a growing resize would round it up).
        const qint64 doubled = qMin<qint64>(2 * qint64(m_out.size()), std::numeric_limits<int>::max() - 64);
        // The first one-byte write needs 9 bytes and gets 1024; byte 1025 then makes it 2048. A
        // value needing 5000 in all at that point gets exactly 5000, as doubling would give only
        // 4096.
        const int size = int(qMax(needed, qMax<qint64>(doubled, 1024)));
        m_out.reserve(size);
        m_out.resize(size);
    }
    char *p = m_out.data() + m_fill;
    m_fill = needed;
    m_finished = false;
    return p;
}

// Only a hint: a size that is not positive, fits already or is too large is ignored, and the
// writes grow the buffer as usual. A payload of 100 bytes gets 108, the length included.
void WbMessage::reserve(qint64 payloadBytes)
{
    const qint64 size = 8 + payloadBytes;
    if (payloadBytes <= 0 || size <= m_out.size() || size > std::numeric_limits<int>::max() - 64)
        return;
    QByteArray room(int(size), Qt::Uninitialized);
    if (!m_out.isEmpty())
        std::memcpy(room.data(), m_out.constData(), size_t(m_fill));
    m_out.swap(room);
    // The array is now longer than m_fill, so a finish() done earlier no longer holds and the
    // array must be cut again.
    m_finished = false;
}

void WbMessage::writeBigEndian(quint64 v, int n)
{
    char *p = grow(n);
    // Fills from the last byte backwards: 0x0102 with n = 2 puts down 02, then 01 before it. Bits
    // above the n bytes are dropped.
    for (int i = n - 1; i >= 0; --i) {
        p[i] = char(v & 0xFF);
        v >>= 8;
    }
}

void WbMessage::writeBytes(const char *data, qint64 size)
{
    // An empty value adds nothing, and memcpy is not called with the null pointer it may come
    // with.
    if (size > 0)
        memcpy(grow(size), data, size_t(size));
}

WbMessage &WbMessage::write(qint8 v) { writeBigEndian(quint8(v), 1); return *this; }
WbMessage &WbMessage::write(quint8 v) { writeBigEndian(v, 1); return *this; }
WbMessage &WbMessage::write(qint16 v) { writeBigEndian(quint16(v), 2); return *this; }
WbMessage &WbMessage::write(quint16 v) { writeBigEndian(v, 2); return *this; }
WbMessage &WbMessage::write(qint32 v) { writeBigEndian(quint32(v), 4); return *this; }
WbMessage &WbMessage::write(quint32 v) { writeBigEndian(v, 4); return *this; }
WbMessage &WbMessage::write(qint64 v) { writeBigEndian(quint64(v), 8); return *this; }
WbMessage &WbMessage::write(quint64 v) { writeBigEndian(v, 8); return *this; }
WbMessage &WbMessage::write(bool v) { writeBigEndian(v ? 1 : 0, 1); return *this; }

WbMessage &WbMessage::write(double v)
{
    quint64 bits;
    static_assert(sizeof bits == sizeof v, "binary64 expected");
    memcpy(&bits, &v, sizeof bits);
    // Least significant byte first, whatever the host order.
    quint64 swapped = 0;
    // Reverses the bytes so that writeBigEndian() puts the lowest first: 1.0, which is
    // 0x3FF0000000000000, goes out as six zero bytes, then F0 3F.
    for (int i = 0; i < 8; ++i)
        swapped = (swapped << 8) | ((bits >> (8 * i)) & 0xFF);
    writeBigEndian(swapped, 8);
    return *this;
}

WbMessage &WbMessage::write(const QColor &v)
{
    int r = 0, g = 0, b = 0, a = 0;
    v.getRgb(&r, &g, &b, &a);
    // Channels of 0 to 255 take 16 bits each, so a colour is 8 bytes; readColor() refuses anything
    // above 255.
    return write(quint16(r)).write(quint16(g)).write(quint16(b)).write(quint16(a));
}

WbMessage &WbMessage::write(const QString &v)
{
    // Goes out as a byte array, so the length counts UTF-8 bytes, not characters: a single é has
    // length 2.
    return write(v.toUtf8());
}

WbMessage &WbMessage::write(const QRectF &v)
{
    return write(v.x()).write(v.y()).write(v.width()).write(v.height());
}

WbMessage &WbMessage::write(const QLineF &v)
{
    return write(v.x1()).write(v.y1()).write(v.x2()).write(v.y2());
}

WbMessage &WbMessage::write(const QPointF &v)
{
    return write(v.x()).write(v.y());
}

WbMessage &WbMessage::write(const QByteArray &v)
{
    write(qint64(v.size()));
    writeBytes(v.constData(), v.size());
    return *this;
}

WbMessage &WbMessage::write(const QVariant &v)
{
    writeVariantAt(v, 0);
    return *this;
}

WbMessage &WbMessage::write(const QVariantList &v)
{
    // Starts at depth 1, the depth a list inside a top-level variant gets, so both ways of writing
    // a list allow the same nesting. No tag is written here; readVariantList() expects none.
    writeListAt(v, 1);
    return *this;
}

WbMessage &WbMessage::write(const QVariantMap &v)
{
    // Only the first 65535 entries fit the count; the count always matches what follows.
    int count = v.size();
    if (count > MaxContainerCount) {
        logError(QStringLiteral("map of %1 entries cut to %2").arg(count).arg(MaxContainerCount));
        count = MaxContainerCount;
    }
    write(quint16(count));
    auto it = v.constBegin();
    // Keys go out in the map's ascending order, untagged, each followed by its tagged value. When
    // the map is cut, the entries with the highest keys are lost.
    for (int i = 0; i < count; ++i, ++it) {
        write(it.key());
        writeVariantAt(it.value(), 0);
    }
    return *this;
}

void WbMessage::writeListAt(const QVariantList &v, int depth)
{
    int count = v.size();
    if (count > MaxContainerCount) {
        logError(QStringLiteral("list of %1 entries cut to %2").arg(count).arg(MaxContainerCount));
        count = MaxContainerCount;
    }
    write(quint16(count));
    for (int i = 0; i < count; ++i)
        writeVariantAt(v.at(i), depth);
}

// Writes the tag, then the value. The types here are the ones readVariantAt() knows: an unsigned
// int, a float or a map inside a map has no case and ends in the default.
void WbMessage::writeVariantAt(const QVariant &v, int depth)
{
    switch (v.userType()) {
    case QMetaType::Bool:
        write(quint8(TagBool)).write(v.toBool());
        break;
    case QMetaType::Int:
        // Widened to 64 bits under the same tag as a long long, so an int is read back as a
        // qlonglong.
        write(quint8(TagInt)).write(qint64(v.toInt()));
        break;
    case QMetaType::LongLong:
        write(quint8(TagInt)).write(qint64(v.toLongLong()));
        break;
    case QMetaType::Double:
        write(quint8(TagDouble)).write(double(v.toReal()));
        break;
    case QMetaType::QVariantList:
        // depth counts the lists around this value: with 63 around it a list is the 64th level and
        // still goes out, with 64 around it is refused. readListAt() draws the line at the same
        // level.
        if (depth + 1 > MaxNestingDepth) {
            // Readers refuse this depth; the value goes out like one without a tag.
            unencodable(QStringLiteral("list nested deeper than %1 levels written as an empty text").arg(MaxNestingDepth));
            write(quint8(TagString)).write(QString());
            break;
        }
        write(quint8(TagList));
        writeListAt(v.toList(), depth + 1);
        break;
    case QMetaType::QString:
        write(quint8(TagString)).write(v.toString());
        break;
    case QMetaType::QByteArray:
        write(quint8(TagByteArray)).write(v.toByteArray());
        break;
    case QMetaType::QRectF:
        write(quint8(TagRectF)).write(v.toRectF());
        break;
    case QMetaType::QLineF:
        write(quint8(TagLineF)).write(v.toLineF());
        break;
    case QMetaType::QPointF:
        write(quint8(TagPointF)).write(v.toPointF());
        break;
    case QMetaType::QColor:
        write(quint8(TagColor)).write(v.value<QColor>());
        break;
    default:
        // No tag for this type: an empty text keeps every map key paired with a value, and it is
        // what a reader makes of an unknown tag anyway.
        unencodable(QStringLiteral("value of type %1 has no tag; written as an empty text")
                     .arg(QString::fromLatin1(v.typeName() ? v.typeName() : "invalid")));
        write(quint8(TagString)).write(QString());
        break;
    }
}

// Can be called repeatedly: without a write in between it returns the same bytes, shared. Writing
// on afterwards is allowed too, as the buffer detaches and frames already handed out keep their
// content.
QByteArray WbMessage::finish() const
{
    if (m_finished)
        return m_out;
    m_out.resize(int(m_fill)); // shorter: the room beyond stays allocated, nothing moves
    char *p = m_out.data();
    // The length leaves out its own 8 bytes: m_fill = 11 gives 3. A message without any write
    // becomes eight zero bytes.
    quint64 len = quint64(m_fill - 8);
    for (int i = 7; i >= 0; --i) {
        p[i] = char(len & 0xFF);
        len >>= 8;
    }
    m_finished = true;
    return m_out;
}

bool WbMessage::feed(const QByteArray &piece)
{
    m_headerRejected = false;
    m_reader.clear();
    m_reader.reset(piece);
    // A pending length means this piece is the payload. Resetting it first makes wantedLength()
    // ask for the next header's 8 bytes.
    if (m_pending > 0) {
        m_pending = 0;
        return true;
    }
    const qint64 length = readI64();
    m_reader.clear();
    // The piece's size is checked as well, since a short header would still give a number, its
    // missing bytes read as zero.
    if (piece.size() != 8 || length < 0 || length > MaxPayloadLength) {
        logError(QStringLiteral("message header of %1 bytes with length %2 rejected; stream reset")
                     .arg(piece.size())
                     .arg(length));
        m_headerRejected = true;
        return false;
    }
    m_pending = length;  // 0 keeps the decoder waiting for a header
    return false;
}

bool WbMessage::feed(QIODevice *device)
{
    m_reader.clear(); // what the last payload left unread goes first
    if (m_pending <= 0)
        return feed(device->read(8));
    m_headerRejected = false;
    // The reader must be given the length before m_pending is reset, as it bounds how far the
    // payload reaches on the device.
    m_reader.reset(device, m_pending);
    m_pending = 0;
    return true;
}

void WbMessage::release()
{
    m_reader.clear();
}

quint64 WbMessage::readBigEndian(int n)
{
    quint64 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | readU8();
    return v;
}

quint8 WbMessage::readU8()
{
    return m_reader.next();
}

quint16 WbMessage::readU16() { return quint16(readBigEndian(2)); }
qint32 WbMessage::readI32() { return qint32(quint32(readBigEndian(4))); }
qint64 WbMessage::readI64() { return qint64(readBigEndian(8)); }
bool WbMessage::readBool() { return readU8() != 0; }

double WbMessage::readDouble()
{
    // Byte by byte like the integers: bytes missing at the end read as zero, never past the data.
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= quint64(readU8()) << (8 * i);
    double v;
    memcpy(&v, &bits, sizeof v);
    return v;
}

QColor WbMessage::readColor()
{
    // All four are read before any is judged, so a bad colour still takes its 8 bytes and the next
    // value starts at the right place.
    const int r = readU16();
    const int g = readU16();
    const int b = readU16();
    const int a = readU16();
    // Out of range is an invalid colour, as QColor makes it, without a warning per value.
    if (r > 255 || g > 255 || b > 255 || a > 255)
        return QColor();
    return QColor(r, g, b, a);
}

QRectF WbMessage::readRectF()
{
    // Read into locals because the order in which call arguments are evaluated is not fixed;
    // reading inside the constructor call could swap the coordinates.
    const double x = readDouble();
    const double y = readDouble();
    const double w = readDouble();
    const double h = readDouble();
    return QRectF(x, y, w, h);
}

QLineF WbMessage::readLineF()
{
    const double x1 = readDouble();
    const double y1 = readDouble();
    const double x2 = readDouble();
    const double y2 = readDouble();
    return QLineF(x1, y1, x2, y2);
}

QPointF WbMessage::readPointF()
{
    const double x = readDouble();
    const double y = readDouble();
    return QPointF(x, y);
}

void WbMessage::abandonPayload(const QString &why)
{
    logError(why);
    m_malformed = true;
    // With the reader emptied, the loops in readListAt() and readVariantMap() find it at its end
    // and stop, at whatever nesting the trouble arose.
    m_reader.clear();
}

QByteArray WbMessage::readByteArray()
{
    return readByteArrayOf(readI64());
}

QByteArray WbMessage::readByteArrayOf(qint64 length)
{
    // As unsigned, a negative length becomes huge, so one comparison refuses both kinds.
    if (quint64(length) >= MaxByteArrayLength) {
        abandonPayload(QStringLiteral("byte array of length %1 in a message; rest of the message dropped").arg(length));
        return QByteArray();
    }
    // Checked before taking anything, so a false length cannot cause a large allocation.
    if (m_reader.remaining() < length) {
        m_malformed = true;
        return QByteArray();
    }
    return m_reader.take(length);
}

// A string is read up to its first NUL.
QString WbMessage::readString()
{
    // Lengths that are refused, or bytes that peek() cannot show in one piece, fall through to
    // readByteArrayOf(), which does the checking and marking.
    const qint64 length = readI64();
    if (quint64(length) < MaxByteArrayLength && m_reader.remaining() >= length) {
        // Straight from the payload, without a byte array of its own on the way.
        if (const char *bytes = m_reader.peek(length)) {
            // peek() does not advance. The position moves by the full length even when a NUL ends
            // the text sooner: five bytes "ab", NUL, "cd" give "ab" and are all consumed.
            m_reader.pos += length;
            return QString::fromUtf8(bytes, int(qstrnlen(bytes, uint(length))));
        }
    }
    const QByteArray bytes = readByteArrayOf(length);
    return QString::fromUtf8(bytes.constData(), -1);
}

// Keys of up to 32 bytes go through a table of 64 slots; longer ones, negative lengths and bytes
// not at hand are read like any byte array.
QString WbMessage::readKey()
{
    const qint64 length = readI64();
    const char *bytes = length <= KnownKey::MaxLength ? m_reader.peek(qMax<qint64>(length, 0)) : nullptr;
    if (length < 0 || !bytes) {
        const QByteArray read = readByteArrayOf(length);
        return QString::fromUtf8(read.constData(), -1);
    }
    m_reader.pos += length;
    const int size = int(qstrnlen(bytes, uint(length)));
    uint hash = uint(size);
    for (int i = 0; i < size; ++i)
        hash = hash * 31 + uchar(bytes[i]);
    if (!m_knownKeys)
        m_knownKeys = std::make_unique<KnownKey[]>(KnownKeys);
    // For "id" the hash runs 2, 167, 5277, which is slot 29. Two keys sharing a slot just replace
    // each other, and the comparison of the bytes keeps one from being returned for the other. An
    // unused slot has size -1 and so matches no key, not even an empty one.
    KnownKey &known = m_knownKeys[hash % KnownKeys];
    if (known.size != size || std::memcmp(known.bytes, bytes, size_t(size)) != 0) {
        known.size = size;
        std::memcpy(known.bytes, bytes, size_t(size));
        known.text = QString::fromUtf8(bytes, size);
    }
    return known.text;
}

QVariant WbMessage::readVariant()
{
    // Reset only in the public readers; the nested ones leave it alone, so damage found deep
    // inside is still set when the outermost returns.
    m_malformed = false;
    return readVariantAt(0);
}

QVariantList WbMessage::readVariantList()
{
    m_malformed = false;
    return readListAt(1);
}

QVariant WbMessage::readVariantAt(int depth)
{
    switch (qint8(readU8())) {
    case TagInt:
        return QVariant(qlonglong(readI64()));
    case TagDouble:
        return QVariant(readDouble());
    case TagBool:
        return QVariant(readBool());
    case TagColor:
        return QVariant::fromValue(readColor());
    case TagString:
        return QVariant(readString());
    case TagRectF:
        return QVariant(readRectF());
    case TagLineF:
        return QVariant(readLineF());
    case TagByteArray:
        return QVariant(readByteArray());
    case TagPointF:
        return QVariant(readPointF());
    case TagList:
        return QVariant(readListAt(depth + 1));
    default:
        // The value's size is unknown, so nothing after it can be read.
        m_malformed = true;
        return QVariant(QString());
    }
}

QVariantList WbMessage::readListAt(int depth)
{
    const int count = readU16();
    QVariantList out;
    if (depth > MaxNestingDepth) {
        abandonPayload(QStringLiteral("lists nested deeper than %1 levels in a message; rest of the message dropped")
                           .arg(MaxNestingDepth));
        return out;
    }
    // Room for the entries at once, never for more than the bytes left can hold (a tag each).
    out.reserve(int(qMin<qint64>(count, m_reader.remaining())));
    // Every entry takes at least its tag byte: a count beyond the data ends with the data, so a
    // few bytes cannot make the reader build tens of thousands of empty values.
    for (int i = 0; i < count && !m_reader.atEnd(); ++i)
        out.append(readVariantAt(depth));
    // A count of 5000 with 3 bytes left yields at most 3 entries and is marked here.
    if (out.size() < count)
        m_malformed = true;
    return out;
}

QVariantMap WbMessage::readVariantMap()
{
    m_malformed = false;
    const int count = readU16();
    QVariantMap out;
    // Entries are counted apart from out.size(), because a repeated key replaces the earlier value
    // and would make a complete map look short.
    int read = 0;
    for (; read < count && !m_reader.atEnd(); ++read) {
        // Read in a statement of its own, since the key must leave the payload before its value
        // does.
        const QString key = readKey();
        // Keys come in order as a map writes them: the end is where each goes.
        out.insert(out.constEnd(), key, readVariantAt(0));
    }
    if (read < count)
        m_malformed = true;
    return out;
}

const char *WbMessage::readSince(qint64 from) const
{
    const WbMessageReader &r = m_reader;
    // The window is the part of the payload that lies in memory: if it begins at 100, position 120
    // is found 20 bytes into data. Both from and the read position must fall within it.
    if (!r.data || from < r.windowBegin || from > r.pos || r.pos > r.windowEnd)
        return nullptr;
    return reinterpret_cast<const char *>(r.data + (from - r.windowBegin));
}

QVariantMap WbMessage::decodeMap(const QByteArray &encoded)
{
    m_reader.clear();
    m_reader.reset(encoded);
    QVariantMap map = readVariantMap();
    // Bytes left over count as failure just as missing ones do, so a partly decoded map is never
    // returned.
    const bool whole = !m_malformed && m_reader.atEnd();
    // Lets go of the caller's bytes, which need not outlive this call.
    m_reader.clear();
    return whole ? map : QVariantMap();
}

} // namespace KR
