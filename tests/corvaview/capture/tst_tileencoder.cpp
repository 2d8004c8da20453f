#include <QtTest/QtTest>
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/colourcounter.h"
#include "corvaview/capture/gipdecoder.h"
#include "corvaview/capture/gipencoder.h"
#include "corvaview/capture/jpegdecoder.h"
#include "corvaview/capture/jpegencoder.h"
#include "corvaview/capture/palettebuilder.h"
#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/tileencoder.h"
#include "corvaview/capture/tileencoderpool.h"
#include "corvaview/capture/zlibcodec.h"
#include "testimages.h"
#include "tilecodectest.h"

using namespace KR;
using testimages::Kind;
using namespace tilecodectest;

Q_DECLARE_METATYPE(testimages::Kind)

namespace {

// The largest difference of one colour component between two pictures of 24 or 32 bits, each
// byte of the first kept to its top bits.
int maxError(const QByteArray &source, const QByteArray &back, int bits, int width, int height, int keptBits)
{
    const int step = bits / 8;
    const int mask = keptBits >= 8 ? 0xFF : (0xFF << (8 - keptBits)) & 0xFF;
    const int rowBytes = width * step;
    int worst = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int i = y * rowBytes + x * step + c;
                worst = qMax(worst, qAbs((uchar(source[i]) & mask) - uchar(back[i])));
            }
    return worst;
}

// A tile of 32 bits whose pixels take the given number (at most 256) of colours, all exact at 5
// bits, in runs of two pixels, cycling through them.
QByteArray colours(int count, int width, int height)
{
    const int step = 4;
    QByteArray out(width * height * step, '\0');
    for (int i = 0; i < width * height; ++i) {
        const int k = (i / 2) % count;
        uchar *p = reinterpret_cast<uchar *>(out.data()) + i * step;
        p[0] = uchar((k % 32) * 8);
        p[1] = uchar(64 + (k / 32) * 8);
        p[2] = 0x80;
    }
    return out;
}

// The markers of a JPEG stream in order, up to the start of the scan.
QList<int> jpegMarkers(const QByteArray &data)
{
    QList<int> markers;
    int i = 0;
    while (i + 1 < data.size() && uchar(data[i]) == 0xFF) {
        const int marker = uchar(data[i + 1]);
        markers << marker;
        if (marker == 0xD8) {
            i += 2;
            continue;
        }
        if (marker == 0xDA || i + 3 >= data.size())
            break;
        i += 2 + (uchar(data[i + 2]) << 8 | uchar(data[i + 3]));
    }
    return markers;
}

} // namespace

class TestTileEncoder : public QObject
{
    Q_OBJECT

private slots:
    // Every level, with and without the palette codec, on the four kinds of tile: the viewer's
    // decoders give back the tile within the level's promise. "exact" compares with the tile
    // kept to the level's bits; otherwise a floor on the PSNR (JPEG, fixed palettes) or a bound
    // on the error of any component.
    void levelsRoundTripWithinTheirPromise_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("useGip");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("wantCodec"); // 0: any
        QTest::addColumn<int>("exactBits"); // 0: not exact
        QTest::addColumn<int>("errorBound"); // -1: not bounded
        QTest::addColumn<double>("minPsnr");
        struct Row {
            const char *name;
            int level;
            bool gip;
            Kind kind;
            int codec, exactBits, errorBound;
            double psnr;
        } rows[] = {
            // The adaptive palette: exact colours at 8 bits (level 8) or at 5 (level 4).
            {"8 gip text", 8, true, testimages::Text, 4, 8, -1, 0},
            {"8 gip flat", 8, true, testimages::Flat, 4, 8, -1, 0},
            {"8 gip gradient", 8, true, testimages::Gradient, 3, 0, -1, 30},
            {"8 gip noise", 8, true, testimages::Noise, 3, 0, -1, 18},
            {"4 gip text", 4, true, testimages::Text, 4, 5, -1, 0},
            {"4 gip flat", 4, true, testimages::Flat, 4, 5, -1, 0},
            {"4 gip gradient", 4, true, testimages::Gradient, 3, 0, -1, 28},
            {"4 gip noise", 4, true, testimages::Noise, 3, 0, -1, 18},
            // Fixed palettes: the web cube is within 26 of every colour; the greys only close.
            {"2 gip text", 2, true, testimages::Text, 4, 0, 26, 0},
            {"2 gip gradient", 2, true, testimages::Gradient, 4, 0, 26, 0},
            {"2 gip noise", 2, true, testimages::Noise, 4, 0, 26, 0},
            {"1 gip text", 1, true, testimages::Text, 4, 0, -1, 8},
            {"1 gip noise", 1, true, testimages::Noise, 0, 0, -1, 5},
            // Without the palette codec: level 8 keeps 24 bits, exact while zlib fits.
            {"8 text", 8, false, testimages::Text, 2, 8, -1, 0},
            {"8 flat", 8, false, testimages::Flat, 2, 8, -1, 0},
            {"8 gradient", 8, false, testimages::Gradient, 3, 0, -1, 30},
            {"8 noise", 8, false, testimages::Noise, 3, 0, -1, 18},
            // The smaller depths are exact at their depth: zlib always fits such a tile.
            {"4 text at 16 bits", 4, false, testimages::Text, 2, 16, -1, 0},
            {"2 text at 8 bits", 2, false, testimages::Text, 2, 8, -1, 0},
            {"1 text at 4 bits", 1, false, testimages::Text, 2, 4, -1, 0},
            // Noise over the budget at 16 bits goes to JPEG from the 5-5-5 rows.
            {"4 noise at 16 bits", 4, false, testimages::Noise, 3, 0, -1, 8},
        };
        for (const Row &r : rows)
            QTest::newRow(r.name) << r.level << r.gip << r.kind << r.codec << r.exactBits << r.errorBound << r.psnr;
    }
    void levelsRoundTripWithinTheirPromise()
    {
        QFETCH(int, level);
        QFETCH(bool, useGip);
        QFETCH(Kind, kind);
        QFETCH(int, wantCodec);
        QFETCH(int, exactBits);
        QFETCH(int, errorBound);
        QFETCH(double, minPsnr);
        CaptureConfig config;
        config.SetUseDriver(true); // the levels under 4 without the palette codec
        config.SetQualityMask(15);
        config.SetUseGip(useGip);
        config.SetQuality(level);
        QCOMPARE(config.GetQuality(), level);
        const int bits = useGip ? 32 : qMax(4, config.GetColorDepth() == 24 ? 32 : config.GetColorDepth());
        // The engine's largest tile of a 1920 x 1080 frame, and its budget.
        const int width = 60, height = 33;
        const QByteArray pixels = testimages::tile(bits, width, height, kind, 5);
        const quint32 raw = PixelConverter::RowBytes(width, bits) * height;
        const quint32 budget = qMin<quint32>(raw - raw / 8, 3996);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        QCOMPARE(encoder.EncodeTile(imageOf(pixels, bits, width, height), 0, budget, &codec, &size, &data), KR_S_OK);
        QVERIFY(size <= budget);
        if (wantCodec)
            QCOMPARE(codec, wantCodec);
        const QByteArray back = decode(codec, data, size, bits, width, height);
        QVERIFY(back != "failed");
        if (exactBits && bits >= 24) {
            QCOMPARE(maxError(pixels, back, bits, width, height, exactBits), 0);
        } else if (exactBits) {
            QCOMPARE(back, pixels);
        }
        if (errorBound >= 0)
            QVERIFY(maxError(pixels, back, bits, width, height, 8) <= errorBound);
        if (minPsnr > 0) {
            const QByteArray a = to32(pixels, bits, width, height), b = to32(back, bits, width, height);
            const double value = testimages::psnr32(reinterpret_cast<const uchar *>(a.constData()),
                                                    reinterpret_cast<const uchar *>(b.constData()), width * height);
            QVERIFY2(value >= minPsnr, qPrintable(QString::number(value)));
        }
    }

    // The palette takes a tile of up to 255 exact colours; with a 256th its colours are merged
    // at the first tolerance that merges any (8 here, the colours lying 8 apart).
    void paletteStopsAt255Colours()
    {
        CaptureConfig config;
        config.SetUseGip(true);
        config.SetQuality(8);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        const QByteArray full = colours(255, 30, 20);
        QCOMPARE(encoder.EncodeTile(imageOf(full, 32, 30, 20), 0, 100000, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 4);
        QCOMPARE(decode(codec, data, size, 32, 30, 20), full);
        const QByteArray over = colours(256, 30, 20);
        QCOMPARE(encoder.EncodeTile(imageOf(over, 32, 30, 20), 0, 100000, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 4);
        QCOMPARE(maxError(over, decode(codec, data, size, 32, 30, 20), 32, 30, 20, 8), 8);
        // A palette payload over the budget goes on to JPEG as well.
        QCOMPARE(encoder.EncodeTile(imageOf(full, 32, 30, 20), 0, 100000, &codec, &size, &data), KR_S_OK);
        const quint32 paletteSize = size;
        QCOMPARE(encoder.EncodeTile(imageOf(full, 32, 30, 20), 0, paletteSize - 1, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 3);
        QVERIFY(size < paletteSize - 1);
    }

    // At level 4, where the palette keeps 5 bits, a tile of more colours than nibbles index is
    // a picture and goes to JPEG; up to 16 colours it stays a palette tile. A tile a few colours
    // over the palette's size, its 256th colour late, is merged, whatever JPEG would make of it;
    // one whose 256th colour turns up early (noise) is not.
    void picturesGoToJpegWhereThePaletteIsLossy()
    {
        CaptureConfig config;
        config.SetUseGip(true);
        config.SetQuality(4);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        QCOMPARE(encoder.EncodeTile(imageOf(colours(16, 60, 33), 32, 60, 33), 0, 3996, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 4);
        QCOMPARE(encoder.EncodeTile(imageOf(colours(17, 60, 33), 32, 60, 33), 0, 3996, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 3);
        // 60 x 33 pixels of 150 colours; from pixel 1500 on, every other run of 12 is 8 redder,
        // which makes more than 255 colours, but only late in the tile.
        QByteArray pixels = colours(150, 60, 33);
        for (int i = 1500; i < 60 * 33; ++i)
            pixels[i * 4 + 2] = char(uchar(pixels[i * 4 + 2]) + 8 * ((i / 12) % 2));
        QCOMPARE(encoder.EncodeTile(imageOf(pixels, 32, 60, 33), 0, 3996, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 4);
        QVERIFY(maxError(pixels, decode(codec, data, size, 32, 60, 33), 32, 60, 33, 5) <= 11);
        // A budget that even the lowest quality's JPEG does not fit.
        JpegEncoder lowest;
        lowest.Reserve(100000);
        QCOMPARE(lowest.EncodeTileImage(imageOf(pixels, 32, 60, 33), TileEncoder::JpegQuality(4) - 60), KR_S_OK);
        const quint32 tooSmallForJpeg = lowest.Length();
        QCOMPARE(encoder.EncodeTile(imageOf(pixels, 32, 60, 33), 0, tooSmallForJpeg, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 4);
        const QByteArray back = decode(codec, data, size, 32, 60, 33);
        QVERIFY(back != "failed");
        QVERIFY(maxError(pixels, back, 32, 60, 33, 5) <= 11);
        const QByteArray noise = testimages::tile(32, 60, 33, testimages::Noise);
        QCOMPARE(encoder.EncodeTile(imageOf(noise, 32, 60, 33), 0, tooSmallForJpeg, &codec, &size, &data),
                 KR_E_OUTOFMEMORY);
    }

    // 1,024 colours 8 levels apart in red and green, the 256th late, are merged until they fit
    // the palette, the payload no further than the first merge that fits: at level 4 (5 bits,
    // from tolerance 7) merges at 11 and 15 keep 256 colours and the one at 19 fits; at level 8
    // (exact colours, tolerance 0) too, rather than going to JPEG: 4 merges nothing, 8 and 12
    // keep too many, 16 fits.
    void manyColoursAreMergedUntilTheyFit_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("keptBits");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        QTest::newRow("level 4") << 4 << 5 << 16 << 19;
        QTest::newRow("level 8") << 8 << 8 << 13 << 16;
    }

    void manyColoursAreMergedUntilTheyFit()
    {
        QFETCH(int, level);
        QFETCH(int, keptBits);
        QFETCH(int, least);
        QFETCH(int, most);
        QByteArray pixels(60 * 33 * 4, '\0');
        for (int i = 0; i < 60 * 33; ++i) {
            const int c = i < 990 ? i % 200 : 200 + (i - 990) % 824;
            pixels[i * 4] = char(128);
            pixels[i * 4 + 1] = char(c / 32 * 8);
            pixels[i * 4 + 2] = char(c % 32 * 8);
        }
        CaptureConfig config;
        config.SetUseGip(true);
        config.SetQuality(level);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        QCOMPARE(encoder.EncodeTile(imageOf(pixels, 32, 60, 33), 0, 3996, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 4);
        const int error = maxError(pixels, decode(codec, data, size, 32, 60, 33), 32, 60, 33, keptBits);
        QVERIFY2(error >= least && error <= most, qPrintable(QString::number(error)));
    }

    // The hashed test places a tile only past its 255th colour, never before the count does,
    // also where it reads every other row.
    void hashedColourTestNeverPlacesTooEarly()
    {
        ColourCounter counter;
        for (const int mask : {0xF8, 0xFF}) {
            for (quint32 seed = 1; seed <= 40; ++seed) {
                const QByteArray pixels = seed % 5 == 0 ? colours(int(250 + seed % 12), 60, 33)
                                                        : testimages::tile(32, 60, 33, Kind(seed % 4), seed);
                const TileImage image = imageOf(pixels, 32, 60, 33);
                for (const quint32 sparseRows : {0u, 16u}) {
                    const quint32 at = counter.ManyColoursAt(image, mask, sparseRows);
                    const int count = counter.Count(image, mask);
                    if (at) {
                        QCOMPARE(count, ColourCounter::MaxColours + 1);
                        QVERIFY(counter.PixelsSeen() < at);
                    }
                }
            }
        }
        // At most 255 colours are never placed; noise is placed in its first rows.
        QCOMPARE(counter.ManyColoursAt(imageOf(colours(255, 60, 33), 32, 60, 33), 0xFF), 0u);
        const quint32 noiseAt =
            counter.ManyColoursAt(imageOf(testimages::tile(32, 60, 33, testimages::Noise), 32, 60, 33), 0xFF);
        QVERIFY(noiseAt > 0 && noiseAt <= 6 * 60);
    }

    // 272 colours in a box of 2 reds, 17 greens and 8 blues, all in the second half, the
    // greater red only in a row's last 12 pixels (past the last whole 48 bytes of a 24-bit
    // row): the ranges hold more than 255 colours, so the tile is read on and placed late, as
    // the count places it.
    void lateColoursOutsideTheBoxAreFound_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("mask");
        QTest::newRow("24 bits, exact") << 24 << 0xFF;
        QTest::newRow("24 bits, 5 bits kept") << 24 << 0xF8;
        QTest::newRow("32 bits, exact") << 32 << 0xFF;
        QTest::newRow("32 bits, 5 bits kept") << 32 << 0xF8;
    }
    void lateColoursOutsideTheBoxAreFound()
    {
        QFETCH(int, bits);
        QFETCH(int, mask);
        const int unit = (~mask & 0xFF) + 1, step = bits / 8, width = 60, height = 33;
        const int rowBytes = int(PixelConverter::RowBytes(quint32(width), bits));
        QByteArray pixels(rowBytes * height, '\0');
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int k = y <= height / 2 ? 0 : ((y - height / 2 - 1) * (x < 48 ? 48 : 12) + x % 48) % 136;
                uchar *p = reinterpret_cast<uchar *>(pixels.data()) + y * rowBytes + x * step;
                p[0] = uchar(40 + k % 8 * unit);      // blue
                p[1] = uchar(60 + k / 8 * unit);      // green
                p[2] = uchar(x < 48 ? 100 : 100 + unit); // red
            }
        }
        const TileImage image = imageOf(pixels, bits, width, height);
        ColourCounter counter;
        const quint32 at = counter.ManyColoursAt(image, mask, quint32(height / 2));
        QCOMPARE(counter.Count(image, mask), ColourCounter::MaxColours + 1);
        QVERIFY(counter.PixelsSeen() * 2 >= counter.Pixels());
        QVERIFY(at * 2 >= counter.Pixels());
    }

    // The sampled test only ever says "more" when the full count does; a colour it cannot see
    // (on a row it skips) is still found by the count, and the tile still goes to JPEG.
    void sampledColourTestNeverOvercounts()
    {
        ColourCounter counter;
        const int mask = 0xF8;
        for (quint32 seed = 1; seed <= 40; ++seed) {
            const Kind kind = Kind(seed % 4);
            const QByteArray pixels = seed % 5 == 0 ? colours(int(12 + seed % 8), 60, 33)
                                                    : testimages::tile(32, 60, 33, kind, seed);
            const TileImage image = imageOf(pixels, 32, 60, 33);
            if (counter.SampleExceeds(image, mask, 16))
                QCOMPARE(counter.Count(image, mask, 16), 17);
        }
        // 16 colours, and a 17th on row 1 only, which the sample skips.
        QByteArray pixels = colours(16, 60, 33);
        pixels[(60 + 7) * 4 + 2] = char(0x10);
        const TileImage image = imageOf(pixels, 32, 60, 33);
        QVERIFY(!counter.SampleExceeds(image, mask, 16));
        QCOMPARE(counter.Count(image, mask, 16), 17);
        CaptureConfig config;
        config.SetUseGip(true);
        config.SetQuality(4);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        QCOMPARE(encoder.EncodeTile(image, 0, 3996, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 3);
    }

    // The levels' fixed palettes map every pixel directly, a pixel or eight at a time; the
    // indices must be those of the palette builder's nearest-colour scan. The odd width starts
    // every other row of nibbles on a pixel's second half and leaves a tail after the groups.
    void directFixedMappingMatchesTheScan_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("bits");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("significant");
        QTest::addColumn<bool>("wide");
        for (int palette : {0, 3})
            for (Kind kind : {testimages::Noise, testimages::Gradient, testimages::Text})
                for (int bits : {24, 32})
                    for (int significant : {8, 5})
                        for (bool wide : {false, true})
                            QTest::addRow("palette %d, %d bits, kind %d, %d significant bits, %s", palette, bits, int(kind),
                                          significant, wide ? "wide" : "a pixel at a time")
                                << palette << bits << kind << significant << wide;
    }
    void directFixedMappingMatchesTheScan()
    {
        QFETCH(int, palette);
        QFETCH(int, bits);
        QFETCH(Kind, kind);
        QFETCH(int, significant);
        QFETCH(bool, wide);
        if (wide && !GipEncoder::HasWideVectors())
            QSKIP("the processor has no AVX2");
        const QByteArray pixels = testimages::tile(bits, 61, 33, kind, 9);
        const TileImage tile = imageOf(pixels, bits, 61, 33);
        Palette fixed;
        QVERIFY(KR_SUCCEEDED(fixed.LoadFixed(palette)));
        GipEncoder direct;
        direct.SetWideVectors(wide);
        QCOMPARE(direct.EncodeFixed(tile, significant, fixed), KR_S_OK);
        PaletteBuilder builder;
        QCOMPARE(builder.IndexTile(tile.pixels, bits, 61, 33, tile.bytesPerLine, significant), KR_S_OK);
        QCOMPARE(fixed.MapToFixed(builder), KR_S_OK);
        GipEncoder scanned;
        QCOMPARE(scanned.Encode(tile, 0, 24, builder), KR_S_OK);
        QCOMPARE(testimages::inflated(direct.Data(), int(direct.Length())),
                 testimages::inflated(scanned.Data(), int(scanned.Length())));
        Palette other;
        other.LoadFixed(2);
        QCOMPARE(direct.EncodeFixed(tile, 8, other), KR_E_NOTIMPL);
    }

    // A fixed palette's payload takes codes made for it where its indices repeat (text), the
    // fixed codes, literals only, where they hardly do (noise), for which codes of its own cost
    // twice the time for a few per cent of the bytes.
    void fixedPaletteCodesFollowTheContent_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("ownCodes");
        for (int palette : {0, 3}) {
            QTest::addRow("palette %d, text", palette) << palette << testimages::Text << true;
            QTest::addRow("palette %d, noise", palette) << palette << testimages::Noise << false;
        }
    }
    void fixedPaletteCodesFollowTheContent()
    {
        QFETCH(int, palette);
        QFETCH(Kind, kind);
        QFETCH(bool, ownCodes);
        const QByteArray pixels = testimages::tile(32, 60, 33, kind);
        Palette fixed;
        QVERIFY(KR_SUCCEEDED(fixed.LoadFixed(palette)));
        GipEncoder encoder;
        QCOMPARE(encoder.EncodeFixed(imageOf(pixels, 32, 60, 33), 8, fixed), KR_S_OK);
        const QByteArray payload = testimages::inflated(encoder.Data(), int(encoder.Length()));
        ZlibCodec zlib(ZlibCodec::Mode::Compress, 100000);
        quint32 length = zlib.Capacity();
        const uchar *raw = reinterpret_cast<const uchar *>(payload.constData());
        QCOMPARE(ownCodes ? zlib.EncodeOwnCodes(raw, quint32(payload.size()), zlib.Data(), &length)
                          : zlib.EncodeFixedCodes(raw, quint32(payload.size()), zlib.Data(), &length, false),
                 KR_S_OK);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(encoder.Data()), int(encoder.Length())),
                 QByteArray(reinterpret_cast<const char *>(zlib.Data()), int(length)));
    }

    // The payload of each codec and index form, inflated, against bytes assembled by hand;
    // every zlib stream with a 32 KB window and no preset dictionary.
    void payloadsMatchHandAssembledBytes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("useGip");
        QTest::addColumn<QByteArray>("pixels");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("wantCodec");
        QTest::addColumn<QByteArray>("want");
        QTest::addColumn<quint32>("budget");
        const QByteArray two = hex("010203 00 0A0B0C 00 0A0B0C 00 010203 00 010203 00");
        QTest::newRow("nibbles, 24-bit entries, odd pixel count")
            << 8 << true << two << 5 << 4 << hex("0C 0002 010203 0A0B0C 01 10 00") << 3996u;
        QTest::newRow("nibbles, 16-bit entries")
            << 4 << true << hex("08F8FF 00 10F8FF 00") << 2 << 4 << hex("0A 0002 07FF 0BFF 01") << 3996u;
        QByteArray seventeen;
        QByteArray want = hex("14 0011");
        QByteArray indices;
        for (int i = 0; i < 17; ++i) {
            seventeen += char(i);
            seventeen += char(2 * i);
            seventeen += char(100);
            seventeen += char(0);
            want += char(i);
            want += char(2 * i);
            want += char(100);
            indices += char(i);
        }
        QTest::newRow("bytes, 24-bit entries") << 8 << true << seventeen << 17 << 4 << want + indices << 3996u;
        // Level 4 sends 17 colours to JPEG first; a budget under JPEG's own headers leaves the
        // palette of 5-bit entries (0BBBBBGG GGGRRRRR, high byte first) with byte indices.
        QByteArray seventeen16;
        QByteArray want16 = hex("12 0011");
        for (int i = 0; i < 17; ++i) {
            seventeen16 += char(8 * i);
            seventeen16 += char(0x40);
            seventeen16 += char(0x80);
            seventeen16 += char(0);
            want16 += char(4 * i + 1);
            want16 += char(0x10);
        }
        QTest::newRow("bytes, 16-bit entries") << 4 << true << seventeen16 << 17 << 4 << want16 + indices << 200u;
        QTest::newRow("fixed web palette by byte") << 2 << true << hex("191AFF00") << 1 << 4 << hex("01 00 00 0B")
                                                   << 3996u;
        // The sixteen greys index by nibbles; a pixel's grey by the sum of its smallest and
        // largest component: 16 + 48 is nearest 2 x 34 (grey 2), 240 + 255 nearest 2 x 255 (15).
        QTest::newRow("fixed greys by nibble") << 1 << true << hex("103022 00 FFFFF0 00") << 2 << 4
                                               << hex("09 03 00 2F") << 3996u;
        QTest::newRow("zlib, the tile as it is") << 8 << false << two << 5 << 2 << two << 3996u;
    }
    void payloadsMatchHandAssembledBytes()
    {
        QFETCH(int, level);
        QFETCH(bool, useGip);
        QFETCH(QByteArray, pixels);
        QFETCH(int, width);
        QFETCH(int, wantCodec);
        QFETCH(quint32, budget);
        CaptureConfig config;
        config.SetQualityMask(15); // level 1 too
        config.SetUseGip(useGip);
        config.SetQuality(level);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        const int height = pixels.size() / 4 / width;
        QCOMPARE(encoder.EncodeTile(imageOf(pixels, 32, width, height), 0, budget, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, wantCodec);
        QVERIFY(size >= 6);
        QCOMPARE(data[0] & 0x0F, 8); // deflate
        QVERIFY((data[0] >> 4) <= 7); // window of at most 32 KB
        QCOMPARE(data[1] & 0x20, 0); // no preset dictionary
        QCOMPARE((data[0] << 8 | data[1]) % 31, 0);
        QTEST(testimages::inflated(data, int(size)), "want");
    }

    // JPEG tiles: baseline JFIF with their own tables, of the tile's size, from every depth.
    void jpegTilesAreBaselineJfif_data()
    {
        QTest::addColumn<int>("bits");
        QTest::newRow("32") << 32;
        QTest::newRow("24") << 24;
        QTest::newRow("16") << 16;
    }
    void jpegTilesAreBaselineJfif()
    {
        QFETCH(int, bits);
        CaptureConfig config;
        config.SetQuality(8);
        TileEncoder encoder(&config);
        int codec = 0;
        quint32 size = 0;
        const uchar *data = nullptr;
        const int width = 61, height = 33;
        const QByteArray pixels = testimages::tile(bits, width, height, testimages::Noise);
        // A budget zlib cannot meet sends the 16-bit tile to JPEG as well.
        QCOMPARE(encoder.EncodeTile(imageOf(pixels, bits, width, height), 0, 3900, &codec, &size, &data), KR_S_OK);
        QCOMPARE(codec, 3);
        const QByteArray jpeg(reinterpret_cast<const char *>(data), int(size));
        const QList<int> markers = jpegMarkers(jpeg);
        QCOMPARE(markers.first(), 0xD8);
        QCOMPARE(markers.at(1), 0xE0);
        QCOMPARE(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
        QVERIFY(markers.contains(0xDB));
        QVERIFY(markers.contains(0xC4));
        QVERIFY(markers.contains(0xC0));
        QVERIFY(!markers.contains(0xC2));
        QCOMPARE(markers.last(), 0xDA);
        const int sof = jpeg.indexOf(QByteArray::fromHex("FFC0"));
        QCOMPARE(jpeg.mid(sof + 4, 6), hex("08 0021 003D 03"));
        QVERIFY(jpeg.endsWith(hex("FFD9")));

        // Rows handed over in the frame's own byte order give what rows converted to RGB give.
        if (bits >= 24) {
            JpegEncoder converted;
            QByteArray viaRgb(100000, '\0');
            quint32 length = quint32(viaRgb.size());
            QCOMPARE(converted.EncodeImage(reinterpret_cast<const uchar *>(pixels.constData()), bits, quint32(width),
                                           quint32(height), PixelConverter::RowBytes(width, bits),
                                           reinterpret_cast<uchar *>(viaRgb.data()), &length, 90),
                     KR_S_OK);
            viaRgb.resize(int(length));
            JpegEncoder direct;
            direct.Reserve(100000);
            QCOMPARE(direct.EncodeTileImage(imageOf(pixels, bits, width, height), 90), KR_S_OK);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(direct.Data()), int(direct.Length())), viaRgb);
        }
    }

    // An encoder that carries the JPEG step of the tiles before gives each tile what a fresh
    // encoder, searching from the level's start quality, gives it (noisy tiles that step down,
    // calm ones that fit at the start, and back; one noisy tile with a budget that grows a little
    // at a time, so that it fits a step or two above the last), or a smaller JPEG tile, of the
    // carried step, where the step above did not look worth a try.
    void jpegSearchFromTheLastStepMatchesAPlainSearch()
    {
        for (int level : {8, 4}) {
            CaptureConfig config;
            config.SetQuality(level);
            TileEncoder carried(&config);
            QVector<Kind> kinds = {testimages::Noise, testimages::Noise, testimages::Gradient, testimages::Noise,
                                   testimages::Text,  testimages::Noise, testimages::Noise};
            QVector<quint32> budgets = {3996, 2500, 3996, 3996, 3996, 1500, 3000};
            QVector<quint32> seeds = {0, 1, 2, 3, 4, 5, 6};
            for (quint32 budget = 1600; budget < 3996; budget += 200) {
                kinds << testimages::Noise;
                budgets << budget;
                seeds << 7;
            }
            for (int i = 0; i < kinds.size(); ++i) {
                const QByteArray pixels = testimages::tile(32, 60, 33, kinds[i], seeds[i]);
                const TileImage image = imageOf(pixels, 32, 60, 33);
                int codec = 0, freshCodec = 0;
                quint32 size = 0, freshSize = 0;
                const uchar *data = nullptr, *freshData = nullptr;
                TileEncoder fresh(&config);
                QCOMPARE(fresh.EncodeTile(image, 0, budgets[i], &freshCodec, &freshSize, &freshData), KR_S_OK);
                QCOMPARE(carried.EncodeTile(image, 0, budgets[i], &codec, &size, &data), KR_S_OK);
                QCOMPARE(codec, freshCodec);
                QVERIFY(size < budgets[i]);
                const QByteArray got(reinterpret_cast<const char *>(data), int(size));
                const QByteArray want(reinterpret_cast<const char *>(freshData), int(freshSize));
                if (got != want) {
                    QCOMPARE(codec, 3);
                    QVERIFY2(freshSize > size, qPrintable(QString::number(i)));
                }
                QVERIFY(decode(codec, data, size, 32, 60, 33) != "failed");
            }
        }
    }

    // A tile encoded where it lies in a frame (its rows further apart than its own bytes) gives
    // the codec and bytes its packed copy gives, on every path: raw zlib at 4, 8, 16 and 32
    // bits, the palettes, JPEG from the frame's rows and from converted ones.
    void tilesInTheFrameEncodeAsTheirCopies_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("useGip");
        QTest::addColumn<int>("bits");
        QTest::newRow("8 gip") << 8 << true << 32;
        QTest::newRow("4 gip") << 4 << true << 32;
        QTest::newRow("2 gip") << 2 << true << 32;
        QTest::newRow("8 at 32 bits") << 8 << false << 32;
        QTest::newRow("8 at 24 bits") << 8 << false << 24;
        QTest::newRow("4 at 16 bits") << 4 << false << 16;
        QTest::newRow("2 at 8 bits") << 2 << false << 8;
        QTest::newRow("1 at 4 bits") << 1 << false << 4;
    }
    void tilesInTheFrameEncodeAsTheirCopies()
    {
        QFETCH(int, level);
        QFETCH(bool, useGip);
        QFETCH(int, bits);
        CaptureConfig config;
        config.SetUseDriver(true);
        config.SetQualityMask(15);
        config.SetUseGip(useGip);
        config.SetQuality(level);
        // Four tiles of 60 x 33 side by side in a frame with a few bytes to spare on each line.
        const int width = 60, height = 33;
        const Kind kinds[] = {testimages::Text, testimages::Noise, testimages::Gradient, testimages::Flat};
        const quint32 row = PixelConverter::RowBytes(width, bits);
        const quint32 stride = 4 * row + 12;
        QByteArray frame(int(stride * height), char(0x5A));
        QVector<QByteArray> copies;
        for (int t = 0; t < 4; ++t) {
            copies << testimages::tile(bits, width, height, kinds[t], quint32(t + 3));
            for (int y = 0; y < height; ++y)
                memcpy(frame.data() + y * stride + t * row, copies[t].constData() + y * row, row);
        }
        const quint32 raw = row * height;
        const quint32 budget = qMin<quint32>(raw - raw / 8, 3996);
        TileEncoder packed(&config), inPlace(&config);
        QSet<int> codecs;
        for (int t = 0; t < 4; ++t) {
            int wantCodec = 0, codec = 0;
            quint32 wantSize = 0, size = 0;
            const uchar *wantData = nullptr, *data = nullptr;
            const long want = packed.EncodeTile(imageOf(copies[t], bits, width, height), 0, budget, &wantCodec,
                                                &wantSize, &wantData);
            TileImage image = imageOf(copies[t], bits, width, height);
            image.pixels = reinterpret_cast<const uchar *>(frame.constData()) + t * row;
            image.bytesPerLine = stride;
            image.rowLength = row;
            QCOMPARE(inPlace.EncodeTile(image, 0, budget, &codec, &size, &data), want);
            if (want != KR_S_OK)
                continue;
            QCOMPARE(codec, wantCodec);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(data), int(size)),
                     QByteArray(reinterpret_cast<const char *>(wantData), int(wantSize)));
            codecs << codec;
        }
        // Each row reaches the codec it is about.
        QVERIFY(codecs.contains(useGip ? 4 : 2));
    }

    // The pool gives every job what one encoder alone gives, with any number of threads, and
    // a second frame after the first.
    void poolMatchesOneEncoder()
    {
        CaptureConfig config;
        config.SetUseGip(true);
        config.SetQuality(4);
        const Kind kinds[] = {testimages::Text, testimages::Noise, testimages::Gradient, testimages::Flat};
        const int count = 64;
        QVector<QByteArray> pictures;
        for (int i = 0; i < count; ++i)
            pictures << testimages::tile(32, 60, 33, kinds[i % 4], quint32(i));
        TileEncoder alone(&config);
        QVector<QByteArray> want;
        QVector<int> wantCodec;
        for (const QByteArray &p : qAsConst(pictures)) {
            int codec = 0;
            quint32 size = 0;
            const uchar *data = nullptr;
            QCOMPARE(alone.EncodeTile(imageOf(p, 32, 60, 33), 0, 3996, &codec, &size, &data), KR_S_OK);
            want << QByteArray(reinterpret_cast<const char *>(data), int(size));
            wantCodec << codec;
        }
        for (int workers : {0, 1, 3}) {
            TileEncoderPool pool(&config, workers);
            QCOMPARE(pool.Workers(), workers);
            QCOMPARE(pool.Prepare(60 * 33 * 4), KR_S_OK);
            std::unique_ptr<TileEncoderPool::Job[]> jobs(new TileEncoderPool::Job[count]);
            for (int round = 0; round < 2; ++round) {
                for (int i = 0; i < count; ++i) {
                    jobs[i].image = imageOf(pictures[i], 32, 60, 33);
                    jobs[i].budget = 3996;
                }
                pool.Encode(TileEncoder::ReadSettings(&config), jobs.get(), round ? count : 5);
                for (int i = 0; i < (round ? count : 5); ++i) {
                    QCOMPARE(jobs[i].result, KR_S_OK);
                    QCOMPARE(jobs[i].codec, wantCodec[i]);
                    QCOMPARE(QByteArray(reinterpret_cast<const char *>(jobs[i].output.Data()),
                                        int(jobs[i].output.Length())),
                             want[i]);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTileEncoder)
#include "tst_tileencoder.moc"
