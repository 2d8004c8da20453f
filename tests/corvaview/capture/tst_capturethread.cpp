#include <QtTest/QtTest>
#include "corvaview/capture/captureengine.h"
#include "corvaview/capture/capturethread.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/fullframezipdecoder.h"
#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/renderthread.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/inetworkstream.h"
#include "corvaview/engine/inetworkstreamstatistics.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetallocator.h"
#include "imagecapture.h"
#include "tests/support/streamloopback.h"
#include <QtGui/QPainter>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

using namespace KR;

namespace {

const QUuid kPresenterCall{0x11223344, 0x5566, 0x7788, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00};

// The call's data stream as the capture thread sees it: it stamps the call's identifier into
// each packet as the transport does, keeps the packet bytes and hands the packet to a render
// thread when one is attached. Its send queue is idle unless told otherwise.
class FakeCall : public RefCountObject, public INetworkStream, public INetworkStreamStatistics
{
public:
    FakeCall() : RefCountObject(QStringLiteral("FakeCall")) {}
    long QueryInterface(const GUID &iid, void **out) override
    {
        if (iid == IID_INetworkStream)
            *out = static_cast<INetworkStream *>(this);
        else if (iid == IID_INetworkStreamStatistics)
            *out = static_cast<INetworkStreamStatistics *>(this);
        else
            return RefCountObject::QueryInterface(iid, out);
        AddRef();
        return KR_S_OK;
    }
    KR_FORWARD_REFCOUNT
    long Start() override { return 0; }
    long Close() override { return 0; }
    long ResumeReading(bool) override { return 0; }
    long StartClientEncryption(int) override { return 0; }
    long Send(IPacket *packet) override
    {
        uchar *data = nullptr;
        int length = 0;
        packet->GetData(&data, &length);
        const QByteArray id = callId.toRfc4122();
        std::memcpy(data + 6, id.constData(), 16);
        packets << QByteArray(reinterpret_cast<const char *>(data), length);
        if (render)
            render->Enqueue(packet);
        return KR_S_OK;
    }
    long GetQueuedPackets(int *count) override
    {
        *count = queued;
        return 0;
    }
    long GetPendingBytes(int *bytes) override
    {
        *bytes = 0;
        return 0;
    }
    long GetSendRate(int *rate) override
    {
        *rate = 0;
        return 0;
    }
    long GetReceiveRate(int *rate) override
    {
        *rate = 0;
        return 0;
    }
    long GetStalledTime(qint64 *ms) override
    {
        *ms = -1;
        return 0;
    }

    // Message kinds in order: 10, 11, 12 for messages, 't' for a tile packet.
    QList<int> kinds() const
    {
        QList<int> out;
        for (const QByteArray &p : packets) {
            const int first = uchar(p.at(26));
            out << ((uchar(p.at(3)) == 12 && first >= 10) ? first : 't');
        }
        return out;
    }

    QList<QByteArray> packets;
    RenderThread *render = nullptr;
    QUuid callId = kPresenterCall;
    int queued = 0;
};

struct Owner : ICaptureEvent {
    long LocalBitmap(const QImage &) override { return 0; }
};

struct Viewer : IRemoteDrawEvent, IDecoderError {
    QStringList events;
    int tiles = 0;
    int lastTiles = 0;
    QImage canvas;
    long EventRemoteDisplay(const QSize &size, int, int, int, int, int, int, int) override
    {
        canvas = QImage(size, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        events << "display";
        return 0;
    }
    long EventRemoteROI(const QRect &) override
    {
        events << "roi";
        return 0;
    }
    long EventRemoteEnd() override
    {
        events << "end";
        return 0;
    }
    long EventRemoteTile(int, const QRect &rect, bool last, const QImage &image, int) override
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(rect.topLeft(), image.convertToFormat(QImage::Format_RGB32));
        ++tiles;
        lastTiles += last;
        return 0;
    }
    long UnrecognizedMedia() override
    {
        events << "unrecognised";
        return 0;
    }
    long CorruptMedia(const QString &) override
    {
        events << "corrupt";
        return 0;
    }
};

struct Presenter {
    Owner owner;
    PacketAllocator *pool = new PacketAllocator;
    FakeCall *call = new FakeCall;
    CaptureThread *thread = new CaptureThread;

    Presenter()
    {
        pool->AddRef();
        call->AddRef();
        thread->AddRef();
        thread->SetColorDepth(16);
        thread->SetEventSink(&owner);
        thread->SetPacketSource(static_cast<IPacketAllocator *>(pool));
        thread->SetCall(static_cast<INetworkStream *>(call));
    }
    ~Presenter()
    {
        thread->Shutdown();
        thread->Release();
        call->Release();
        pool->Release();
    }
};

// The frame a viewer should paint: the picture at the presenter's depth of 16 bits, widened.
QImage AtDepth16(const QImage &picture)
{
    const quint32 w = quint32(picture.width()), h = quint32(picture.height());
    QByteArray frame16(int(PixelConverter::RowBytes(w, 16) * h), 0);
    QImage expected(picture.size(), QImage::Format_RGB32);
    PixelConverter::ConvertPixels(w, h, picture.constBits(), 32, quint32(picture.bytesPerLine()),
                                  reinterpret_cast<uchar *>(frame16.data()), 16, PixelConverter::RowBytes(w, 16));
    PixelConverter::ConvertPixels(w, h, reinterpret_cast<const uchar *>(frame16.constData()), 16,
                                  PixelConverter::RowBytes(w, 16), expected.bits(), 32,
                                  quint32(expected.bytesPerLine()));
    return expected;
}

// A packet of the screen stream holding message 12 (end of stream), length bytes long by its
// header, from the call; with a reference for the caller.
IPacket *endPacket(PacketAllocator *pool, const QUuid &call, int length)
{
    IPacket *packet = nullptr;
    pool->Allocate(&packet);
    uchar *data = nullptr;
    int size = 0;
    packet->GetWriteBuffer(&data, &size);
    const uchar bytes[27] = {'R', 'K', 16, 12, 0, uchar(length), 0, 0, 0, 0, 0, 0, 0, 0,
                             0,   0,   0,  0,  0, 0, 0, 0, 'K', 'M', 'R', 'P', 12};
    std::memcpy(data, bytes, sizeof bytes);
    const QByteArray id = call.toRfc4122();
    std::memcpy(data + 6, id.constData(), 16);
    return packet;
}

// A viewer that, like the presentation's, lets the window's events run for a moment before it
// takes the end of a presentation; at the first end a further packet arrives meanwhile.
struct PausingViewer : Viewer {
    std::function<void()> atFirstEnd;
    long EventRemoteEnd() override
    {
        Viewer::EventRemoteEnd();
        if (atFirstEnd)
            std::exchange(atFirstEnd, nullptr)();
        QEventLoop pause;
        QTimer::singleShot(100, &pause, &QEventLoop::quit);
        pause.exec();
        return 0;
    }
};

// Ends the test program when the test's thread is stuck for good (waiting for a lock it holds
// itself), so that the fault shows as a failure rather than as the test's time running out.
class HangGuard
{
public:
    explicit HangGuard(const char *what, int seconds = 60)
        : m_watch([this, what, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; }))
                qFatal("stuck: %s", what);
        })
    {
    }
    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_watch.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watch;
};

} // namespace

class TestCaptureThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ImageCapture::Install();
        QVERIFY(KR_SUCCEEDED(DesktopGeometry::UpdateDesktopGeometry(-1, nullptr)));
        QRect desktop;
        DesktopGeometry::GetDesktopRect(&desktop);
        QVERIFY(!desktop.isEmpty());
        ImageCapture::SetScreen(TestPattern(desktop.width(), desktop.height()));
    }
    void init() { ImageCapture::failInit = 0; }
    // A test that changed the shared area leaves the whole desktop behind, whatever its outcome.
    void cleanup() { DesktopGeometry::UpdateDesktopGeometry(-1, nullptr); }

    void pacingDelay_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("delay");
        QTest::newRow("none") << 0 << 500;
        QTest::newRow("1") << 1 << 150;
        QTest::newRow("10") << 10 << 150;
        QTest::newRow("12") << 12 << 150;
        QTest::newRow("13") << 13 << 250;
        QTest::newRow("40") << 40 << 250;
        QTest::newRow("64") << 64 << 250;
        QTest::newRow("65") << 65 << 500;
        QTest::newRow("100") << 100 << 500;
    }
    void pacingDelay()
    {
        QFETCH(int, tiles);
        QFETCH(int, delay);
        QCOMPARE(CaptureThread::PacingDelay(tiles), delay);
    }

    void nothingSelectedStartsNothing()
    {
        Presenter p;
        p.thread->ApplyShareDesktop(false);
        p.thread->SetScreenId(-1);
        QCOMPARE(p.thread->StartPresenting(), KR_S_FALSE);
        QVERIFY(!p.thread->IsRunning());
    }

    void failedEngineInitEndsStartWithTheError()
    {
        ImageCapture::failInit = 1;
        Presenter p;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(p.thread->StartPresenting(), KR_E_FAIL);
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(!p.thread->IsRunning());
        QVERIFY(!p.thread->IsPresenting());
        QVERIFY(p.thread->isFinished());
        // A later start with a working back end goes through.
        ImageCapture::failInit = 0;
        QCOMPARE(p.thread->StartThread(), KR_S_OK);
        QVERIFY(p.thread->IsRunning());
    }

    // The presenter's picture arrives at a viewer exactly: capture thread, stream packets,
    // render thread, decoder. The first frame follows one display description and one region;
    // a busy stream holds the next frame back; stopping sends the end of the stream.
    void loopbackReproducesTheScreenAndPacesFrames()
    {
        Viewer viewer;
        RenderThread render;
        render.SetOwner(&viewer, &viewer);
        render.SetPresenterCall(kPresenterCall);
        QCOMPARE(render.Start(), KR_S_OK);
        Presenter p;
        p.call->render = &render;
        const int framesBefore = ImageCapture::frames.loadRelaxed();
        QCOMPARE(p.thread->StartPresenting(), KR_S_OK);
        QVERIFY(p.thread->IsRunning());
        // Busy: a packet waits on the stream, so only the first frame (asked for by "start") comes.
        p.call->queued = 1;
        QTRY_COMPARE_WITH_TIMEOUT(viewer.lastTiles, 1, 5000);
        const QList<int> kinds = p.call->kinds();
        QCOMPARE(kinds.mid(0, 2), QList<int>({10, 11}));
        QVERIFY(!kinds.mid(2).contains(10));
        QCOMPARE(viewer.tiles, 1024);
        QCOMPARE(viewer.events.mid(0, 2), QStringList({"display", "roi"}));
        QVERIFY(!viewer.events.contains("corrupt"));
        QVERIFY(render.HasDecoder());

        QTest::qWait(2300);
        QCOMPARE(ImageCapture::frames.loadRelaxed(), framesBefore + 1);
        // Idle: the next frame is asked for, and a changed picture reaches the viewer.
        QImage changed = TestPattern(ImageCapture::Screen().width(), ImageCapture::Screen().height(), 3);
        ImageCapture::SetScreen(changed);
        p.call->queued = 0;
        QTRY_COMPARE_WITH_TIMEOUT(viewer.lastTiles, 2, 5000);
        QVERIFY(ImageCapture::frames.loadRelaxed() >= framesBefore + 2);

        // What the viewer painted equals the presenter's frame at its depth.
        QCOMPARE(viewer.canvas.convertToFormat(QImage::Format_RGB32), AtDepth16(changed));

        QCOMPARE(p.thread->StopPresenting(), KR_S_OK);
        QCOMPARE(p.call->kinds().last(), 12);
        QTRY_VERIFY(viewer.events.contains("end"));
        QVERIFY(!p.thread->IsRunning());
        render.Stop();
    }

    // A changed desktop rectangle stops the capture and starts it again at the new size; the
    // viewer is told the end of the old picture, then the new display, and paints the new area.
    void geometryChangeRestartsCaptureAtTheNewSize()
    {
        Viewer viewer;
        RenderThread render;
        render.SetOwner(&viewer, &viewer);
        render.SetPresenterCall(kPresenterCall);
        QCOMPARE(render.Start(), KR_S_OK);
        Presenter p;
        p.call->render = &render;
        QRect desktop;
        DesktopGeometry::GetDesktopRect(&desktop);
        QCOMPARE(p.thread->RestartOnGeometry(QRect(0, 0, 100, 100)), KR_S_FALSE); // not running
        QCOMPARE(p.thread->StartPresenting(), KR_S_OK);
        QTRY_COMPARE_WITH_TIMEOUT(viewer.lastTiles, 1, 5000);
        QCOMPARE(p.thread->RestartOnGeometry(desktop), KR_S_FALSE); // unchanged

        const QRect area(40, 30, 200, 120);
        p.thread->AddSharedRegion(area);
        const int sent = p.call->packets.size();
        QCOMPARE(p.thread->RestartOnGeometry(area), KR_S_OK);
        QVERIFY(p.thread->IsRunning());
        QVERIFY(p.thread->IsPresenting());
        QTRY_COMPARE_WITH_TIMEOUT(viewer.lastTiles, 2, 6000);
        QCOMPARE(p.call->kinds().mid(sent, 3), QList<int>({12, 10, 11}));
        QCOMPARE(viewer.canvas.size(), area.size());
        QCOMPARE(viewer.canvas, AtDepth16(ImageCapture::Screen().copy(area)));

        QVERIFY(KR_SUCCEEDED(p.thread->StopPresenting()));
        render.Stop();
    }

    // The same path over the real transport: the capture thread's packets go through a Streamer,
    // a TCP connection and the viewer's Streamer to the render thread, paced by the real send
    // queue; every frame the viewer paints equals the presenter's picture.
    void loopbackThroughRealStreamsReproducesEveryFrame()
    {
        ImageCapture::SetScreen(TestPattern(ImageCapture::Screen().width(), ImageCapture::Screen().height()));
        Viewer viewer;
        RenderThread render;
        render.SetOwner(&viewer, &viewer);
        render.SetPresenterCall(kPresenterCall);
        QCOMPARE(render.Start(), KR_S_OK);
        StreamLoopback streams(kPresenterCall);
        QVERIFY(streams.open([&render](IPacket *packet) { render.Enqueue(packet); }));
        Owner owner;
        auto *thread = new CaptureThread;
        thread->AddRef();
        thread->SetColorDepth(16);
        thread->SetEventSink(&owner);
        thread->SetPacketSource(streams.pool());
        thread->SetCall(streams.presenter());
        QCOMPARE(thread->StartPresenting(), KR_S_OK);

        QTRY_COMPARE_WITH_TIMEOUT(viewer.lastTiles, 1, 10000);
        QCOMPARE(viewer.tiles, 1024);
        QCOMPARE(viewer.events.mid(0, 2), QStringList({"display", "roi"}));
        QCOMPARE(viewer.canvas, AtDepth16(ImageCapture::Screen()));
        for (int seed : {2, 4}) {
            const QImage changed = TestPattern(ImageCapture::Screen().width(), ImageCapture::Screen().height(), seed);
            const int framesSeen = viewer.lastTiles;
            ImageCapture::SetScreen(changed);
            QTRY_COMPARE_WITH_TIMEOUT(viewer.lastTiles, framesSeen + 1, 10000);
            QCOMPARE(viewer.canvas, AtDepth16(changed));
        }
        QVERIFY(!viewer.events.contains("corrupt"));

        QVERIFY(KR_SUCCEEDED(thread->StopPresenting()));
        QTRY_VERIFY(viewer.events.contains("end"));
        thread->Shutdown();
        thread->Release();
        render.Stop();
    }

    void renderThreadTakesOnlyThePresentersPacketsAndWaitsForItsDecoder()
    {
        Viewer viewer;
        RenderThread render;
        render.SetOwner(&viewer, &viewer);
        PacketAllocator *pool = new PacketAllocator;
        pool->AddRef();
        auto packet = [pool](const QUuid &call, int length) { return endPacket(pool, call, length); };
        IPacket *fromPresenter = packet(kPresenterCall, 27);
        IPacket *fromOther = packet(QUuid::createUuid(), 27);
        IPacket *tooShort = packet(kPresenterCall, 20);
        QCOMPARE(render.Enqueue(fromPresenter), KR_E_FAIL); // no presenter known yet
        render.SetPresenterCall(kPresenterCall);
        QCOMPARE(render.Enqueue(nullptr), KR_E_POINTER);
        QCOMPARE(render.Enqueue(fromOther), KR_E_FAIL);
        QCOMPARE(render.Enqueue(tooShort), KR_S_OK);
        QCOMPARE(render.Enqueue(fromPresenter), KR_S_OK);
        QCoreApplication::processEvents();
        QCOMPARE(render.QueuedPackets(), 2); // no decoder yet: they wait
        QCOMPARE(render.Start(), KR_S_OK);
        QTRY_VERIFY(viewer.events.contains("end"));
        QCOMPARE(viewer.events, QStringList({"end"}));
        QCOMPARE(render.QueuedPackets(), 0);
        QCOMPARE(render.Stop(), KR_S_OK);
        for (IPacket *p : {fromPresenter, fromOther, tooShort})
            p->Release();
        pool->Release();
    }

    // The viewer's pause at the end of a presentation runs the window's events, among them the
    // posted turns of packets that came meanwhile: the decoding goes on after the pause with
    // them, in order, instead of entering again and waiting for its own lock for good.
    void packetsArrivingWhileTheViewerPausesAtAnEndAreDecodedAfterIt()
    {
        PausingViewer viewer;
        RenderThread render;
        render.SetOwner(&viewer, &viewer);
        render.SetPresenterCall(kPresenterCall);
        QCOMPARE(render.Start(), KR_S_OK);
        QTRY_VERIFY(render.HasDecoder());
        PacketAllocator *pool = new PacketAllocator;
        pool->AddRef();
        IPacket *first = endPacket(pool, kPresenterCall, 27);
        IPacket *second = endPacket(pool, kPresenterCall, 27);
        IPacket *during = endPacket(pool, kPresenterCall, 27);
        viewer.atFirstEnd = [&] {
            QCOMPARE(render.Enqueue(during), KR_S_OK);
            QCOMPARE(render.QueuedPackets(), 2);
        };
        {
            HangGuard guard("the render thread's decoding entered again from the viewer's pause");
            QCOMPARE(render.Enqueue(first), KR_S_OK);
            QCOMPARE(render.Enqueue(second), KR_S_OK);
            QTRY_COMPARE(viewer.events.size(), 3);
        }
        QCOMPARE(viewer.events, QStringList({"end", "end", "end"}));
        QCOMPARE(render.QueuedPackets(), 0);
        QCOMPARE(render.Stop(), KR_S_OK);
        for (IPacket *p : {first, second, during})
            p->Release();
        pool->Release();
    }
};

QTEST_MAIN(TestCaptureThread)
#include "tst_capturethread.moc"
