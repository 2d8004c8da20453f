// Opens a workbook of about 1 MB whose pictures fill the workbook's pixel budget (four pictures
// of 8192 x 8192, each shown on a slide) and the same workbook without its pictures, each in a
// child process of its own, and prints the peak memory of both. The last line compares what the
// pictures add with the 600 MB a hostile file may add at most.
//
//   bench_wb_picture_memory           builds both files, measures, prints the figures
//   bench_wb_picture_memory open FILE one measurement: prints "peak-kB"

#include "../../tests/whiteboard/workbook/workbookfixture.h"

#include "app/core/krwin.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdio>

using namespace KR;

namespace {

constexpr int kSide = 8192;
constexpr int kSlides = 4;

// A picture of many pixels in few bytes: bands of colour compress to almost nothing.
QByteArray bandedPng(int shade)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        const quint32 colour = 0xff000000u | quint32(((y / 64 + shade) * 0x9e3779b1u) & 0xffffffu);
        for (int x = 0; x < kSide; ++x)
            line[x] = colour;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png", 9);
    return png;
}

bool buildFile(const QString &path, bool withPictures)
{
    AnswerSeam seam;
    WorkbookWindow window;
    Workbook *book = window.newWorkbook(0);
    for (int s = 1; s < kSlides; ++s)
        book->addSlide(-1);
    int shade = 0;
    for (GraphicsView *view : book->slideViews()) {
        auto *doc = qobject_cast<Document *>(view->graphicsScene());
        doc->setSceneRect(0, 0, 1024, 768);
        if (!withPictures)
            continue;
        const int id = book->imageStore()->addImageBytes(nullptr, doc->sceneId(), bandedPng(++shade), QStringLiteral("png"));
        if (id < 0) {
            std::fprintf(stderr, "picture refused\n");
            return false;
        }
        QPixmap stand(8, 8);
        stand.fill(Qt::gray);
        Image *image = doc->newImageShape(stand, id);
        image->setRect(QRectF(0, 0, 1000, 750));
        pushCommand(std::make_unique<AddShapeCommand>(doc, image, false, -1));
    }
    QString error;
    if (!WorkbookFile::save(&window, book, path, false, QStringLiteral("bench"), &error)) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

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

int openOne(const QString &path)
{
    AnswerSeam seam;
    WorkbookWindow window;
    QString error;
    Workbook *book = WorkbookFile::open(&window, path, &error);
    if (!book || book->count() != kSlides) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(error));
        return 1;
    }
    QApplication::processEvents();
    std::printf("%ld\n", peakKb());
    return 0;
}

long childPeak(const QString &path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("open"), path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char **argv)
{
    KrWin::useOneHeap();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("open"))
        return openOne(args.at(2));
    QTemporaryDir dir;
    const QString pictures = dir.filePath(QStringLiteral("pictures.krd"));
    const QString plain = dir.filePath(QStringLiteral("plain.krd"));
    if (!buildFile(pictures, true) || !buildFile(plain, false))
        return 1;
    const long withKb = childPeak(pictures);
    const long withoutKb = childPeak(plain);
    if (withKb < 0 || withoutKb < 0)
        return 1;
    const double addedMb = (withKb - withoutKb) / 1024.0;
    std::printf("file with pictures: %lld bytes, %d pictures of %d x %d (%lld pixels; budget %lld)\n",
                QFileInfo(pictures).size(), kSlides, kSide, kSide, qint64(kSlides) * kSide * kSide,
                WbImageStore::MaxWorkbookPixels);
    std::printf("peak open with pictures: %.1f MB\n", withKb / 1024.0);
    std::printf("peak open without pictures: %.1f MB\n", withoutKb / 1024.0);
    std::printf("pictures add %.1f MB; ratio to the 600 MB limit: %.2f\n", addedMb, addedMb / 600.0);
    return 0;
}
