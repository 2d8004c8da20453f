/*
 * Checks the storage under a capture back end and the back end's own run state. The first tests
 * cover a byte buffer that grows in blocks and a pool that hands out reference-counted tiles up to
 * a limit. The last one drives a minimal back end through start, pause, a change of size and a
 * snapshot, with Sink catching the picture that comes out.
 */
#include <QtTest/QtTest>
#include "corvaview/capture/bytebuffer.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/capturebase.h"
#include "corvaview/capture/icaptureevent.h"
#include "corvaview/capture/tile.h"
#include "corvaview/capture/tileallocator.h"

using namespace KR;

namespace {

struct Sink : ICaptureEvent {
    QList<QImage> images;
    long LocalBitmap(const QImage &image) override
    {
        images << image;
        return 0;
    }
};

// Answers the two factory calls with KR_E_NOTIMPL, since no test here needs them, and opens the
// inherited picture to the tests.
class TestCapture : public CaptureBase
{
public:
    using CaptureBase::CaptureBase;
    long CreateShareTargets(ShareTargets **) override { return KR_E_NOTIMPL; }
    long CreateMonitors(Monitors **) override { return KR_E_NOTIMPL; }
    // Returned by reference, so a test changes the back end's own picture and not a copy.
    DisplayContext &display() { return m_display; }
};

} // namespace

class TestCaptureBase : public QObject
{
    Q_OBJECT

private slots:
    // Capacities are multiples of 128: 3000 needs 24 blocks, which is 3072. An exact multiple may
    // still gain a block, as 2048 becomes 2176 and 4096 becomes 4224, while 128 stays as it is.
    void reserveRoundsUp_data()
    {
        QTest::addColumn<quint32>("ask");
        QTest::addColumn<quint32>("capacity");
        QTest::newRow("1") << 1u << 128u;
        QTest::newRow("128") << 128u << 128u;
        QTest::newRow("2048") << 2048u << 2176u;
        QTest::newRow("2100") << 2100u << 2176u;
        QTest::newRow("4096") << 4096u << 4224u;
        QTest::newRow("3000") << 3000u << 3072u;
    }
    void reserveRoundsUp()
    {
        QFETCH(quint32, ask);
        ByteBuffer buffer;
        QCOMPARE(buffer.Reserve(ask), KR_S_OK);
        QTEST(buffer.Capacity(), "capacity");
    }

    void bufferKeepsItsBlockAndRefusesOverflow()
    {
        ByteBuffer buffer(100);
        QCOMPARE(buffer.Reserve(0), KR_E_FAIL);
        QCOMPARE(buffer.Append("abc", 3), KR_S_OK);
        // A smaller request keeps the present block, and the bytes already in it must survive.
        QCOMPARE(buffer.Reserve(50), KR_S_FALSE);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.Data()), 3), QByteArray("abc"));
        // With the 3 bytes held this makes 129, one more than a block of 128; the refused append
        // must leave the length at 3.
        QByteArray big(126, 'x');
        QCOMPARE(buffer.Append(big.constData(), quint32(big.size())), KR_E_FAIL);
        QCOMPARE(buffer.Length(), 3u);
        QCOMPARE(buffer.Append(nullptr, 1), KR_E_FAIL);
        QCOMPARE(buffer.Free(), KR_S_OK);
        QCOMPARE(buffer.Free(), KR_S_FALSE);
    }

    void poolGrowsToItsLimitAndRecycles()
    {
        TileAllocator *pool = new TileAllocator(1024);
        pool->AddRef();
        QCOMPARE(pool->TileCount(), 128);
        QVector<Tile *> tiles;
        // The first 128 requests use up the initial tiles; the 129th makes the pool grow by
        // another 128.
        for (int i = 0; i < 129; ++i) {
            Tile *tile = nullptr;
            QCOMPARE(pool->GetTile(&tile), KR_S_OK);
            tiles << tile;
        }
        QCOMPARE(pool->TileCount(), 256);
        for (int i = 129; i < 1024; ++i) {
            Tile *tile = nullptr;
            QCOMPARE(pool->GetTile(&tile), KR_S_OK);
            tiles << tile;
        }
        Tile *none = nullptr;
        QCOMPARE(pool->GetTile(&none), KR_E_OUTOFMEMORY);
        QVERIFY(!none);

        // Taken out of the list, so the loop that releases the others doesn't release this one a
        // second time.
        Tile *tile = tiles.takeLast();
        QCOMPARE(tile->Reserve(64), KR_S_OK);
        QCOMPARE(tile->Reserve(16), KR_S_FALSE);
        QCOMPARE(tile->Capacity(), 64);
        int number = 0;
        QCOMPARE(tile->GetData(&number, nullptr, nullptr, nullptr, nullptr, nullptr), KR_E_FAIL);
        const uchar bytes[3] = {1, 2, 3};
        // 65 is one over the capacity. The array holds only 3 bytes, so the length must be checked
        // before anything is copied.
        QCOMPARE(tile->SetData(7, 4, bytes, 65, false, true), KR_E_FAIL);
        QCOMPARE(tile->SetData(7, 4, bytes, 3, false, true), KR_S_OK);
        const uchar *data = nullptr;
        int codec = 0, length = 0;
        bool first = true, last = false;
        QCOMPARE(tile->GetData(&number, &codec, &data, &length, &first, &last), KR_S_OK);
        // The two flags are compared as 0 and 1, which lets a single comparison cover all five
        // values.
        QCOMPARE(QVector<int>({number, codec, length, first, last}), QVector<int>({7, 4, 3, 0, 1}));
        QCOMPARE(tile->SetLast(true), KR_S_FALSE);

        // The last reference returns the tile zeroed; the next request may get it back.
        tile->Release();
        // The other 1023 tiles are still out and the pool is at its limit, so this can only be the
        // tile just released.
        Tile *again = nullptr;
        QCOMPARE(pool->GetTile(&again), KR_S_OK);
        QCOMPARE(again, tile);
        QCOMPARE(again->Reserve(3), KR_S_FALSE);
        // A length of 0 copies nothing, so the bytes read next are what recycling left: zeros in
        // place of 1, 2, 3.
        QCOMPARE(again->SetData(0, 2, bytes, 0, false, false), KR_S_OK);
        QCOMPARE(again->GetData(nullptr, nullptr, &data, nullptr, nullptr, nullptr), KR_S_OK);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(data), 3), QByteArray(3, '\0'));
        again->Release();
        for (Tile *t : qAsConst(tiles))
            t->Release();
        QCOMPARE(pool->FreeCount(), 1024);
        // Tiles in use keep the pool alive after its owner lets go.
        Tile *held = nullptr;
        pool->GetTile(&held);
        // The order matters: the owner lets go first, and the tile then returns to a pool that
        // only the tile itself kept alive.
        pool->Release();
        held->Release();
    }

    void runStateAndSnapshots()
    {
        CaptureConfig config;
        Sink sink;
        int columns = 0, rows = 0;
        TestCapture *capture = new TestCapture(&config, &sink, &columns, &rows);
        capture->AddRef();
        QCOMPARE(columns, 32);
        QCOMPARE(capture->Start(), KR_S_OK);
        QCOMPARE(capture->Start(), KR_S_FALSE);
        QCOMPARE(capture->Pause(), KR_S_OK);

        // A new size while paused is copied without asking for a restart.
        DisplayContext other;
        other.SetGeometry(24, 64, 32, 0, 0);
        // Cleared first, so that the flag read below can only come from SetDisplay.
        config.SetRestartNeeded(false);
        QCOMPARE(capture->SetDisplay(&other), 0L);
        QVERIFY(!config.GetRestartNeeded());
        QCOMPARE(capture->display().Width, 64u);
        capture->Start();
        other.SetGeometry(24, 96, 32, 0, 0);
        QCOMPARE(capture->SetDisplay(&other), 1L);
        QVERIFY(config.GetRestartNeeded());

        // Sets a picture of 4 by 2 pixels directly, without going through SetDisplay.
        capture->display().SetGeometry(24, 4, 2, 0, 0);
        capture->display().AllocateBuffer();
        // The same value in every byte gives the same grey whatever the order of the colour
        // channels.
        memset(capture->display().Buffer, 0x40, capture->display().BufferBytes);
        // A snapshot must be requested before it can be painted, and painting uses the request up,
        // so the second paint below fails too.
        QCOMPARE(capture->PaintSnapshot(), KR_E_FAIL);
        QCOMPARE(capture->RequestSnapshot(), KR_S_OK);
        QCOMPARE(capture->RequestSnapshot(), KR_S_FALSE);
        QCOMPARE(capture->PaintSnapshot(), KR_S_OK);
        QCOMPARE(capture->PaintSnapshot(), KR_E_FAIL);
        QCOMPARE(sink.images.size(), 1);
        // The image may be wider than the 4 pixels of the picture, so the test looks at its bottom
        // right corner.
        QVERIFY(sink.images.first().width() >= 4);
        QCOMPARE(sink.images.first().pixel(sink.images.first().width() - 1, sink.images.first().height() - 1),
                 0xFF404040u);
        capture->Release();
    }
};

QTEST_MAIN(TestCaptureBase)
#include "tst_capturebase.moc"
