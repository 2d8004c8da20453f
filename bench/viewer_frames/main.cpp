// Feeds a recorded screen stream of 1920 x 1080 frames to the viewer, offscreen: first frames
// where every tile changed, then frames where four tiles changed. Each frame's packets go through
// the stream decoder into the viewer, and the event loop paints what the frame changed. Prints
// milliseconds per frame from packet to painted image for both kinds and the peak memory; the last
// line gives the small-change time over the full-change time (the cost should follow the change,
// not the canvas: at most 0.1).
//
// Usage: bench_viewer_frames [full-change frames, default 20] [small-change frames, default 400]

#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/fullframezipdecoder.h"
#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/screenstreamwriter.h"
#include "corvaview/capture/tileencoder.h"
#include "corvaview/capture/tileimage.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/ui/customframe.h"
#include "corvaview/ui/krviewer.h"
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <sys/resource.h>

using namespace KR;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Recorded {
    QByteArray bytes;
    int flags;
};
using Frame = QVector<Recorded>;

class Errors : public IDecoderError
{
public:
    long UnrecognizedMedia() override { return ++count, 0; }
    long CorruptMedia(const QString &) override { return ++count, 0; }
    int count = 0;
};

// A desktop-like picture: bands of colour with text-like strokes; seed changes the strokes.
void paint(DisplayContext &frame, int seed, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar *line = frame.Buffer + quint64(y) * PixelConverter::RowBytes(frame.Width, 24);
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool stroke = ((x * 7 + y * 3 + seed) % 23) < 3 && (y / 14) % 2 == 0;
            const int band = (y / 90 + seed) % 6;
            line[x * 3 + 0] = stroke ? 20 : uchar(200 + band * 9);
            line[x * 3 + 1] = stroke ? 20 : uchar(210 - band * 11);
            line[x * 3 + 2] = stroke ? 30 : uchar(230 - band * 5);
        }
    }
}

// Encodes the tiles of the frame into packets, the last tile ending the frame.
Frame encode(DisplayContext &display, TileEncoder &encoder, PacketAllocator *pool, const QList<int> &tiles,
             bool withDisplayInfo)
{
    Frame out;
    ScreenStreamWriter writer(pool, [&out](IPacket *packet, bool) {
        uchar *data = nullptr;
        int length = 0;
        packet->GetData(&data, &length);
        out << Recorded{QByteArray(reinterpret_cast<const char *>(data), length), data[3]};
        return KR_S_OK;
    });
    if (withDisplayInfo)
        writer.WriteDisplayInfo(display);
    QByteArray pixels(int(display.MaxTileBytes), '\0');
    for (int i = 0; i < tiles.size(); ++i) {
        const quint32 c = quint32(tiles[i] % 32), r = quint32(tiles[i] / 32);
        display.ReadTile(c, r, reinterpret_cast<uchar *>(pixels.data()), quint32(pixels.size()));
        const QSize size = display.GetTileSize(c, r);
        TileImage image;
        image.bitsPerPixel = 24;
        image.width = quint32(size.width());
        image.height = quint32(size.height());
        image.bytesPerLine = PixelConverter::RowBytes(image.width, 24);
        image.pixels = reinterpret_cast<const uchar *>(pixels.constData());
        int codec = 0;
        quint32 length = 0;
        const uchar *data = nullptr;
        encoder.EncodeTile(image, tiles[i], 60000, &codec, &length, &data);
        writer.WriteTile(tiles[i], codec, data, int(length), i == tiles.size() - 1);
    }
    return out;
}

double feed(FullFrameZipDecoder &decoder, const Frame &frame)
{
    QElapsedTimer clock;
    clock.start();
    for (const Recorded &p : frame)
        decoder.Decode(reinterpret_cast<const uchar *>(p.bytes.constData()) + ScreenStreamWriter::HeaderBytes,
                       quint32(p.bytes.size() - ScreenStreamWriter::HeaderBytes), p.flags);
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int fullFrames = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    const int smallFrames = argc > 2 ? qMax(1, atoi(argv[2])) : 400;

    // The recording.
    RefPtr<PacketAllocator> pool(new PacketAllocator);
    CaptureConfig config;
    config.SetQuality(8);
    TileEncoder encoder(&config);
    DisplayContext display;
    display.SetGeometry(24, kWidth, kHeight, 0, 0);
    display.AllocateBuffer();
    encoder.Prepare(display.MaxTileBytes);
    QList<int> all;
    for (int t = 0; t < 1024; ++t)
        all << t;
    QVector<Frame> full;
    for (int i = 0; i < 2; ++i) {
        paint(display, i, QRect(0, 0, kWidth, kHeight));
        full << encode(display, encoder, pool.get(), all, i == 0);
    }
    QVector<Frame> small;
    const QList<int> changed{33, 34, 65, 66}; // a 2 x 2 block of tiles, 120 x 68 pixels
    for (int i = 0; i < 8; ++i) {
        paint(display, 10 + i, QRect(60, 33, 120, 68));
        small << encode(display, encoder, pool.get(), changed, false);
    }
    qint64 fullBytes = 0, smallBytes = 0;
    for (const Recorded &p : full[1])
        fullBytes += p.bytes.size();
    for (const Recorded &p : small[0])
        smallBytes += p.bytes.size();

    // The viewer, shown offscreen with room for the whole picture.
    KrViewer viewer(nullptr, nullptr, 0);
    customframe *frame = viewer.Frame();
    frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    frame->show();
    frame->resize(kWidth + 40, kHeight + 60);
    QCoreApplication::processEvents();
    viewer.SetConnected(true, false);
    Errors errors;
    FullFrameZipDecoder decoder(&viewer, &errors, QStringLiteral("bench"));
    decoder.Init();
    QCoreApplication::processEvents();
    std::printf("viewer %dx%d, full-change frame %lld bytes, small-change frame %lld bytes\n", viewer.width(),
                viewer.height(), fullBytes, smallBytes);

    feed(decoder, full[0]); // display information and the first picture
    double fullMs = 0;
    for (int i = 0; i < fullFrames; ++i)
        fullMs += feed(decoder, full[1 - i % 2]);
    double smallMs = 0;
    for (int i = 0; i < smallFrames; ++i)
        smallMs += feed(decoder, small[i % small.size()]);
    const double perFull = fullMs / fullFrames, perSmall = smallMs / smallFrames;
    std::printf("full change (1024 tiles): %.3f ms per frame over %d frames\n", perFull, fullFrames);
    std::printf("small change (4 tiles):   %.3f ms per frame over %d frames\n", perSmall, smallFrames);
    std::printf("decoder problems: %d\n", errors.count);
    std::printf("peak memory: %ld MB\n", peakKilobytes() / 1024);
    std::printf("small-change ms / full-change ms: %.4f (goal at most 0.1)\n", perSmall / perFull);
    return 0;
}
