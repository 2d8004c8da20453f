// The screen encoder against libvncserver, on 1920 x 1080 frames of four kinds (a text page, a
// desktop, a photo, video-like noise), each sent as a full change and as a small change (a
// 200 x 40 rectangle of new text).
//
// Ours: the capture engine's path: the changed tiles get their checksums, are encoded where they
// lie in the frame on the encoder pool, written as screen-stream packets and decoded by the
// viewer's decoder, whose frame gives the PSNR. Processor time is the whole process's (the pool's threads included).
//
// The peer: libvncserver serving a client that set itself up as a viewer does (RFB 3.8
// handshake, depth 24, SetEncodings with LastRect and the compression level, and for the lossy
// settings a JPEG quality level). The peer settings: lossless Tight, ZRLE and Tight with JPEG at
// each quality level 0 to 9, each measured once a kind. Every update is decoded by libvncclient
// on another thread, which gives the peer's PSNR and its bytes; the peer's processor time is that
// of the thread that encodes.
//
// Ours is compared at equal fidelity: for each kind, among the peer settings whose PSNR is at
// least ours - 0.5 dB, the least processor time and the fewest bytes (each from whichever setting
// has it), summed over the four kinds. The times are then measured again, ours and that setting
// in turns, and the medians of the rounds summed, so that a machine's load moves both alike. Every level is measured, with and without the palette
// codec. A line a kind gives what one JFIF image a 60 x 33 tile costs against one image a frame
// (the tile format's own cost, the same JPEG encoder and quality on both sides), and what a zlib
// stream a tile costs against one stream a frame (its cost where a tile is lossless). For each
// level and kind a line sets ours' bytes against the peer's setting and bytes beside that cost
// measured on the tiles ours sent: its JPEG tiles as one image a tile at their own quality and
// chroma against one image holding only them, its lossless tiles as one zlib stream a tile
// against one stream through them, and a packet header a tile; with that cost divided out,
// ours' bytes as one image and one stream a frame would be.
//
// Two more parts of the format's cost are measured on the same tiles. Our zlib payload is the
// tile's raw rows; the peer's lossless coding filters them first: a line gives one stream
// through the lossless tiles as they are against one stream through them in the peer's forms
// (the gradient filter, or the palette with indices packed at 1 to 8 bits or as runs, each tile
// in the form whose own stream is shortest; depths of 16 bits and more). And tiles under 24 bits
// go out exact wherever zlib fits their budget, so at level 4 a photo is sent as its exact 16-bit
// picture where the peer at equal fidelity is lossy: where it is, a line sets those tiles'
// stream against one JFIF image of them, by the same encoder, at the lowest quality (steps of 5)
// within 0.5 dB of them, at the level's depth and from the 24-bit frame, the peer's depth (with
// the time the latter takes beside ours' for the whole change). With the filter's gain and,
// where an image is the fewer bytes, the image in place of the exact tiles, the rest is ours as
// one image and one stream a frame.
//
// The last line: "level 4 palette off: CPU <x>, bytes <y> (<z> after the format's own cost);
// worst, level <n> palette <on/off>: CPU <x>, bytes <y> (<z> ...)": the default (level 4 without
// the palette codec, as the client starts) and the level whose larger ratio is the largest. The
// line before gives the small change at the default.
//
// Usage: bench_capture_codecs [level 1/2/4/8: that level alone] [palette codec 0/1, default 1]
// [frames, default 2] (KR_BENCH_OURS_ONLY=1 in the environment runs ours alone, for a profiler;
// KR_BENCH_KIND=<name> runs that kind alone.)

#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/fullframezipdecoder.h"
#include "corvaview/capture/gipdecoder.h"
#include "corvaview/capture/gipencoder.h"
#include "corvaview/capture/idecoder.h"
#include "corvaview/capture/jpegdecoder.h"
#include "corvaview/capture/jpegencoder.h"
#include "corvaview/capture/palettebuilder.h"
#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/screenstreamwriter.h"
#include "corvaview/capture/tileencoder.h"
#include "corvaview/capture/tileencoderpool.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/packetallocator.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QVector>
#include <rfb/rfb.h>
#include <rfb/rfbclient.h>
extern "C" {
#include <rfb/rfbregion.h> // declared without C linkage
}
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/socket.h>
#include <thread>
#include <vector>
#include <unistd.h>
#include <libdeflate.h>
#include <zlib.h>

using namespace KR;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
const QRect kSmall(860, 520, 200, 40);
constexpr int kSmallRepeats = 100;

double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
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

// Frames in 32-bit blue, green, red, unused (the word 0x00RRGGBB).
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

// Lines of glyph-like strokes in an ink colour, anti-aliased at their edges.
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
                        if (!((glyph >> ((gy / 3) * 6 + gx)) & 1))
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
                f[(kHeight - 36 + y) * kWidth + 10 + i * 44 + x] = rgb(int(rng.next() % 256), 120 + x * 4, 200 - y * 3);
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

// The frame with a line of new text in the small rectangle.
Frame withSmallChange(const Frame &frame)
{
    Frame f = frame;
    Rng rng{71};
    fillRect(f, kSmall.x(), kSmall.y(), kSmall.width(), kSmall.height(), rgb(250, 250, 240));
    drawText(f, rng, kSmall.x(), kSmall.y() + 4, kSmall.width(), kSmall.height() - 4, rgb(10, 10, 90),
             rgb(250, 250, 240));
    return f;
}

// PSNR over red, green and blue of two 32-bit frames; infinite when they are the same.
double psnr(const quint32 *a, const quint32 *b, int pixels)
{
    double sum = 0;
    for (int i = 0; i < pixels; ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF);
            sum += d * d;
        }
    }
    if (sum == 0)
        return INFINITY;
    return 10 * std::log10(255.0 * 255.0 / (sum / (3.0 * pixels)));
}

struct Result {
    double cpuMs = 0; // a full change
    double bytes = 0;
    double psnr = 0;
    double smallMs = 0; // a small change
    double grabMs = 0;  // ours: the grab's conversion of the frame to the level's depth (not in cpuMs)
    int failed = 0;     // tiles no codec fitted, decoder complaints, updates refused
    bool lossless() const { return std::isinf(psnr); }
};

// A tile of a full change as ours sent it: its codec and payload bytes, and for a JPEG tile the
// quality and chroma its headers name.
struct SentTile {
    int codec = 0;
    quint32 bytes = 0;
    int quality = 0;
    bool fullChroma = false;
};

// libjpeg's luminance DC divisor at a quality (baseline tables): tells a tile's quality from the
// first entry of its first quantisation table.
int lumaDcDivisor(int quality)
{
    quality = qBound(1, quality, 100);
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    return qBound(1, (16 * scale + 50) / 100, 255);
}

// The quality (among the level's steps, start - 10 k) and chroma of a JFIF tile, read from its
// quantisation table and frame header; the start quality and halved chroma when unreadable.
SentTile readJpegTile(const uchar *data, quint32 size, int start)
{
    SentTile t;
    t.codec = 3;
    t.bytes = size;
    t.quality = start;
    int dc = -1;
    quint32 at = 2;
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return t;
    while (at + 4 <= size && data[at] == 0xFF) {
        const int marker = data[at + 1];
        const quint32 length = quint32(data[at + 2]) << 8 | data[at + 3];
        if (marker == 0xDB && dc < 0 && at + 5 < size)
            dc = data[at + 5];
        if (marker == 0xC0 && at + 11 < size)
            t.fullChroma = data[at + 11] == 0x11; // first component's sampling factors
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    for (int q = start; q > 0; q -= 10) {
        if (lumaDcDivisor(q) == dc) {
            t.quality = q;
            break;
        }
    }
    return t;
}

// The tile format's own cost on what a level sent of a frame: the JPEG tiles coded by the same
// encoder at their own quality and chroma one image a tile against one image a frame holding
// only them, the lossless tiles (zlib and palette) deflated one stream a tile against one stream
// through them all, and a packet header a tile. formatOnly: ours' bytes with those three costs
// divided out, and one packet header in all; perFrame: that, with the peer's filters (filterCost)
// and the codec order's exact tiles (exactCost) divided out too, which are not the format's.
struct ExactJpeg {
    double bytes = 0, psnr = 0;
    int quality = 0;
    bool fullChroma = false;
};

// filterCost: the lossless tiles as one stream of their raw rows against one stream of them as
// the peer codes them (its gradient filter, or its palette with packed indices or runs), the
// tile's cheapest form taken. exact*: the tiles a depth under 24 bits sends exact (zlib comes
// first there) against one JFIF image of them at the fidelity a lossy peer offers (see
// Ours::ExactCost); exactCost stays 1 where the peer is lossless, no quality reaches it or the
// exact tiles are the fewer bytes.
struct SameTilesCost {
    double jpegBytes = 0, jpegCost = 1, losslessBytes = 0, zlibCost = 1, headerBytes = 0, formatOnly = 0, afterFilters = 0, perFrame = 0;
    double rawStream = 0, filteredStream = 0, filterCost = 1;
    int gradientTiles = 0, paletteTiles = 0;
    double exactBytes = 0, exactStream = 0, exactCost = 1, exactPsnr = 0;
    // The one image at the level's depth (exactness alone) and from the 24-bit frame (exactness
    // and the level's depth, the peer coding the frame as it is); quality 0: none reaches it.
    ExactJpeg atDepth, fromFull;
    double fromFullMs = 0;
};

// ---- ours ----

struct Viewer : IRemoteDrawEvent, IDecoderError {
    int problems = 0;
    long EventRemoteDisplay(const QSize &, int, int, int, int, int, int, int) override { return 0; }
    long EventRemoteROI(const QRect &) override { return 0; }
    long EventRemoteEnd() override { return 0; }
    long EventRemoteTile(int, const QRect &, bool, const QImage &, int) override { return 0; }
    long UnrecognizedMedia() override
    {
        ++problems;
        return 0;
    }
    long CorruptMedia(const QString &) override
    {
        ++problems;
        return 0;
    }
};

// The packets of a sent frame, one behind the other.
struct Stream {
    QByteArray bytes;
    QVector<int> ends;
    void clear()
    {
        bytes.reserve(16 << 20);
        ends.reserve(4096);
        bytes.resize(0);
        ends.resize(0);
    }
};

class Ours
{
public:
    Ours(int quality, bool gip) : m_pool(new PacketAllocator)
    {
        m_pool->AddRef();
        // Every level on offer; without the palette codec the levels under 4 need the driver.
        m_config.SetQualityMask(15);
        m_config.SetUseDriver(!gip);
        m_config.SetUseGip(gip);
        m_config.SetQuality(quality);
        m_depth = m_config.GetColorDepth();
        m_display.SetGeometry(quint32(m_depth), kWidth, kHeight, 0, 0);
        m_display.AllocateBuffer();
        m_encoders.reset(new TileEncoderPool(&m_config));
        m_jobs.reset(new TileEncoderPool::Job[1024]);
        m_encoders->Prepare(m_display.MaxTileBytes);
        // The capture thread's writer: its packets go to the stream being recorded, if any, one
        // behind the other in a buffer that already has the room (as a socket's buffer has).
        m_writer.reset(new ScreenStreamWriter(m_pool, [this](IPacket *packet, bool) {
            if (m_stream) {
                uchar *data = nullptr;
                int length = 0;
                packet->GetData(&data, &length);
                m_stream->bytes.append(reinterpret_cast<const char *>(data), length);
                m_stream->ends.append(m_stream->bytes.size());
            }
            return KR_S_OK;
        }));
    }
    ~Ours()
    {
        m_writer.reset();
        m_pool->Release();
    }

    int Workers() const { return m_encoders->Workers(); }
    int Level() { return m_config.GetQuality(); }
    int Depth() const { return m_depth; }

    // What the grab would deliver at the level's depth.
    void Show(const Frame &frame)
    {
        PixelConverter::ConvertPixels(kWidth, kHeight, reinterpret_cast<const uchar *>(frame.constData()), 32,
                                      kWidth * 4, m_display.Buffer, m_depth,
                                      PixelConverter::RowBytes(kWidth, m_depth));
    }

    // Sends the tiles that meet the rectangle, as the capture engine does; the packets go to
    // stream when given.
    int Send(const QRect &rect, Stream *stream)
    {
        const quint32 budget = qMin<quint32>(m_display.MaxTileBytes - m_display.MaxTileBytes / 8, 3996);
        int jobs = 0;
        int failed = 0;
        quint32 numbers[1024];
        for (quint32 r = 0; r < 32; ++r) {
            for (quint32 c = 0; c < 32; ++c) {
                const QSize size = m_display.GetTileSize(c, r);
                const QRect place(int(c * m_display.TileWidth), int(r * m_display.TileHeight), size.width(),
                                  size.height());
                if (!place.intersects(rect))
                    continue;
                // Encoded where they lie in the frame, as the engine does with a frame it grabbed.
                quint32 rowLength = 0, rows = 0, stride = 0;
                const uchar *pixels = m_display.TilePixels(c, r, &rowLength, &rows, &stride);
                if (!pixels)
                    continue;
                quint32 crc = 0;
                for (quint32 y = 0; y < rows; ++y)
                    crc = libdeflate_crc32(crc, pixels + quint64(y) * stride, rowLength);
                TileImage &image = m_jobs[jobs].image;
                image.bitsPerPixel = m_depth;
                image.width = quint32(size.width());
                image.height = rows;
                image.bytesPerLine = stride;
                image.rowLength = rowLength;
                image.pixels = pixels;
                image.crc = crc;
                m_jobs[jobs].budget = budget;
                numbers[jobs++] = r * 32 + c;
            }
        }
        m_encoders->Encode(TileEncoder::ReadSettings(&m_config), m_jobs.get(), jobs);
        m_stream = stream;
        ScreenStreamWriter &writer = *m_writer;
        if (stream)
            writer.WriteDisplayInfo(m_display);
        for (int i = 0; i < jobs; ++i) {
            const TileEncoderPool::Job &job = m_jobs[i];
            if (job.result != KR_S_OK) {
                ++failed;
                continue;
            }
            writer.WriteTile(int(numbers[i]), job.codec, job.output.Data(), int(job.output.Length()), i == jobs - 1);
        }
        if (m_record) {
            m_sent.fill(SentTile(), 1024);
            for (int i = 0; i < jobs; ++i) {
                const TileEncoderPool::Job &job = m_jobs[i];
                if (job.result != KR_S_OK)
                    continue;
                SentTile &t = m_sent[int(numbers[i])];
                if (job.codec == TileEncoder::CodecJpeg) {
                    t = readJpegTile(job.output.Data(), job.output.Length(),
                                     TileEncoder::JpegQuality(m_config.GetQuality()));
                } else {
                    t.codec = job.codec;
                    t.bytes = job.output.Length();
                }
            }
        }
        return failed;
    }

    // The format's own cost on the tiles of the frame's full change as the last Run sent them.
    SameTilesCost FormatCost(const Frame &frame, double sentBytes);
    // Where the peer at equal fidelity is lossy: the tiles sent exact because their depth is
    // under 24 bits, as the one JFIF image of them that reaches its fidelity.
    void ExactCost(const Frame &frame, SameTilesCost &cost);

    Result Run(const Frame &frame, int frames)
    {
        Result result;
        Show(frame); // (the first touches the display buffer's pages; a share converts into it every frame)
        const double shown = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        Show(frame);
        result.grabMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - shown;
        Stream stream;
        // One frame first, untimed: buffers reach their size as they do in a running share. Its
        // tiles are kept for the format's cost.
        m_record = true;
        Send(QRect(0, 0, kWidth, kHeight), nullptr);
        m_record = false;
        for (int n = 0; n < frames; ++n) {
            stream.clear();
            const double start = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
            result.failed = Send(QRect(0, 0, kWidth, kHeight), &stream);
            result.cpuMs += cpuMs(CLOCK_PROCESS_CPUTIME_ID) - start;
        }
        result.cpuMs /= frames;
        // The viewer's decoder rebuilds the frame from the packets.
        Viewer viewer;
        FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("bench"));
        decoder.Init();
        for (int i = 0, begin = 0; i < stream.ends.size(); begin = stream.ends[i++]) {
            const uchar *packet = reinterpret_cast<const uchar *>(stream.bytes.constData()) + begin;
            const int size = stream.ends[i] - begin;
            result.bytes += size;
            decoder.Decode(packet + 26, quint32(size - 26), packet[3]);
        }
        result.failed += viewer.problems;
        Frame back(kWidth * kHeight);
        if (decoder.FrameBuffer())
            PixelConverter::ConvertPixels(kWidth, kHeight, decoder.FrameBuffer(), m_depth,
                                          PixelConverter::RowBytes(kWidth, m_depth),
                                          reinterpret_cast<uchar *>(back.data()), 32, kWidth * 4);
        for (quint32 &p : back)
            p &= 0xFFFFFF;
        result.psnr = psnr(frame.constData(), back.constData(), kWidth * kHeight);

        // The small change, alternating with the frame before it so that every send has work.
        // Each picture is made at the level's depth once and copied in.
        Show(withSmallChange(frame));
        const QByteArray changed(reinterpret_cast<const char *>(m_display.Buffer), int(m_display.BufferBytes));
        Show(frame);
        const QByteArray before(reinterpret_cast<const char *>(m_display.Buffer), int(m_display.BufferBytes));
        double total = 0;
        for (int n = 0; n < kSmallRepeats; ++n) {
            memcpy(m_display.Buffer, (n % 2 ? before : changed).constData(), m_display.BufferBytes);
            const double start = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
            Send(kSmall, nullptr);
            total += cpuMs(CLOCK_PROCESS_CPUTIME_ID) - start;
        }
        result.smallMs = total / kSmallRepeats;
        return result;
    }

private:
    CaptureConfig m_config;
    int m_depth = 24;
    DisplayContext m_display;
    PacketAllocator *m_pool;
    std::unique_ptr<TileEncoderPool> m_encoders;
    std::unique_ptr<TileEncoderPool::Job[]> m_jobs;
    Stream *m_stream = nullptr;
    std::unique_ptr<ScreenStreamWriter> m_writer;
    bool m_record = false;
    QVector<SentTile> m_sent;
};

// ---- libvncserver with a libvncclient viewer ----

bool readAll(int fd, void *buffer, size_t n)
{
    char *p = static_cast<char *>(buffer);
    while (n) {
        const ssize_t got = read(fd, p, n);
        if (got <= 0)
            return false;
        p += got;
        n -= size_t(got);
    }
    return true;
}

bool writeAll(int fd, const void *buffer, size_t n)
{
    const char *p = static_cast<const char *>(buffer);
    while (n) {
        const ssize_t put = write(fd, p, n);
        if (put <= 0)
            return false;
        p += put;
        n -= size_t(put);
    }
    return true;
}

void put16(QByteArray &b, int v)
{
    b += char(v >> 8);
    b += char(v);
}

void put32(QByteArray &b, qint32 v)
{
    put16(b, int(quint32(v) >> 16));
    put16(b, int(v & 0xFFFF));
}

struct PeerSetup {
    const char *name;
    int encoding;
    int qualityLevel; // -1: no JPEG
};

// One connection: the server's client record on one end of a socket pair, the viewer on the
// other, a thread between them counting the bytes, and a thread decoding them.
class Peer
{
public:
    Peer(rfbScreenInfoPtr screen, const PeerSetup &setup) : m_screen(screen)
    {
        int server[2], viewer[2];
        socketpair(AF_UNIX, SOCK_STREAM, 0, server);
        socketpair(AF_UNIX, SOCK_STREAM, 0, viewer);
        m_serverEnd = server[0];
        m_relayIn = server[1];
        m_relayOut = viewer[0];
        m_viewerEnd = viewer[1];
        m_cl = rfbNewClient(screen, m_serverEnd);
        handshake(setup);
        m_relay = std::thread([this] {
            char buffer[1 << 16];
            ssize_t n;
            while ((n = read(m_relayIn, buffer, sizeof buffer)) > 0) {
                m_bytes += n;
                if (!writeAll(m_relayOut, buffer, size_t(n)))
                    break;
            }
            shutdown(m_relayOut, SHUT_WR);
        });
        m_client = rfbGetClient(8, 3, 4);
        m_client->sock = m_viewerEnd;
        m_client->width = kWidth;
        m_client->height = kHeight;
        m_client->format = m_cl->format; // what the server sends, as the handshake left it
        m_client->frameBuffer = static_cast<uint8_t *>(calloc(size_t(kWidth) * kHeight, 4));
        m_client->FinishedFrameBufferUpdate = finished;
        rfbClientSetClientData(m_client, &s_tag, this);
        m_decoder = std::thread([this] {
            while (HandleRFBServerMessage(m_client)) {
            }
        });
    }

    ~Peer()
    {
        shutdown(m_serverEnd, SHUT_RDWR);
        m_relay.join();
        m_decoder.join();
        rfbClientConnectionGone(m_cl);
        free(m_client->frameBuffer);
        m_client->frameBuffer = nullptr;
        close(m_viewerEnd);
        m_client->sock = RFB_INVALID_SOCKET;
        rfbClientCleanup(m_client);
        close(m_relayIn);
        close(m_relayOut);
    }

    bool ok() const { return m_ready; }

    // Sends the rectangle as one update and waits for the viewer to have decoded it; the
    // processor time of the encoding thread.
    double Update(const QRect &rect)
    {
        requestUpdate(rect);
        const int before = m_updates.load();
        sraRegionPtr region = sraRgnCreateRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
        const double start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        rfbSendFramebufferUpdate(m_cl, region);
        const double spent = cpuMs(CLOCK_THREAD_CPUTIME_ID) - start;
        sraRgnDestroy(region);
        for (int i = 0; i < 20000 && m_updates.load() == before; ++i)
            usleep(100);
        if (m_updates.load() == before)
            ++m_lost;
        return spent;
    }

    long long Bytes() const { return m_bytes.load(); }
    int Lost() const { return m_lost; }
    const quint32 *Pixels() const { return reinterpret_cast<const quint32 *>(m_client->frameBuffer); }

private:
    static char s_tag;
    static void finished(rfbClient *client)
    {
        if (auto *peer = static_cast<Peer *>(rfbClientGetClientData(client, &s_tag)))
            ++peer->m_updates;
    }

    // The viewer's side of the RFB 3.8 handshake, with the server's record answering.
    void handshake(const PeerSetup &setup)
    {
        char version[12];
        char security[2];
        char result[4];
        char init[24];
        const char shared = 1;
        m_ready = readAll(m_relayIn, version, 12) && writeAll(m_relayIn, version, 12);
        rfbProcessClientMessage(m_cl);
        m_ready = m_ready && readAll(m_relayIn, security, 2) && security[1] == rfbSecTypeNone;
        const char none = rfbSecTypeNone;
        m_ready = m_ready && writeAll(m_relayIn, &none, 1);
        rfbProcessClientMessage(m_cl);
        m_ready = m_ready && readAll(m_relayIn, result, 4) && writeAll(m_relayIn, &shared, 1);
        rfbProcessClientMessage(m_cl);
        m_ready = m_ready && readAll(m_relayIn, init, 24);
        const quint32 nameLength =
            quint32(uchar(init[20])) << 24 | quint32(uchar(init[21])) << 16 | quint32(uchar(init[22])) << 8 |
            quint32(uchar(init[23]));
        QByteArray name(int(qMin<quint32>(nameLength, 4096)), '\0');
        m_ready = m_ready && readAll(m_relayIn, name.data(), size_t(name.size()));
        // Depth 24 in 32-bit pixels, red in the high byte, as the frames hold them.
        QByteArray format;
        format += char(rfbSetPixelFormat);
        format += QByteArray(3, '\0');
        format += char(32);
        format += char(24);
        format += char(0); // little-endian
        format += char(1); // true colour
        put16(format, 255);
        put16(format, 255);
        put16(format, 255);
        format += char(16);
        format += char(8);
        format += char(0);
        format += QByteArray(3, '\0');
        QByteArray encodings;
        encodings += char(rfbSetEncodings);
        encodings += char(0);
        QVector<qint32> list{setup.encoding, qint32(rfbEncodingLastRect), qint32(rfbEncodingCompressLevel0 + 1)};
        if (setup.qualityLevel >= 0)
            list << qint32(rfbEncodingQualityLevel0 + setup.qualityLevel);
        put16(encodings, list.size());
        for (qint32 e : list)
            put32(encodings, e);
        m_ready = m_ready && writeAll(m_relayIn, format.constData(), size_t(format.size())) &&
            writeAll(m_relayIn, encodings.constData(), size_t(encodings.size()));
        rfbProcessClientMessage(m_cl);
        rfbProcessClientMessage(m_cl);
        m_ready = m_ready && m_cl->state == rfbClientRec::RFB_NORMAL;
    }

    void requestUpdate(const QRect &rect)
    {
        QByteArray request;
        request += char(rfbFramebufferUpdateRequest);
        request += char(0); // not incremental
        put16(request, rect.x());
        put16(request, rect.y());
        put16(request, rect.width());
        put16(request, rect.height());
        // Straight into the server's record: the relay reads only the other way.
        writeAll(m_relayIn, request.constData(), size_t(request.size()));
        rfbProcessClientMessage(m_cl);
    }

    std::atomic<int> m_updates{0};
    rfbScreenInfoPtr m_screen;
    rfbClientPtr m_cl = nullptr;
    rfbClient *m_client = nullptr;
    int m_serverEnd = -1, m_relayIn = -1, m_relayOut = -1, m_viewerEnd = -1;
    std::thread m_relay, m_decoder;
    std::atomic<long long> m_bytes{0};
    int m_lost = 0;
    bool m_ready = false;
};

char Peer::s_tag = 0;

Result runPeer(rfbScreenInfoPtr screen, const PeerSetup &setup, const Frame &frame, int frames)
{
    Result result;
    memcpy(screen->frameBuffer, frame.constData(), size_t(frame.size()) * 4);
    {
        Peer peer(screen, setup);
        if (!peer.ok()) {
            result.failed = 1;
            return result;
        }
        // One update first, untimed, as for ours.
        peer.Update(QRect(0, 0, kWidth, kHeight));
        usleep(20000);
        const long long before = peer.Bytes();
        for (int n = 0; n < frames; ++n)
            result.cpuMs += peer.Update(QRect(0, 0, kWidth, kHeight));
        usleep(20000);
        result.cpuMs /= frames;
        result.bytes = double(peer.Bytes() - before) / frames;
        Frame back(kWidth * kHeight);
        memcpy(back.data(), peer.Pixels(), size_t(back.size()) * 4);
        for (quint32 &p : back)
            p &= 0xFFFFFF;
        result.psnr = psnr(frame.constData(), back.constData(), kWidth * kHeight);
        if (getenv("KR_DEBUG_PEER")) {
            int bad = 0;
            for (int i = 0; i < back.size(); ++i)
                if (back[i] != frame[i] && bad++ < 5)
                    std::printf("  pixel %d,%d: %06x want %06x\n", i % kWidth, i / kWidth, back[i], frame[i]);
            std::printf("  %d pixels differ\n", bad);
        }

        const Frame changed = withSmallChange(frame);
        double total = 0;
        for (int n = 0; n < kSmallRepeats; ++n) {
            memcpy(screen->frameBuffer, (n % 2 ? frame : changed).constData(), size_t(frame.size()) * 4);
            total += peer.Update(kSmall);
        }
        result.smallMs = total / kSmallRepeats;
        result.failed = peer.Lost();
    }
    return result;
}

void quiet(const char *, ...) {}

QString fidelity(double value)
{
    return std::isinf(value) ? QStringLiteral("lossless") : QString::number(value, 'f', 1);
}

// The peer settings: lossless Tight, ZRLE and Tight with JPEG at every quality level.
QVector<PeerSetup> peerSetups()
{
    static const char *const jpegNames[] = {"TightJPEG0", "TightJPEG1", "TightJPEG2", "TightJPEG3", "TightJPEG4",
                                            "TightJPEG5", "TightJPEG6", "TightJPEG7", "TightJPEG8", "TightJPEG9"};
    QVector<PeerSetup> setups{{"Tight", rfbEncodingTight, -1}, {"ZRLE", rfbEncodingZRLE, -1}};
    for (int q = 0; q <= 9; ++q)
        setups.append({jpegNames[q], rfbEncodingTight, q});
    return setups;
}

// The peer at equal fidelity with ours: among the settings whose PSNR is at least ours - 0.5 dB
// (every lossless one qualifies; a lossless ours needs a lossless peer), the least processor
// time and the fewest bytes, each from whichever setting has it.
struct Match {
    double cpuMs = 0, bytes = 0, smallMs = 0;
    int cpuSetup = -1, bytesSetup = -1;
};

Match equalFidelity(const Result &ours, const QVector<Result> &peers)
{
    Match m;
    for (int i = 0; i < peers.size(); ++i) {
        const Result &p = peers[i];
        if (p.failed || !(p.psnr >= ours.psnr - 0.5))
            continue;
        if (m.cpuSetup < 0 || p.cpuMs < m.cpuMs) {
            m.cpuMs = p.cpuMs;
            m.smallMs = p.smallMs;
            m.cpuSetup = i;
        }
        if (m.bytesSetup < 0 || p.bytes < m.bytes) {
            m.bytes = p.bytes;
            m.bytesSetup = i;
        }
    }
    return m;
}

// What the tile format itself costs a lossy frame: the frame coded by the same JPEG encoder as
// one image, and as one complete image (headers and tables included) a 60 x 33 tile, at the
// same quality. Processor time and bytes of the tiles against the one image.
struct FormatCost {
    double cpu = 0, bytes = 0, tileKb = 0, wholeKb = 0;
};

FormatCost tileFormatCost(const Frame &frame, int quality)
{
    JpegEncoder encoder;
    const uchar *pixels = reinterpret_cast<const uchar *>(frame.constData());
    std::vector<uchar> out(size_t(kWidth) * kHeight * 4);
    const quint32 stride = kWidth * 4;
    quint32 whole = quint32(out.size());
    double start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    if (KR_FAILED(encoder.EncodeImage(pixels, 32, kWidth, kHeight, stride, out.data(), &whole, quality)))
        return {};
    const double wholeMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - start;
    // The tiles as they are sent: each a complete image, with Huffman tables of its own where
    // that is shorter.
    double tileBytes = 0;
    start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    for (int y = 0; y < kHeight; y += 33) {
        for (int x = 0; x < kWidth; x += 60) {
            quint32 length = quint32(out.size());
            if (KR_FAILED(encoder.EncodeImage(pixels + quint64(y) * stride + quint64(x) * 4, 32,
                                              quint32(qMin(60, kWidth - x)), quint32(qMin(33, kHeight - y)), stride,
                                              out.data(), &length, quality)))
                return {};
            tileBytes += length;
        }
    }
    const double tilesMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - start;
    return {tilesMs / wholeMs, tileBytes / whole, tileBytes / 1024, whole / 1024.0};
}

// What the tile format costs a lossless frame: the frame's rows at 24 bits deflated by zlib at
// level 6 with a stream of their own a 60 x 33 tile (as ours sends them), against one stream
// through all the tiles in the order they are sent (as a peer keeps one stream a connection).
// Bytes of the tiles' streams against the one stream.
double losslessTileCost(const Frame &frame)
{
    std::vector<uchar> tile(60 * 33 * 3);
    std::vector<uchar> out(compressBound(uLong(tile.size())));
    std::vector<uchar> wholeOut(size_t(kWidth) * kHeight * 4);
    z_stream whole{};
    if (deflateInit(&whole, 6) != Z_OK)
        return 0;
    whole.next_out = wholeOut.data();
    whole.avail_out = uInt(wholeOut.size());
    double tileBytes = 0;
    for (int y0 = 0; y0 < kHeight; y0 += 33) {
        for (int x0 = 0; x0 < kWidth; x0 += 60) {
            const int w = qMin(60, kWidth - x0), h = qMin(33, kHeight - y0);
            uchar *d = tile.data();
            for (int y = y0; y < y0 + h; ++y) {
                for (int x = x0; x < x0 + w; ++x) {
                    const quint32 p = frame[y * kWidth + x];
                    *d++ = uchar(p);
                    *d++ = uchar(p >> 8);
                    *d++ = uchar(p >> 16);
                }
            }
            const uInt n = uInt(d - tile.data());
            uLongf length = uLongf(out.size());
            if (compress2(out.data(), &length, tile.data(), n, 6) != Z_OK)
                return 0;
            tileBytes += length;
            whole.next_in = tile.data();
            whole.avail_in = n;
            if (deflate(&whole, Z_NO_FLUSH) != Z_OK)
                return 0;
        }
    }
    const bool done = deflate(&whole, Z_FINISH) == Z_STREAM_END;
    const double wholeBytes = double(whole.total_out);
    deflateEnd(&whole);
    return done && wholeBytes > 0 ? tileBytes / wholeBytes : 0;
}

// ---- the peer's lossless forms of a tile, which our zlib payload (the raw rows) cannot carry ----

// The gradient filter of the peer's lossless full-colour tiles: each component predicted from its
// left, upper and upper-left neighbours (left + up - upper-left, clamped to its range) and the
// difference sent modulo the range; 16-bit pixels stay words, 24- and 32-bit ones go as three
// bytes (the peer's pixel at depth 24).
void gradientForm(const uchar *raw, int w, int h, int bitsPerPixel, std::vector<uchar> &out)
{
    out.clear();
    const int unit = bitsPerPixel / 8;
    std::vector<int> above(size_t(w + 1) * 3, 0), row(size_t(w + 1) * 3, 0);
    for (int y = 0; y < h; ++y) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < w; ++x) {
            const uchar *p = raw + (size_t(y) * w + x) * unit;
            int c[3], range;
            if (bitsPerPixel == 16) {
                const int v = p[0] | p[1] << 8;
                c[0] = (v >> 10) & 31;
                c[1] = (v >> 5) & 31;
                c[2] = v & 31;
                range = 32;
            } else {
                c[0] = p[2];
                c[1] = p[1];
                c[2] = p[0];
                range = 256;
            }
            int d[3];
            for (int i = 0; i < 3; ++i) {
                const int predicted = qBound(0, row[size_t(x) * 3 + i] + above[size_t(x + 1) * 3 + i] -
                                                    above[size_t(x) * 3 + i], range - 1);
                d[i] = (c[i] - predicted) & (range - 1);
                row[size_t(x + 1) * 3 + i] = c[i];
            }
            if (bitsPerPixel == 16) {
                const int v = d[0] << 10 | d[1] << 5 | d[2];
                out.push_back(uchar(v));
                out.push_back(uchar(v >> 8));
            } else {
                out.push_back(uchar(d[0]));
                out.push_back(uchar(d[1]));
                out.push_back(uchar(d[2]));
            }
        }
        std::swap(row, above);
    }
}

// The peer's palette forms of a tile of at most 255 colours: the palette, then either the
// indices packed at 1, 2, 4 or 8 bits a pixel (rows padded to a byte), or, for at most 127
// colours, runs (an index, its top bit set when a length follows, the length less one as bytes
// of 255 and a rest); whichever is shorter. False for more colours.
bool paletteForm(const uchar *raw, int w, int h, int bitsPerPixel, std::vector<uchar> &out)
{
    const int unit = bitsPerPixel / 8;
    const int pixels = w * h;
    auto pixelAt = [&](int i) {
        quint32 v = 0;
        std::memcpy(&v, raw + size_t(i) * unit, size_t(unit));
        return v;
    };
    std::vector<quint32> colours(static_cast<size_t>(pixels));
    for (int i = 0; i < pixels; ++i)
        colours[size_t(i)] = pixelAt(i);
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    const int n = int(colours.size());
    if (n > 255)
        return false;
    auto indexOf = [&](quint32 v) {
        return int(std::lower_bound(colours.begin(), colours.end(), v) - colours.begin());
    };
    out.clear();
    const int entry = qMin(unit, 3);
    for (quint32 c : colours)
        for (int b = 0; b < entry; ++b)
            out.push_back(uchar(c >> (8 * b)));
    const size_t head = out.size();
    const int bits = n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    for (int y = 0; y < h; ++y) {
        int acc = 0, filled = 0;
        for (int x = 0; x < w; ++x) {
            acc = acc << bits | indexOf(pixelAt(y * w + x));
            filled += bits;
            if (filled == 8) {
                out.push_back(uchar(acc));
                acc = filled = 0;
            }
        }
        if (filled)
            out.push_back(uchar(acc << (8 - filled)));
    }
    if (n > 127)
        return true;
    std::vector<uchar> runs(out.begin(), out.begin() + std::ptrdiff_t(head));
    for (int i = 0; i < pixels;) {
        const quint32 v = pixelAt(i);
        int length = 1;
        while (i + length < pixels && pixelAt(i + length) == v)
            ++length;
        const int index = indexOf(v);
        if (length == 1) {
            runs.push_back(uchar(index));
        } else {
            runs.push_back(uchar(index | 128));
            int rest = length - 1;
            for (; rest >= 255; rest -= 255)
                runs.push_back(255);
            runs.push_back(uchar(rest));
        }
        i += length;
    }
    if (runs.size() < out.size())
        out.swap(runs);
    return true;
}

SameTilesCost Ours::FormatCost(const Frame &frame, double sentBytes)
{
    SameTilesCost cost;
    if (m_sent.size() != 1024)
        return cost;
    Show(frame);
    // The frame at the level's depth, back in 32 bits: what both sides of the JPEG comparison code.
    Frame seen(kWidth * kHeight);
    PixelConverter::ConvertPixels(kWidth, kHeight, m_display.Buffer, m_depth, PixelConverter::RowBytes(kWidth, m_depth),
                                  reinterpret_cast<uchar *>(seen.data()), 32, kWidth * 4);
    const quint32 stride = kWidth * 4;
    std::vector<uchar> out(size_t(kWidth) * kHeight * 4 + 65536);
    JpegEncoder encoder;
    auto encode = [&](const quint32 *pixels, int w, int h, int quality) -> double {
        quint32 length = quint32(out.size());
        if (KR_FAILED(encoder.EncodeImage(reinterpret_cast<const uchar *>(pixels), 32, quint32(w), quint32(h), stride,
                                          out.data(), &length, quality)))
            return 0;
        return length;
    };
    double payload = 0, other = 0;
    int sent = 0;
    // JPEG tiles, a group a quality and chroma choice.
    std::vector<std::pair<int, bool>> groups;
    for (const SentTile &t : m_sent) {
        payload += t.bytes;
        sent += t.codec ? 1 : 0;
        if (t.codec == TileEncoder::CodecJpeg &&
            std::find(groups.begin(), groups.end(), std::make_pair(t.quality, t.fullChroma)) == groups.end())
            groups.emplace_back(t.quality, t.fullChroma);
    }
    std::sort(groups.begin(), groups.end());
    double jpegTiles = 0, jpegWhole = 0, jpegPart = 0;
    const Frame grey(kWidth * kHeight, rgb(128, 128, 128));
    for (const auto &group : groups) {
        encoder.SetFullChroma(group.second);
        Frame masked = grey;
        double tiles = 0, ours = 0, pixels = 0;
        for (int n = 0; n < 1024; ++n) {
            const SentTile &t = m_sent[n];
            if (t.codec != TileEncoder::CodecJpeg || t.quality != group.first || t.fullChroma != group.second)
                continue;
            const QRect place = m_display.GetTileRect(quint32(n % 32), quint32(n / 32));
            tiles += encode(seen.constData() + place.y() * kWidth + place.x(), place.width(), place.height(),
                            group.first);
            ours += t.bytes;
            pixels += double(place.width()) * place.height();
            for (int y = place.top(); y <= place.bottom(); ++y)
                std::memcpy(masked.data() + y * kWidth + place.x(), seen.constData() + y * kWidth + place.x(),
                            size_t(place.width()) * 4);
        }
        // One image holding only these tiles, less what its grey rest costs.
        const double rest = 1 - pixels / (double(kWidth) * kHeight);
        const double whole = qMax(1.0, encode(masked.constData(), kWidth, kHeight, group.first) -
                                           rest * encode(grey.constData(), kWidth, kHeight, group.first));
        jpegTiles += tiles;
        jpegWhole += whole;
        cost.jpegBytes += ours;
        jpegPart += tiles > 0 ? ours * whole / tiles : ours;
    }
    encoder.SetFullChroma(false);
    if (jpegWhole > 0)
        cost.jpegCost = jpegTiles / jpegWhole;
    // Lossless tiles (zlib and the palette codec): their rows at the level's depth, deflated at
    // level 6 one stream a tile against one stream through them in the order they are sent.
    // Beside it, one stream through the same tiles in the peer's lossless forms (depths of 16 bits
    // and more): each tile in the form whose own stream is the shortest.
    z_stream whole{}, filtered{};
    std::vector<uchar> packed(m_display.MaxTileBytes);
    std::vector<uchar> tileOut(compressBound(uLong(packed.size()) * 2));
    std::vector<uchar> wholeOut(size_t(kWidth) * kHeight * 4 + 65536);
    std::vector<uchar> filteredOut(wholeOut.size());
    std::vector<uchar> forms[3];
    double zlibTiles = 0;
    if (deflateInit(&whole, 6) == Z_OK && deflateInit(&filtered, 6) == Z_OK) {
        whole.next_out = wholeOut.data();
        whole.avail_out = uInt(wholeOut.size());
        filtered.next_out = filteredOut.data();
        filtered.avail_out = uInt(filteredOut.size());
        for (int n = 0; n < 1024; ++n) {
            const SentTile &t = m_sent[n];
            if (t.codec != TileEncoder::CodecZlib && t.codec != TileEncoder::CodecGip) {
                if (t.codec != TileEncoder::CodecJpeg)
                    other += t.bytes;
                continue;
            }
            cost.losslessBytes += t.bytes;
            quint32 rowLength = 0, rows = 0, rowStride = 0;
            const uchar *pixels = m_display.TilePixels(quint32(n % 32), quint32(n / 32), &rowLength, &rows, &rowStride);
            if (!pixels || quint64(rowLength) * rows > packed.size())
                continue;
            for (quint32 y = 0; y < rows; ++y)
                std::memcpy(packed.data() + quint64(y) * rowLength, pixels + quint64(y) * rowStride, rowLength);
            uLongf length = uLongf(tileOut.size());
            if (compress2(tileOut.data(), &length, packed.data(), uLong(rowLength) * rows, 6) == Z_OK)
                zlibTiles += length;
            whole.next_in = packed.data();
            whole.avail_in = rowLength * rows;
            deflate(&whole, Z_NO_FLUSH);
            // The peer's forms of the tile.
            const int w = m_depth >= 16 ? int(rowLength) / (m_depth / 8) : 0;
            const std::vector<uchar> *best = nullptr;
            uLongf bestLength = 0;
            int bestForm = 0;
            forms[0].assign(packed.begin(), packed.begin() + std::ptrdiff_t(rowLength * rows));
            const bool filters = m_depth >= 16;
            if (filters) {
                gradientForm(packed.data(), w, int(rows), m_depth, forms[1]);
                if (!paletteForm(packed.data(), w, int(rows), m_depth, forms[2]))
                    forms[2].clear();
            }
            for (int form = 0; form < (filters ? 3 : 1); ++form) {
                if (forms[form].empty())
                    continue;
                length = uLongf(tileOut.size());
                if (compress2(tileOut.data(), &length, forms[form].data(), uLong(forms[form].size()), 6) != Z_OK)
                    continue;
                if (!best || length < bestLength) {
                    best = &forms[form];
                    bestLength = length;
                    bestForm = form;
                }
            }
            cost.gradientTiles += bestForm == 1;
            cost.paletteTiles += bestForm == 2;
            if (best) {
                filtered.next_in = const_cast<uchar *>(best->data());
                filtered.avail_in = uInt(best->size());
                deflate(&filtered, Z_NO_FLUSH);
            }
        }
        if (deflate(&whole, Z_FINISH) == Z_STREAM_END && whole.total_out > 0 && zlibTiles > 0)
            cost.zlibCost = zlibTiles / double(whole.total_out);
        if (deflate(&filtered, Z_FINISH) == Z_STREAM_END && filtered.total_out > 0 && whole.total_out > 0) {
            cost.rawStream = double(whole.total_out);
            cost.filteredStream = double(filtered.total_out);
            cost.filterCost = cost.rawStream / cost.filteredStream;
        }
        deflateEnd(&whole);
        deflateEnd(&filtered);
    }
    cost.headerBytes = qMax(0.0, sentBytes - payload);
    const double headers = sent ? cost.headerBytes / sent : 0;
    cost.formatOnly = jpegPart + cost.losslessBytes / cost.zlibCost + other + headers;
    cost.afterFilters = jpegPart + cost.losslessBytes / cost.zlibCost / cost.filterCost + other + headers;
    cost.perFrame = cost.afterFilters;
    return cost;
}

void Ours::ExactCost(const Frame &frame, SameTilesCost &cost)
{
    if (m_sent.size() != 1024 || m_depth >= 24)
        return;
    Show(frame);
    Frame seen(kWidth * kHeight);
    PixelConverter::ConvertPixels(kWidth, kHeight, m_display.Buffer, m_depth, PixelConverter::RowBytes(kWidth, m_depth),
                                  reinterpret_cast<uchar *>(seen.data()), 32, kWidth * 4);
    for (quint32 &p : seen)
        p &= 0xFFFFFF;
    // The exact tiles (their picture at the level's depth, as the viewer gets it) on grey, and
    // their share of the frame.
    const Frame grey(kWidth * kHeight, rgb(128, 128, 128));
    Frame masked = grey, original = grey;
    double pixels = 0;
    for (int n = 0; n < 1024; ++n) {
        if (m_sent[n].codec != TileEncoder::CodecZlib)
            continue;
        cost.exactBytes += m_sent[n].bytes;
        const QRect place = m_display.GetTileRect(quint32(n % 32), quint32(n / 32));
        for (int y = place.top(); y <= place.bottom(); ++y) {
            std::memcpy(masked.data() + y * kWidth + place.x(), seen.constData() + y * kWidth + place.x(),
                        size_t(place.width()) * 4);
            std::memcpy(original.data() + y * kWidth + place.x(), frame.constData() + y * kWidth + place.x(),
                        size_t(place.width()) * 4);
        }
        pixels += double(place.width()) * place.height();
    }
    if (pixels <= 0)
        return;
    // PSNR over the exact tiles alone: the grey rest is the same on both sides and adds no error.
    const double share = pixels / (double(kWidth) * kHeight);
    auto tilesPsnr = [&](const Frame &a) {
        const double whole = psnr(a.constData(), original.constData(), kWidth * kHeight);
        return std::isinf(whole) ? whole : whole + 10 * std::log10(share);
    };
    cost.exactPsnr = tilesPsnr(masked);
    // The same encoder and decoder as the tiles', at the lowest quality (in steps of 5) that is
    // within 0.5 dB of the exact tiles, with chroma halved and whole; the fewer bytes count.
    JpegEncoder encoder;
    JpegDecoder decoder;
    std::vector<uchar> out(size_t(kWidth) * kHeight * 4 + 65536);
    Frame back(kWidth * kHeight);
    auto encode = [&](const Frame &image, int quality, double *fidelity) -> double {
        quint32 length = quint32(out.size());
        if (KR_FAILED(encoder.EncodeImage(reinterpret_cast<const uchar *>(image.constData()), 32, kWidth, kHeight,
                                          kWidth * 4, out.data(), &length, quality)))
            return 0;
        if (fidelity) {
            quint32 room = quint32(back.size()) * 4;
            if (KR_FAILED(decoder.DecodeImage(out.data(), length, reinterpret_cast<uchar *>(back.data()), &room, 32,
                                              kWidth, kHeight, kWidth * 4)))
                return 0;
            for (quint32 &p : back)
                p &= 0xFFFFFF;
            *fidelity = tilesPsnr(back);
        }
        return length;
    };
    const double target = cost.exactPsnr - 0.5;
    auto search = [&](const Frame &image, ExactJpeg &best) {
        for (bool fullChroma : {false, true}) {
            encoder.SetFullChroma(fullChroma);
            // PSNR rises with the quality: the lowest step that reaches the target, by halving.
            int low = 1, high = 20, found = 0;
            double foundPsnr = 0;
            while (low <= high) {
                const int mid = (low + high) / 2;
                double fidelity = 0;
                if (encode(image, mid * 5, &fidelity) > 0 && fidelity >= target) {
                    found = mid * 5;
                    foundPsnr = fidelity;
                    high = mid - 1;
                } else {
                    low = mid + 1;
                }
            }
            if (!found)
                continue;
            const double bytes = qMax(1.0, encode(image, found, nullptr) - (1 - share) * encode(grey, found, nullptr));
            if (best.quality == 0 || bytes < best.bytes)
                best = {bytes, foundPsnr, found, fullChroma};
        }
    };
    search(masked, cost.atDepth);
    search(original, cost.fromFull);
    // The exact tiles' part of ours as one image a frame: their bytes with the tile and filter
    // costs divided out, replaced by the fewer bytes of the two images where that is a saving.
    cost.exactStream = cost.exactBytes / cost.zlibCost / cost.filterCost;
    double image = cost.exactStream;
    for (const ExactJpeg *j : {&cost.atDepth, &cost.fromFull})
        if (j->quality)
            image = qMin(image, j->bytes);
    cost.exactCost = cost.exactStream / image;
    cost.perFrame += image - cost.exactStream;
    // The processor time of the image from the 24-bit frame, beside ours' for the whole change.
    if (cost.fromFull.quality) {
        encoder.SetFullChroma(cost.fromFull.fullChroma);
        const double started = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        encode(original, cost.fromFull.quality, nullptr);
        cost.fromFullMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - started;
    }
}

// A tile of 1,024 colours, 8 levels apart in red and green (distinct in the 5 bits level 4's
// palette keeps): its first half repeats 200 of them and the second half brings in the rest, so
// the 256th colour turns up late, where the encoder considers merging. At the given level with the
// palette codec (4: merges from 7, 8: exact colours, merges from 0): what the encoder makes of it
// against the palette merged at the level's tolerance, +4, +8, ... until it has at most 255
// colours (the tolerance loop run to its end), in time, bytes and PSNR.
void manyColoursTile(int level)
{
    constexpr int w = 60, h = 33, stride = w * 3;
    std::vector<uchar> pixels(size_t(stride) * h);
    for (int i = 0; i < w * h; ++i) {
        const int c = i < w * h / 2 ? i % 200 : 200 + (i - w * h / 2) % 824;
        pixels[size_t(i) * 3] = 128;               // blue
        pixels[size_t(i) * 3 + 1] = uchar(c / 32 * 8); // green
        pixels[size_t(i) * 3 + 2] = uchar(c % 32 * 8); // red
    }
    TileImage tile;
    tile.bitsPerPixel = 24;
    tile.width = w;
    tile.height = h;
    tile.bytesPerLine = stride;
    tile.pixels = pixels.data();
    const quint32 budget = 3996;
    CaptureConfig config;
    config.SetQualityMask(15);
    config.SetUseGip(true);
    config.SetQuality(level);
    const TileEncoder::Settings settings = TileEncoder::ReadSettings(&config);

    auto psnrOf = [&](int codec, const uchar *data, quint32 size) {
        std::vector<quint32> back(size_t(w) * h);
        quint32 length = quint32(back.size() * 4);
        uchar *out = reinterpret_cast<uchar *>(back.data());
        long hr = KR_E_FAIL;
        if (codec == TileEncoder::CodecJpeg) {
            JpegDecoder decoder;
            hr = decoder.DecodeImage(data, size, out, &length, 32, w, h, w * 4);
        } else if (codec == TileEncoder::CodecGip) {
            GipDecoder decoder;
            hr = decoder.Decode(out, &length, 32, w, h, w * 4, data, size);
        }
        if (KR_FAILED(hr))
            return -1.0;
        std::vector<quint32> original(size_t(w) * h);
        for (int i = 0; i < w * h; ++i) {
            original[size_t(i)] = quint32(pixels[size_t(i) * 3]) | quint32(pixels[size_t(i) * 3 + 1]) << 8 |
                quint32(pixels[size_t(i) * 3 + 2]) << 16;
            back[size_t(i)] &= 0xFFFFFF;
        }
        return psnr(original.data(), back.data(), w * h);
    };
    constexpr int kRepeats = 500;

    TileEncoder encoder(&config);
    encoder.Prepare(quint32(stride * h));
    int codec = 0;
    quint32 size = 0;
    const uchar *data = nullptr;
    double start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    long hr = KR_S_OK;
    for (int n = 0; n < kRepeats; ++n)
        hr = encoder.EncodeTile(settings, tile, budget, &codec, &size, &data);
    const double oursUs = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - start) * 1e3 / kRepeats;
    const char *name = codec == TileEncoder::CodecJpeg ? "JPEG" : codec == TileEncoder::CodecGip ? "palette" : "zlib";
    std::printf("1,024-colour tile, level %d with the palette codec: ours %s, %u bytes, %s dB, %.1f us\n",
                level, KR_FAILED(hr) ? "failed" : name, size, qPrintable(fidelity(psnrOf(codec, data, size))), oursUs);

    PaletteBuilder builder;
    Palette merged;
    GipEncoder gip;
    int chosen = settings.gipTolerance;
    start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    for (int n = 0; n < kRepeats; ++n) {
        hr = builder.IndexTile(tile.pixels, 24, w, h, stride, settings.gipBits);
        int count = builder.Count();
        chosen = settings.gipTolerance;
        for (int t = settings.gipTolerance; KR_SUCCEEDED(hr) && count > 255 && t < 128; t += 4) {
            if (KR_FAILED(merged.Rebuild(builder, t)))
                break;
            count = merged.Count();
            chosen = t;
        }
        if (KR_SUCCEEDED(hr))
            hr = gip.Encode(tile, chosen, settings.gipDepth, builder);
    }
    const double loopUs = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - start) * 1e3 / kRepeats;
    std::printf("1,024-colour tile, level %d, the palette merged until it fits (tolerance %d): %u bytes%s, %s dB, "
                "%.1f us\n",
                level, chosen, gip.Length(), gip.Length() <= budget ? "" : " (over the budget)",
                qPrintable(fidelity(KR_FAILED(hr) ? -1.0 : psnrOf(TileEncoder::CodecGip, gip.Data(), gip.Length()))),
                loopUs);

    // What a merge loop that gives up after two tries sends instead: the tile's JPEG at the
    // level's start quality, with chroma halved and whole (the encoder keeps it whole where the
    // colour changes within 2 x 2 blocks).
    for (bool fullChroma : {false, true}) {
        JpegEncoder jpeg;
        jpeg.Reserve(quint32(stride * h) * 2);
        jpeg.SetFullChroma(fullChroma);
        const int quality = TileEncoder::JpegQuality(level);
        start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        for (int n = 0; n < kRepeats; ++n)
            hr = jpeg.EncodeTileImage(tile, quality, budget);
        const double jpegUs = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - start) * 1e3 / kRepeats;
        std::printf("1,024-colour tile, level %d, as JPEG at quality %d, chroma %s (a loop stopping after two tries): "
                    "%u bytes, %s dB, %.1f us\n",
                    level, quality, fullChroma ? "whole" : "halved", KR_FAILED(hr) ? 0u : jpeg.Length(),
                    qPrintable(fidelity(KR_FAILED(hr) ? -1.0 : psnrOf(TileEncoder::CodecJpeg, jpeg.Data(), jpeg.Length()))),
                    jpegUs);
    }
}

constexpr int kTimeRounds = 5;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Level {
    int quality;
    bool gip;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // With a level given, that level alone (and the palette codec as given, default on).
    const int onlyQuality = argc > 1 ? atoi(argv[1]) : 0;
    const bool onlyGip = argc > 2 ? atoi(argv[2]) != 0 : true;
    const int frames = argc > 3 ? qMax(1, atoi(argv[3])) : 2;
    rfbLogEnable(0);
    int vncArgc = 0;
    rfbScreenInfoPtr screen = rfbGetScreen(&vncArgc, nullptr, kWidth, kHeight, 8, 3, 4);
    screen->frameBuffer = static_cast<char *>(malloc(size_t(kWidth) * kHeight * 4));
    screen->cursor = nullptr;
    // The frames hold 0x00RRGGBB words: red in the third byte, blue in the first.
    screen->serverFormat.redShift = 16;
    screen->serverFormat.greenShift = 8;
    screen->serverFormat.blueShift = 0;
    rfbClientLog = rfbClientErr = quiet;

    const QVector<PeerSetup> setups = peerSetups();
    struct Kind {
        const char *name;
        Frame (*make)();
    } kinds[] = {{"text", textPage}, {"desktop", desktop}, {"photo", photo}, {"noise", noise}};
    // The default (level 4 without the palette codec, as the client starts) first.
    QVector<Level> levels;
    if (onlyQuality)
        levels.append({onlyQuality, onlyGip});
    else
        levels = {{4, false}, {1, true}, {2, true}, {4, true}, {8, true}, {1, false}, {2, false}, {8, false}};
    const bool oursOnly = qEnvironmentVariableIntValue("KR_BENCH_OURS_ONLY");
    const QByteArray only = qgetenv("KR_BENCH_KIND");

    // The peers' results do not depend on our level: each kind's are measured once.
    QVector<Frame> frameOf;
    QVector<QVector<Result>> peerOf;
    int problems = 0;
    std::printf("%d frames a kind; peers: lossless Tight, ZRLE, Tight with JPEG levels 0 to 9\n", frames);
    std::printf("%-8s %-11s %9s %9s %9s %9s %7s\n", "frame", "encoder", "full ms", "KB", "PSNR dB", "small ms",
                "failed");
    for (const Kind &kind : kinds) {
        frameOf.append(only.isEmpty() || only == kind.name ? kind.make() : Frame());
        QVector<Result> peers;
        if (!oursOnly && !frameOf.last().isEmpty()) {
            for (const PeerSetup &setup : setups) {
                peers.append(runPeer(screen, setup, frameOf.last(), frames));
                const Result &r = peers.last();
                problems += r.failed;
                std::printf("%-8s %-11s %9.1f %9.1f %9s %9.3f %7d\n", kind.name, setup.name, r.cpuMs, r.bytes / 1024,
                            qPrintable(fidelity(r.psnr)), r.smallMs, r.failed);
            }
        }
        peerOf.append(peers);
    }
    // The format's own cost where ours is lossy.
    if (!oursOnly) {
        for (int k = 0; k < 4; ++k) {
            if (frameOf[k].isEmpty())
                continue;
            // At the start quality of each level.
            QString cpu, bytes, extra;
            for (int level : {1, 2, 4, 8}) {
                const FormatCost cost = tileFormatCost(frameOf[k], TileEncoder::JpegQuality(level));
                const QString sep = level == 1 ? QString() : QStringLiteral(" / ");
                cpu += sep + QString::number(cost.cpu, 'f', 2);
                bytes += sep + QString::number(cost.bytes, 'f', 2);
                extra += sep + QString::number(cost.tileKb - cost.wholeKb, 'f', 0);
            }
            std::printf("%-8s a JFIF image a 60 x 33 tile against one a frame, quality 25 / 50 / 75 / 100: CPU %s, "
                        "bytes %s (%s KB more); a zlib stream a tile against one a frame: bytes %.2f\n",
                        kinds[k].name, qPrintable(cpu), qPrintable(bytes), qPrintable(extra),
                        losslessTileCost(frameOf[k]));
        }
    }

    if (only.isEmpty()) {
        manyColoursTile(4);
        manyColoursTile(8);
    }

    struct Outcome {
        Level level;
        double cpu = 0, bytes = 0, bytesLeft = 0; // bytesLeft: after the format's own cost alone
    };
    QVector<Outcome> outcomes;
    double defaultSmall = 0, defaultPeerSmall = 0;
    for (const Level &level : levels) {
        Ours ours(level.quality, level.gip);
        std::printf("level %d (depth %d), palette codec %s, %d encoder threads besides the caller\n", ours.Level(),
                    ours.Depth(), level.gip ? "on" : "off", ours.Workers());
        double oursCpu = 0, oursBytes = 0, oursFormatOnly = 0, peerCpu = 0, peerBytes = 0, oursSmall = 0, peerSmall = 0;
        for (int k = 0; k < 4; ++k) {
            if (frameOf[k].isEmpty())
                continue;
            const Result o = ours.Run(frameOf[k], frames);
            problems += o.failed;
            std::printf("%-8s %-11s %9.1f %9.1f %9s %9.3f %7d\n", kinds[k].name, "ours", o.cpuMs, o.bytes / 1024,
                        qPrintable(fidelity(o.psnr)), o.smallMs, o.failed);
            if (oursOnly)
                continue;
            const Match m = equalFidelity(o, peerOf[k]);
            if (m.cpuSetup < 0) {
                std::printf("%-8s no peer setting measured\n", kinds[k].name);
                ++problems;
                continue;
            }
            // The times again, ours and the peer's setting in turns, so that both meet the same load
            // of the machine: the medians of the rounds count.
            std::vector<double> oursMs{o.cpuMs}, peerMs{m.cpuMs};
            for (int round = 1; round < kTimeRounds; ++round) {
                oursMs.push_back(ours.Run(frameOf[k], frames).cpuMs);
                peerMs.push_back(runPeer(screen, setups[m.cpuSetup], frameOf[k], frames).cpuMs);
            }
            const double oMs = median(oursMs), pMs = median(peerMs);
            std::printf("%-8s against the peer at equal fidelity (%s for time, %s for bytes): CPU %.2f (%.1f against "
                        "%.1f ms, medians of %d rounds in turns), bytes %.2f\n",
                        kinds[k].name, setups[m.cpuSetup].name, setups[m.bytesSetup].name, oMs / pMs, oMs, pMs,
                        kTimeRounds, o.bytes / m.bytes);
            // The bytes against the format's own cost on the same tiles.
            SameTilesCost f = ours.FormatCost(frameOf[k], o.bytes);
            if (!o.lossless() && !peerOf[k][m.bytesSetup].lossless())
                ours.ExactCost(frameOf[k], f);
            std::printf("%-8s bytes: ours %.1f KB (JPEG %.1f, lossless %.1f, packet headers %.1f), peer %s %.1f KB: "
                        "%.2f; the format's own cost on these tiles: JFIF a tile %s, zlib a tile %s; ours as one "
                        "image and one stream a frame %.1f KB: %.2f\n",
                        kinds[k].name, o.bytes / 1024, f.jpegBytes / 1024, f.losslessBytes / 1024, f.headerBytes / 1024,
                        setups[m.bytesSetup].name, m.bytes / 1024, o.bytes / m.bytes,
                        f.jpegBytes > 0 ? qPrintable(QString::number(f.jpegCost, 'f', 2)) : "-",
                        f.losslessBytes > 0 ? qPrintable(QString::number(f.zlibCost, 'f', 2)) : "-",
                        f.perFrame / 1024, f.perFrame / m.bytes);
            if (f.losslessBytes > 0 && f.filteredStream > 0)
                std::printf("%-8s lossless tiles as one stream: raw rows %.1f KB, in the peer's forms %.1f KB (%d tiles "
                            "by gradient, %d by palette): %.2f\n",
                            kinds[k].name, f.rawStream / 1024, f.filteredStream / 1024, f.gradientTiles,
                            f.paletteTiles, f.filterCost);
            if (f.exactBytes > 0 && f.exactStream > 0) {
                auto image = [](const ExactJpeg &j) {
                    return j.quality ? QStringLiteral("quality %1, chroma %2, %3 dB: %4 KB")
                                           .arg(j.quality)
                                           .arg(j.fullChroma ? "whole" : "halved")
                                           .arg(j.psnr, 0, 'f', 1)
                                           .arg(j.bytes / 1024, 0, 'f', 1)
                                     : QStringLiteral("no quality reaches it");
                };
                std::printf("%-8s exact tiles (zlib first under 24 bits) %.1f KB, %.1f dB, as one stream in the peer's "
                            "forms %.1f KB; one JFIF image of them within 0.5 dB, at depth %d %s, from the 24-bit "
                            "frame %s (%.1f ms, ours' whole change %.1f ms): %.2f\n",
                            kinds[k].name, f.exactBytes / 1024, f.exactPsnr, f.exactStream / 1024, ours.Depth(),
                            qPrintable(image(f.atDepth)), qPrintable(image(f.fromFull)), f.fromFullMs, oMs,
                            f.exactCost);
            }
            oursCpu += oMs;
            oursBytes += o.bytes;
            oursFormatOnly += f.formatOnly;
            // Each kind alone: a noise frame's megabytes would hide the photo's share in a sum.
            std::printf("%-8s bytes against the peer: raw %.2f, after the format's own cost alone %.2f; the peer's "
                        "filters' share %.2f, the codec order's exact tiles' share %.2f (%.2f with both divided "
                        "out too)\n",
                        kinds[k].name, o.bytes / m.bytes, f.formatOnly / m.bytes,
                        f.formatOnly / qMax(1.0, f.afterFilters), f.afterFilters / qMax(1.0, f.perFrame),
                        f.perFrame / m.bytes);
            peerCpu += pMs;
            peerBytes += m.bytes;
            oursSmall += o.smallMs;
            peerSmall += m.smallMs;
        }
        if (oursOnly || peerCpu <= 0 || peerBytes <= 0)
            continue;
        std::printf("level %d, palette codec %s: CPU %.2f, bytes %.2f (%.2f after the format's own cost alone)\n",
                    level.quality, level.gip ? "on" : "off", oursCpu / peerCpu, oursBytes / peerBytes,
                    oursFormatOnly / peerBytes);
        outcomes.append({level, oursCpu / peerCpu, oursBytes / peerBytes, oursFormatOnly / peerBytes});
        if (outcomes.size() == 1) {
            defaultSmall = oursSmall;
            defaultPeerSmall = peerSmall;
        }
    }
    if (problems)
        std::printf("problems (failed tiles, decoder complaints, updates not decoded): %d\n", problems);
    if (outcomes.isEmpty()) {
        free(screen->frameBuffer);
        rfbScreenCleanup(screen);
        return problems ? 1 : 0;
    }
    std::printf("small change (200 x 40) at level %d: ours %.3f ms, peer %.3f ms, ratio %.2f\n",
                outcomes[0].level.quality, defaultSmall / 4, defaultPeerSmall / 4, defaultSmall / defaultPeerSmall);
    // The worst level: the one whose larger ratio is the largest.
    const Outcome *worst = &outcomes[0];
    for (const Outcome &o : outcomes) {
        if (qMax(o.cpu, o.bytes) > qMax(worst->cpu, worst->bytes))
            worst = &o;
    }
    const Outcome &first = outcomes[0];
    std::printf("level %d palette %s: CPU %.2f, bytes %.2f (%.2f after the format's own cost alone); worst, level %d "
                "palette %s: CPU %.2f, bytes %.2f (%.2f after the format's own cost alone)\n",
                first.level.quality, first.level.gip ? "on" : "off", first.cpu, first.bytes, first.bytesLeft,
                worst->level.quality, worst->level.gip ? "on" : "off", worst->cpu, worst->bytes, worst->bytesLeft);
    free(screen->frameBuffer);
    rfbScreenCleanup(screen);
    return 0;
}
