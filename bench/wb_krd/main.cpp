// Opens a workbook file of 20 slides of 2,000 shapes, 200 texts and 10 pictures of about 1 MB,
// and compares the time with decoding the same file's messages alone (no slide built). The times
// are medians of rounds in which both take turns in this process, after a warm-up round of each,
// so that a busy spell of the machine falls on both alike; the peak memory of each is measured
// once in a child process of its own, so that it is its own. The processor time of each (all of
// the process's threads) is printed too: the open works on several threads and the decode on one,
// so on a machine whose cores are all taken by other sessions' work, where the process as a whole
// gets its share, the open's time follows its processor time rather than its busiest thread.
//
//   bench_wb_krd [ROUNDS]         builds the file, measures, prints the figures
//   bench_wb_krd decode|open FILE one measurement: prints "seconds peak-kB"
//   bench_wb_krd build FILE       writes the file only

#include "../../tests/whiteboard/workbook/workbookfixture.h"

#include "app/core/krwin.h"
#include "whiteboard/document/document.h"
#include "whiteboard/network/ikr_whiteboardnetworkcallback.h"
#include "whiteboard/network/wbsave2file.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace KR;

namespace {

constexpr int kSlides = 20;
constexpr int kShapesPerSlide = 2000;
constexpr int kTexts = 200;
constexpr int kPictures = 10;
int kRounds = 9;

// Noise does not compress: 520 x 520 opaque pixels make a PNG of about 1 MB.
QPixmap noisePicture(quint32 seed)
{
    QImage image(520, 520, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return QPixmap::fromImage(image);
}

bool buildFile(const QString &path)
{
    AnswerSeam seam;
    WorkbookWindow window;
    Workbook *book = window.newWorkbook(0);
    for (int s = 1; s < kSlides; ++s)
        book->addSlide(-1);
    int texts = 0;
    int pictures = 0;
    for (GraphicsView *view : book->slideViews()) {
        auto *doc = qobject_cast<Document *>(view->graphicsScene());
        doc->setSceneRect(0, 0, 1024, 768);
        for (int i = 0; i < kShapesPerSlide; ++i) {
            const QPointF at(i % 1000, (i * 7) % 700);
            Item *shape = i % 2 ? static_cast<Item *>(doc->newLine(QLineF(at, at + QPointF(30, 12)), QPen(Qt::red), 1.0))
                                : doc->newEllipse(QRectF(at, QSizeF(25, 15)), QBrush(Qt::yellow), QPen(Qt::blue), 1.0);
            pushCommand(std::make_unique<AddShapeCommand>(doc, shape, false, -1));
        }
        for (int i = 0; i < kTexts / kSlides; ++i, ++texts) {
            Text *text = doc->createTextItem(QStringLiteral("<p>Text number %1 on the slide</p>").arg(texts), 1.0);
            text->setPos(QPointF(40 + i * 20, 40 + i * 30));
            pushCommand(std::make_unique<AddShapeCommand>(doc, text, false, -1));
        }
        if (pictures < kPictures) {
            const QPixmap picture = noisePicture(quint32(pictures + 1));
            const int id = book->imageStore()->addPixmap(nullptr, doc->sceneId(), picture);
            pushCommand(std::make_unique<AddShapeCommand>(doc, doc->newImageShape(picture, id), false, -1));
            ++pictures;
        }
    }
    QString error;
    if (!WorkbookFile::save(&window, book, path, false, QStringLiteral("bench"), &error)) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

struct Discard : IKR_WhiteboardNetworkCallback
{
    qint64 messages = 0;
    void onCallState(quint32) override {}
    void onHello(const QVariantMap &) override { ++messages; }
    void onCommand(quint16, quint16, qint32, qint32, const QVariantMap &) override { ++messages; }
    void onPointer(quint16, quint16, quint8, bool, const QVariantMap &) override { ++messages; }
    void onLiveText(quint16, quint16, quint8, bool, const QVariantMap &) override { ++messages; }
    void onCurrentSlide(quint16, quint16, bool) override { ++messages; }
    void onRemove(quint16, quint16) override { ++messages; }
    void onUndoIndex(quint16, quint16, qint32, bool) override { ++messages; }
    void onImageData(quint16, quint16, const QString &, const QByteArray &) override { ++messages; }
    void onInfo(quint16, quint16, const QVariantMap &) override { ++messages; }
    void onGeneric(const QVariantMap &) override { ++messages; }
    void onImageLink(quint16, quint16, quint16, bool) override { ++messages; }
    void onHold(quint16, quint16, bool) override { ++messages; }
};

// The peak resident size of this process's own memory. (getrusage's maximum is no use here: it
// keeps the parent's size from before the child's exec.)
long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The processor time this process has used so far, all threads, user and system, in seconds.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Decodes or opens the file once; answers the seconds it took, or a negative number on failure,
// and the processor seconds it used (all threads) in *processor when given.
double timeOne(const QString &mode, const QString &path, double *processor = nullptr)
{
    AnswerSeam seam;
    WorkbookWindow window;
    QElapsedTimer timer;
    QString error;
    bool ok;
    const double processorBefore = processorSeconds();
    timer.start();
    if (mode == QLatin1String("decode")) {
        QFile file(path);
        Discard discard;
        ok = file.open(QIODevice::ReadOnly);
        if (ok) {
            // The same stream reader the open uses, with no receiver work behind it.
            file.seek(WorkbookFile::magic().size());
            WbSave2File stream(nullptr, nullptr);
            stream.setReadCallback(&discard);
            stream.read(&file);
            ok = discard.messages > 0;
        }
    } else {
        Workbook *book = WorkbookFile::open(&window, path, &error);
        ok = book && book->count() == kSlides;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (processor)
        *processor = processorSeconds() - processorBefore;
    if (!ok) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(mode), qPrintable(error));
        return -1;
    }
    return seconds;
}

int measureOne(const QString &mode, const QString &path)
{
    const double seconds = timeOne(mode, path);
    if (seconds < 0)
        return 1;
    std::printf("%.6f %ld\n", seconds, peakKb());
    return 0;
}

bool runChild(const QString &mode, const QString &path, double *seconds, long *kb)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode, path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return false;
    return std::sscanf(child.readAllStandardOutput().constData(), "%lf %ld", seconds, kb) == 2;
}

} // namespace

int main(int argc, char **argv)
{
    // As the client runs.
    KrWin::useOneHeap();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("build"))
        return buildFile(args.at(2)) ? 0 : 1;
    if (args.size() == 3)
        return measureOne(args.at(1), args.at(2));
    if (args.size() == 2)
        kRounds = std::max(1, args.at(1).toInt());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.krd"));
    QElapsedTimer timer;
    timer.start();
    if (!buildFile(path))
        return 1;
    std::printf("file: %d slides x %d shapes, %d texts, %d pictures; %.1f MB; built and saved in %.2f s\n", kSlides,
                kShapesPerSlide, kTexts, kPictures, QFileInfo(path).size() / 1048576.0, timer.nsecsElapsed() / 1e9);

    double childSeconds[2];
    long decodeKb = 0, openKb = 0;
    if (!runChild(QStringLiteral("decode"), path, &childSeconds[0], &decodeKb)
        || !runChild(QStringLiteral("open"), path, &childSeconds[1], &openKb))
        return 1;

    // The first round of each warms the file cache, the heap and the reader's threads up.
    std::vector<double> decode, open, ratios, decodeProcessor, openProcessor;
    for (int round = -1; round < kRounds; ++round) {
        double dp = 0, op = 0;
        const double d = timeOne(QStringLiteral("decode"), path, &dp);
        const double o = timeOne(QStringLiteral("open"), path, &op);
        if (d <= 0 || o <= 0)
            return 1;
        if (round < 0)
            continue;
        decode.push_back(d);
        open.push_back(o);
        ratios.push_back(o / d);
        decodeProcessor.push_back(dp);
        openProcessor.push_back(op);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double d = median(decode), o = median(open);
    std::printf("in a fresh process: decode %.3f s, open %.3f s\n", childSeconds[0], childSeconds[1]);
    std::printf("decode alone: median %.3f s of %d, peak memory %.1f MB\n", d, kRounds, decodeKb / 1024.0);
    std::printf("open: median %.3f s of %d, peak memory %.1f MB\n", o, kRounds, openKb / 1024.0);
    const double dp = median(decodeProcessor), op = median(openProcessor);
    std::printf("processor time, all threads: decode %.3f s, open %.3f s (%.2fx); medians\n", dp, op,
                dp > 0 ? op / dp : 0.0);
    std::printf("ratio open/decode: %.2f (median of the rounds' ratios; goal at most 3)\n", median(ratios));
    return 0;
}
