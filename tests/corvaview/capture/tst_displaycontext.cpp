/*
 * Checks the frame buffer, its tile grid, the conversion between pixel depths and the choice of
 * screens and regions, mostly on small frames with bytes worked out by hand. Most slots build
 * their own frame: set the geometry, allocate the buffer, act on it, then read bytes back. Depth
 * conversions go through a helper that converts a single row and turns a refusal into a marker
 * text, so refusals fit in the same tables as results. The desktop geometry is static state shared
 * by the whole process, so its slot puts it back at the end.
 */
#include <QtTest/QtTest>
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/fixedpalettes.h"
#include "corvaview/capture/monitors.h"
#include "corvaview/capture/pixelconverter.h"
#include <memory>

using namespace KR;

namespace {

// Spaces just group the bytes for reading: "E0 18 00 FF" becomes four bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Converts a one-row image. The output has a spare byte that is counted in its stride and cut off
// again, and a refused conversion gives the text "failed" instead of bytes.
QByteArray convert(const QByteArray &source, int sourceBits, int destinationBits, int width)
{
    QByteArray out(int(PixelConverter::RowBytes(quint32(width), destinationBits)) + 1, '\x55');
    const long hr = PixelConverter::ConvertPixels(quint32(width), 1, reinterpret_cast<const uchar *>(source.constData()),
                                                  sourceBits, quint32(source.size()),
                                                  reinterpret_cast<uchar *>(out.data()), destinationBits,
                                                  quint32(out.size()));
    return hr == KR_S_OK ? out.left(out.size() - 1) : QByteArray("failed");
}

} // namespace

class TestDisplayContext : public QObject
{
    Q_OBJECT

private slots:
    void fixedPalettesHoldTheirTables()
    {
        int count = 0;
        QCOMPARE(FixedPalette(0, &count), WebPalette216);
        QCOMPARE(count, 216);
        // The web palette is ordered by red, then green, then blue in steps of 51, so (153, 0,
        // 255) sits at 3 * 36 + 0 * 6 + 5 = 113.
        const PaletteColour &web = WebPalette216[(153 / 51) * 36 + (0 / 51) * 6 + 255 / 51];
        QCOMPARE(QVector<int>({web.c0, web.c1, web.c2}), QVector<int>({153, 0, 255}));
        QCOMPARE(GreyPalette16[15].c2, uchar(255));
        // Neighbouring greys are 17 apart: 15 * 17 = 255 reaches white exactly.
        QCOMPARE(GreyPalette16[1].c0, uchar(17));
        QCOMPARE(SystemPalette256[9].c2, uchar(240));
        QCOMPARE(SystemPalette256[246].c1, uchar(251));
        QCOMPARE(SystemPalette256[255].c0, uchar(255));
        // A palette number without a table gives null, which callers have to check.
        QVERIFY(!FixedPalette(4, &count));
    }

    void gridFollowsTheFrameSize_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QVector<int>>("want"); // tile w, last w, tile h, last h, frame bytes, max tile bytes
        // No column count means 32. 1366 / 32 is cut to 42, and the last column takes the rest:
        // 1366 - 31 * 42 = 64. The largest tile is therefore one in the last column.
        QTest::newRow("1366x768") << 24 << 1366 << 768 << 0 << QVector<int>{42, 64, 24, 24, 1366 * 768 * 3, 64 * 24 * 3};
        QTest::newRow("10x10 grid") << 16 << 1000 << 700 << 10 << QVector<int>{100, 100, 70, 70, 1400000, 14000};
        // Here the width is rounded up: 1005 / 10 gives 101, which leaves 1005 - 9 * 101 = 96 for
        // the last column, so the ordinary tiles are the largest at 101 * 2 * 70 bytes.
        QTest::newRow("10x10 grid, 1005 wide") << 16 << 1005 << 700 << 10 << QVector<int>{101, 96, 70, 70, 1407000, 14140};
        // Two pixels share a byte: the 60 x 57 tiles of the last row take 30 * 57 = 1710 bytes.
        QTest::newRow("4 bits") << 4 << 1920 << 1080 << 0 << QVector<int>{60, 60, 33, 57, 1036800, 1710};
        // Too small for a grid: the ordinary tile size is 0, and a single last tile holds the
        // whole frame.
        QTest::newRow("region under 64x32") << 24 << 50 << 20 << 0 << QVector<int>{0, 50, 0, 20, 3000, 3000};
    }
    void gridFollowsTheFrameSize()
    {
        QFETCH(int, bits);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, columns);
        QFETCH(QVector<int>, want);
        DisplayContext display;
        QCOMPARE(display.SetGeometry(quint32(bits), quint32(width), quint32(height), quint32(columns), quint32(columns)),
                 KR_S_OK);
        QCOMPARE(QVector<int>({int(display.TileWidth), int(display.LastTileWidth), int(display.TileHeight),
                               int(display.LastTileHeight), int(display.FrameBytes), int(display.MaxTileBytes)}),
                 want);
    }

    void geometryOutsideTheCapsIsRefused_data()
    {
        QTest::addColumn<QVector<int>>("args");
        QTest::newRow("depth 12") << QVector<int>{12, 100, 100, 32};
        QTest::newRow("too wide") << QVector<int>{24, 20000, 100, 32};
        // This would be 2^28 pixels, or 1 GiB at 32 bits.
        QTest::newRow("too many pixels") << QVector<int>{32, 16384, 16384, 32};
        // 33 x 33 makes 1089 tiles, over the cap of 1024.
        QTest::newRow("more than 1024 tiles") << QVector<int>{24, 1000, 1000, 33};
    }
    void geometryOutsideTheCapsIsRefused()
    {
        QFETCH(QVector<int>, args);
        DisplayContext display;
        QCOMPARE(display.SetGeometry(quint32(args[0]), quint32(args[1]), quint32(args[2]), quint32(args[3]),
                                     quint32(args[3])),
                 KR_E_INVALIDARG);
        uchar info[6] = {10, 24, 0, 0, 0x03, 0x00};
        // Geometry that arrives as message bytes is refused in the same way as geometry passed as
        // numbers.
        QCOMPARE(display.SetGeometryFromDisplayInfo(info, sizeof info), KR_E_INVALIDARG);
    }

    void tileMapAndBuffer()
    {
        DisplayContext display;
        display.SetGeometry(24, 1366, 768, 0, 0);
        display.SetTileChanged(33, true);
        // Tile 33 lives in byte 33 / 8 = 4 at bit 33 % 8 = 1, counted from the top: 0x80 >> 1 =
        // 0x40.
        QCOMPARE(display.TileMap[4], uchar(0x40));
        QVERIFY(display.IsTileChanged(33));
        // The last tile starts at 31 * 42 = 1302 and 31 * 24 = 744 and runs to the far corner of
        // the frame.
        QCOMPARE(display.GetTileRect(31, 31), QRect(QPoint(1302, 744), QPoint(1365, 767)));
        QCOMPARE(display.AllocateBuffer(), KR_S_OK);
        display.Buffer[0] = 0x77;
        // Allocating again at the same geometry reports KR_S_FALSE and keeps the contents, which
        // the marker byte proves.
        QCOMPARE(display.AllocateBuffer(), KR_S_FALSE);
        QCOMPARE(display.Buffer[0], uchar(0x77));
        QCOMPARE(display.ReleaseBuffer(), 0L);
        // A second release finds nothing left to free and says so with 1.
        QCOMPARE(display.ReleaseBuffer(), 1L);
    }

    void tilesCopyInAndOutAndScatter()
    {
        DisplayContext display;
        display.SetGeometry(16, 100, 64, 4, 2);
        QCOMPARE(display.AllocateBuffer(), KR_S_OK);
        memset(display.Buffer, 0, display.BufferBytes);
        const quint32 bytes = display.GetTileBytes(3, 1);
        // 100 / 4 = 25 pixels by 64 / 2 = 32 rows at 2 bytes each, 1600 bytes in total.
        QCOMPARE(bytes, 25u * 32 * 2);
        QByteArray tile(int(bytes), '\0');
        // The values wrap at 256 while a tile row has 50 bytes, so neighbouring rows differ and a
        // wrong stride shows up.
        for (int i = 0; i < tile.size(); ++i)
            tile[i] = char(i);
        const auto *source = reinterpret_cast<const uchar *>(tile.constData());
        QCOMPARE(display.WriteTile(source, bytes, 3, 1), KR_S_OK);
        QByteArray back(int(bytes), '\0');
        QCOMPARE(display.ReadTile(3, 1, reinterpret_cast<uchar *>(back.data()), bytes), bytes);
        QCOMPARE(back, tile);
        // Columns run from 0 to 3, so column 4 is past the grid.
        QCOMPARE(display.WriteTile(source, bytes, 4, 0), KR_E_FAIL);
        // A source or destination one byte short of the tile is refused and left untouched: the
        // buffers sit in their own allocations, so a copy past them shows under the sanitizer.
        std::unique_ptr<uchar[]> shortSource(new uchar[bytes - 1]());
        QCOMPARE(display.WriteTile(shortSource.get(), bytes - 1, 3, 1), KR_E_FAIL);
        // Reads the tile again to show that the refused write changed nothing.
        QCOMPARE(display.ReadTile(3, 1, reinterpret_cast<uchar *>(back.data()), bytes), bytes);
        QCOMPARE(back, tile);
        std::unique_ptr<uchar[]> shortDestination(new uchar[bytes - 1]);
        QCOMPARE(display.ReadTile(3, 1, shortDestination.get(), bytes - 1), 0u);

        // Column-major: tile (1, 0) then (1, 1) then (3, 1).
        display.SetTileChanged(1 * 4 + 3, true);
        display.SetTileChanged(0 * 4 + 1, true);
        display.SetTileChanged(1 * 4 + 1, true);
        QCOMPARE(display.CountChangedTiles(), 3u);
        QCOMPARE(display.GetChangedTileBytes(), 3 * bytes);
        QByteArray stream(int(3 * bytes), '\0');
        // Fills the first 1600 bytes with 1, the next with 2 and the last with 3, so the value
        // found in a tile tells which part of the stream it received.
        for (int i = 0; i < stream.size(); ++i)
            stream[i] = char(i / int(bytes) + 1);
        QCOMPARE(display.ScatterChangedTiles(reinterpret_cast<const uchar *>(stream.constData()), quint32(stream.size())),
                 KR_S_OK);
        display.ReadTile(1, 1, reinterpret_cast<uchar *>(back.data()), bytes);
        QCOMPARE(back, QByteArray(int(bytes), '\2'));
        // The stream must cover the marked tiles in full; 4799 of 4800 bytes is refused.
        QCOMPARE(display.ScatterChangedTiles(reinterpret_cast<const uchar *>(stream.constData()), 3 * bytes - 1),
                 KR_E_FAIL);
    }

    void convertsBetweenDepths_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("sourceBits");
        QTest::addColumn<int>("destinationBits");
        QTest::addColumn<QByteArray>("want");
        // The word is little-endian 0x007C, which holds green 3 and blue 28 in 5 bits each.
        // Widening multiplies by 8, giving 0x18 and 0xE0, and fills the fourth byte with FF.
        QTest::newRow("16 red to 32") << hex("7C 00") << 16 << 32 << hex("E0 18 00 FF");
        // The same word at 24 bits comes out in the opposite byte order, red first.
        QTest::newRow("16 red to 24") << hex("7C 00") << 16 << 24 << hex("00 18 E0");
        QTest::newRow("16 green to 32") << hex("E0 03") << 16 << 32 << hex("00 F8 00 FF");
        QTest::newRow("32 to 24 drops the fourth byte") << hex("01 02 03 04") << 32 << 24 << hex("01 02 03");
        QByteArray wide, packed; // 45 pixels: blocks of 16 and of 8 pixels, then single ones
        for (int i = 0; i < 45 * 4; ++i) {
            // The bytes step by 7, so a pixel that is lost or written twice by one of the block
            // loops shifts the pattern.
            wide += char(i * 7 + 1);
            if (i % 4 != 3)
                packed += char(i * 7 + 1);
        }
        QTest::newRow("32 to 24, 45 pixels") << wide << 32 << 24 << packed;
        QTest::newRow("24 to 32") << hex("01 02 03") << 24 << 32 << hex("01 02 03 FF");
        QTest::newRow("8 to 32 is blue green red") << hex("09") << 8 << 32 << hex("F0 CA A6 FF");
        QTest::newRow("8 to 24 is red green blue") << hex("09") << 8 << 24 << hex("A6 CA F0");
        // The high half of the byte is the left pixel: entry 1 is dark red, entry 15 white.
        QTest::newRow("4 to 32") << hex("1F") << 4 << 32 << hex("00 00 80 FF FF FF FF FF");
        QTest::newRow("32 to 8 nearest") << hex("F0 CA A6 00  00 00 FF 00") << 32 << 8 << hex("09 F9");
        // The third pixel fills just the high half of its byte, and the unused low half is 0.
        QTest::newRow("24 to 4 nearest, odd width") << hex("00 00 80  FF FF FF  00 FF 00") << 24 << 4 << hex("1F A0");
        // Red 31 widens to 248, whose nearest palette entry is the pure red at 0xF9.
        QTest::newRow("16 to 8") << hex("00 7C") << 16 << 8 << hex("F9");
        QTest::newRow("24 to 16") << hex("FF 00 00  00 FF 00") << 24 << 16 << hex("1F 00 E0 03");
        QTest::newRow("equal depths copy") << hex("12 34") << 4 << 4 << hex("12 34");
        QTest::newRow("8 to 16 unsupported") << hex("01") << 8 << 16 << QByteArray("failed");
        QTest::newRow("depth 12 unsupported") << hex("01 02") << 12 << 32 << QByteArray("failed");
    }
    void convertsBetweenDepths()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, sourceBits);
        QFETCH(int, destinationBits);
        // The width follows from the source length: 180 bytes at 32 bits are 45 pixels, and one
        // byte at 4 bits is two.
        const int width = sourceBits == 4 ? source.size() * 2 : source.size() * 8 / sourceBits;
        // 4-bit rows of odd width end in a half-used byte.
        QTEST(convert(source, sourceBits, destinationBits, width), "want");
    }

    // A zero width, a null source and a zero source stride each fail on their own; the other
    // arguments stay valid to show which one was refused.
    void converterRefusesZeroArguments()
    {
        uchar a[4] = {}, b[4] = {};
        QCOMPARE(PixelConverter::ConvertPixels(0, 1, a, 24, 3, b, 32, 4), KR_E_FAIL);
        QCOMPARE(PixelConverter::ConvertPixels(1, 1, nullptr, 24, 3, b, 32, 4), KR_E_FAIL);
        QCOMPARE(PixelConverter::ConvertPixels(1, 1, a, 24, 0, b, 32, 4), KR_E_FAIL);
    }

    void nearestColourTakesTheFirstClosest()
    {
        // Entry 1 is (128, 0, 0), so colours a step or two away from it still have to land there.
        QCOMPARE(PixelConverter::NearestColor16(130, 1, 0), 1);
        QCOMPARE(PixelConverter::NearestColor16(129, 1, 0), 1);
        QCOMPARE(PixelConverter::NearestColor16(255, 255, 255), 15);
        QCOMPARE(PixelConverter::NearestColor256(192, 220, 192), 8);
        QCOMPARE(PixelConverter::NearestColor256(128, 128, 128), 248);
    }

    // Frames towards 8 and 4 bits take each pixel's nearest palette entry, whichever way the
    // converter searches the palette: every colour of a grid over the cube (a step of 5, so
    // distances fall on every side of the division by three), each against the plain search.
    void indexedFramesTakeTheNearestColourOfEveryPixel()
    {
        // A grid over the cube, and both edges of every step of 8 in each channel (where the
        // search's cubes of candidates meet).
        QVector<int> grid, edges;
        // Since 255 is a multiple of 5, the grid holds both ends of the range: 52 values per
        // channel and 52^3 = 140608 colours.
        for (int value = 0; value < 256; value += 5)
            grid.append(value);
        for (int value = 0; value < 256; value += 8)
            edges << value << value + 7;
        QByteArray row;
        for (const QVector<int> &values : {grid, edges})
            for (int red : values)
                for (int green : values)
                    for (int blue : values)
                        row.append(char(blue)).append(char(green)).append(char(red));
        const int width = row.size() / 3;
        for (const int bits : {8, 4}) {
            const QByteArray indices = convert(row, 24, bits, width);
            // Also stops a failed conversion here, before the loop indexes into the result.
            QCOMPARE(indices.size(), int(PixelConverter::RowBytes(quint32(width), bits)));
            for (int x = 0; x < width; ++x) {
                const uchar *p = reinterpret_cast<const uchar *>(row.constData()) + 3 * x;
                const uchar byte = uchar(indices[bits == 8 ? x : x / 2]);
                // At 4 bits an even x is in the high half of its byte and an odd x in the low
                // half.
                const int got = bits == 8 ? byte : (x & 1) ? byte & 0x0F : byte >> 4;
                // The row stores blue first while the search takes red first, hence the reversed
                // indices.
                const int want = bits == 8 ? PixelConverter::NearestColor256(p[2], p[1], p[0])
                                           : PixelConverter::NearestColor16(p[2], p[1], p[0]);
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("%1 bits, colour %2 %3 %4: %5, not %6").arg(bits).arg(p[2]).arg(p[1]).arg(p[0]).arg(got).arg(want)));
            }
        }
    }

    void fillPaintsTheRegionInItsColour_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QByteArray>("want"); // first row of a 6-pixel frame
        // Pixels 0 and 5 share their bytes with painted neighbours and must keep their own half:
        // 0A, AA, A0.
        QTest::newRow("4 bits, x 1 to 4") << 4 << QRect(QPoint(1, 0), QPoint(4, 0)) << hex("0A AA A0");
        QTest::newRow("4 bits, x 2 to 3") << 4 << QRect(QPoint(2, 0), QPoint(3, 0)) << hex("00 AA 00");
        QTest::newRow("4 bits, one odd pixel") << 4 << QRect(QPoint(3, 0), QPoint(3, 0)) << hex("00 0A 00");
        // The rectangle runs to x 9, but the frame ends at 5, so just two pixels are painted.
        QTest::newRow("8 bits") << 8 << QRect(QPoint(4, 0), QPoint(9, 0)) << hex("00 00 00 00 FA FA");
        QTest::newRow("16 bits") << 16 << QRect(QPoint(0, 0), QPoint(0, 0)) << hex("E0 03 00 00 00 00 00 00 00 00 00 00");
        // Pixel 5 starts at byte 15, and green is the middle one of its three bytes.
        QTest::newRow("24 bits is green") << 24 << QRect(QPoint(5, 0), QPoint(5, 0))
                                          << hex("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 00");
    }
    void fillPaintsTheRegionInItsColour()
    {
        QFETCH(int, bits);
        QFETCH(QRect, rect);
        QFETCH(QByteArray, want);
        DisplayContext display;
        display.SetGeometry(quint32(bits), 6, 2, 2, 2);
        display.AllocateBuffer();
        // Gives the unpainted pixels a known value, so that a stray write is visible.
        memset(display.Buffer, 0, display.BufferBytes);
        QCOMPARE(display.FillRegion(QStringLiteral("hidden"), QRegion(rect), 0x00FF00), KR_S_OK);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(display.Buffer), want.size()), want);
        // The second row is untouched.
        const QByteArray second(reinterpret_cast<const char *>(display.Buffer) + display.BufferBytes / 2,
                                int(display.BufferBytes / 2));
        QCOMPARE(second, QByteArray(second.size(), '\0'));
    }

    void fillRefusesWhatItCannotPaint()
    {
        DisplayContext display;
        display.SetGeometry(32, 8, 8, 2, 2);
        display.AllocateBuffer();
        // There is no fill for 32 bits, so the call fails even with a valid region.
        QCOMPARE(display.FillRegion(QString(), QRegion(0, 0, 2, 2), 1), KR_E_FAIL);
        display.SetGeometry(24, 8, 8, 2, 2);
        // The geometry has changed, so the buffer is requested again before painting.
        display.AllocateBuffer();
        QCOMPARE(display.FillRegion(QString(), QRegion(), 1), KR_E_FAIL);
        // Rectangles past the frame are clipped.
        QCOMPARE(display.FillRegion(QString(), QRegion(-5, -5, 100, 100), 0x010203), KR_S_OK);
        // The last byte of the frame is the red channel of the last pixel, and 0x010203 has red 1.
        QCOMPARE(display.Buffer[display.BufferBytes - 1], uchar(1));
    }

    // Screens that show the primary's picture, wholly or in part, are not offered.
    void monitorsLeaveOutScreensThatMeetThePrimary_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QList<int>>("listed");
        const QRect main(0, 0, 1920, 1080);
        // The second screen starts at x 1920, right after the primary's last column 1919, so they
        // touch without meeting.
        QTest::newRow("side by side") << QList<QRect>{main, QRect(1920, 0, 1280, 1024)} << 0 << QList<int>{0, 1};
        QTest::newRow("mirror") << QList<QRect>{main, main} << 0 << QList<int>{0};
        // Twenty shared columns, 1900 to 1919, are enough to leave the screen out.
        QTest::newRow("partly over the primary") << QList<QRect>{main, QRect(1900, 0, 1280, 1024)} << 0
                                                 << QList<int>{0};
        QTest::newRow("primary second, mirrored by the first")
            << QList<QRect>{main, main, QRect(-1280, 0, 1280, 1024)} << 1 << QList<int>{1, 2};
        // Without a primary nothing is offered.
        QTest::newRow("no primary") << QList<QRect>{main} << -1 << QList<int>{};
    }
    void monitorsLeaveOutScreensThatMeetThePrimary()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(int, primary);
        QTEST(Monitors::SharableScreens(screens, primary), "listed");
    }

    void desktopGeometryFollowsScreensAndRegions()
    {
        QRect screen;
        QRegion region;
        QCOMPARE(DesktopGeometry::GetDesktopGeometry(&screen, &region, true), KR_S_OK);
        // Brings the cached geometry to the plain desktop whatever ran before, so the next update
        // finds no change and returns KR_S_FALSE.
        DesktopGeometry::UpdateDesktopGeometry(-1, nullptr);
        QCOMPARE(DesktopGeometry::UpdateDesktopGeometry(-1, nullptr), KR_S_FALSE);
        QRect cached;
        DesktopGeometry::GetDesktopRect(&cached);
        QCOMPARE(cached, screen);

        CaptureConfig config;
        config.AddSharedRegion(QRect(10, 20, 30, 40));
        QCOMPARE(DesktopGeometry::UpdateDesktopGeometry(-1, &config), KR_S_OK);
        DesktopGeometry::GetDesktopRect(&cached);
        // A shared region narrows the desktop to itself: 30 x 40 from (10, 20) ends at (39, 59),
        // since QRect corners are inclusive.
        QCOMPARE(cached, QRect(QPoint(10, 20), QPoint(39, 59)));
        QCOMPARE(DesktopGeometry::RectToString(cached), QStringLiteral("[10, 20] to [39, 59]"));
        config.AddHiddenRegion(QRect(10, 20, 30, 20));
        QCOMPARE(DesktopGeometry::UpdateDesktopGeometry(-1, &config), KR_S_OK);
        DesktopGeometry::GetDesktopRect(&cached);
        // The hidden region takes rows 20 to 39 off the top, and the rectangle shrinks to rows 40
        // to 59.
        QCOMPARE(cached, QRect(10, 40, 30, 20));
        // A key with three numbers instead of four gives an empty rectangle.
        QCOMPARE(DesktopGeometry::RegionFromKey(QStringLiteral("1,2,3")), QRect());
        // Puts the shared state back to the plain desktop, as the configuration used here is about
        // to go away.
        DesktopGeometry::UpdateDesktopGeometry(-1, nullptr);
    }
};

QTEST_MAIN(TestDisplayContext)
#include "tst_displaycontext.moc"
