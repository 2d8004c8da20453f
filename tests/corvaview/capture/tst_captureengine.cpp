/*
 * Drives a capture engine by hand against an in-memory screen image and checks which tiles it
 * hands over, with which flags, and when it wants to capture next. The engine reports to a
 * recording sink, and the tests compare that record with expected tile numbers after direct calls
 * to the capture cycle or the timer slot. The screen, the failure switch and the frame and lookup
 * counters are shared static state, so setup resets some of it and tests compare counters with a
 * value read beforehand. An engine has to be initialised and started before a cycle can deliver
 * tiles.
 */
#include <QtTest/QtTest>
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/captureengine.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/driverpresence.h"
#include "corvaview/capture/icaptureevent.h"
#include "corvaview/capture/tile.h"
#include "imagecapture.h"
#include <unistd.h>

using namespace KR;

namespace {

// Records what the engine hands over; with keepTiles it holds every tile, so the pool runs dry.
struct Sink : ICaptureEvent {
    QStringList calls;
    QList<int> numbers;
    QList<bool> lastFlags;
    QList<bool> firstFlags;
    QList<Tile *> kept;
    bool keepTiles = false;
    // Stays -1 until the engine reports, so a later 0 proves that the call came and said no
    // driver.
    int usingDriver = -1;

    ~Sink() { releaseKept(); }
    // Gives back the one reference taken per kept tile. Emptying the list afterwards keeps the
    // destructor from releasing the same tiles again.
    void releaseKept()
    {
        for (Tile *tile : kept)
            tile->Release();
        kept.clear();
    }
    // Forgets the record only: kept tiles stay referenced, so a drained pool remains drained
    // across frames.
    void clear()
    {
        calls.clear();
        numbers.clear();
        lastFlags.clear();
        firstFlags.clear();
    }
    long LocalBitmap(const QImage &) override { return 0; }
    long UsingDriver(bool on) override
    {
        usingDriver = on;
        return 0;
    }
    long DisplayInfo(const DisplayContext *) override
    {
        calls << "display";
        return 0;
    }
    long RegionOfInterest(const QRect &) override
    {
        calls << "region";
        return 0;
    }
    long TileReady(Tile *tile) override
    {
        int number = 0, codec = 0, length = 0;
        const uchar *data = nullptr;
        bool first = false, last = false;
        // An unreadable tile leaves "empty tile" in the log and is still counted below, so tests
        // look for that entry explicitly.
        if (KR_FAILED(tile->GetData(&number, &codec, &data, &length, &first, &last)) || length <= 0)
            calls << "empty tile";
        calls << "tile";
        numbers << number;
        firstFlags << first;
        lastFlags << last;
        if (keepTiles) {
            tile->AddRef();
            kept << tile;
        }
        return 0;
    }
};

// The engine holds pointers to the sink and the configuration. The destructor body drops the
// engine reference before those members are destroyed, and the sink releases its kept tiles last.
struct Engine {
    Sink sink;
    CaptureConfig config;
    CaptureEngine *engine;

    Engine()
    {
        config.SetUseGip(false);
        config.SetColorDepth(16);
        engine = new CaptureEngine(&config, &sink);
        engine->AddRef();
    }
    ~Engine() { engine->Release(); }
};

void setPixel(int x, int y, QRgb colour)
{
    // Works on a copy and installs the whole image again, since painting on the copy alone would
    // not change the shared screen.
    QImage screen = ImageCapture::Screen();
    screen.setPixel(x, y, colour);
    ImageCapture::SetScreen(screen);
}

} // namespace

class TestCaptureEngine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The switch is static, so a value left by one test would otherwise make Init fail in the
        // next.
        ImageCapture::failInit = 0;
        ImageCapture::SetScreen(TestPattern(320, 240));
        ImageCapture::Install();
    }

    void firstFrameSendsEveryTileOnceWithOneLastFlag()
    {
        Engine e;
        QCOMPARE(e.engine->Init(0, 0, 0, 0), KR_S_OK);
        QCOMPARE(e.sink.usingDriver, 0);
        QCOMPARE(e.engine->TimerInterval(), 250);
        QCOMPARE(e.engine->Start(), KR_S_OK);
        QVERIFY(KR_SUCCEEDED(e.engine->CaptureCycle()));
        QCOMPARE(e.sink.calls.mid(0, 2), QStringList({"display", "region"}));
        QVERIFY(!e.sink.calls.contains("empty tile"));
        // The grid is 32 by 32 tiles whatever the screen size, hence 1024 tiles numbered 0 to
        // 1023.
        QCOMPARE(e.engine->TilesSent(), 1024);
        QCOMPARE(e.sink.numbers.size(), 1024);
        QCOMPARE(e.sink.numbers.first(), 0);
        QCOMPARE(e.sink.numbers.last(), 1023);
        QCOMPARE(e.sink.lastFlags.count(true), 1);
        QVERIFY(e.sink.lastFlags.last());
        QCOMPARE(e.sink.firstFlags.count(true), 1);
        QVERIFY(e.sink.firstFlags.first());

        // Nothing changed: no tile, and the next capture is asked for in 500 ms.
        e.sink.clear();
        QCOMPARE(e.engine->PendingEvents(), 0);
        QVERIFY(KR_SUCCEEDED(e.engine->CaptureCycle()));
        QCOMPARE(e.engine->TilesSent(), 0);
        QCOMPARE(e.sink.calls, QStringList({"display", "region"}));
        // Delivers the request posted to the engine without running an event loop, so that the
        // count below includes it.
        QCoreApplication::sendPostedEvents(e.engine);
        QCOMPARE(e.engine->PendingEvents(), 1);

        // One pixel changed: that tile alone, carrying both flags.
        e.sink.clear();
        // Column 100 / 10 = 10 and row 100 / 7 = 14 give tile 14 * 32 + 10 = 458.
        setPixel(100, 100, 0xFF123456);
        QVERIFY(KR_SUCCEEDED(e.engine->CaptureCycle()));
        // Tiles of 10 x 7 pixels (240 / 32 rounds down; the last row takes the rest).
        QCOMPARE(e.sink.numbers, QList<int>({(100 / 7) * 32 + 100 / 10}));
        QCOMPARE(e.sink.lastFlags, QList<bool>({true}));
        QCOMPARE(e.sink.firstFlags, QList<bool>({true}));
    }

    void tileNotSentForLackOfPoolIsSentWithTheNextFrame()
    {
        Engine e;
        e.sink.keepTiles = true;
        QCOMPARE(e.engine->Init(0, 0, 0, 0), KR_S_OK);
        QCOMPARE(e.engine->Start(), KR_S_OK);
        e.engine->CaptureCycle();
        QCOMPARE(e.sink.kept.size(), 1024);
        // One tile back in the pool; two tiles change: the first takes it, the second finds none,
        // and the tile actually sent carries the last flag.
        e.sink.kept.takeFirst()->Release();
        e.sink.clear();
        setPixel(5, 5, 0xFF102030);
        // Column 315 / 10 = 31. The last row starts at y = 31 * 7 = 217 and runs to 239, so this
        // pixel lies in tile 31 * 32 + 31 = 1023, while (5, 5) lies in tile 0.
        setPixel(315, 235, 0xFF102030);
        e.engine->CaptureCycle();
        QCOMPARE(e.sink.numbers, QList<int>({0}));
        QCOMPARE(e.sink.lastFlags, QList<bool>({true}));
        // Once tiles are free again the stale tile goes out, though its pixels did not change since.
        e.sink.releaseKept();
        e.sink.clear();
        e.engine->CaptureCycle();
        QCOMPARE(e.sink.numbers, QList<int>({1023}));
        QCOMPARE(e.sink.lastFlags, QList<bool>({true}));
    }

    void fullFrameIntervalResendsMarkedTiles()
    {
        Engine e;
        e.config.SetFullFrameInterval(3);
        QCOMPARE(e.engine->Init(0, 0, 0, 0), KR_S_OK);
        e.engine->Start();
        // TilesSent counts the latest cycle only, not a running total. The picture never changes
        // here, so frames 2, 4 and 5 send nothing.
        QList<int> sent;
        for (int frame = 1; frame <= 6; ++frame) {
            e.engine->CaptureCycle();
            sent << e.engine->TilesSent();
        }
        // Frame 1 is the forced first frame; 3 and 6 are full refreshes.
        QCOMPARE(sent, QList<int>({1024, 0, 1024, 0, 0, 1024}));
    }

    // The two smaller rows expect seven eighths of the tile size: 2560 gives 2240 and 80 gives 70.
    // For 5120 that would be 4480, but 3996 is expected, so the first row covers an upper limit.
    void tileBudget_data()
    {
        QTest::addColumn<quint32>("maxTileBytes");
        QTest::addColumn<quint32>("budget");
        // The u suffixes matter: the streamed type has to match the quint32 column.
        QTest::newRow("40x32 at 32 bits") << 5120u << 3996u;
        QTest::newRow("40x32 at 16 bits") << 2560u << 2240u;
        QTest::newRow("small") << 80u << 70u;
    }
    void tileBudget()
    {
        QFETCH(quint32, maxTileBytes);
        QFETCH(quint32, budget);
        QCOMPARE(CaptureEngine::TileBudget(maxTileBytes), budget);
    }

    void eventsRunOnePerTickInDueOrderAndStopDropsThem()
    {
        Engine e;
        QCOMPARE(e.engine->Init(0, 0, 0, 0), KR_S_OK);
        e.engine->PostEvent(EngineEvent::Start, 0);
        // Queued before the 150 ms request on purpose, so that running in posting order would fail
        // the test.
        e.engine->CaptureLater(500);
        e.engine->CaptureLater(150);
        QCoreApplication::sendPostedEvents(e.engine);
        QCOMPARE(e.engine->PendingEvents(), 3);
        e.engine->SlotTimeout();
        QVERIFY(e.engine->IsRunning());
        QCOMPARE(e.engine->PendingEvents(), 2);
        // The frame counter is shared by the whole program, so only its growth is meaningful.
        const int before = ImageCapture::frames.loadRelaxed();
        e.engine->SlotTimeout(); // nothing is due yet
        QCOMPARE(e.engine->PendingEvents(), 2);
        // Long enough for the capture due at 150 ms, too short for the one at 500 ms.
        QTest::qWait(200);
        e.engine->SlotTimeout();
        QCOMPARE(e.engine->PendingEvents(), 1);
        QCOMPARE(ImageCapture::frames.loadRelaxed(), before + 1);
        e.engine->PostEvent(EngineEvent::Stop, 0);
        QCoreApplication::sendPostedEvents(e.engine);
        QTest::qWait(20);
        e.engine->SlotTimeout(); // the Stop is due first, the capture at 500 ms later
        QCOMPARE(e.engine->PendingEvents(), 0);
        QVERIFY(!e.engine->IsRunning());
        QCOMPARE(e.engine->CaptureCycle(), KR_E_UNEXPECTED);
    }

    void failedInitLeavesNoBackEndAndNoTimer()
    {
        ImageCapture::failInit = 1;
        Engine e;
        QCOMPARE(e.engine->Init(0, 0, 0, 0), KR_E_FAIL);
        QCOMPARE(e.engine->TimerInterval(), 0);
        QCOMPARE(e.engine->Start(), KR_S_OK); // the back end exists, uninitialised
        // With the switch off again, the second engine can fail only through the factory installed
        // next.
        ImageCapture::failInit = 0;
        KR::CaptureFactory::SetBackEndFactory(
            [](CaptureConfig *, ICaptureEvent *, ICapture **, int *, int *) { return KR_E_OUTOFMEMORY; });
        // A fresh engine is needed because the first already holds a back end; this one never gets
        // any, so Start fails too.
        Engine f;
        QCOMPARE(f.engine->Init(0, 0, 0, 0), KR_E_OUTOFMEMORY);
        QCOMPARE(f.engine->Start(), KR_E_UNEXPECTED);
        QCOMPARE(f.engine->TimerInterval(), 0);
    }

    void driverIsLookedForOnlyWhenAsked()
    {
        Engine e;
        e.config.SetUseDriver(false);
        const int before = CaptureFactory::DriverLookups();
        QCOMPARE(e.engine->Init(0, 0, 0, 0), KR_S_OK);
        QCOMPARE(CaptureFactory::DriverLookups(), before);
        e.config.SetUseDriver(true);
        QCOMPARE(e.engine->Init(0, 0, 0, 0), KR_S_OK);
        QCOMPARE(CaptureFactory::DriverLookups(), before + 1);
        // The lookup took place but found nothing, so the sink is still told 0.
        QCOMPARE(e.sink.usingDriver, 0);
        // No mirror driver exists here; an administrator is the superuser.
        QVERIFY(!DriverPresence::IsDevicePresent(0, QStringLiteral("krmdd")));
        bool administrator = false;
        // The return value says whether the question could be answered; the answer itself comes
        // through the pointer.
        QVERIFY(DriverPresence::IsAdministrator(&administrator));
        QCOMPARE(administrator, geteuid() == 0);
    }
};

// Supplies main and the application object that posted events depend on. The moc include follows
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCaptureEngine)
#include "tst_captureengine.moc"
