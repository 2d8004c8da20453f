#include <QtTest/QtTest>
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/dynamicdeflate.h"
#include "corvaview/capture/fixeddeflate.h"
#include "corvaview/capture/gipdecoder.h"
#include "corvaview/capture/gipencoder.h"
#include "corvaview/capture/jpegdecoder.h"
#include "corvaview/capture/jpegencoder.h"
#include "corvaview/capture/jpegscanencoder.h"
#include "corvaview/capture/palettebuilder.h"
#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/tileencoder.h"
#include "corvaview/capture/zlibcodec.h"
#include "testimages.h"
#include "tilecodectest.h"
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

using namespace KR;
using testimages::Kind;
using namespace tilecodectest;

Q_DECLARE_METATYPE(testimages::Kind)

namespace {

double psnr(const QByteArray &a, const QByteArray &b, int bits, int width, int height)
{
    const QByteArray x = to32(a, bits, width, height), y = to32(b, bits, width, height);
    return testimages::psnr32(reinterpret_cast<const uchar *>(x.constData()),
                              reinterpret_cast<const uchar *>(y.constData()), width * height);
}

// The palette section and indices of a palette-codec payload.
QByteArray gipPayload(const QByteArray &pixels, int bits, int width, int height, int palette, int tolerance, int depth)
{
    PaletteBuilder builder;
    const TileImage tile = imageOf(pixels, bits, width, height);
    builder.IndexTile(tile.pixels, bits, tile.width, tile.height, tile.bytesPerLine, 8);
    Palette fixed;
    if (palette >= 0) {
        fixed.LoadFixed(palette);
        fixed.MapToFixed(builder);
    }
    GipEncoder encoder;
    if (encoder.Encode(tile, tolerance, depth, builder) != KR_S_OK)
        return QByteArray("failed");
    return testimages::inflated(encoder.Data(), int(encoder.Length()));
}

QByteArray pixels24(std::initializer_list<int> components)
{
    QByteArray out;
    for (int c : components)
        out.append(char(c));
    return out;
}

// The image libjpeg writes on its own with every table, its default parameters, baseline tables
// at that quality and chroma halved or whole: what every JPEG tile must be, byte for byte. With
// optimize, libjpeg makes Huffman tables for the image's own data instead.
QByteArray libjpegImage(const QByteArray &pixels, int bits, int width, int height, int quality, bool fullChroma,
                        bool optimize = false)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.in_color_space = bits == 32 ? JCS_EXT_BGRX : JCS_EXT_BGR;
    info.input_components = bits / 8;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = fullChroma ? 1 : 2;
    info.optimize_coding = optimize ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    const int row = width * bits / 8;
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = reinterpret_cast<JSAMPROW>(const_cast<char *>(pixels.constData())) + info.next_scanline * row;
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    const QByteArray image(reinterpret_cast<const char *>(out), int(size));
    jpeg_destroy_compress(&info);
    free(out);
    return image;
}

// A JPEG image of libjpeg's with its quantisation tables, one DQT segment each, put into one
// segment (FF DB, the length, then each table's precision and number and its 64 values): the
// form tiles carry them in. The image as it is when its tables are not laid out so.
QByteArray withOneQuantisationSegment(const QByteArray &image)
{
    const uchar *b = reinterpret_cast<const uchar *>(image.constData());
    int at = 2, first = 0, end = 0;
    QByteArray tables;
    while (at + 4 <= image.size() && b[at] == 0xFF && b[at + 1] != 0xC0) {
        const int next = at + 2 + (b[at + 2] << 8 | b[at + 3]);
        if (b[at + 1] == 0xDB) {
            if (end && end != at)
                return image;
            first = first ? first : at;
            end = next;
            tables += image.mid(at + 4, next - at - 4);
        }
        at = next;
    }
    if (tables.size() != 2 * 65)
        return image;
    return image.left(first) + hex("FFDB 0084") + tables + image.mid(end);
}

// Where the frame header (SOF0) ends in a JPEG image: the part up to it holds the quantisation
// tables and the image's size; 0 when there is none.
int jpegFrameEnd(const QByteArray &image)
{
    const uchar *b = reinterpret_cast<const uchar *>(image.constData());
    int at = 2;
    while (at + 4 <= image.size() && b[at] == 0xFF) {
        const int next = at + 2 + (b[at + 2] << 8 | b[at + 3]);
        if (b[at + 1] == 0xC0)
            return next <= image.size() ? next : 0;
        at = next;
    }
    return 0;
}

// Where the scan's data starts in a JPEG image (after SOI, the tables, the frame and the scan
// header); 0 when the image is not laid out so.
int jpegHeadersLength(const QByteArray &image)
{
    const uchar *b = reinterpret_cast<const uchar *>(image.constData());
    int at = 2;
    while (at + 4 <= image.size() && b[at] == 0xFF) {
        const int next = at + 2 + (b[at + 2] << 8 | b[at + 3]);
        if (b[at + 1] == 0xDA)
            return next <= image.size() ? next : 0;
        at = next;
    }
    return 0;
}

} // namespace

class TestTileCodecs : public QObject
{
    Q_OBJECT

private slots:
    void losslessRoundTripsAreExact_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("useGip");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("wantCodec");
        // 0: any size (under 24 bits, or with the palette codec); -1: a byte under the fixed
        // codes' stream with matches
        QTest::addColumn<int>("budget");
        QTest::newRow("zlib 16") << 16 << false << testimages::Gradient << 42 << 24 << 2 << 0;
        // Under 24 bits the deflate follows the content: own codes with matches for text,
        // libdeflate for a photo, literals only for noise; at 4 and 8 bits the fixed codes.
        QTest::newRow("zlib 16, text") << 16 << false << testimages::Text << 60 << 33 << 2 << 0;
        QTest::newRow("zlib 16, photo") << 16 << false << testimages::Photo << 60 << 33 << 2 << 0;
        QTest::newRow("zlib 16, noise") << 16 << false << testimages::Noise << 60 << 33 << 2 << 0;
        QTest::newRow("zlib 8, noise") << 8 << false << testimages::Noise << 60 << 33 << 2 << 0;
        QTest::newRow("zlib 4, noise, odd width") << 4 << false << testimages::Noise << 61 << 33 << 2 << 0;
        // A budget under the fixed codes' longest stream but over the own codes' stream: still
        // exact, through the own codes.
        QTest::newRow("zlib 8, noise, budget under the fixed codes' bound")
            << 8 << false << testimages::Noise << 60 << 33 << 2 << 2100;
        QTest::newRow("zlib 8, budget under the fixed codes' stream")
            << 8 << false << testimages::Desktop << 60 << 33 << 2 << -1;
        QTest::newRow("zlib 24") << 24 << false << testimages::Text << 64 << 24 << 2 << 0;
        QTest::newRow("zlib 32") << 32 << false << testimages::Text << 60 << 33 << 2 << 0;
        QTest::newRow("zlib 8") << 8 << false << testimages::Gradient << 60 << 33 << 2 << 0;
        QTest::newRow("zlib 4, odd width") << 4 << false << testimages::Text << 61 << 33 << 2 << 0;
        QTest::newRow("gip 24") << 24 << true << testimages::Text << 42 << 24 << 4 << 0;
        QTest::newRow("gip 32") << 32 << true << testimages::Text << 60 << 33 << 4 << 0;
        QTest::newRow("gip 24, 200 colours in a small tile") << 24 << true << testimages::Gradient << 20 << 10 << 4 << 0;
    }
    void losslessRoundTripsAreExact()
    {
        QFETCH(int, bits);
        QFETCH(bool, useGip);
        QFETCH(Kind, kind);
        QFETCH(int, width);
        QFETCH(int, height);
        CaptureConfig config;
        config.SetUseGip(useGip);
        config.SetQuality(8); // adaptive palette, exact colours
        TileEncoder encoder(&config);
        const QByteArray pixels = testimages::tile(bits, width, height, kind);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        QFETCH(int, budget);
        if (budget < 0) {
            ZlibCodec fixed(ZlibCodec::Mode::Compress, 100000);
            quint32 length = fixed.Capacity();
            QCOMPARE(fixed.EncodeFixedCodes(reinterpret_cast<const uchar *>(pixels.constData()),
                                            quint32(pixels.size()), fixed.Data(), &length, true),
                     KR_S_OK);
            budget = int(length) - 1;
        }
        // zlib comes first only under 24 bits; above it, JPEG would win every budget.
        if (!budget)
            budget = bits < 24 || useGip ? 1000000 : 0;
        if (!useGip && bits >= 24) {
            // Over 24 bits zlib is the last resort: a budget JPEG cannot meet but zlib can.
            ZlibCodec zlib(ZlibCodec::Mode::Compress, 100000);
            QCOMPARE(zlib.EncodeToSelf(reinterpret_cast<const uchar *>(pixels.constData()), quint32(pixels.size())),
                     KR_S_OK);
            QCOMPARE(encoder.EncodeTile(imageOf(pixels, bits, width, height), 0, zlib.Length(), &codec, &size, &data),
                     KR_S_OK);
        } else {
            QCOMPARE(encoder.EncodeTile(imageOf(pixels, bits, width, height), 0, quint32(budget), &codec, &size, &data),
                     KR_S_OK);
        }
        QTEST(codec, "wantCodec");
        QCOMPARE(decode(codec, data, size, bits, width, height), pixels);
    }

    void jpegRoundTripsStayClose_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("quality");
        QTest::addColumn<double>("minimum");
        QTest::newRow("16 at level 8") << 16 << 8 << 30.0;
        QTest::newRow("24 at level 8") << 24 << 8 << 35.0;
        QTest::newRow("32 at level 4") << 32 << 4 << 28.0;
        QTest::newRow("8 through the system palette") << 8 << 8 << 12.0;
        QTest::newRow("4 through the 16 colours") << 4 << 8 << 12.0;
    }
    void jpegRoundTripsStayClose()
    {
        QFETCH(int, bits);
        QFETCH(int, quality);
        QFETCH(double, minimum);
        const int width = 64, height = 24;
        const QByteArray pixels =
            testimages::tile(bits, width, height, bits < 16 ? testimages::Text : testimages::Gradient);
        CaptureConfig config;
        config.SetQuality(quality);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        // A budget zlib cannot meet sends the smaller depths to JPEG as well.
        QCOMPARE(encoder.EncodeTile(imageOf(pixels, bits, width, height), 0, 3000, &codec, &size, &data), KR_S_OK);
        if (bits >= 24 || codec != 2) {
            QCOMPARE(codec, 3);
            const QByteArray back = decode(codec, data, size, bits, width, height);
            QVERIFY(back != "failed");
            const double value = psnr(pixels, back, bits, width, height);
            QVERIFY2(value >= minimum, qPrintable(QString::number(value)));
        }
        TileImage tile = imageOf(pixels, bits, width, height);
        JpegEncoder jpeg;
        jpeg.Reserve(100000);
        QCOMPARE(jpeg.EncodeTileImage(tile, 90), KR_S_OK);
        const QByteArray back = decode(3, jpeg.Data(), jpeg.Length(), bits, width, height);
        QVERIFY(back != "failed");
        const double value = psnr(pixels, back, bits, width, height);
        QVERIFY2(value >= minimum, qPrintable(QString::number(value)));
    }

    void codecChoiceFollowsTheBudget()
    {
        const int width = 64, height = 24;
        CaptureConfig config;
        config.SetUseDriver(true);
        config.SetQuality(2);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;

        // 24 bits without the palette codec: a tile of many colours tries JPEG at 50 ... 10, then
        // zlib, then nothing; one of few colours is sent exact by zlib.
        const QByteArray noise = testimages::tile(24, width, height, testimages::Noise);
        QCOMPARE(encoder.EncodeTile(imageOf(noise, 24, width, height), 0, 100, &codec, &size, &data), KR_E_OUTOFMEMORY);
        QCOMPARE(size, 0xFFFFFFFFu);
        const QByteArray text = testimages::tile(24, width, height, testimages::Text);
        QCOMPARE(encoder.EncodeTile(imageOf(text, 24, width, height), 0, 100000, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 2);

        // A JPEG result exactly at the budget is refused: the next quality down is taken.
        const QByteArray smooth = testimages::tile(24, width, height, testimages::Gradient);
        JpegEncoder jpeg;
        jpeg.Reserve(100000);
        jpeg.EncodeTileImage(imageOf(smooth, 24, width, height), 50);
        const quint32 atFifty = jpeg.Length();
        QCOMPARE(encoder.EncodeTile(imageOf(smooth, 24, width, height), 0, atFifty, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 3);
        QVERIFY(size < atFifty);
        jpeg.EncodeTileImage(imageOf(smooth, 24, width, height), 40);
        QCOMPARE(size, jpeg.Length());

        // A 16-bit tile whose zlib stream is exactly the budget is taken as zlib.
        const QByteArray grad = testimages::tile(16, width, height, testimages::Gradient);
        ZlibCodec zlib(ZlibCodec::Mode::Compress, 100000);
        zlib.EncodeToSelf(reinterpret_cast<const uchar *>(grad.constData()), quint32(grad.size()));
        QCOMPARE(encoder.EncodeTile(imageOf(grad, 16, width, height), 0, zlib.Length(), &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 2);
        QCOMPARE(size, zlib.Length());

        // The palette codec for a tile of few colours, JPEG for one of many.
        config.SetUseGip(true);
        config.SetQuality(8);
        QCOMPARE(encoder.EncodeTile(imageOf(text, 24, width, height), 0, 100000, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 4);
        QCOMPARE(encoder.EncodeTile(imageOf(noise, 24, width, height), 0, 100000, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 3);

        QCOMPARE(TileEncoder::JpegQuality(1), 25);
        QCOMPARE(TileEncoder::JpegQuality(8), 100);
        TileImage empty;
        QCOMPARE(encoder.EncodeTile(empty, 0, 1000, &codec, &size, &data), KR_E_INVALIDARG);
    }

    void gipPayloadsFollowTheirTables_data()
    {
        QTest::addColumn<QByteArray>("pixels");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QByteArray>("want");
        QTest::newRow("one colour, 24-bit entries")
            << pixels24({1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}) << 2 << -1 << 0 << 24 << hex("04 0001 010203 00 00 00 00");
        QTest::newRow("16-bit entries") << pixels24({0xF8, 0xFC, 0x08, 0, 0, 0}) << 2 << -1 << 0 << 16
                                        << hex("02 0002 7FE1 0000 00 01");
        QTest::newRow("near colours merge at 6") << pixels24({0, 0, 0, 0, 0, 3, 0, 0, 6, 0, 0, 9}) << 4 << -1 << 6
                                                 << 24 << hex("04 0002 000000 000009 00 00 00 01");
        QTest::newRow("fixed 16 colours in nibbles, 9 pixels")
            << pixels24({0, 0, 0, 0, 0, 128, 0, 128, 0, 128, 128, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 0, 128, 0, 128, 0})
            << 3 << 2 << 0 << 24 << hex("09 02 00 04 23 CF 04 20");
        QTest::newRow("web palette by byte") << pixels24({25, 26, 255}) << 1 << 0 << 0 << 24 << hex("01 00 00 0B");
    }
    void gipPayloadsFollowTheirTables()
    {
        QFETCH(QByteArray, pixels);
        QFETCH(int, width);
        QFETCH(int, palette);
        QFETCH(int, tolerance);
        QFETCH(int, depth);
        const int height = pixels.size() / 3 / width;
        QTEST(gipPayload(pixels, 24, width, height, palette, tolerance, depth), "want");
    }

    void gipIndicesFrom128TakeTwoBytes()
    {
        QByteArray pixels;
        for (int i = 0; i < 129; ++i)
            pixels += pixels24({i, 255 - i, 7});
        const QByteArray payload = gipPayload(pixels, 24, 129, 1, -1, 0, 24);
        QCOMPARE(payload.size(), 3 + 129 * 3 + 128 + 2);
        QCOMPARE(payload.mid(3 + 129 * 3 + 126), hex("7E 7F 80 01"));
        // Such a tile inflates to more than its pixel bytes, and still decodes.
        GipEncoder encoder;
        PaletteBuilder builder;
        const TileImage tile = imageOf(pixels, 24, 129, 1);
        builder.IndexTile(tile.pixels, 24, 129, 1, tile.bytesPerLine, 8);
        QCOMPARE(encoder.Encode(tile, 0, 24, builder), KR_S_OK);
        QCOMPARE(decode(4, encoder.Data(), encoder.Length(), 24, 129, 1), pixels);
    }

    void paletteMergesMatchAPlainScan()
    {
        // The merge looks at neighbouring cells only; it must pick what a scan of every entry picks.
        quint32 state = 7;
        PaletteBuilder builder;
        QByteArray pixels;
        for (int i = 0; i < 2000; ++i) {
            state = state * 1664525u + 1013904223u;
            pixels += pixels24({int(state >> 24), int((state >> 16) & 0xFF), int((state >> 8) & 0x3F)});
        }
        builder.IndexTile(reinterpret_cast<const uchar *>(pixels.constData()), 24, 2000, 1, 6000, 8);
        for (int tolerance : {1, 2, 3, 7, 11, 30, 63, 127, 200}) {
            Palette merged;
            QCOMPARE(merged.Rebuild(builder, tolerance), KR_S_OK);
            QVector<int> plain; // first-seen colour of each group, found by scanning
            QVector<int> want(builder.Count());
            for (int i = 0; i < builder.Count(); ++i) {
                const PaletteEntry &e = builder.Entry(i);
                int found = -1;
                for (int j = 0; j < plain.size() && found < 0; ++j) {
                    const PaletteEntry &p = builder.Entry(plain[j]);
                    if (qAbs(p.c0 - e.c0) <= tolerance && qAbs(p.c1 - e.c1) <= tolerance && qAbs(p.c2 - e.c2) <= tolerance)
                        found = j;
                }
                if (found < 0) {
                    found = plain.size();
                    plain << i;
                }
                want[i] = found;
            }
            QCOMPARE(merged.Count(), plain.size());
            for (int i = 0; i < builder.Count(); ++i)
                QCOMPARE(int(builder.Entry(i).outputIndex), want[i]);
        }
    }

    void fixedPalettesLoadOnce()
    {
        Palette palette;
        QCOMPARE(palette.LoadFixed(1), KR_S_OK);
        QCOMPARE(palette.LoadFixed(1), KR_S_FALSE);
        QCOMPARE(palette.Count(), 256);
        QCOMPARE(palette.LoadFixed(4), KR_E_NOTIMPL);
        QCOMPARE(palette.LoadFixed(0), KR_S_OK);
        QCOMPARE(palette.NearestFixed(25, 26, 255), 11);
        QCOMPARE(palette.Kind(), 1);
        QCOMPARE(palette.LoadFixed(3), KR_S_OK);
        QCOMPARE(palette.Kind(), 9);
    }

    void paletteOverflowFailsTheAttempt()
    {
        // 64 x 72 pixels, all different: more than a palette holds.
        const QByteArray noise = testimages::tile(24, 64, 72, testimages::Noise);
        PaletteBuilder builder;
        QCOMPARE(builder.IndexTile(reinterpret_cast<const uchar *>(noise.constData()), 24, 64, 72, 192, 8), KR_E_ABORT);
        CaptureConfig config;
        config.SetUseGip(true);
        config.SetQuality(8);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        QCOMPARE(encoder.EncodeTile(imageOf(noise, 24, 64, 72), 0, 100000, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 3);
    }

    void malformedTilesAreRefused_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = testimages::deflated(hex("04 0001 010203") + QByteArray(16, '\0'));
        QTest::newRow("zlib truncated") << 2 << testimages::deflated(QByteArray(64, 'a')).left(6);
        QTest::newRow("zlib short of the tile") << 2 << testimages::deflated(QByteArray(10, 'a'));
        QTest::newRow("zlib bomb") << 2 << testimages::deflated(QByteArray(50000000, '\0'));
        QTest::newRow("zlib garbage") << 2 << QByteArray(40, '\x42');
        QTest::newRow("jpeg garbage") << 3 << QByteArray(200, '\x11');
        QTest::newRow("jpeg header only") << 3 << hex("FFD8FFE0");
        QTest::newRow("gip count 0") << 4 << testimages::deflated(hex("04 0000") + QByteArray(16, '\0'));
        QTest::newRow("gip count past the data") << 4 << testimages::deflated(hex("04 0010 010203"));
        QTest::newRow("gip count past a palette") << 4 << testimages::deflated(hex("04 1001") + QByteArray(3 * 4097, '\1'));
        QTest::newRow("gip unknown kind") << 4 << testimages::deflated(hex("40 0001 010203") + QByteArray(16, '\0'));
        QTest::newRow("gip fixed palette 4") << 4 << testimages::deflated(hex("01 04 00") + QByteArray(16, '\0'));
        QTest::newRow("gip fixed section cut") << 4 << testimages::deflated(hex("01 00"));
        QTest::newRow("gip indices cut short") << 4 << testimages::deflated(hex("04 0001 010203") + QByteArray(15, '\0'));
        QTest::newRow("gip index past the palette") << 4 << testimages::deflated(hex("04 0001 010203 05") + QByteArray(15, '\0'));
        QTest::newRow("gip bomb") << 4 << testimages::deflated(hex("04 0001 010203") + QByteArray(50000000, '\0'));
        QTest::newRow("gip good") << 4 << good;
    }
    void malformedTilesAreRefused()
    {
        QFETCH(int, codec);
        QFETCH(QByteArray, data);
        const bool good = QByteArray(QTest::currentDataTag()).endsWith("good");
        const QByteArray out = decode(codec, reinterpret_cast<const uchar *>(data.constData()), quint32(data.size()), 24, 4, 4);
        QCOMPARE(out == "failed", !good);
    }

    // The fixed-code deflate of small palette payloads, with its match search and with literals
    // only: streams assembled by hand from the field tables for the smallest cases, and zlib
    // inflates every other back to its input.
    void fixedDeflateStreams_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("want"); // empty: only the round trip is checked
        QTest::addColumn<QByteArray>("wantLiterals"); // the same, without the match search
        // Header 78 01; bits 1 (last), 01 (fixed); literal 0 = 00110000; end of block 0000000.
        QTest::newRow("one byte") << hex("00") << hex("7801 630000 00010001") << hex("7801 630000 00010001");
        // Literal 0, then length 4 (symbol 258 = 0000010) at distance 1 (code 00000); without
        // the search five literals 0 (two at a time, the last alone).
        QTest::newRow("a run") << hex("0000000000") << hex("7801 63000100 00050001")
                               << hex("7801 6360606060000000 050001");
        QByteArray runs;
        for (int i = 0; i < 3000; ++i)
            runs += char(i / 700);
        QTest::newRow("long runs, matches of 258") << runs << QByteArray() << QByteArray();
        QByteArray mixed;
        quint32 state = 7;
        for (int i = 0; i < 5000; ++i) {
            state = state * 1664525u + 1013904223u;
            mixed += char(i % 97 < 40 ? (state >> 24) : i % 7);
        }
        QTest::newRow("literals of every value, far and near matches") << mixed << QByteArray() << QByteArray();
        QByteArray largest(int(FixedDeflate::MaxInput), '\0');
        for (int i = 0; i < largest.size(); ++i)
            largest[i] = char((i * 31) >> 9);
        QTest::newRow("largest input, distances up to 32 KB") << largest << QByteArray() << QByteArray();
        QByteArray allBytes;
        for (int i = 0; i < 4097; ++i)
            allBytes += char((i * 167) & 255);
        QTest::newRow("every literal, odd length") << allBytes << QByteArray() << QByteArray();
    }
    void fixedDeflateStreams()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, want);
        QFETCH(QByteArray, wantLiterals);
        const uchar *in = reinterpret_cast<const uchar *>(input.constData());
        const quint32 length = quint32(input.size());
        FixedDeflate deflate;
        for (const bool matches : {true, false}) {
            QByteArray out(int(FixedDeflate::Bound(length)), '\0');
            const quint32 size = deflate.Compress(in, length, reinterpret_cast<uchar *>(out.data()), quint32(out.size()), matches);
            QVERIFY(size > 0);
            out.resize(int(size));
            const QByteArray &expected = matches ? want : wantLiterals;
            if (!expected.isEmpty())
                QCOMPARE(out, expected);
            QCOMPARE(testimages::inflated(reinterpret_cast<const uchar *>(out.constData()), out.size()), input);
        }
        QByteArray out(int(FixedDeflate::Bound(length)), '\0');
        // Less room than the bound, an empty or too long input: nothing written.
        QCOMPARE(deflate.Compress(in, length, reinterpret_cast<uchar *>(out.data()), FixedDeflate::Bound(length) - 1),
                 0u);
        QCOMPARE(deflate.Compress(in, 0, reinterpret_cast<uchar *>(out.data()), 64), 0u);
        QByteArray tooLong(int(FixedDeflate::MaxInput) + 1, 'x');
        QByteArray room(int(FixedDeflate::Bound(FixedDeflate::MaxInput + 1)), '\0');
        QCOMPARE(deflate.Compress(reinterpret_cast<const uchar *>(tooLong.constData()), quint32(tooLong.size()),
                                  reinterpret_cast<uchar *>(room.data()), quint32(room.size())),
                 0u);
    }

    // The deflate of raw few-colour tiles takes the shortest of three block forms. The fixed and
    // stored forms are checked against streams assembled by hand; every stream is inflated by
    // zlib back to its input, and its block type says which form was taken.
    void dynamicDeflateStreams_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("blockType"); // 0 stored, 1 fixed codes, 2 own codes
        QTest::addColumn<QByteArray>("want"); // empty: only the round trip is checked
        QTest::addColumn<int>("chainDepth");   // 0: literals only
        const int chain = DynamicDeflate::DefaultChain;
        // Header 78 01; bits 1 (last), 01 (fixed); literal 144, the first of the nine-bit codes
        // (110010000); end of block 0000000; Adler-32 0x00910091.
        QTest::newRow("one byte, fixed codes") << hex("90") << 1 << hex("7801 9B0000 00910091") << chain;
        QTest::newRow("one byte, literals only") << hex("90") << 1 << hex("7801 9B0000 00910091") << 0;
        // Bytes that no code shortens: the block stored (1, then LEN and NLEN) and the bytes.
        QByteArray noise;
        quint32 state = 5;
        for (int i = 0; i < 600; ++i) {
            state = state * 1664525u + 1013904223u;
            noise += char(state >> 24);
        }
        const quint32 adler = quint32(adler32(1, reinterpret_cast<const uchar *>(noise.constData()), uInt(noise.size())));
        const QByteArray storedNoise = hex("7801 01 5802 A7FD") + noise +
                                       QByteArray::fromHex(QByteArray::number(adler, 16).rightJustified(8, '0'));
        QTest::newRow("noise, stored") << noise << 0 << storedNoise << chain;
        QTest::newRow("noise, literals only, stored") << noise << 0 << storedNoise << 0;
        // Pixels of 15 bits, as noise on a 16-bit screen leaves them: every other byte under
        // 0x80, a code of its own gains a few per cent. An odd length leaves one literal alone.
        QByteArray pixels15;
        for (int i = 0; i < 3961; ++i) {
            state = state * 1664525u + 1013904223u;
            pixels15 += char(i % 2 ? (state >> 24) & 0x7F : state >> 24);
        }
        QTest::newRow("15-bit noise, literals only, own codes") << pixels15 << 2 << QByteArray() << 0;
        // A count over 2^12 takes a third pass of the counts' sort; the one value's code is a
        // single bit.
        QByteArray mostlyOne(int(DynamicDeflate::MaxInput), 'A');
        for (int i = 0; i < mostlyOne.size(); i += 97)
            mostlyOne[i] = char(i * 7);
        QTest::newRow("one value mostly, literals only, own codes") << mostlyOne << 2 << QByteArray() << 0;
        // Rows of a few colours with runs and repeats: own codes, matches of 258 and of up to
        // 32 KB back.
        QByteArray rows;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 180; ++x)
                rows += char((x / 7 + y / 5) % 3 == 0 ? 0x20 : (x * y) % 11 == 0 ? 0xF0 : 0xFF);
        QTest::newRow("rows of a few colours, own codes") << rows << 2 << QByteArray() << chain;
        QTest::newRow("rows of a few colours, literals only") << rows << 2 << QByteArray() << 0;
        QByteArray far(int(DynamicDeflate::MaxInput), '\0');
        for (int i = 0; i < far.size(); ++i)
            far[i] = char(i < 40000 ? (i * 31) >> 9 : (i - 33000) * 31 >> 9);
        QTest::newRow("largest input, distances up to 32 KB") << far << 2 << QByteArray() << chain;
        // Optimal codes longer than deflate allows are shortened. Mostly one of 128 values, one
        // byte in 64 a value of halving frequency: the rarest literals' codes would take 16 bits
        // (15 allowed). Mostly three values, a few random bytes: the code lengths' own code
        // would take 8 bits (7 allowed).
        QByteArray skewed, fewAndRare;
        for (int i = 0; i < 60000; ++i) {
            state = state * 1664525u + 1013904223u;
            const quint32 r = state >> 8;
            skewed += char((r & 63) ? (r >> 6) % 128 : 128 + __builtin_ctz(r >> 6 | 0x10000u));
            fewAndRare += char((state >> 24) < 2 ? (state >> 8) & 255 : (state >> 16) % 3);
        }
        QTest::newRow("literal codes over 15 bits shortened") << skewed << 2 << QByteArray() << chain;
        QTest::newRow("literal codes over 15 bits shortened, literals only") << skewed << 2 << QByteArray() << 0;
        QTest::newRow("code-length codes over 7 bits shortened") << fewAndRare << 2 << QByteArray() << chain;
    }
    void dynamicDeflateStreams()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, blockType);
        QFETCH(QByteArray, want);
        QFETCH(int, chainDepth);
        const uchar *in = reinterpret_cast<const uchar *>(input.constData());
        const quint32 length = quint32(input.size());
        QByteArray out(int(DynamicDeflate::Bound(length)), '\0');
        DynamicDeflate deflate;
        // Twice: what one call leaves in the encoder must not change the next stream.
        quint32 size = 0;
        for (int round = 0; round < 2; ++round)
            size = deflate.Compress(in, length, reinterpret_cast<uchar *>(out.data()), quint32(out.size()), chainDepth);
        QVERIFY(size > 0);
        out.resize(int(size));
        QCOMPARE((uchar(out[2]) >> 1) & 3, blockType);
        if (!want.isEmpty())
            QCOMPARE(out, want);
        QCOMPARE(testimages::inflated(reinterpret_cast<const uchar *>(out.constData()), out.size()), input);
        // Room for exactly the stream takes it; one byte less, an empty or too long input: nothing.
        QByteArray again(int(size), '\0');
        QCOMPARE(deflate.Compress(in, length, reinterpret_cast<uchar *>(again.data()), size, chainDepth), size);
        QCOMPARE(again, out);
        QCOMPARE(deflate.Compress(in, length, reinterpret_cast<uchar *>(again.data()), size - 1, chainDepth), 0u);
        QCOMPARE(deflate.Compress(in, 0, reinterpret_cast<uchar *>(again.data()), size, chainDepth), 0u);
        QByteArray tooLong(int(DynamicDeflate::MaxInput) + 1, 'x');
        QByteArray room(int(DynamicDeflate::Bound(DynamicDeflate::MaxInput + 1)), '\0');
        QCOMPARE(deflate.Compress(reinterpret_cast<const uchar *>(tooLong.constData()), quint32(tooLong.size()),
                                  reinterpret_cast<uchar *>(room.data()), quint32(room.size()), chainDepth),
                 0u);
    }

    // JPEG tiles against what libjpeg writes on its own at the same settings: the headers (and so
    // the tables, which say what a quality means) byte for byte, but for the quantisation tables
    // in one segment instead of one each (the viewers' decoder reads libjpeg's image so joined
    // as well); decoded by the viewers' decoder
    // at the tile's exact size; over each quality and chroma choice's tiles (every size and
    // depth) at least as close to the source, to 0.1 dB, and at most 3 % larger. Single tiles
    // near the lossless end may differ by rounding of a few samples, so each alone has a wider
    // margin. One encoder goes back and forth between all of them.
    // Tiles with Huffman tables of their own: the same headers up to the frame, the same pixels
    // once decoded, never more bytes than with the standard tables, and over each choice's tiles
    // no more bytes than libjpeg's own optimised tables give (to 1 %). By default a tile takes
    // them where its data with the standard tables is under 512 bytes and they are shorter.
    void jpegTilesMatchLibjpeg_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("text") << testimages::Text;
        QTest::newRow("desktop") << testimages::Desktop;
        QTest::newRow("photo") << testimages::Photo;
        QTest::newRow("noise") << testimages::Noise;
        QTest::newRow("gradient") << testimages::Gradient;
    }
    void jpegTilesMatchLibjpeg()
    {
        QFETCH(Kind, kind);
        const QSize sizes[] = {{60, 33}, {61, 34}, {1, 1}, {8, 8}, {17, 40}};
        JpegEncoder reused;
        reused.Reserve(100000);
        reused.SetOwnHuffmanTables(false);
        JpegEncoder own;
        own.Reserve(100000);
        own.SetOwnHuffmanTables(true);
        // The default: own tables where the data is short and they are shorter.
        JpegEncoder chosen;
        chosen.Reserve(100000);
        int cases = 0;
        const auto squaredError = [](double decibels, int samples) {
            return decibels >= 99 ? 0.0 : 255.0 * 255.0 * samples / std::pow(10.0, decibels / 10);
        };
        for (int quality : {100, 75, 15}) {
            for (bool fullChroma : {false, true}) {
                double ourError = 0, theirError = 0;
                quint64 ours = 0, theirs = 0, ownBytes = 0, optimised = 0;
                int samples = 0;
                const QString choice =
                    QStringLiteral("quality %1, chroma %2").arg(quality).arg(fullChroma ? "whole" : "halved");
                for (int bits : {32, 24}) {
                    for (const QSize &size : sizes) {
                        const int width = size.width(), height = size.height();
                        const QByteArray pixels = testimages::tile(bits, width, height, kind, quint32(++cases));
                        const QByteArray libjpeg = libjpegImage(pixels, bits, width, height, quality, fullChroma);
                        const QByteArray want = withOneQuantisationSegment(libjpeg);
                        QCOMPARE(want.size(), libjpeg.size() - 4);
                        reused.SetFullChroma(fullChroma);
                        QCOMPARE(reused.EncodeTileImage(imageOf(pixels, bits, width, height), quality), KR_S_OK);
                        const QByteArray got(reinterpret_cast<const char *>(reused.Data()), int(reused.Length()));
                        const QString where =
                            QStringLiteral("%1x%2, %3 bits, ").arg(width).arg(height).arg(bits) + choice;
                        const int headers = jpegHeadersLength(want);
                        QVERIFY2(headers > 0 && got.left(headers) == want.left(headers), qPrintable(where));
                        QVERIFY2(got.endsWith("\xFF\xD9"), qPrintable(where));
                        const QByteArray back = decode(3, reused.Data(), reused.Length(), bits, width, height);
                        QVERIFY2(back.size() == pixels.size(), qPrintable(where));
                        const QByteArray reference =
                            decode(3, reinterpret_cast<const uchar *>(want.constData()), quint32(want.size()), bits,
                                   width, height);
                        const double ourPsnr = psnr(pixels, back, bits, width, height);
                        const double theirPsnr = psnr(pixels, reference, bits, width, height);
                        QVERIFY2(ourPsnr >= theirPsnr - 1.5,
                                 qPrintable(where + QStringLiteral(": %1 against %2 dB").arg(ourPsnr).arg(theirPsnr)));
                        QVERIFY2(got.size() <= want.size() * 1.10 + 8,
                                 qPrintable(where + QStringLiteral(": %1 against %2 bytes").arg(got.size()).arg(want.size())));
                        own.SetFullChroma(fullChroma);
                        QCOMPARE(own.EncodeTileImage(imageOf(pixels, bits, width, height), quality), KR_S_OK);
                        const QByteArray mine(reinterpret_cast<const char *>(own.Data()), int(own.Length()));
                        const int frameEnd = jpegFrameEnd(want);
                        QVERIFY2(frameEnd > 0 && mine.left(frameEnd) == want.left(frameEnd), qPrintable(where));
                        QVERIFY2(decode(3, own.Data(), own.Length(), bits, width, height) == back, qPrintable(where));
                        QVERIFY2(mine.size() <= got.size(),
                                 qPrintable(where + QStringLiteral(": %1 against %2 bytes with the standard tables")
                                                        .arg(mine.size())
                                                        .arg(got.size())));
                        ownBytes += quint64(mine.size());
                        chosen.SetFullChroma(fullChroma);
                        QCOMPARE(chosen.EncodeTileImage(imageOf(pixels, bits, width, height), quality), KR_S_OK);
                        const QByteArray either(reinterpret_cast<const char *>(chosen.Data()), int(chosen.Length()));
                        const int standardData = got.size() - jpegHeadersLength(got);
                        QVERIFY2(either == (standardData < 512 && mine.size() < got.size() ? mine : got),
                                 qPrintable(where + QStringLiteral(": %1 bytes; own tables %2, standard %3")
                                                        .arg(either.size())
                                                        .arg(mine.size())
                                                        .arg(got.size())));
                        optimised +=
                            quint64(libjpegImage(pixels, bits, width, height, quality, fullChroma, true).size());
                        samples += width * height * 3;
                        ourError += squaredError(ourPsnr, width * height * 3);
                        theirError += squaredError(theirPsnr, width * height * 3);
                        ours += quint64(got.size());
                        theirs += quint64(want.size());
                    }
                }
                const double ourPsnr = ourError ? 10 * std::log10(255.0 * 255.0 * samples / ourError) : 99;
                const double theirPsnr = theirError ? 10 * std::log10(255.0 * 255.0 * samples / theirError) : 99;
                if (qEnvironmentVariableIsSet("KR_JPEG_STATS"))
                    qDebug("%s: %.3f against %.3f dB, %llu against %llu bytes (%.4f); own tables %llu against "
                           "libjpeg's optimised %llu (%.4f)",
                           qPrintable(choice), ourPsnr, theirPsnr, ours, theirs, double(ours) / double(theirs),
                           ownBytes, optimised, double(ownBytes) / double(optimised));
                QVERIFY2(double(ownBytes) <= double(optimised) * 1.01,
                         qPrintable(choice + QStringLiteral(": own tables %1 against %2 bytes").arg(ownBytes).arg(optimised)));
                QVERIFY2(ourPsnr >= theirPsnr - 0.1,
                         qPrintable(choice + QStringLiteral(": %1 against %2 dB").arg(ourPsnr).arg(theirPsnr)));
                QVERIFY2(double(ours) <= double(theirs) * 1.03,
                         qPrintable(choice + QStringLiteral(": %1 against %2 bytes").arg(ours).arg(theirs)));
            }
        }
    }

    // The scan of flat tiles, assembled by hand from the standard's example Huffman tables at
    // quality 100 (every quantiser 1): white has luma DC 127 * 8 = 1016 (size 10: 11111110, then
    // 1111111000), chroma DC 0 (00), and each block ends at once (luma 1010, chroma 00); black's
    // DC is -1024 (size 11: 111111110, then 01111111111), and its first byte 0xFF takes a stuffed
    // zero. Halved chroma has four luma blocks, the last three of DC difference 0 (00, 1010),
    // whether they lie in the tile (16 x 16) or past its edge (8 x 8). The last byte is padded
    // with ones.
    // With tables of the tile's own, everything after the frame header: one DC table for all
    // components (DC size 0 more often, code 0; size 10 or 11 code 10) and one AC table (the end
    // of block alone, code 0) in one DHT segment, a scan header that points every component at
    // them, then white's data 10 1111111000 0 | 0 0 | 0 0 (whole chroma; halved: three more luma
    // blocks of 0 0), black's 10 01111111111 0 | 0 0 | 0 0.
    void jpegScanMatchesHandAssembledBytes_data()
    {
        QTest::addColumn<int>("grey");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("fullChroma");
        QTest::addColumn<bool>("ownTables");
        QTest::addColumn<QByteArray>("scan");
        QTest::newRow("white, whole chroma") << 255 << 8 << true << false << hex("FE FE 28 03 FFD9");
        QTest::newRow("black, whole chroma, a stuffed zero") << 0 << 8 << true << false << hex("FF 00 3F FA 00 FFD9");
        QTest::newRow("white, halved chroma") << 255 << 16 << false << false << hex("FE FE 28 A2 8A 00 FFD9");
        QTest::newRow("white, halved chroma, blocks past the edge")
            << 255 << 8 << false << false << hex("FE FE 28 A2 8A 00 FFD9");
        // The DC table's second symbol is the size of luma's DC: 10 (0x0A) for white, 11 for black.
        const auto ownHeaders = [](const char *lumaDcSize) -> QByteArray {
            return hex("FFC4 0027 00 0101 0000 0000 0000 0000 0000 0000 0000 00") + hex(lumaDcSize) +
                   hex("10 0100 0000 0000 0000 0000 0000 0000 0000 00 FFDA 000C 03 0100 0200 0300 003F00");
        };
        QTest::newRow("own tables, white, whole chroma") << 255 << 8 << true << true << ownHeaders("0A") + hex("BF 80 7F FFD9");
        QTest::newRow("own tables, black, whole chroma") << 0 << 8 << true << true << ownHeaders("0B") + hex("9F F8 3F FFD9");
        QTest::newRow("own tables, white, halved chroma")
            << 255 << 16 << false << true << ownHeaders("0A") + hex("BF 80 01 FFD9");
        QTest::newRow("own tables, white, halved chroma, blocks past the edge")
            << 255 << 8 << false << true << ownHeaders("0A") + hex("BF 80 01 FFD9");
    }
    void jpegScanMatchesHandAssembledBytes()
    {
        QFETCH(int, grey);
        QFETCH(int, side);
        QFETCH(bool, fullChroma);
        QFETCH(bool, ownTables);
        QByteArray pixels(side * side * 4, char(grey));
        for (int i = 3; i < pixels.size(); i += 4)
            pixels[i] = 0;
        JpegEncoder jpeg;
        jpeg.Reserve(100000);
        jpeg.SetFullChroma(fullChroma);
        if (!ownTables)
            jpeg.SetOwnHuffmanTables(false);
        QCOMPARE(jpeg.EncodeTileImage(imageOf(pixels, 32, side, side), 100), KR_S_OK);
        const QByteArray got(reinterpret_cast<const char *>(jpeg.Data()), int(jpeg.Length()));
        QTEST(got.mid(ownTables ? jpegFrameEnd(got) : jpegHeadersLength(got)), "scan");
        QCOMPARE(decode(3, jpeg.Data(), jpeg.Length(), 32, side, side), pixels);
    }

    // The room: output that reaches it fails, one byte more is enough; a room under the headers
    // fails too; none of it leaves a mark on the next tile. Rows converted to RGB (the smaller
    // depths' path), 24 and 32 bits give the same tile.
    void jpegTilesKeepToTheirRoom()
    {
        const QByteArray pixels = testimages::tile(32, 60, 33, testimages::Photo, 7);
        const TileImage tile = imageOf(pixels, 32, 60, 33);
        JpegEncoder fresh;
        fresh.Reserve(100000);
        QCOMPARE(fresh.EncodeTileImage(tile, 65), KR_S_OK);
        const QByteArray want(reinterpret_cast<const char *>(fresh.Data()), int(fresh.Length()));
        const quint32 length = quint32(want.size());
        JpegEncoder reused;
        reused.Reserve(100000);
        for (quint32 limit : {30u, 200u, length / 2, length - 1, length}) {
            QCOMPARE(reused.EncodeTileImage(tile, 65, limit), KR_E_ABORT);
            QCOMPARE(reused.EncodeTileImage(tile, 65, limit + 1 >= length ? length + 1 : 0), KR_S_OK);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(reused.Data()), int(reused.Length())), want);
        }
        QByteArray into(int(length) + 1, '\0');
        quint32 room = quint32(into.size());
        QCOMPARE(reused.EncodeImage(tile.pixels, 32, 60, 33, tile.bytesPerLine, reinterpret_cast<uchar *>(into.data()),
                                    &room, 65),
                 KR_S_OK);
        QCOMPARE(into.left(int(room)), want);
        room = length;
        QCOMPARE(reused.EncodeImage(tile.pixels, 32, 60, 33, tile.bytesPerLine, reinterpret_cast<uchar *>(into.data()),
                                    &room, 65),
                 KR_E_ABORT);
        const QByteArray narrow = testimages::tile(24, 60, 33, testimages::Photo, 7);
        QCOMPARE(reused.EncodeTileImage(imageOf(narrow, 24, 60, 33), 65), KR_S_OK);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reused.Data()), int(reused.Length())), want);
    }

    // Four-lane and eight-lane vectors must code every image to the same bytes, with the
    // headers' tables and with tables of its own: every layout, both chroma choices, widths and
    // heights off and on the MCU grid, rows with room after them.
    void jpegScanIsTheSameAtEveryVectorWidth_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("noise") << testimages::Noise;
        QTest::newRow("photo") << testimages::Photo;
        QTest::newRow("desktop") << testimages::Desktop;
    }
    void jpegScanIsTheSameAtEveryVectorWidth()
    {
        if (!JpegScanEncoder::HasWideVectors())
            QSKIP("the processor has only the four-lane form");
        QFETCH(Kind, kind);
        JpegScanEncoder wide, narrow;
        narrow.SetWideVectors(false);
        const QSize sizes[] = {{1, 1}, {7, 9}, {8, 8}, {17, 40}, {33, 16}, {61, 34}, {64, 64}};
        QByteArray a(200000, '\0'), b(200000, '\0');
        uchar *const outA = reinterpret_cast<uchar *>(a.data()), *const outB = reinterpret_cast<uchar *>(b.data());
        quint32 seed = 0;
        for (int quality : {100, 90, 40}) {
            for (bool fullChroma : {false, true}) {
                const QByteArray image =
                    libjpegImage(testimages::tile(32, 16, 16, kind), 32, 16, 16, quality, fullChroma);
                const auto tables = JpegScanEncoder::Prepare(reinterpret_cast<const uchar *>(image.constData()),
                                                             quint32(jpegHeadersLength(image)));
                QVERIFY(tables);
                for (const QSize &size : sizes) {
                    for (auto layout : {JpegScanEncoder::Layout::Bgrx, JpegScanEncoder::Layout::Bgr,
                                        JpegScanEncoder::Layout::Rgb}) {
                        const int bytes = layout == JpegScanEncoder::Layout::Bgrx ? 4 : 3;
                        // Two pixels more in every row than the image takes.
                        const quint32 stride = quint32((size.width() + 2) * bytes);
                        const QByteArray pixels =
                            testimages::tile(bytes * 8, size.width() + 2, size.height(), kind, ++seed);
                        const uchar *p = reinterpret_cast<const uchar *>(pixels.constData());
                        const quint32 w = quint32(size.width()), h = quint32(size.height());
                        const QString where = QStringLiteral("%1x%2, layout %3, quality %4, chroma %5")
                                                  .arg(w).arg(h).arg(int(layout)).arg(quality)
                                                  .arg(fullChroma ? "whole" : "halved");
                        const quint32 n = wide.Encode(*tables, p, layout, w, h, stride, outA, quint32(a.size()));
                        QVERIFY2(n > 0, qPrintable(where));
                        QVERIFY2(narrow.Encode(*tables, p, layout, w, h, stride, outB, quint32(b.size())) == n &&
                                     std::memcmp(outA, outB, n) == 0,
                                 qPrintable(where));
                        const quint32 own =
                            wide.EncodeWithOwnTables(*tables, p, layout, w, h, stride, outA, quint32(a.size()));
                        QVERIFY2(own > 0, qPrintable(where));
                        QVERIFY2(narrow.EncodeWithOwnTables(*tables, p, layout, w, h, stride, outB,
                                                            quint32(b.size())) == own &&
                                     std::memcmp(outA, outB, own) == 0,
                                 qPrintable(where));
                    }
                }
            }
        }
    }

    void jpegOfAnotherSizeIsRefused()
    {
        const QByteArray pixels = testimages::tile(24, 16, 16, testimages::Gradient);
        JpegEncoder jpeg;
        jpeg.Reserve(100000);
        QCOMPARE(jpeg.EncodeTileImage(imageOf(pixels, 24, 16, 16), 75), KR_S_OK);
        QCOMPARE(decode(3, jpeg.Data(), jpeg.Length(), 24, 16, 16).size(), 16 * 16 * 3);
        QCOMPARE(decode(3, jpeg.Data(), jpeg.Length(), 24, 8, 8), QByteArray("failed"));
        QCOMPARE(decode(3, jpeg.Data(), jpeg.Length(), 24, 32, 32), QByteArray("failed"));
        QCOMPARE(decode(3, jpeg.Data(), jpeg.Length() - 10, 24, 16, 16), QByteArray("failed"));
    }
};

QTEST_GUILESS_MAIN(TestTileCodecs)
#include "tst_tilecodecs.moc"
