// Encodes and decodes a 10,000-command slide history and a 10 MB image message with the
// whiteboard stream, and the same maps with QDataStream and CBOR, in one run. Prints MB/s of
// each (over each format's own output) and, on the last line, how many times longer the other
// two take than the whiteboard stream (best of several rounds taken in turns; above 1 = the
// stream is faster). Times are the thread's processor time: on a machine shared with other work,
// elapsed time mostly says how often the thread waited for a processor.

#include "whiteboard/network/ikr_whiteboardnetworkcallback.h"
#include "whiteboard/network/wbsave2array.h"

#include <QtCore/QCborArray>
#include <QtCore/QCborMap>
#include <QtCore/QCborValue>
#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <vector>

using namespace KR;

namespace {
// A round of the image with the whiteboard stream and QDataStream takes about a millisecond,
// so it has more rounds to find a quiet moment in.
constexpr int kRounds = 7;
constexpr int kImageRounds = 41;

struct Counter : IKR_WhiteboardNetworkCallback
{
    qint64 maps = 0;
    qint64 bytes = 0;
    void onCallState(quint32) override {}
    void onHello(const QVariantMap &) override {}
    void onCommand(quint16, quint16, qint32, qint32, const QVariantMap &m) override { maps += m.size(); }
    void onPointer(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onLiveText(quint16, quint16, quint8, bool, const QVariantMap &) override {}
    void onCurrentSlide(quint16, quint16, bool) override {}
    void onRemove(quint16, quint16) override {}
    void onUndoIndex(quint16, quint16, qint32, bool) override {}
    void onImageData(quint16, quint16, const QString &, const QByteArray &b) override { bytes += b.size(); }
    void onInfo(quint16, quint16, const QVariantMap &) override {}
    void onGeneric(const QVariantMap &) override {}
    void onImageLink(quint16, quint16, quint16, bool) override {}
    void onHold(quint16, quint16, bool) override {}
};

QVariantMap commandMap(int i)
{
    QVariantList points;
    for (int p = 0; p < 16; ++p)
        points << QPointF(i + p * 1.5, p * 2.25);
    return {
        {QStringLiteral("commandId"), 1},
        {QStringLiteral("itemId"), i},
        {QStringLiteral("type"), i % 11},
        {QStringLiteral("rect"), QRectF(i % 800, i % 600, 120.5, 80.25)},
        {QStringLiteral("line"), QLineF(0, 0, i, i)},
        {QStringLiteral("pos"), QPointF(i * 0.5, i * 0.25)},
        {QStringLiteral("pen"), QColor(i % 256, 20, 30)},
        {QStringLiteral("brush"), QColor(0, i % 256, 0, 128)},
        {QStringLiteral("lineWidth"), 3.0},
        {QStringLiteral("opacity"), 0.75},
        {QStringLiteral("rotation"), double(i % 360)},
        {QStringLiteral("selected"), false},
        {QStringLiteral("points"), points},
        {QStringLiteral("text"), QStringLiteral("Shape number %1").arg(i)},
    };
}

struct Result
{
    double encode = 1e9;
    double decode = 1e9;
    qint64 size = 0;
};

// One format on one data set: encode() gives the encoded bytes, decode() reads them back (and
// checks that nothing was lost, so that a broken decode cannot pass as fast).
struct Codec
{
    std::function<QByteArray()> encode;
    std::function<void(const QByteArray &)> decode;
};

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double seconds(const std::function<void()> &work)
{
    const double start = threadSeconds();
    work();
    return threadSeconds() - start;
}

// Times the codecs' encodes and decodes in turns, round after round, so that a busy moment of
// the machine falls on all of them alike, and keeps each one's best time. The codec that goes
// first changes from round to round: the first to read the data brings it into the cache for
// the others. Each encode starts with the previous output freed, so that every format can
// reuse the memory it had.
std::vector<Result> measure(const std::vector<Codec> &codecs, int rounds)
{
    const size_t n = codecs.size();
    std::vector<Result> results(n);
    std::vector<QByteArray> encoded(n);
    for (int r = 0; r < rounds; ++r) {
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (k + size_t(r)) % n;
            encoded[i] = QByteArray();
            results[i].encode = qMin(results[i].encode, seconds([&] { encoded[i] = codecs[i].encode(); }));
            results[i].size = encoded[i].size();
        }
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (k + size_t(r)) % n;
            results[i].decode = qMin(results[i].decode, seconds([&] { codecs[i].decode(encoded[i]); }));
        }
    }
    return results;
}

void print(const char *what, const char *format, const Result &r)
{
    const double mb = r.size / 1e6;
    std::printf("%-8s %-11s %10.1f MB  encode %8.1f MB/s  decode %8.1f MB/s\n", what, format, mb,
                mb / r.encode, mb / r.decode);
}

qint64 expectedEntries(const QList<QVariantMap> &maps)
{
    qint64 n = 0;
    for (const QVariantMap &m : maps)
        n += m.size();
    return n;
}

// Encodes with send (into a byte-array sink) and reads the stream back; expected is what the
// receiver must have counted (map entries plus image bytes).
Codec whiteboard(const std::function<void(WbNetworkImpl &)> &send, qint64 expected)
{
    return {[send] {
                WbSave2Array out(nullptr);
                send(out);
                return out.takeData();
            },
            [expected](const QByteArray &stream) {
                WbSave2Array in(nullptr, stream);
                Counter c;
                in.setReadCallback(&c);
                in.read();
                if (c.maps + c.bytes != expected)
                    qFatal("whiteboard decode lost data");
            }};
}

Codec dataStream(const QList<QVariantMap> &maps)
{
    return {[&maps] {
                QByteArray buffer;
                QDataStream s(&buffer, QIODevice::WriteOnly);
                for (const QVariantMap &m : maps)
                    s << m;
                return buffer;
            },
            [&maps](const QByteArray &buffer) {
                QDataStream s(buffer);
                for (int i = 0; i < maps.size(); ++i) {
                    QVariantMap m;
                    s >> m;
                }
            }};
}

Codec cbor(const QList<QVariantMap> &maps)
{
    // One CBOR array holding the maps: CBOR has no framing of its own for a sequence.
    return {[&maps] {
                QCborArray array;
                for (const QVariantMap &m : maps)
                    array.append(QCborMap::fromVariantMap(m));
                return array.toCborValue().toCbor();
            },
            [&maps](const QByteArray &buffer) {
                const QCborArray array = QCborValue::fromCbor(buffer).toArray();
                qint64 entries = 0;
                for (const QCborValue &v : array)
                    entries += v.toMap().toVariantMap().size();
                if (entries != expectedEntries(maps))
                    qFatal("CBOR decode lost entries: %lld", entries);
            }};
}
} // namespace

int main(int argc, char **argv)
{
    // Whether a 10 MB buffer comes back from the C library as memory used before or as fresh
    // pages from the kernel depends on thresholds that glibc moves with every large free; on a
    // virtual machine a fresh page costs far more than copying it. Fixed thresholds let every
    // format reuse its memory, so the comparison is of the formats, not of that chance.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    QCoreApplication app(argc, argv);

    QList<QVariantMap> history;
    for (int i = 0; i < 10000; ++i)
        history << commandMap(i);
    QByteArray image(10 * 1024 * 1024, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 31) ^ (i >> 9));
    const QList<QVariantMap> imageMaps{{{QStringLiteral("imageId"), 1},
                                        {QStringLiteral("name"), QStringLiteral("image.png")},
                                        {QStringLiteral("bytes"), image}}};

    std::printf("CBOR has no colour, rectangle, line or point: QCborMap turns them into null.\n");
    // The whiteboard stream and QDataStream go in turns; CBOR, far slower on the image, goes on
    // its own so that its rounds do not stand between theirs.
    const std::vector<Result> h = measure(
        {whiteboard(
             [&](WbNetworkImpl &out) {
                 for (int i = 0; i < history.size(); ++i)
                     out.sendCommand(1, 1, i, i, history.at(i));
             },
             expectedEntries(history)),
         dataStream(history)},
        kRounds);
    const Result cbH = measure({cbor(history)}, kRounds).front();
    const std::vector<Result> im = measure(
        {whiteboard([&](WbNetworkImpl &out) { out.sendImageData(1, 1, QStringLiteral("image.png"), image); },
                    image.size()),
         dataStream(imageMaps)},
        kImageRounds);
    const Result cbI = measure({cbor(imageMaps)}, kRounds).front();
    const Result &wbH = h[0], &dsH = h[1];
    const Result &wbI = im[0], &dsI = im[1];
    print("history", "whiteboard", wbH);
    print("history", "QDataStream", dsH);
    print("history", "QCborValue", cbH);
    print("image", "whiteboard", wbI);
    print("image", "QDataStream", dsI);
    print("image", "QCborValue", cbI);
    std::printf("ratio time/whiteboard: history QDataStream encode %.2f decode %.2f, QCborValue encode %.2f "
                "decode %.2f; image QDataStream encode %.2f decode %.2f, QCborValue encode %.2f decode %.2f\n",
                dsH.encode / wbH.encode, dsH.decode / wbH.decode, cbH.encode / wbH.encode, cbH.decode / wbH.decode,
                dsI.encode / wbI.encode, dsI.decode / wbI.decode, cbI.encode / wbI.encode, cbI.decode / wbI.decode);
    return 0;
}
