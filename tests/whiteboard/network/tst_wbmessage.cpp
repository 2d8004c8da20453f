// The whiteboard message codec: exact bytes of every value, chunking, framing, the decoder's
// states and the readers' behaviour on short and hostile data.

#include "whiteboard/network/wbmessage.h"

#include <QtCore/QBuffer>
#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtTest/QtTest>
#include <utility>

using KR::WbMessage;

namespace {
// Checks the whiteboard codec against exact bytes, then by round trips and with damaged input.
// Expected bytes are hex text whose spaces fromHex() skips, so the groups can mark the fields. An
// encoded message is an eight-byte length followed by the payload: payloadOf() cuts the length
// off, and load() builds one and feeds both parts to a decoder. Reports of values the encoder
// could not write gather in one shared list, which init() empties and cleanup() requires to be
// empty, so a test that provokes a report must take it itself.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// What the encoder reported it could not write since the last look.
QStringList unencodable;
// A plain function with a file-level list, because the handler is set for the whole WbMessage
// class and not for one message.
void recordUnencodable(const QString &what)
{
    unencodable << what;
}
QStringList takeUnencodable()
{
    // Taking the list also empties it, which is how a test acknowledges the reports it expected.
    return std::exchange(unencodable, QStringList());
}

QByteArray payloadOf(const WbMessage &m)
{
    return m.finish().mid(8);
}

// A decoder holding the given payload, ready for the readers.
void load(WbMessage &d, const QByteArray &payload)
{
    // The length goes in from the last byte to the first, most significant byte in front: 300 is
    // 0x012C, so header[7] becomes 2C and header[6] becomes 01.
    QByteArray header(8, '\0');
    qint64 n = payload.size();
    for (int i = 7; i >= 0; --i, n >>= 8)
        header[i] = char(n & 0xFF);
    // The first feed() only takes the length and returns false; the second completes the message
    // and returns true. A failed check here leaves only load(), so the calling test still goes on.
    QVERIFY(!d.feed(header));
    QCOMPARE(d.wantedLength(), qint64(payload.size()));
    QVERIFY(d.feed(payload));
}
} // namespace

class TestWbMessage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WbMessage::setUnencodableHandler(&recordUnencodable); }
    void init() { takeUnencodable(); }
    void cleanup() { QVERIFY2(unencodable.isEmpty(), qPrintable(unencodable.join(QLatin1Char('\n')))); }
    void taggedValueBytes_data();
    void taggedValueBytes();
    void containerAndFramingBytes();
    void scalarNeverSplitAcrossChunks();
    void longByteArraySpansChunksContiguously();
    void finishTwiceGivesSameBytes();
    void reservedRoomChangesNoByte();
    void taggedValuesRoundTrip();
    void shortDataReadsAsZero();
    void unknownTagReadsEmptyString();
    void stringStopsAtNul();
    void mapKeysAcrossMessages();
    void mapBytesReadBack();
    void byteArrayLengthGuards();
    void headerStates();
    void hostileHeadersResetDecoder_data();
    void hostileHeadersResetDecoder();
    void nestingDepthLimit();
    void listCountBeyondDataStopsAtEnd();
    void encoderKeepsCountsHonest();
};

void TestWbMessage::taggedValueBytes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");
    // Kept apart from the value because the two can differ: an int comes back as a long long, and
    // a type without a tag as an empty string.
    QTest::addColumn<QVariant>("readBack");

    // Every integer takes eight bytes, most significant first, whatever its width in the variant.
    QTest::newRow("int 5") << QVariant(5) << hex("01 0000000000000005") << QVariant(qlonglong(5));
    QTest::newRow("int -1") << QVariant(-1) << hex("01 ffffffffffffffff") << QVariant(qlonglong(-1));
    QTest::newRow("longlong") << QVariant(qlonglong(0x0102030405060708LL)) << hex("01 0102030405060708")
                              << QVariant(qlonglong(0x0102030405060708LL));
    // Doubles go the other way round, least significant byte first: 1.0 is 3ff0000000000000 and is
    // written as 000000000000f03f.
    QTest::newRow("double 1.0") << QVariant(1.0) << hex("02 000000000000f03f") << QVariant(1.0);
    QTest::newRow("double -2.5") << QVariant(-2.5) << hex("02 00000000000004c0") << QVariant(-2.5);
    QTest::newRow("bool true") << QVariant(true) << hex("03 01") << QVariant(true);
    QTest::newRow("bool false") << QVariant(false) << hex("03 00") << QVariant(false);
    // Red, green, blue and alpha take 16 bits each but hold values from 0 to 255, so 255 is 00ff
    // and 128 is 0080.
    QTest::newRow("color") << QVariant::fromValue(QColor(1, 2, 255, 128)) << hex("04 0001 0002 00ff 0080")
                           << QVariant::fromValue(QColor(1, 2, 255, 128));
    // The length counts UTF-8 bytes and not characters: one for the a and two for the accented
    // letter make 3.
    QTest::newRow("string utf-8") << QVariant(QString::fromUtf8("a\xc3\xa9")) << hex("05 0000000000000003 61c3a9")
                                  << QVariant(QString::fromUtf8("a\xc3\xa9"));
    QTest::newRow("empty string") << QVariant(QString()) << hex("05 0000000000000000") << QVariant(QString());
    QTest::newRow("rectf") << QVariant(QRectF(1, 2, 3, 4))
                           << hex("06 000000000000f03f 0000000000000040 0000000000000840 0000000000001040")
                           << QVariant(QRectF(1, 2, 3, 4));
    QTest::newRow("linef") << QVariant(QLineF(0.5, 0, -1, 2))
                           << hex("07 000000000000e03f 0000000000000000 000000000000f0bf 0000000000000040")
                           << QVariant(QLineF(0.5, 0, -1, 2));
    QTest::newRow("bytearray") << QVariant(QByteArray("abc")) << hex("08 0000000000000003 616263")
                               << QVariant(QByteArray("abc"));
    QTest::newRow("pointf") << QVariant(QPointF(0.5, -2)) << hex("09 000000000000e03f 00000000000000c0")
                            << QVariant(QPointF(0.5, -2));
    // A 16-bit count comes first, then each entry with its own tag; the empty inner list is just
    // 0a and a count of zero.
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("x"), QVariantList{}})
                          << hex("0a 0003 01 0000000000000001 05 0000000000000001 78 0a 0000")
                          << QVariant(QVariantList{qlonglong(1), QStringLiteral("x"), QVariantList{}});
    // No tag for these: the key still gets a value, the one a reader gives an unknown tag, and
    // the encoder reports it (a whole-number point is no point on the wire).
    QTest::newRow("uint has no tag") << QVariant(7u) << hex("05 0000000000000000") << QVariant(QString());
    QTest::newRow("invalid has no tag") << QVariant() << hex("05 0000000000000000") << QVariant(QString());
    QTest::newRow("point has no tag") << QVariant(QPoint(3, 4)) << hex("05 0000000000000000") << QVariant(QString());
}

void TestWbMessage::taggedValueBytes()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, readBack);

    WbMessage m;
    m.write(value);
    QCOMPARE(payloadOf(m).toHex(' '), bytes.toHex(' '));
    QCOMPARE(m.payloadLength(), qint64(bytes.size()));
    // The row's name decides whether a report is expected, so a new row for a type without a tag
    // must end in the same words.
    const bool tagged = !QByteArray(QTest::currentDataTag()).endsWith("has no tag");
    QCOMPARE(takeUnencodable().size(), tagged ? 0 : 1);

    WbMessage d;
    load(d, bytes);
    const QVariant got = d.readVariant();
    // The type is compared separately because QVariant's equality converts between numbers and
    // would accept an int 5 for a long long 5.
    QCOMPARE(got.userType(), readBack.userType());
    QCOMPARE(got, readBack);
    // Reading has to end exactly at the end of the payload, or the next value in a real message
    // would be read out of step.
    QCOMPARE(d.readPosition(), d.readSize());
}

void TestWbMessage::containerAndFramingBytes()
{
    WbMessage kind9;
    // The casts choose the overload and with it the width: 1 + 2 + 2 bytes make the 5 in the
    // header. Values written this way carry no tag.
    kind9.write(quint8(9)).write(quint16(1)).write(quint16(2));
    QCOMPARE(kind9.finish(), hex("0000000000000005 09 0001 0002"));

    WbMessage map;
    map.write(QVariantMap{{QStringLiteral("a"), true}});
    // A 16-bit count, then the key as a length and its bytes without a tag, then the value with
    // its tag.
    QCOMPARE(payloadOf(map), hex("0001 0000000000000001 61 0301"));

    // Keys go out in the map's own (sorted) order.
    WbMessage sorted;
    sorted.write(QVariantMap{{QStringLiteral("b"), false}, {QStringLiteral("a"), true}});
    QCOMPARE(payloadOf(sorted), hex("0002 0000000000000001 61 0301 0000000000000001 62 0300"));

    WbMessage empty;
    empty.write(QVariantMap());
    QCOMPARE(payloadOf(empty), hex("0000"));

    WbMessage str;
    // Written as a QString the text has no tag; the same text in a QVariant would start with 05.
    str.write(QString());
    QCOMPARE(payloadOf(str), hex("0000000000000000"));

    WbMessage ints;
    // Negative numbers go out in two's complement at their own width, so -2 is fe, fffe or
    // fffffffe.
    ints.write(qint8(-2)).write(qint16(-2)).write(qint32(-2)).write(quint32(0x01020304)).write(quint64(1));
    QCOMPARE(payloadOf(ints), hex("fe fffe fffffffe 01020304 0000000000000001"));
}

void TestWbMessage::scalarNeverSplitAcrossChunks()
{
    WbMessage m;
    // 4090 single bytes end six short of 4096, so the eight-byte number that follows reaches
    // across that mark.
    for (int i = 0; i < 4090; ++i)
        m.write(quint8(i & 0x7F));
    m.write(qint64(0x1122334455667788LL)).write(quint8(0xAB));
    // 4090 + 8 + 1 = 4099, which is the 0x1003 in the header. Room left unused at the end of a
    // chunk must not be counted.
    QCOMPARE(m.payloadLength(), qint64(4099));
    const QByteArray out = m.finish();
    QCOMPARE(out.size(), 8 + 4099);
    QCOMPARE(out.left(8), hex("0000000000001003"));
    // The last single byte, 4089 & 0x7F = 0x79, has to sit directly before the number, with no
    // padding in between.
    QCOMPARE(out.mid(8 + 4089, 1), QByteArray(1, char(4089 & 0x7F)));
    QCOMPARE(out.mid(8 + 4090), hex("1122334455667788 ab"));
}

void TestWbMessage::longByteArraySpansChunksContiguously()
{
    QByteArray blob(10000, '\0');
    for (int i = 0; i < blob.size(); ++i)
        blob[i] = char(i * 7);
    WbMessage m;
    m.write(blob).write(quint16(0xBEEF));
    const QByteArray out = m.finish();
    // The message length, the array's own length (10000 is 0x2710), the data, and the two bytes
    // written after it.
    QCOMPARE(out.size(), 8 + 8 + 10000 + 2);
    QCOMPARE(out.mid(8, 8), hex("0000000000002710"));
    QCOMPARE(out.mid(16, 10000), blob);
    QCOMPARE(out.right(2), hex("beef"));
}

void TestWbMessage::finishTwiceGivesSameBytes()
{
    WbMessage m;
    m.write(quint8(7)).write(QVariantMap{{QStringLiteral("k"), QByteArray(5000, 'z')}});
    const QByteArray first = m.finish();
    // finish() must leave the message as it was, without adding the length to it a second time.
    QCOMPARE(m.finish(), first);
    QCOMPARE(qint64(first.size()), 8 + m.payloadLength());
}

void TestWbMessage::reservedRoomChangesNoByte()
{
    const QByteArray blob(3000, 'b');
    WbMessage plain;
    plain.write(quint8(5)).write(blob).write(quint16(0xBEEF));
    const QByteArray expected = plain.finish();
    // Room for exactly the payload, too little, and made again after a finish: the same bytes.
    for (qint64 room : {qint64(1 + 8 + 3000 + 2), qint64(100)}) {
        WbMessage m;
        m.reserve(room);
        m.write(quint8(5)).write(blob).write(quint16(0xBEEF));
        QCOMPARE(m.finish(), expected);
    }
    WbMessage m;
    m.write(quint8(5));
    QCOMPARE(m.finish().size(), 8 + 1);
    // Making room in a message that already holds data has to keep that data and leave the size at
    // 9.
    m.reserve(1 + 8 + 3000 + 2);
    QCOMPARE(m.finish().size(), 8 + 1);
    m.write(blob);
    // Writing goes on behind the first byte: 8 for the header, 1, then 8 for the array's length
    // and 3000 for its data.
    QCOMPARE(m.finish().size(), 8 + 1 + 8 + 3000);
    m.write(quint16(0xBEEF));
    QCOMPARE(m.finish(), expected);
}

void TestWbMessage::taggedValuesRoundTrip()
{
    QVariantMap map;
    map.insert(QStringLiteral("int"), qlonglong(-123456789012LL));
    map.insert(QStringLiteral("double"), 3.141592653589793);
    // Infinity and not a NaN, since a NaN is unequal to itself and the comparison of the maps
    // would fail.
    map.insert(QStringLiteral("nan"), std::numeric_limits<double>::infinity());
    map.insert(QStringLiteral("bool"), true);
    map.insert(QStringLiteral("color"), QColor(10, 20, 30, 40));
    map.insert(QStringLiteral("string"), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac"));
    map.insert(QStringLiteral("rect"), QRectF(-1.5, 2.25, 100, 0.125));
    map.insert(QStringLiteral("line"), QLineF(1, 2, 3, 4));
    // The length is given because the data starts with a NUL, which would otherwise make the array
    // empty.
    map.insert(QStringLiteral("bytes"), QByteArray("\x00\x01\xff", 3));
    map.insert(QStringLiteral("point"), QPointF(1e300, -1e-300));
    map.insert(QStringLiteral("list"), QVariantList{QVariantList{qlonglong(1)}, QPointF(1, 1), QString()});
    map.insert(QString::fromUtf8("\xe2\x9c\x93"), false);

    WbMessage m;
    // Nothing separates the three values, so each reader must stop exactly where its value ends
    // for the next one to succeed.
    m.write(map).write(QVariantList{true, 2.0}).write(QStringLiteral("tail"));
    WbMessage d;
    load(d, payloadOf(m));
    QCOMPARE(d.readVariantMap(), map);
    QCOMPARE(d.readVariantList(), (QVariantList{true, 2.0}));
    QCOMPARE(d.readString(), QStringLiteral("tail"));
    QCOMPARE(d.readPosition(), d.readSize());
}

void TestWbMessage::shortDataReadsAsZero()
{
    WbMessage d;
    load(d, hex("ab"));
    // The byte that is there becomes the upper half and the missing one counts as zero. The
    // position stops at the end of the data, not two bytes on.
    QCOMPARE(d.readU16(), quint16(0xAB00));
    QCOMPARE(d.readPosition(), qint64(1));

    // A double with fewer than eight bytes left takes what is there, least significant first.
    load(d, hex("01 02 03"));
    const double got = d.readDouble();
    quint64 bits;
    // The bits are compared because this double is far too close to zero to be written usefully as
    // a decimal number.
    memcpy(&bits, &got, sizeof bits);
    QCOMPARE(bits, quint64(0x030201));
    QCOMPARE(d.readPosition(), qint64(3));

    // Red is 0x0100 = 256, beyond the range of QColor, so the colour comes out invalid and is not
    // cut to a byte.
    load(d, hex("0100 0000 0000 00ff"));
    QVERIFY(!d.readColor().isValid());

    load(d, hex("0000"));
    // This takes the only two bytes. The reads after it find nothing, return their zero or empty
    // value and leave the position at 2.
    QCOMPARE(d.readI64(), qint64(0));
    QCOMPARE(d.readColor(), QColor(0, 0, 0, 0));
    QCOMPARE(d.readString(), QString());
    QCOMPARE(d.readRectF(), QRectF());
    QCOMPARE(d.readVariantMap(), QVariantMap());
    QCOMPARE(d.readPosition(), qint64(2));
}

void TestWbMessage::unknownTagReadsEmptyString()
{
    WbMessage d;
    // 00, c8 and 0b are no tags. Each uses up a single byte, since the length of an unknown value
    // cannot be known, and the 03 01 behind them still reads as true.
    load(d, hex("00 c8 0b 03 01"));
    for (int i = 0; i < 3; ++i) {
        const QVariant v = d.readVariant();
        QCOMPARE(v.userType(), int(QMetaType::QString));
        QVERIFY(v.toString().isEmpty());
        QCOMPARE(d.readPosition(), qint64(i + 1));
    }
    QCOMPARE(d.readVariant(), QVariant(true));
}

void TestWbMessage::stringStopsAtNul()
{
    WbMessage d;
    load(d, hex("0000000000000004 61 00 62 63  0001"));
    // The text ends at the NUL but all four announced bytes are consumed, so the number after it
    // is read from the right place.
    QCOMPARE(d.readString(), QStringLiteral("a"));
    QCOMPARE(d.readU16(), quint16(1));
}

// The decoder keeps the keys it has met: every map must still get exactly its own keys, whatever
// came before (alike, sharing a slot, cut at a NUL, long, read from a device), in any order.
void TestWbMessage::mapKeysAcrossMessages()
{
    QStringList keys;
    for (int i = 0; i < 200; ++i)
        keys << QStringLiteral("k%1").arg(i);
    keys << QString() << QString(31, QLatin1Char('x')) << QString(32, QLatin1Char('x')) << QString::fromUtf8("\xc3\xbc");
    // One decoder serves the whole test, because the keys it keeps from earlier messages are what
    // could go wrong.
    WbMessage d;
    // The second round meets keys that are already known. The value is the round's number, so one
    // left over from the first round would show.
    for (qlonglong round = 0; round < 2; ++round) {
        for (const QString &key : keys) {
            // The second key extends the first by one letter, so keys with a common beginning meet
            // in the same map.
            const QVariantMap map{{key, round}, {key + QLatin1Char('x'), true}};
            WbMessage m;
            m.write(map);
            load(d, payloadOf(m));
            QCOMPARE(d.readVariantMap(), map);
            d.release();
        }
    }

    // Out of order and repeated, as another writer may send them: the last value of a key wins.
    load(d, hex("0003 0000000000000001 62 01 0000000000000001  0000000000000001 61 01 0000000000000002"
                "     0000000000000003 62 00 7a 01 0000000000000003"));
    // The third key holds 62 00 7a and is cut at its NUL to "b", so its 3 replaces the 1 read
    // first.
    QCOMPARE(d.readVariantMap(), (QVariantMap{{QStringLiteral("a"), qlonglong(2)}, {QStringLiteral("b"), qlonglong(3)}}));
    d.release();

    // A map longer than the window a device is read through: keys reach across its edges.
    QVariantMap large;
    // The padding cycles through widths 5, 6 and 7, so the entries differ in length: 7 becomes
    // key000007.
    for (int i = 0; i < 6000; ++i)
        large.insert(QStringLiteral("key%1").arg(i, 5 + i % 3, 10, QLatin1Char('0')), qlonglong(i));
    WbMessage m;
    m.write(large);
    QBuffer device;
    device.setData(m.finish());
    QVERIFY(device.open(QIODevice::ReadOnly));
    // From a device it takes two calls as well: the first reads the header and the second makes
    // the payload available.
    QVERIFY(!d.feed(&device));
    QVERIFY(d.feed(&device));
    QCOMPARE(d.readVariantMap(), large);
    d.release();
}

// A map's bytes as the payload held them read back as the map; anything but exactly one whole
// map reads as none.
void TestWbMessage::mapBytesReadBack()
{
    const QVariantMap map{{QStringLiteral("p"), QPointF(1.5, -2)},
                          {QStringLiteral("points"), QVariantList{QPointF(0, 0), QPointF(4, 3)}},
                          {QStringLiteral("c"), QColor(10, 20, 30, 40)},
                          {QStringLiteral("t"), QStringLiteral("x")}};
    WbMessage m;
    // A byte on either side of the map keeps its bounds from coinciding with those of the payload.
    m.write(quint8(7)).write(map).write(quint8(9));
    WbMessage d;
    load(d, payloadOf(m));
    QCOMPARE(d.readU8(), quint8(7));
    const qint64 begin = d.readPosition();
    QCOMPARE(d.readVariantMap(), map);
    // readSince() gives only a start, so the length comes from the two positions. The bytes are
    // copied here, before release().
    const QByteArray bytes(d.readSince(begin), int(d.readPosition() - begin));
    QVERIFY(!d.readSince(d.readPosition() + 1)); // not read yet
    d.release();

    WbMessage mapOnly;
    mapOnly.write(map);
    // The copied bytes equal a map written on its own: no tag and nothing of the neighbouring
    // values.
    QCOMPARE(bytes, payloadOf(mapOnly));
    WbMessage reader;
    for (int round = 0; round < 2; ++round) // the second time with the keys known
        QCOMPARE(reader.decodeMap(bytes), map);
    // One byte too many, one too few and a count of 2 with a single entry all give an empty map. A
    // genuine empty map gives the same, so a caller cannot tell the two apart by the result.
    QVERIFY(reader.decodeMap(bytes + hex("00")).isEmpty());
    QVERIFY(reader.decodeMap(bytes.left(bytes.size() - 1)).isEmpty());
    QVERIFY(reader.decodeMap(hex("0002 0000000000000001 61 0301")).isEmpty()); // one of two entries

    // A payload read from a device through its window: in memory only as far as the window goes.
    QVariantMap large;
    for (int i = 0; i < 6000; ++i)
        large.insert(QStringLiteral("key%1").arg(i), qlonglong(i));
    WbMessage big;
    big.write(large);
    QBuffer device;
    device.setData(big.finish());
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(!d.feed(&device));
    QVERIFY(d.feed(&device));
    QCOMPARE(d.readVariantMap(), large);
    // Position 0 has been read, but the window has moved past it, so the result is null. Callers
    // have to expect that with payloads read from a device.
    QVERIFY(!d.readSince(0));
    d.release();
}

void TestWbMessage::byteArrayLengthGuards()
{
    WbMessage d;
    // 200 MiB or more: empty, and the rest of the payload reads as zero.
    load(d, hex("000000000c800000 0102 0304"));
    // 0x0c800000 is 209715200, exactly 200 * 1024 * 1024, so the limit itself is already refused.
    QCOMPARE(d.readByteArray(), QByteArray());
    QCOMPARE(d.readU16(), quint16(0));
    // The rest of the payload is given up, which is why the 0102 after the length is not what the
    // next read returns.
    QCOMPARE(d.readSize(), qint64(0));

    load(d, hex("ffffffffffffffff 0102"));
    QCOMPARE(d.readByteArray(), QByteArray());
    QCOMPARE(d.readU16(), quint16(0));

    // Longer than what remains: empty, reading goes on right after the length field.
    load(d, hex("0000000000000010 0102"));
    QCOMPARE(d.readByteArray(), QByteArray());
    // Sixteen bytes are announced and two are there. Unlike above, the payload is kept, so those
    // two are read as the next field.
    QCOMPARE(d.readPosition(), qint64(8));
    QCOMPARE(d.readU16(), quint16(0x0102));

    // Just below the guard but larger than the data.
    load(d, hex("000000000c7fffff 01"));
    // 0x0c7fffff is one below the limit, so this takes the milder path and the 01 can still be
    // read.
    QCOMPARE(d.readByteArray(), QByteArray());
    QCOMPARE(d.readU8(), quint8(1));
}

void TestWbMessage::headerStates()
{
    WbMessage d;
    QCOMPARE(d.wantedLength(), qint64(8));
    // A length of zero is neither a message nor an error: the decoder simply waits for the next
    // header.
    QVERIFY(!d.feed(hex("0000000000000000")));
    QVERIFY(!d.headerRejected());
    QCOMPARE(d.wantedLength(), qint64(8));
    QVERIFY(!d.feed(hex("0000000000000003")));
    QCOMPARE(d.wantedLength(), qint64(3));
    QVERIFY(d.feed(hex("090001")));
    // The decoder already asks for the next header while the payload just completed is still there
    // for the readers.
    QCOMPARE(d.wantedLength(), qint64(8));
    QCOMPARE(d.readU8(), quint8(9));
    QCOMPARE(d.readU16(), quint16(1));
}

void TestWbMessage::hostileHeadersResetDecoder_data()
{
    QTest::addColumn<QByteArray>("header");
    // The length is signed: all ff is -1, and 80 followed by zeros is the smallest 64-bit number.
    QTest::newRow("negative") << hex("ffffffffffffffff");
    QTest::newRow("min") << hex("8000000000000000");
    // One above the cap of 0x20000000, which is 512 MiB.
    QTest::newRow("above cap") << hex("0000000020000001");
    QTest::newRow("huge") << hex("7fffffffffffffff");
    // Seven bytes instead of the eight that wantedLength() asks for.
    QTest::newRow("short header") << hex("00000000000003");
}

void TestWbMessage::hostileHeadersResetDecoder()
{
    QFETCH(QByteArray, header);
    WbMessage d;
    // feed() returns false for a refused header just as for a good one, so only headerRejected()
    // tells them apart.
    QVERIFY(!d.feed(header));
    QVERIFY(d.headerRejected());
    QCOMPARE(d.wantedLength(), qint64(8));
    // The decoder is usable again at once.
    QVERIFY(!d.feed(hex("0000000000000001")));
    QVERIFY(!d.headerRejected());
    QVERIFY(d.feed(hex("07")));
    QCOMPARE(d.readU8(), quint8(7));

    // The cap itself is accepted.
    QVERIFY(!d.feed(hex("0000000020000000")));
    QVERIFY(!d.headerRejected());
    QCOMPARE(d.wantedLength(), WbMessage::MaxPayloadLength);
}

void TestWbMessage::nestingDepthLimit()
{
    // Each level is a list tag with a count of 1, so two levels give 0a0001 0a0001 0301. The extra
    // 0301 shows whether reading is still in step afterwards.
    auto nested = [](int levels) -> QByteArray {
        QByteArray p;
        for (int i = 0; i < levels; ++i)
            p += hex("0a 0001");
        p += hex("03 01");  // innermost entry: true
        return p + hex("0301");  // followed by another value
    };

    WbMessage d;
    load(d, nested(WbMessage::MaxNestingDepth));
    QVariant v = d.readVariant();
    for (int i = 0; i < WbMessage::MaxNestingDepth; ++i) {
        QCOMPARE(v.userType(), int(QMetaType::QVariantList));
        // value(0) returns an invalid variant for an empty list, so a list that ends too early
        // fails a check instead of asserting.
        v = v.toList().value(0);
    }
    QCOMPARE(v, QVariant(true));
    QCOMPARE(d.readVariant(), QVariant(true));

    // One level more: the deepest list is empty and the rest of the payload is dropped.
    load(d, nested(WbMessage::MaxNestingDepth + 1));
    v = d.readVariant();
    // Peels off the permitted levels, which leaves the one list beyond them.
    for (int i = 0; i < WbMessage::MaxNestingDepth; ++i)
        v = v.toList().value(0);
    QCOMPARE(v, QVariant(QVariantList()));
    QCOMPARE(d.readSize(), qint64(0));
    // With the payload dropped the tag reads as zero, which is no tag, and the result is therefore
    // an empty string.
    QCOMPARE(d.readVariant(), QVariant(QString()));

    // Thousands of levels neither crash nor recurse without end.
    load(d, nested(100000));
    d.readVariant();
    QCOMPARE(d.readSize(), qint64(0));

    // The encoder refuses the same depth, so what it writes always reads back.
    QVariant deep = QVariantList{true};
    // The value starts as one list and each pass wraps it in another, giving MaxNestingDepth + 1
    // levels.
    for (int i = 0; i < WbMessage::MaxNestingDepth; ++i)
        deep = QVariantList{deep};
    WbMessage m;
    m.write(deep).write(quint8(0x5A));
    QCOMPARE(takeUnencodable().size(), 1);
    load(d, payloadOf(m));
    v = d.readVariant();
    for (int i = 0; i < WbMessage::MaxNestingDepth; ++i)
        v = v.toList().value(0);
    // The encoder puts the empty string used for values without a tag in place of the list that is
    // too deep, whereas the decoder gives an empty list. What follows stays readable.
    QCOMPARE(v, QVariant(QString()));
    QCOMPARE(d.readU8(), quint8(0x5A));
}

void TestWbMessage::listCountBeyondDataStopsAtEnd()
{
    WbMessage d;
    load(d, hex("ffff 0301 0300"));
    // The count says 65535 but two entries are there; reading stops at the end of the data and
    // does not fill up with empty values.
    QCOMPARE(d.readVariantList(), (QVariantList{true, false}));
    load(d, hex("ffff 0000000000000001 61 0301"));
    QCOMPARE(d.readVariantMap(), (QVariantMap{{QStringLiteral("a"), true}}));
}

void TestWbMessage::encoderKeepsCountsHonest()
{
    QVariantList big;
    // 70000 entries are more than the 16-bit count can express.
    big.reserve(70000);
    for (int i = 0; i < 70000; ++i)
        big << false;
    WbMessage m;
    m.write(big).write(quint8(0x5A));
    // Two bytes of count, 65535 entries of two bytes and the final byte make 131073. Count and
    // entries are cut to the same number, or the byte behind the list would be misread. No report
    // is taken here, so cleanup() also requires the cut to raise none.
    QCOMPARE(m.payloadLength(), qint64(2 + 65535 * 2 + 1));
    WbMessage d;
    load(d, payloadOf(m));
    QCOMPARE(d.readVariantList().size(), 65535);
    QCOMPARE(d.readU8(), quint8(0x5A));
}

// No GUI application is needed: QColor is a plain value class that works without one.
QTEST_GUILESS_MAIN(TestWbMessage)
#include "tst_wbmessage.moc"
