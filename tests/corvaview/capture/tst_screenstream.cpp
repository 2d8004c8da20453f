/*
 * Checks the two ends of the screen stream against each other and against fixed bytes:
 * ScreenStreamWriter, which turns messages and tiles into packets, and FullFrameZipDecoder, which
 * turns payloads back into a frame buffer and events. Packets the writer hands to its callback are
 * copied into m_sent, and their payload and flags then go through feed() to a decoder that reports
 * to a recording Viewer. Other tests skip the writer and build payloads by hand with item() and
 * displayInfo(), so that they can cut, corrupt or reorder them. In either case display information
 * has to reach the decoder before tiles, since tile sizes and positions come from it.
 */
#include <QtTest/QtTest>
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/fullframezipdecoder.h"
#include "corvaview/capture/jpegencoder.h"
#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/screenstreamwriter.h"
#include "corvaview/capture/tileencoder.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetallocator.h"
#include "testimages.h"

using namespace KR;

namespace {

// Spaces are only there to group the fields for the reader; they are removed before the digits are
// converted.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

const char *kHead = "524B10"; // magic and type 16

// One packet as the writer delivered it. The header takes 26 bytes: three of magic and type, the
// flags at offset 3, a big-endian length at 4 and 5, sixteen zeros, and KMRP at 22. The payload
// begins at 26.
struct Sent {
    QByteArray bytes;
    bool mark;
    int flags() const { return uchar(bytes.at(3)); }
    QByteArray payload() const { return bytes.mid(26); }
};

// A viewer that records what the decoder tells it.
struct Viewer : IRemoteDrawEvent, IDecoderError {
    // Events are kept as text in order of arrival, so a test can compare both their content and
    // their sequence. images and rects grow together, one entry for each tile event.
    QStringList events;
    QList<QImage> images;
    QList<QRect> rects;
    long EventRemoteDisplay(const QSize &size, int bits, int columns, int rows, int tileWidth, int tileHeight,
                            int lastWidth, int lastHeight) override
    {
        events << QStringLiteral("display %1x%2x%3 %4x%5 %6 %7 %8 %9")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(bits)
                      .arg(columns)
                      .arg(rows)
                      .arg(tileWidth)
                      .arg(tileHeight)
                      .arg(lastWidth)
                      .arg(lastHeight);
        return 0;
    }
    long EventRemoteROI(const QRect &rect) override
    {
        events << QStringLiteral("roi %1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
        return 0;
    }
    long EventRemoteEnd() override
    {
        events << QStringLiteral("end");
        return 0;
    }
    long EventRemoteTile(int number, const QRect &rect, bool last, const QImage &image, int encoded) override
    {
        // The last marker sits directly behind the number, as in "tile 1023 last 57". The final
        // figure is the encoded length without the five bytes of the item head.
        events << QStringLiteral("tile %1%2 %3").arg(number).arg(last ? " last" : "").arg(encoded);
        images << image;
        rects << rect;
        return 0;
    }
    long UnrecognizedMedia() override
    {
        events << QStringLiteral("unrecognised");
        return 0;
    }
    long CorruptMedia(const QString &text) override
    {
        // An empty text still leaves the trailing space, which is why one test expects "corrupt "
        // exactly.
        events << QStringLiteral("corrupt %1").arg(text);
        return 0;
    }
    // Matches on the start of the text, so "tile" counts tiles of any number, while "display
    // 256x128x24" picks out one geometry.
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &e : events)
            n += e.startsWith(prefix) ? 1 : 0;
        return n;
    }
};

// Takes the payload without its 26-byte header. The flags travel separately: 0x04 is set on a
// packet that opens with the start of an item, 0x08 on the one in which the data is completed, and
// 0x0C is both.
long feed(FullFrameZipDecoder &decoder, const QByteArray &payload, int flags)
{
    return decoder.Decode(reinterpret_cast<const uchar *>(payload.constData()), quint32(payload.size()), flags);
}

// Builds a tile item: codec, a big-endian word with the last flag in its top bit and the tile
// number below, a big-endian length, then the data. Tile 1023 as the last one gives 0x83FF. The
// length has 16 bits, so data must stay under 65536 bytes.
QByteArray item(int codec, int number, bool last, const QByteArray &data)
{
    QByteArray head(5, '\0');
    head[0] = char(codec);
    const int word = (last ? 0x8000 : 0) | number;
    head[1] = char(word >> 8);
    head[2] = char(word);
    head[3] = char(data.size() >> 8);
    head[4] = char(data.size());
    return head + data;
}

// Same 16-byte size as the message the writer sends, but the ten bytes for the grid and tile sizes
// are left zero. The tests still expect a 32x32 grid with proper tile sizes, so the decoder has to
// work these out from width and height.
QByteArray displayInfo(int bits, int width, int height)
{
    QByteArray b = hex("0A");
    b += char(bits);
    b += char(width >> 8);
    b += char(width);
    b += char(height >> 8);
    b += char(height);
    return b + QByteArray(10, '\0');
}

// Steps by 7 modulo 256, so the pattern repeats only after 256 bytes and a dropped or doubled byte
// shows up in a comparison. Different seeds keep neighbouring items apart.
QByteArray fill(int size, char seed)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char(seed + i * 7);
    return out;
}

} // namespace

class TestScreenStream : public QObject
{
    Q_OBJECT

    PacketAllocator *m_pool = nullptr;
    // Filled by the callback in writer() and emptied by init(), so it holds the packets of the
    // current test row only.
    QList<Sent> m_sent;

    // The caller owns the writer and keeps it in a scoped pointer, so it is gone before
    // cleanupTestCase() releases the pool. The callback makes a deep copy of the packet bytes, so
    // m_sent does not depend on the packet once the callback returns.
    ScreenStreamWriter *writer()
    {
        return new ScreenStreamWriter(m_pool, [this](IPacket *packet, bool mark) {
            uchar *data = nullptr;
            int length = 0;
            packet->GetData(&data, &length);
            m_sent << Sent{QByteArray(reinterpret_cast<const char *>(data), length), mark};
            return KR_S_OK;
        });
    }

private slots:
    void initTestCase()
    {
        m_pool = new PacketAllocator;
        // The reference held for the whole run; cleanupTestCase() gives it back.
        m_pool->AddRef();
    }
    void cleanupTestCase() { m_pool->Release(); }
    // QtTest calls this before each test function and each data row, so packets of one row are not
    // counted in the next.
    void init() { m_sent.clear(); }

    // Compares whole packets byte for byte. The length field counts the header too: 26 bytes plus
    // 16 of display information is 42, or 0x002A.
    void messagesMatchTheirTables()
    {
        QScopedPointer<ScreenStreamWriter> w(writer());
        DisplayContext display;
        // 1366 pixels over 32 columns give a tile width of 42 (0x2A), and the last column takes
        // what remains: 1366 - 31 * 42 = 64 (0x40). 768 divides evenly, so both heights are 24
        // (0x18).
        display.SetGeometry(24, 1366, 768, 0, 0);
        QCOMPARE(w->WriteDisplayInfo(display), KR_S_OK);
        // A QRect made from two points includes both corners, so this one is 1280 by 1024, sent as
        // 0x0500 and 0x0400.
        QCOMPARE(w->WriteRegionOfInterest(QRect(QPoint(0, 0), QPoint(1279, 1023))), KR_S_OK);
        QCOMPARE(w->WriteEndOfStream(), KR_S_OK);
        QCOMPARE(m_sent.size(), 3);
        const QByteArray zeros(16, '\0');
        QCOMPARE(m_sent[0].bytes, hex(kHead) + hex("0C 002A") + zeros + "KMRP" + hex("0A 18 0556 0300 20 20 002A 0040 0018 0018"));
        QCOMPARE(m_sent[1].bytes, hex(kHead) + hex("0C 0023") + zeros + "KMRP" + hex("0B 0000 0000 0500 0400"));
        QCOMPARE(m_sent[2].bytes, hex(kHead) + hex("0C 001B") + zeros + "KMRP" + hex("0C"));
        // The end of the stream goes out without the mark, unlike the other two messages.
        QCOMPARE(QList<bool>({m_sent[0].mark, m_sent[1].mark, m_sent[2].mark}), QList<bool>({true, true, false}));
    }

    // Packets hold at most 4096 bytes: 26 of header, then items with a 5-byte head each. A
    // 5000-byte item fills 4070 bytes of the first packet and leaves 935, so the second is 961
    // long. An item of 4065 ends exactly at 4096, and the next one opens a new packet. An item
    // that would not fit behind a finished one is not split but moved: 2000 and 3000 give 2031 and
    // 3031.
    void tileItemsArePackedIntoPackets_data()
    {
        QTest::addColumn<QList<int>>("lengths"); // the last one ends the frame
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<QList<int>>("flags");
        QTest::newRow("one item of 3996 bytes") << QList<int>{3996} << QList<int>{4027} << QList<int>{0x0C};
        QTest::newRow("second item starts a packet") << QList<int>{2000, 3000} << QList<int>{2031, 3031}
                                                     << QList<int>{0x0C, 0x0C};
        QTest::newRow("data runs on") << QList<int>{5000} << QList<int>{4096, 961} << QList<int>{0x04, 0x08};
        QTest::newRow("an item follows the rest") << QList<int>{5000, 10} << QList<int>{4096, 976}
                                                  << QList<int>{0x04, 0x08};
        QTest::newRow("item ends at the packet end") << QList<int>{4065, 10} << QList<int>{4096, 41}
                                                     << QList<int>{0x0C, 0x0C};
        QTest::newRow("empty item") << QList<int>{0} << QList<int>{31} << QList<int>{0x0C};
    }
    void tileItemsArePackedIntoPackets()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QList<int>, totals);
        QFETCH(QList<int>, flags);
        QScopedPointer<ScreenStreamWriter> w(writer());
        QByteArray all;
        for (int i = 0; i < lengths.size(); ++i) {
            const QByteArray data = fill(lengths[i], char(i));
            const bool last = i == lengths.size() - 1;
            // The first item gets number 1023 so that all ten bits of the number are set, and the
            // last flag above them is checked by the final comparison.
            QCOMPARE(w->WriteTile(i == 0 ? 1023 : i, 3, reinterpret_cast<const uchar *>(data.constData()), data.size(), last),
                     KR_S_OK);
            all += item(3, i == 0 ? 1023 : i, last, data);
        }
        // Nothing flushes the writer explicitly, so the tile flagged as last must have sent out
        // whatever was still being collected.
        QCOMPARE(m_sent.size(), totals.size());
        QByteArray joined;
        for (int i = 0; i < m_sent.size(); ++i) {
            const QByteArray &b = m_sent[i].bytes;
            QCOMPARE(b.left(3), hex(kHead));
            QCOMPARE((uchar(b[4]) << 8) | uchar(b[5]), totals[i]);
            QCOMPARE(b.size(), totals[i]);
            QCOMPARE(m_sent[i].flags(), flags[i]);
            // Only the packet that ends the frame carries the mark.
            QCOMPARE(m_sent[i].mark, i == m_sent.size() - 1);
            QCOMPARE(b.mid(22, 4), QByteArray("KMRP"));
            joined += m_sent[i].payload();
        }
        // However the items were cut, the payloads joined in order must give the plain sequence of
        // heads and data.
        QCOMPARE(joined, all);
        QCOMPARE(all.mid(1, 2), lengths.size() == 1 ? hex("83FF") : hex("03FF"));
    }

    void framesRoundTripThroughTheStream_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("useGip");
        QTest::newRow("24 bits, palette codec") << 24 << true;
        QTest::newRow("16 bits, zlib") << 16 << false;
        QTest::newRow("8 bits, zlib") << 8 << false;
        QTest::newRow("4 bits, zlib") << 4 << false;
    }
    // Takes a frame through the tile encoder, the writer and the decoder, and expects the same
    // bytes back. A codec that changed even one byte of a tile would fail here.
    void framesRoundTripThroughTheStream()
    {
        QFETCH(int, bits);
        QFETCH(bool, useGip);
        const int width = 200, height = 96;
        DisplayContext frame;
        QCOMPARE(frame.SetGeometry(quint32(bits), width, height, 0, 0), KR_S_OK);
        frame.AllocateBuffer();
        const QByteArray picture = testimages::tile(bits, width, height, testimages::Text, 3);
        // Reads BufferBytes from the picture, so the generated picture must be at least that long
        // and have its rows laid out as the frame has them.
        memcpy(frame.Buffer, picture.constData(), frame.BufferBytes);

        CaptureConfig config;
        config.SetUseGip(useGip);
        config.SetQuality(8);
        TileEncoder encoder(&config);
        QScopedPointer<ScreenStreamWriter> w(writer());
        // Has to come before the tiles, because the decoder drops tiles it has no display for.
        w->WriteDisplayInfo(frame);
        QByteArray tile(int(frame.MaxTileBytes), '\0');
        for (quint32 r = 0; r < 32; ++r) {
            for (quint32 c = 0; c < 32; ++c) {
                const quint32 bytes = frame.ReadTile(c, r, reinterpret_cast<uchar *>(tile.data()), quint32(tile.size()));
                // Zero bytes stand for a cell without pixels. At 200 by 96 the cells are 6 by 3,
                // so none is skipped, as the count of 1024 tile events below confirms.
                if (!bytes)
                    continue;
                const QSize size = frame.GetTileSize(c, r);
                TileImage image;
                image.bitsPerPixel = bits;
                image.width = quint32(size.width());
                image.height = quint32(size.height());
                image.bytesPerLine = PixelConverter::RowBytes(image.width, bits);
                image.pixels = reinterpret_cast<const uchar *>(tile.constData());
                int codec = 0;
                quint32 length = 0;
                const uchar *data = nullptr;
                QCOMPARE(encoder.EncodeTile(image, int(r * 32 + c), 60000, &codec, &length, &data), KR_S_OK);
                // Row 31, column 31 is tile 1023. Its last flag ends the frame and makes the
                // writer send the final packet.
                QCOMPARE(w->WriteTile(int(r * 32 + c), codec, data, int(length), r == 31 && c == 31), KR_S_OK);
            }
        }
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("viewer"));
        decoder.Init();
        for (const Sent &s : qAsConst(m_sent))
            feed(decoder, s.payload(), s.flags());
        QCOMPARE(viewer.count(QStringLiteral("corrupt")) + viewer.count(QStringLiteral("unrecognised")), 0);
        // Frames under 64 pixels a tile column have empty columns: only the last column has pixels.
        QCOMPARE(viewer.count(QStringLiteral("tile")), 32 * 32);
        QCOMPARE(viewer.events.last().startsWith(QStringLiteral("tile 1023 last")), true);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(decoder.FrameBuffer()), picture.size()), picture);
        const QImage &corner = viewer.images.last();
        // The last cell takes the remainder: it starts at 186, 93 and is 14 by 3.
        QCOMPARE(viewer.rects.last(), QRect(31 * 6, 31 * 3, 200 - 31 * 6, 96 - 31 * 3));
        QCOMPARE(corner.width(), 200 - 31 * 6);
    }

    void emptyCellsAreSkipped()
    {
        // A frame under 64 x 32 pixels: every tile but those of the last column and row is empty.
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("viewer"));
        decoder.Init();
        feed(decoder, displayInfo(24, 40, 20), 0x0C);
        QVERIFY(viewer.events.last().startsWith(QStringLiteral("display 40x20x24 32x32 0 0 40 20")));
        const QByteArray nothing = testimages::deflated(QByteArray());
        // An item for a cell without pixels is answered with KR_S_FALSE; it is neither a tile
        // event nor corruption.
        QCOMPARE(feed(decoder, item(2, 0, false, nothing), 0x0C), KR_S_FALSE);
        // With a tile size of 0 by 0 the other cells take up no room, so tile 1023 covers the
        // whole 40 by 20 frame.
        const QByteArray pixels = testimages::tile(24, 40, 20, testimages::Gradient);
        feed(decoder, item(2, 1023, true, testimages::deflated(pixels)), 0x0C);
        QCOMPARE(viewer.events.last(), QStringLiteral("tile 1023 last %1").arg(testimages::deflated(pixels).size()));
        QCOMPARE(viewer.count(QStringLiteral("corrupt")), 0);
    }

    void itemsAreReassembledAcrossPackets()
    {
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("viewer"));
        decoder.Init();
        feed(decoder, displayInfo(24, 1366, 768), 0x0C);
        // A JPEG item of about 4000 bytes split over two packets: one tile, after the second.
        const QByteArray noise = testimages::tile(24, 64, 24, testimages::Noise);
        JpegEncoder jpeg;
        jpeg.Reserve(100000);
        jpeg.SetFullChroma(true); // colour noise keeps its chroma, as the encoder has it
        TileImage image;
        image.bitsPerPixel = 24;
        image.width = 64;
        image.height = 24;
        image.bytesPerLine = 192;
        image.pixels = reinterpret_cast<const uchar *>(noise.constData());
        QCOMPARE(jpeg.EncodeTileImage(image, 100), KR_S_OK);
        const QByteArray encoded(reinterpret_cast<const char *>(jpeg.Data()), int(jpeg.Length()));
        // Makes sure that the cut at 2000 bytes below falls inside the image data.
        QVERIFY(encoded.size() > 3000);
        const QByteArray stream = item(3, 31, false, encoded);
        feed(decoder, stream.left(2000), 0x04);
        QCOMPARE(viewer.count(QStringLiteral("tile")), 0);
        feed(decoder, stream.mid(2000), 0x08);
        QCOMPARE(viewer.count(QStringLiteral("tile")), 1);
        // Tile 31 is the last of the first row, hence 31 * 42 = 1302 across and the wider 64
        // pixels.
        QCOMPARE(viewer.rects.last(), QRect(31 * 42, 0, 64, 24));

        // Two items in one packet, a third head at the start of the next packet.
        const QByteArray small = testimages::deflated(testimages::tile(24, 42, 24, testimages::Flat));
        feed(decoder, item(2, 0, false, small) + item(2, 1, false, small), 0x0C);
        // The flags lack 0x04 although the packet opens with a head. No item is pending at this
        // point, so the decoder is still expected to read tile 2 from it.
        feed(decoder, item(2, 2, true, small), 0x08);
        QCOMPARE(viewer.events.mid(viewer.events.size() - 3),
                 QStringList({QStringLiteral("tile 0 %1").arg(small.size()), QStringLiteral("tile 1 %1").arg(small.size()),
                              QStringLiteral("tile 2 last %1").arg(small.size())}));

        // The end of the stream is told in the middle of an item, which then completes.
        const QByteArray third = item(2, 1023, false, testimages::deflated(testimages::tile(24, 64, 24, testimages::Flat)));
        // Eight bytes are the head and the first three bytes of data, so the item stays open while
        // the end message passes through.
        feed(decoder, third.left(8), 0x04);
        QCOMPARE(feed(decoder, hex("0C"), 0x0C), 0L);
        feed(decoder, third.mid(8), 0x08);
        QCOMPARE(viewer.events.mid(viewer.events.size() - 2).join(QLatin1Char('|')),
                 QStringLiteral("end|tile 1023 %1").arg(third.size() - 5));
        QCOMPARE(viewer.rects.last(), QRect(1302, 744, 64, 24));
    }

    void displayInformationAndRegions()
    {
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("viewer"));
        decoder.Init();
        // Tiles before any display information are dropped without a word.
        QCOMPARE(feed(decoder, item(2, 0, true, QByteArray(10, 'x')), 0x0C), KR_E_FAIL);
        QVERIFY(viewer.events.isEmpty());
        feed(decoder, displayInfo(16, 1000, 700), 0x0C);
        const uchar *buffer = decoder.FrameBuffer();
        feed(decoder, displayInfo(16, 1000, 700), 0x0C);
        // Repeating the same geometry must keep the buffer, so a pointer to it stays valid across
        // the repeat.
        QCOMPARE(decoder.FrameBuffer(), buffer);
        // 1000 / 32 is 31, but the expected tile width is 30: widths are rounded down to an even
        // number, leaving 1000 - 31 * 30 = 70 for the last column. Heights are not: 700 / 32 gives
        // 21, and 49 remain.
        QCOMPARE(viewer.count(QStringLiteral("display 1000x700x16 32x32 30 21 70 49")), 2);
        QCOMPARE(feed(decoder, displayInfo(16, 1000, 700).left(10), 0x0C), KR_E_FAIL);
        QCOMPARE(feed(decoder, hex("0B 0000 0000 0500 0400"), 0x0C), 0L);
        QCOMPARE(viewer.events.last(), QStringLiteral("roi 0 0 1280 1024"));
        QCOMPARE(feed(decoder, hex("0B 0000 0000 0500"), 0x0C), KR_E_FAIL);
        // Only depth, width and height are present. The answer is a failure, yet the viewer is
        // told about the display, as the next check shows.
        QCOMPARE(feed(decoder, hex("0A 18 0100 0080"), 0x0C), KR_E_FAIL); // short form
        QCOMPARE(viewer.count(QStringLiteral("display 256x128x24")), 1);
    }

    void problemsAreReportedOnceAndTheStreamResynchronises()
    {
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("viewer"));
        decoder.Init();
        feed(decoder, displayInfo(24, 1366, 768), 0x0C);
        QCOMPARE(feed(decoder, item(2, 5, false, QByteArray(20, 'x')), 0x0C), KR_E_ABORT);
        feed(decoder, item(4, 6, false, QByteArray(20, 'x')), 0x0C);
        // Two damaged items with different codecs, one report. The first event is skipped because
        // it is the display.
        QCOMPARE(viewer.events.mid(1), QStringList({QStringLiteral("corrupt ")}));

        // Tile 1024 is refused; the rest of its item, in the packet after, is not read as heads.
        const QByteArray bad = item(2, 1024, false, QByteArray(4000, '\x02'));
        // The grid has numbers 0 to 1023. Every data byte is 2, so if the rest were taken for
        // heads it would look like codec 2, tile 514, and could go unnoticed as a stream of tiles.
        QCOMPARE(feed(decoder, bad.left(100), 0x04), KR_E_FAIL);
        QCOMPARE(feed(decoder, bad.mid(100), 0x08), KR_E_FAIL);
        QCOMPARE(viewer.count(QStringLiteral("unrecognised")), 0);
        const QByteArray good = testimages::deflated(testimages::tile(24, 42, 24, testimages::Flat));
        feed(decoder, item(2, 3, false, good), 0x0C);
        QCOMPARE(viewer.events.last(), QStringLiteral("tile 3 %1").arg(good.size()));

        // An unknown message type and then an unknown codec: the viewer hears of it once for both.
        feed(decoder, hex("07 00 00"), 0x0C);
        feed(decoder, item(9, 3, false, good), 0x0C);
        QCOMPARE(viewer.count(QStringLiteral("unrecognised")), 1);
        QCOMPARE(viewer.count(QStringLiteral("corrupt")), 1);
    }

    // A full-frame message is a zero byte, a map of 128 bytes with one bit a tile, and one
    // deflated block holding the pixels of the marked tiles in order. Bits count from the top of
    // each byte, so 0x80 in the first byte is tile 0 and 0x01 in the last is tile 1023.
    void fullFrameMessagesScatterTheirTiles()
    {
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("viewer"));
        decoder.Init();
        feed(decoder, displayInfo(24, 128, 64), 0x0C);
        QByteArray map(128, '\0');
        map[0] = char(0x80); // tile 0
        map[127] = char(0x01); // tile 1023
        // At 128 by 64 a tile is 4 by 2 pixels of 3 bytes, 24 bytes each. The first lands at the
        // start of the frame buffer and the second at its very end, without any tile events.
        const QByteArray tiles = QByteArray(4 * 2 * 3, '\x11') + QByteArray(4 * 2 * 3, '\x22');
        QCOMPARE(feed(decoder, QByteArray(1, '\0') + map + testimages::deflated(tiles), 0x0C), KR_S_OK);
        QCOMPARE(viewer.count(QStringLiteral("tile")), 0);
        QCOMPARE(decoder.FrameBuffer()[0], uchar(0x11));
        QCOMPARE(decoder.FrameBuffer()[128 * 64 * 3 - 1], uchar(0x22));
        // The map still announces two tiles, 48 bytes, but only 30 can be inflated.
        QCOMPARE(feed(decoder, QByteArray(1, '\0') + map + testimages::deflated(tiles.left(30)), 0x0C), KR_E_ABORT);
        QCOMPARE(viewer.events.last(), QStringLiteral("corrupt Error while inflating ZIP stream"));
    }

    // A display of another size or depth announced while a tile item is on its way: the item was
    // cut for the old grid, so it is dropped, and nothing is copied past the pixels decoded.
    void aNewDisplayMidItemDropsTheItem_data()
    {
        QTest::addColumn<QByteArray>("next");
        // Tiles grow from 4 by 2 to 32 by 16, so 1536 bytes would be needed where the item holds
        // 24.
        QTest::newRow("larger") << displayInfo(24, 1024, 512);
        // The grid stays the same, but 4 bytes a pixel make 32 bytes a tile against the 24
        // decoded, so comparing width and height alone would not notice the change.
        QTest::newRow("deeper") << displayInfo(32, 128, 64);
    }
    void aNewDisplayMidItemDropsTheItem()
    {
        QFETCH(QByteArray, next);
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("viewer"));
        decoder.Init();
        feed(decoder, displayInfo(24, 128, 64), 0x0C);
        const QByteArray stream = item(2, 0, true, testimages::deflated(QByteArray(4 * 2 * 3, '\x33')));
        // Leaves the item open with its head and three bytes of data. Unlike the end message, a
        // changed display must not let it complete.
        feed(decoder, stream.left(8), 0x04);
        feed(decoder, next, 0x0C);
        QCOMPARE(feed(decoder, stream.mid(8), 0x08), KR_E_ABORT);
        QCOMPARE(viewer.count(QStringLiteral("tile")), 0);
        QCOMPARE(viewer.count(QStringLiteral("corrupt")), 1);
        QVERIFY(decoder.FrameBuffer()[0] != 0x33);
    }

    // A run of packets a fuzzer found: a small display, then a large one of another depth between
    // tile items. Replayed the way the fuzz target feeds it (flags, 16-bit length, payload).
    void aRecordedHostileRunIsSurvived()
    {
        const QByteArray run = hex("0c00100a1800800040202000040004fa0000020c0025020000002178da6360c00e00001800012f0001001"
                                   "078da63616064646266010000000000000c00100a040c00100a20000400040002860000100a1a00800040"
                                   "20200000000009096c000000080a0c140000020c00100a040c00002178da6360c00e00001800012f0001"
                                   "001078da63616064646266010000000000000000100a1a0080004020201000000a0000");
        QCOMPARE(run.size(), 162);
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("viewer"));
        decoder.Init();
        for (int at = 0; at + 3 <= run.size();) {
            const int flags = uchar(run[at]);
            // A length field may claim more than is left in the run, so it is capped. Each round
            // moves on by at least the three bytes read, so the loop ends.
            const int length = qMin(uchar(run[at + 1]) << 8 | uchar(run[at + 2]), run.size() - at - 3);
            at += 3;
            if (length)
                feed(decoder, run.mid(at, length), flags);
            at += length;
        }
        // The tile begun for the first display ends after the second: dropped, and said once.
        QCOMPARE(viewer.count(QStringLiteral("display")), 2);
        QCOMPARE(viewer.count(QStringLiteral("tile")), 0);
        QCOMPARE(viewer.count(QStringLiteral("corrupt")), 1);
    }

    // Each row is a list of packets, the first byte being the flags and the rest the payload. Rows
    // about tiles begin with a valid display, so that they get past the check for one.
    void malformedStreamsAreSurvived_data()
    {
        QTest::addColumn<QList<QByteArray>>("payloads"); // flags byte first
        const QByteArray display = QByteArray(1, '\x0C') + displayInfo(24, 1366, 768);
        QTest::newRow("huge display") << QList<QByteArray>{QByteArray(1, '\x0C') + displayInfo(32, 65535, 65535),
                                                          QByteArray(1, '\x0C') + item(2, 0, true, QByteArray(10, 'x'))};
        QTest::newRow("depth 0") << QList<QByteArray>{QByteArray(1, '\x0C') + displayInfo(0, 100, 100)};
        QTest::newRow("depth 7") << QList<QByteArray>{QByteArray(1, '\x0C') + displayInfo(7, 100, 100)};
        QTest::newRow("zero width") << QList<QByteArray>{QByteArray(1, '\x0C') + displayInfo(24, 0, 100)};
        QTest::newRow("head cut short") << QList<QByteArray>{display, hex("0C 02 00")};
        QTest::newRow("length longer than the data") << QList<QByteArray>{display, QByteArray(1, '\x0C') + item(2, 1, false, QByteArray(100, 'a')).left(50),
                                                                         QByteArray(1, '\x0C') + item(2, 1, false, QByteArray(100, 'a'))};
        QTest::newRow("continuation first") << QList<QByteArray>{QByteArray(1, '\x00') + QByteArray(100, '\x02')};
        QTest::newRow("reserved message") << QList<QByteArray>{display, hex("0C 01 02 03")};
        QTest::newRow("full frame too short") << QList<QByteArray>{display, hex("0C 00") + QByteArray(100, '\xFF')};
        // All 1024 tiles are marked, but the block inflates to 20000000 bytes where the whole
        // frame takes 1366 * 768 * 3 = 3147264.
        QTest::newRow("full frame bomb") << QList<QByteArray>{display, hex("0C 00") + QByteArray(128, '\xFF') +
                                                                  testimages::deflated(QByteArray(20000000, '\0'))};
        // Tile 5 has room for 42 * 24 * 3 = 3024 bytes. The cut at 60000 keeps the compressed data
        // within the 16-bit length of the item.
        QTest::newRow("tile bomb") << QList<QByteArray>{display, QByteArray(1, '\x0C') +
                                                            item(2, 5, true, testimages::deflated(QByteArray(20000000, '\0')).left(60000))};
        QTest::newRow("gip palette bomb") << QList<QByteArray>{display, QByteArray(1, '\x0C') +
                                                                   item(4, 5, true, testimages::deflated(hex("04FFFF") + QByteArray(200000, '\1')))};
    }
    void malformedStreamsAreSurvived()
    {
        QFETCH(QList<QByteArray>, payloads);
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("viewer"));
        decoder.Init();
        for (const QByteArray &p : payloads)
            feed(decoder, p.mid(1), uchar(p[0]));
        QCOMPARE(viewer.count(QStringLiteral("tile")), 0);
        // Holds after refused displays as well: whatever size was announced, the frame must not
        // exceed MaxPixels at four bytes each.
        QVERIFY(decoder.Display().FrameBytes <= DisplayContext::MaxPixels * 4);
    }
};

QTEST_MAIN(TestScreenStream)
#include "tst_screenstream.moc"
