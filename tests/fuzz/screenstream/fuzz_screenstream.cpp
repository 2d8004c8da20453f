// Feeds a run of packets to a fresh screen-stream decoder. The input is a sequence of records:
// the packet's flags byte, a big-endian 16-bit payload length, then the payload (cut short at
// the end of the input).

#include "corvaview/capture/fullframezipdecoder.h"

using namespace KR;

namespace {

struct Viewer : IRemoteDrawEvent, IDecoderError {
    long EventRemoteDisplay(const QSize &, int, int, int, int, int, int, int) override { return 0; }
    long EventRemoteROI(const QRect &) override { return 0; }
    long EventRemoteEnd() override { return 0; }
    long EventRemoteTile(int, const QRect &rect, bool, const QImage &image, int) override
    {
        // Every tile drawn lies in its cell and its image is whole.
        if (image.isNull() || rect.width() != image.width() || rect.height() != image.height())
            __builtin_trap();
        return 0;
    }
    long UnrecognizedMedia() override { return 0; }
    long CorruptMedia(const QString &) override { return 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Viewer viewer;
    FullFrameZipDecoder decoder(&viewer, &viewer, QStringLiteral("fuzz"));
    decoder.Init();
    size_t at = 0;
    while (at + 3 <= size) {
        const int flags = data[at];
        const size_t length = std::min<size_t>(size_t(data[at + 1]) << 8 | data[at + 2], size - at - 3);
        at += 3;
        if (length)
            decoder.Decode(data + at, quint32(length), flags);
        at += length;
    }
    return 0;
}
