// bench_capture_grab: the CPU cost per frame (this thread and the X server) of grabbing a 1920 x 1080 screen (a private Xvfb at
// depth 24, MIT-SHM) and finding its changed tiles, with nothing changed, one small change and
// everything changed, beside a memcpy + crc32 of the same frame in the same run; then the
// engine's whole cycle (with the encoding of what changed) and the latency from a screen change
// to the picture a viewer decodes (capture thread -> screen stream -> render thread).
// The last line is the ratio of grab + change detection to memcpy + crc32. Needs Xvfb.

#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/captureengine.h"
#include "corvaview/capture/captureiids.h"
#include "corvaview/capture/capturemirror.h"
#include "corvaview/capture/capturethread.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/icaptureevent.h"
#include "corvaview/capture/idecoder.h"
#include "corvaview/capture/renderthread.h"
#include "corvaview/capture/tile.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetallocator.h"
#include "tests/support/streamloopback.h" // before X11 headers, whose macros clash with its names
#include "tests/support/privatedisplay.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>
#include <zlib.h>

using namespace KR;

namespace {

const int kWidth = 1920, kHeight = 1080, kRounds = 31;

// CPU time in ms of this thread and of the X server together: a grab's work is mostly the
// server's, and CPU time, unlike the clock, does not count the turns other programs take.
struct CpuClock {
    pid_t server = -1;
    double now() const
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        double ms = double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
        if (FILE *f = std::fopen(QByteArray("/proc/" + QByteArray::number(server) + "/schedstat").constData(), "r")) {
            unsigned long long ns = 0;
            if (std::fscanf(f, "%llu", &ns) == 1)
                ms += double(ns) / 1e6;
            std::fclose(f);
        }
        return ms;
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Paints the screen through an override-redirect window's contents.
struct TestScreen {
    Display *d = XOpenDisplay(nullptr);
    Window w = 0;
    GC gc = nullptr;
    XImage *image = nullptr;

    TestScreen()
    {
        XSetWindowAttributes a{};
        a.override_redirect = True;
        w = XCreateWindow(d, DefaultRootWindow(d), 0, 0, kWidth, kHeight, 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect, &a);
        XMapRaised(d, w);
        gc = XCreateGC(d, w, 0, nullptr);
        image = XGetImage(d, DefaultRootWindow(d), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    }
    ~TestScreen()
    {
        XDestroyImage(image);
        XFreeGC(d, gc);
        XCloseDisplay(d);
    }
    // A desktop-like picture: bands and text-like speckles, shifted by seed.
    void paint(int seed, const QRect &area = QRect(0, 0, kWidth, kHeight))
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const unsigned v = unsigned((x + seed) / 40 * 2654435761u ^ (y / 18) * 40503u);
                XPutPixel(image, x, y, ((x * 7 + y * 3 + seed) % 11 == 0) ? 0x202020 : (v & 0xE0E0E0) | 0x1F1F1F);
            }
        XPutImage(d, w, gc, image, area.x(), area.y(), area.x(), area.y(), uint(area.width()), uint(area.height()));
        XSync(d, False);
    }
};

// Change detection as the engine does it: every marked tile copied out and its CRC-32 compared.
struct Detector {
    std::vector<quint32> crc = std::vector<quint32>(1024, 0);
    std::vector<uchar> tile;
    int changed(const DisplayContext &display)
    {
        tile.resize(display.MaxTileBytes);
        int n = 0;
        for (quint32 r = 0; r < display.TileRows; ++r)
            for (quint32 c = 0; c < display.TileColumns; ++c) {
                const quint32 g = r * display.TileColumns + c;
                if (!display.IsTileChanged(g))
                    continue;
                const quint32 bytes = display.ReadTile(c, r, tile.data(), quint32(tile.size()));
                const quint32 value = quint32(crc32(crc32(0L, Z_NULL, 0), tile.data(), bytes));
                n += value != crc[g];
                crc[g] = value;
            }
        return n;
    }
};

struct CountingSink : ICaptureEvent {
    int tiles = 0;
    long LocalBitmap(const QImage &) override { return 0; }
    long TileReady(Tile *) override
    {
        ++tiles;
        return 0;
    }
};

struct Viewer : IRemoteDrawEvent, IDecoderError {
    QRect watched;
    bool seen = false;
    long EventRemoteDisplay(const QSize &, int, int, int, int, int, int, int) override { return 0; }
    long EventRemoteROI(const QRect &) override { return 0; }
    long EventRemoteEnd() override { return 0; }
    long EventRemoteTile(int, const QRect &rect, bool, const QImage &, int) override
    {
        if (!watched.isNull() && rect.intersects(watched))
            seen = true;
        return 0;
    }
    long UnrecognizedMedia() override { return 0; }
    long CorruptMedia(const QString &) override { return 0; }
};

struct Owner : ICaptureEvent {
    long LocalBitmap(const QImage &) override { return 0; }
};

} // namespace

int main(int argc, char *argv[])
{
    PrivateDisplay xvfb;
    QByteArray why;
    if (!xvfb.start(kWidth, kHeight, 24, &why)) {
        std::printf("bench_capture_grab needs Xvfb: %s\n", why.constData());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    DesktopGeometry::UpdateDesktopGeometry(-1, nullptr);
    const CpuClock cpu{xvfb.pid()};
    TestScreen screen;
    screen.paint(0);

    CaptureConfig config;
    config.SetQuality(8); // frames at 24 bits
    ICapture *capture = nullptr;
    int columns = 0, rows = 0;
    if (KR_FAILED(CaptureMirror::Create(&config, nullptr, &capture, &columns, &rows))) {
        std::printf("no back end\n");
        return 1;
    }
    ICaptureSource *source = nullptr;
    capture->QueryInterface(IID_ICaptureSource, reinterpret_cast<void **>(&source));
    capture->Init(0, 0, 0, 0);
    capture->Start();
    DisplayContext *display = nullptr;
    QRect rect;
    source->CaptureFrame(&display, &rect);
    Detector detector;
    detector.changed(*display);
    std::printf("frame %ux%u at %u bits, %u bytes, shared memory: %s\n", display->Width, display->Height,
                display->BitsPerPixel, display->FrameBytes,
                static_cast<CaptureMirror *>(capture)->UsedSharedMemory() ? "yes" : "no");

    // The reference: memcpy + crc32 of the same frame, measured in every round right before the
    // grab, so that a busy spell of the machine weighs on both sides of the ratio.
    std::vector<uchar> copy(display->FrameBytes);
    auto reference = [&] {
        const double start = cpu.now();
        std::memcpy(copy.data(), display->Buffer, display->FrameBytes);
        volatile uLong c = crc32(crc32(0L, Z_NULL, 0), copy.data(), uInt(copy.size()));
        (void)c;
        return cpu.now() - start;
    };

    struct Scenario {
        const char *name;
        QRect change;
    };
    const Scenario scenarios[] = {
        {"nothing changed", QRect()},
        {"one small change", QRect(500, 300, 20, 12)},
        {"everything changed", QRect(0, 0, kWidth, kHeight)},
    };
    double worstRatio = 0;
    int seed = 1;
    for (const Scenario &s : scenarios) {
        std::vector<double> grab, detect, ref, ratio;
        int changed = 0;
        for (int i = 0; i < kRounds; ++i) {
            if (!s.change.isNull())
                screen.paint(seed++, s.change);
            ref.push_back(reference());
            double start = cpu.now();
            source->CaptureFrame(&display, &rect);
            grab.push_back(cpu.now() - start);
            start = cpu.now();
            changed = detector.changed(*display);
            detect.push_back(cpu.now() - start);
            ratio.push_back((grab.back() + detect.back()) / ref.back());
        }
        worstRatio = std::max(worstRatio, median(ratio));
        std::printf("%-20s grab %6.2f ms + detection %6.2f ms = %6.2f ms (%4d tiles changed); "
                    "memcpy + crc32 %6.2f ms; ratio %.2f\n",
                    s.name, median(grab), median(detect), median(grab) + median(detect), changed, median(ref),
                    median(ratio));
    }
    capture->Uninit();
    source->Release();
    capture->Release();

    // The engine's whole cycle, encoding what changed.
    {
        CountingSink sink;
        auto *engine = new CaptureEngine(&config, &sink);
        engine->AddRef();
        engine->Init(0, 0, 0, 0);
        engine->Start();
        engine->CaptureCycle();
        for (const Scenario &s : scenarios) {
            std::vector<double> cycle;
            for (int i = 0; i < 5; ++i) {
                if (!s.change.isNull())
                    screen.paint(seed++, s.change);
                QElapsedTimer t;
                t.start();
                engine->CaptureCycle();
                cycle.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            std::printf("engine cycle, %-20s %7.2f ms (%d tiles sent)\n", s.name, median(cycle), engine->TilesSent());
        }
        engine->Release();
    }

    // Latency: a change on screen until the viewer decodes the tile that shows it.
    {
        const QUuid call = QUuid::createUuid();
        Viewer viewer;
        RenderThread render;
        render.SetOwner(&viewer, &viewer);
        render.SetPresenterCall(call);
        render.Start();
        StreamLoopback streams(call);
        if (!streams.open([&render](IPacket *packet) { render.Enqueue(packet); })) {
            std::printf("no loopback connection\n");
            return 1;
        }
        Owner owner;
        auto *thread = new CaptureThread;
        thread->AddRef();
        thread->SetQuality(8);
        thread->SetEventSink(&owner);
        thread->SetPacketSource(streams.pool());
        thread->SetCall(streams.presenter());
        thread->StartPresenting();
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 4000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::vector<double> latency;
        for (int i = 0; i < 5; ++i) {
            viewer.seen = false;
            viewer.watched = QRect(900 + i * 40, 500, 16, 16);
            QElapsedTimer t;
            t.start();
            screen.paint(seed++, viewer.watched);
            while (!viewer.seen && t.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            latency.push_back(double(t.elapsed()));
        }
        std::printf("screen change to decoded tile (capture thread, Streamers over TCP loopback, render thread;"
                    " paced): median %.0f ms, min %.0f ms, max %.0f ms\n",
                    median(latency), *std::min_element(latency.begin(), latency.end()),
                    *std::max_element(latency.begin(), latency.end()));
        thread->StopPresenting();
        thread->Shutdown();
        thread->Release();
        render.Stop();
    }

    std::printf("ratio of grab + change detection to memcpy + crc32 (worst case): %.2f\n", worstRatio);
    return 0;
}
