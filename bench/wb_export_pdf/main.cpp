// Exports a workbook of 50 slides of 1280 x 1024 (shapes and a picture on each) to PDF, and in the
// same run renders the same slides to full-size pictures alone (as printing does). Best of three
// each. Last line: "export / render: <x>".
//
//   bench_wb_export_pdf

#include "../support/benchhome.h"

#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>

using namespace KR;

namespace {

// Builds one workbook in an offscreen window, then in each run times rendering its slides to
// pixmaps and writing them to a PDF. The workbook is filled once, before any timing, so all runs
// measure the same content. A failed step ends the program with 1 before any figures are printed.
constexpr int kSlides = 50;
constexpr int kShapesPerSlide = 100;
constexpr int kRuns = 3;

// Noise fills the low six bits of each channel, and bits 6 and 7 of x + y go into green, giving
// diagonal bands 64 pixels wide: at x + y = 100 the band adds 0x4000. The same seed gives the same
// picture.
QPixmap photoLike(quint32 seed)
{
    QImage image(400, 300, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0x3f3f3fu) | ((x + y) & 0xc0u) << 8;
    }
    return QPixmap::fromImage(image);
}

void fill(Workbook *book)
{
    // Starts at 1 because the workbook already has one slide; main checks the total through the
    // rendered page count.
    for (int s = 1; s < kSlides; ++s)
        book->addSlide(-1);
    int n = 0;
    for (GraphicsView *view : book->slideViews()) {
        auto *doc = qobject_cast<Document *>(view->graphicsScene());
        doc->setSceneRect(0, 0, 1280, 1024);
        for (int i = 0; i < kShapesPerSlide; ++i) {
            // The moduli keep shapes inside the slide: a line starts at x 1199 at most and ends by
            // 1259, below 1280.
            const QPointF at((i * 37) % 1200, (i * 53) % 980);
            Item *shape = i % 2 ? static_cast<Item *>(doc->newLine(QLineF(at, at + QPointF(60, 24)), QPen(Qt::red, 3), 1.0))
                                : doc->newEllipse(QRectF(at, QSizeF(50, 30)), QBrush(Qt::yellow), QPen(Qt::blue, 2), 1.0);
            pushCommand(std::make_unique<AddShapeCommand>(doc, shape, false, -1));
        }
        // Seeds run from 1 to 50, so no two slides use the same seed.
        const QPixmap picture = photoLike(quint32(++n));
        const int id = book->imageStore()->addPixmap(nullptr, doc->sceneId(), picture);
        pushCommand(std::make_unique<AddShapeCommand>(doc, doc->newImageShape(picture, id), false, -1));
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::BenchHome home;
    // Must precede QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    WhiteBoardWindow window(nullptr, false, QStringLiteral("bench"));
    window.setupWindow();
    Workbook *book = window.workbookBar()->currentWorkbook();
    fill(book);

    const QString pdf = home.filePath(QStringLiteral("slides.pdf"));
    double exportMs = 1e12;
    double renderMs = 1e12;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QList<QPixmap> pages = WhiteBoardWindow::printPixmaps(book, 0, 0, false);
        renderMs = std::min(renderMs, timer.nsecsElapsed() / 1e6);
        if (pages.size() != kSlides) {
            std::fprintf(stderr, "rendered %d slides, not %d\n", pages.size(), kSlides);
            return 1;
        }
        // Leaves the rendering out of the export's time; its pixmaps stay in memory until the run
        // ends.
        timer.restart();
        if (!window.exportPdf(book, pdf)) {
            std::fprintf(stderr, "export failed\n");
            return 1;
        }
        exportMs = std::min(exportMs, timer.nsecsElapsed() / 1e6);
    }
    std::printf("workbook: %d slides of 1280 x 1024, %d shapes and a picture each\n", kSlides, kShapesPerSlide);
    std::printf("rendering the slides alone: %.2f s\n", renderMs / 1000);
    std::printf("PDF export: %.2f s, %.1f MB\n", exportMs / 1000, QFileInfo(pdf).size() / 1e6);
    // The two minima may come from different runs: 3000 ms and 2000 ms print 1.50.
    std::printf("export / render: %.2f\n", exportMs / renderMs);
    return 0;
}
