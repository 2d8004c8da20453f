// Encodes 1920 x 1080 frames of four kinds (text page, desktop, photo, video-like noise), each
// as a full change, with the screen encoder (every tile through the codec choice and into
// screen-stream packets) and, in the same run, with libvncserver's Tight and ZRLE encoders on
// the same frames. Prints CPU milliseconds and bytes per frame; the last line gives the ratios
// against the better of the two libvncserver encoders (the lower CPU and the fewer bytes).
//
// libvncserver encodes only for a connected client: each of its encoders runs for a client made
// on one end of a local socket pair, whose other end a thread drains and counts.
//
// Usage: bench_capture_codecs [frames per kind, default 3] [quality 1/2/4/8, default 4] [gip 0/1, default 1]

#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/screenstreamwriter.h"
#include "corvaview/capture/tileencoder.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetallocator.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QVector>
#include <rfb/rfb.h>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace KR;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Rng {
    quint32 state;
    quint32 next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Frames in 32-bit blue, green, red, unused.
using Frame = QVector<quint32>;

quint32 rgb(int r, int g, int b)
{
    return quint32(qBound(0, r, 255)) << 16 | quint32(qBound(0, g, 255)) << 8 | quint32(qBound(0, b, 255));
}

void fillRect(Frame &f, int x, int y, int w, int h, quint32 colour)
{
    for (int j = qMax(0, y); j < qMin(kHeight, y + h); ++j)
        for (int i = qMax(0, x); i < qMin(kWidth, x + w); ++i)
            f[j * kWidth + i] = colour;
}

// Lines of glyph-like strokes in a few ink colours, anti-aliased at their edges.
void drawText(Frame &f, Rng &rng, int x0, int y0, int w, int h, quint32 ink, quint32 paper)
{
    const int r0 = (paper >> 16) & 0xFF, g0 = (paper >> 8) & 0xFF, b0 = paper & 0xFF;
    const int r1 = (ink >> 16) & 0xFF, g1 = (ink >> 8) & 0xFF, b1 = ink & 0xFF;
    for (int line = y0; line + 14 < y0 + h; line += 20) {
        int x = x0;
        while (x < x0 + w - 10) {
            const int word = 3 + int(rng.next() % 8);
            for (int c = 0; c < word && x < x0 + w - 8; ++c, x += 8) {
                const quint32 glyph = rng.next();
                for (int gy = 0; gy < 12; ++gy) {
                    for (int gx = 0; gx < 6; ++gx) {
                        const int bit = ((glyph >> ((gy / 3) * 6 + gx)) & 1);
                        if (!bit)
                            continue;
                        const int a = (gx == 0 || gy == 0) ? 128 : 255; // a soft edge
                        f[(line + gy) * kWidth + x + gx] =
                            rgb(r0 + (r1 - r0) * a / 255, g0 + (g1 - g0) * a / 255, b0 + (b1 - b0) * a / 255);
                    }
                }
            }
            x += 8;
        }
    }
}

Frame textPage()
{
    Frame f(kWidth * kHeight, rgb(255, 255, 255));
    Rng rng{11};
    drawText(f, rng, 200, 60, 1500, 1000, rgb(20, 20, 20), rgb(255, 255, 255));
    return f;
}

Frame desktop()
{
    Frame f(kWidth * kHeight);
    Rng rng{23};
    for (int y = 0; y < kHeight; ++y) // wallpaper gradient
        for (int x = 0; x < kWidth; ++x)
            f[y * kWidth + x] = rgb(30 + x / 20, 60 + y / 12, 120 + (x + y) / 30);
    fillRect(f, 0, kHeight - 40, kWidth, 40, rgb(40, 40, 48)); // task bar
    for (int i = 0; i < 12; ++i) { // icons
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                f[(kHeight - 36 + y) * kWidth + 10 + i * 44 + x] =
                    rgb(int(rng.next() % 256), 120 + x * 4, 200 - y * 3);
    }
    const int windows[3][4] = {{100, 80, 900, 650}, {600, 300, 1000, 600}, {1300, 120, 520, 400}};
    for (const auto &w : windows) {
        fillRect(f, w[0], w[1], w[2], w[3], rgb(240, 240, 240));
        for (int y = 0; y < 30; ++y) // title bar
            fillRect(f, w[0], w[1] + y, w[2], 1, rgb(60 + y * 2, 90 + y * 2, 160 + y));
        fillRect(f, w[0], w[1] + 30, 180, w[3] - 30, rgb(225, 228, 232)); // side panel
        drawText(f, rng, w[0] + 200, w[1] + 50, w[2] - 220, w[3] - 60, rgb(30, 30, 30), rgb(240, 240, 240));
        drawText(f, rng, w[0] + 10, w[1] + 50, 160, w[3] - 60, rgb(20, 60, 140), rgb(225, 228, 232));
    }
    return f;
}

Frame photo()
{
    Frame f(kWidth * kHeight);
    Rng rng{37};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double v = std::sin(x * 0.013) * std::cos(y * 0.017) + std::sin((x + y) * 0.0041);
            const int n = int(rng.next() % 9) - 4;
            f[y * kWidth + x] = rgb(int(120 + 60 * v + n + x / 30), int(110 + 50 * std::sin(y * 0.009 + v) + n),
                                    int(90 + 70 * std::cos(x * 0.005 - v) + n));
        }
    }
    return f;
}

Frame noise()
{
    Frame f(kWidth * kHeight);
    Rng rng{53};
    for (quint32 &p : f)
        p = rng.next() & 0xFFFFFF;
    return f;
}

struct Result {
    double cpuMs = 0;
    double bytes = 0;
    int failed = 0; // tiles no codec fitted into the budget, or rectangles the encoder refused
};

// ---- the screen encoder ----

Result encodeOurs(const Frame &frame, int frames, int quality, bool gip)
{
    CaptureConfig config;
    config.SetUseGip(gip);
    config.SetQuality(quality);
    const int depth = config.GetColorDepth();
    DisplayContext display;
    display.SetGeometry(quint32(depth), kWidth, kHeight, 0, 0);
    display.AllocateBuffer();
    // What the grab would deliver at that depth.
    PixelConverter::ConvertPixels(kWidth, kHeight, reinterpret_cast<const uchar *>(frame.constData()), 32, kWidth * 4,
                                  display.Buffer, depth, PixelConverter::RowBytes(kWidth, depth));
    PacketAllocator *pool = new PacketAllocator;
    pool->AddRef();
    double bytes = 0;
    ScreenStreamWriter writer(pool, [&bytes](IPacket *packet, bool) {
        uchar *data = nullptr;
        int length = 0;
        packet->GetData(&data, &length);
        bytes += length;
        return KR_S_OK;
    });
    TileEncoder encoder(&config);
    // The capture engine's budget: seven eighths of the largest tile, at most 3996 bytes.
    const quint32 budget = qMin<quint32>(display.MaxTileBytes - display.MaxTileBytes / 8, 3996);
    QByteArray tile(int(display.MaxTileBytes), '\0');
    Result result;
    for (int n = 0; n < frames; ++n) {
        const double start = threadCpuMs();
        encoder.Prepare(display.MaxTileBytes);
        for (quint32 r = 0; r < 32; ++r) {
            for (quint32 c = 0; c < 32; ++c) {
                const quint32 got = display.ReadTile(c, r, reinterpret_cast<uchar *>(tile.data()));
                if (!got)
                    continue;
                const QSize size = display.GetTileSize(c, r);
                TileImage image;
                image.bitsPerPixel = depth;
                image.width = quint32(size.width());
                image.height = quint32(size.height());
                image.bytesPerLine = PixelConverter::RowBytes(image.width, depth);
                image.pixels = reinterpret_cast<const uchar *>(tile.constData());
                int codec = 0;
                quint32 length = 0;
                const uchar *data = nullptr;
                if (encoder.EncodeTile(image, int(r * 32 + c), budget, &codec, &length, &data) == KR_S_OK)
                    writer.WriteTile(int(r * 32 + c), codec, data, int(length), r == 31 && c == 31);
                else
                    ++result.failed;
            }
        }
        result.cpuMs += threadCpuMs() - start;
    }
    pool->Release();
    result.cpuMs /= frames;
    result.bytes = bytes / frames;
    return result;
}

// ---- libvncserver ----

struct Drain {
    int fd;
    std::atomic<long long> bytes{0};
    std::thread thread;
    explicit Drain(int socket) : fd(socket)
    {
        thread = std::thread([this] {
            char buffer[1 << 16];
            ssize_t n;
            while ((n = read(fd, buffer, sizeof buffer)) > 0)
                bytes += n;
        });
    }
};

Result encodeVnc(rfbScreenInfoPtr screen, const Frame &frame, int frames, int encoding)
{
    memcpy(screen->frameBuffer, frame.constData(), size_t(frame.size()) * 4);
    int pair[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, pair);
    Drain drain(pair[1]);
    rfbClientPtr client = rfbNewClient(screen, pair[0]);
    client->preferredEncoding = encoding;
    client->tightCompressLevel = 6;
    client->tightQualityLevel = 7; // JPEG allowed for photo-like areas
    client->zlibCompressLevel = 6;
    usleep(20000);
    const long long before = drain.bytes.load();
    Result result;
    for (int n = 0; n < frames; ++n) {
        const double start = threadCpuMs();
        const rfbBool ok = encoding == rfbEncodingTight ? rfbSendRectEncodingTight(client, 0, 0, kWidth, kHeight)
                                                        : rfbSendRectEncodingZRLE(client, 0, 0, kWidth, kHeight);
        if (ok)
            rfbSendUpdateBuf(client);
        else
            ++result.failed;
        result.cpuMs += threadCpuMs() - start;
    }
    usleep(50000);
    result.bytes = double(drain.bytes.load() - before) / frames;
    result.cpuMs /= frames;
    shutdown(pair[0], SHUT_RDWR);
    drain.thread.join();
    rfbClientConnectionGone(client);
    close(pair[1]);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int frames = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    const int quality = argc > 2 ? atoi(argv[2]) : 4;
    const bool gip = argc > 3 ? atoi(argv[3]) != 0 : true;
    rfbLogEnable(0);
    int vncArgc = 0;
    rfbScreenInfoPtr screen = rfbGetScreen(&vncArgc, nullptr, kWidth, kHeight, 8, 3, 4);
    screen->frameBuffer = static_cast<char *>(malloc(size_t(kWidth) * kHeight * 4));

    struct Kind {
        const char *name;
        Frame (*make)();
    } kinds[] = {{"text page", textPage}, {"desktop", desktop}, {"photo", photo}, {"noise", noise}};
    std::printf("%d frames per kind, quality %d, palette codec %s; CPU ms and bytes per frame\n", frames, quality,
                gip ? "on" : "off");
    std::printf("%-10s %10s %10s %7s %10s %10s %10s %10s\n", "frame", "ours ms", "ours KB", "failed", "Tight ms",
                "Tight KB", "ZRLE ms", "ZRLE KB");
    Result ours, tight, zrle;
    for (const Kind &kind : kinds) {
        const Frame frame = kind.make();
        const Result o = encodeOurs(frame, frames, quality, gip);
        const Result t = encodeVnc(screen, frame, frames, rfbEncodingTight);
        const Result z = encodeVnc(screen, frame, frames, rfbEncodingZRLE);
        std::printf("%-10s %10.1f %10.1f %7d %10.1f %10.1f %10.1f %10.1f\n", kind.name, o.cpuMs, o.bytes / 1024,
                    o.failed / frames, t.cpuMs, t.bytes / 1024, z.cpuMs, z.bytes / 1024);
        if (t.failed || z.failed)
            std::printf("libvncserver refused %d Tight and %d ZRLE frames\n", t.failed, z.failed);
        ours.cpuMs += o.cpuMs;
        ours.bytes += o.bytes;
        tight.cpuMs += t.cpuMs;
        tight.bytes += t.bytes;
        zrle.cpuMs += z.cpuMs;
        zrle.bytes += z.bytes;
    }
    std::printf("%-10s %10.1f %10.1f %7s %10.1f %10.1f %10.1f %10.1f\n", "all", ours.cpuMs, ours.bytes / 1024, "",
                tight.cpuMs, tight.bytes / 1024, zrle.cpuMs, zrle.bytes / 1024);
    const double cpuPeer = qMin(tight.cpuMs, zrle.cpuMs);
    const double bytesPeer = qMin(tight.bytes, zrle.bytes);
    std::printf("ratio against the better of Tight and ZRLE: CPU %.2f, bytes %.2f\n", ours.cpuMs / cpuPeer,
                ours.bytes / bytesPeer);
    free(screen->frameBuffer);
    rfbScreenCleanup(screen);
    return 0;
}
