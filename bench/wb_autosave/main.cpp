// Autosaves a workbook of 30 slides x 300 shapes with about 20 MB of pictures and measures the
// longest gap between ticks of a 5 ms timer on the GUI thread until the round is done; then, in the same run,
// the time of writing the same workbook alone. Then, in a window of its own, a slide of 10,000 and
// then one of 160,000 commands is added behind another slide and, one after the other: the slide
// shown the first time (until its picture is whole on screen), the workbook autosaved, autosaved
// again with the slide unchanged (its thumbnail kept, not drawn again), the slide duplicated,
// switched to from another slide, the history view's jump to the start and back to the end (three
// times), a save on request (Ctrl+S), the workbook opened again, and on the opened slide Select All
// and Delete; three rounds of all, the sizes taking turns. For each step, the longest gap in the
// GUI thread's own processor time in any round (what a loaded machine's waits for a processor
// leave out), up to half a second after the step is done, and what ran in it, and the step's least
// whole processor time at each size. Last lines:
// "stall / 100 ms: <x>", one "large slide, <step>: longest block in processor time / 100 ms: <x>,
// growth 1x to 16x / linear: <y>" a step (growth: the whole step's processor time at 160,000
// over 16 times that at 10,000; linear is 1, the goal at most 1.10), and the longest block and the
// largest growth of them all with their steps. Before them, where an open's processor time goes,
// by thread and phase.
//
//   bench_wb_autosave

#include "app/core/krwin.h"
#include "../support/guiblocks.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/slidepicture.h"
#include "whiteboard/scene/undoview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/workbook/workbookfile.h"
#include "whiteboard/workbook/workbookload.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <utility>

using namespace KR;
using BenchSupport::Block;
using BenchSupport::settle;
using BenchSupport::watchBlock;

namespace {

constexpr int kSlides = 30;
constexpr int kShapesPerSlide = 300;
constexpr int kPictures = 20;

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

void fill(Workbook *book)
{
    for (int s = 1; s < kSlides; ++s)
        book->addSlide(-1);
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
        if (pictures < kPictures) {
            const QPixmap picture = noisePicture(quint32(pictures + 1));
            const int id = book->imageStore()->addPixmap(nullptr, doc->sceneId(), picture);
            pushCommand(std::make_unique<AddShapeCommand>(doc, doc->newImageShape(picture, id), false, -1));
            ++pictures;
        }
    }
    book->setModified(true);
}

constexpr int kLargeCommands = 160000;
// Rounds of the history view's jumps, in each round of the steps.
constexpr int kJumpRounds = 3;
// Rounds of all the large slide's steps.
constexpr int kStepRounds = 3;


struct Case
{
    const char *name;
    Block block;
};

// A slide of many small shapes in a window of its own, filled behind another slide, its thumbnail
// never drawn, and the user's steps on it, each watched by watchBlock: the first showing of the slide, an
// autosave, one with the slide unchanged, a duplicate, a switch back to the slide, the history
// view's jump to the start and back, a save on request (Ctrl+S, the workbook saved once before),
// the workbook opened again, and on the opened slide Select All and Delete.
std::vector<Case> largeSlideSteps(QApplication &app, int commands, const QTemporaryDir &dir, bool openTimings)
{
    std::vector<Case> cases;
    WhiteBoardWindow window(nullptr, false, QStringLiteral("bench"));
    window.setupWindow();
    window.resize(1280, 900);
    window.show();
    Workbook *book = window.workbookBar()->currentWorkbook();
    book->addSlide(-1);
    auto *large = qobject_cast<Document *>(book->slideViews().last()->graphicsScene());
    const int largeIndex = book->count() - 1;
    // The slide is filled behind the first one, before the event loop turns again, as a slide read
    // from a file or received whole is: it is neither shown nor painted before its first showing.
    window.workbookBar()->selectSlide(0);
    large->setSceneRect(0, 0, 1024, 768);
    for (int i = 0; i < commands; ++i) {
        const QPointF at(i % 1000, (i * 7) % 700);
        pushCommand(std::make_unique<AddShapeCommand>(
            large, large->newLine(QLineF(at, at + QPointF(30, 12)), QPen(Qt::red), 1.0), false, -1));
    }
    book->setModified(true);
    // As the end of a file's or a received slide's last part leaves it: its area index built (and,
    // large, the slide active).
    large->indexFilledPart();
    settle(app, 200);
    // The first showing is over when the slide's picture is whole on screen (a view that paints
    // its slide at once, in its first paint, done when the call returns).
    const auto pictureWhole = [&] {
        const GraphicsView *view = large->firstView();
        if (!view || !view->isVisible())
            return false;
        if (large->getUndoStack()->count() <= GraphicsScene::LargeSlideCommands)
            return true;
        return view->picture() && !view->picture()->isMaking() &&
               (QRegion(view->viewport()->rect()) - view->picture()->done()).isEmpty();
    };
    if (large->firstView() && large->firstView()->picture())
        std::fprintf(stderr, "the large slide was painted before its first showing\n");
    cases.push_back({"first showing",
                     watchBlock(app, [&] { window.workbookBar()->selectSlide(largeIndex); }, pictureWhole)});
    if (!pictureWhole())
        std::fprintf(stderr, "the large slide's picture is not whole after its first showing\n");

    const Block autosaved = watchBlock(app, [&] { window.autosaveWorkbooks(); }, [&] { return !window.isAutosaving(); });
    window.finishAutosave();
    QFile::remove(WhiteBoardWindow::autosavePath(book));
    cases.push_back({"autosave", autosaved});
    cases.push_back({"autosave unchanged", watchBlock(app, [&] { window.autosaveWorkbooks(); },
                                                      [&] { return !window.isAutosaving(); })});
    window.finishAutosave();
    QFile::remove(WhiteBoardWindow::autosavePath(book));

    const int slides = book->count();
    cases.push_back({"duplicate", watchBlock(app, [&] { window.duplicateCurrentSlide(); },
                                             [&] { return !window.isCopyingSlides(); })});
    if (book->count() > slides)
        book->removeSlide(book->sceneAt(book->count() - 1)->sceneId());
    window.workbookBar()->selectSlide(0);
    settle(app, 200);
    cases.push_back({"slide switch", watchBlock(app, [&] { window.workbookBar()->selectSlide(largeIndex); },
                                                [] { return true; })});

    // The history view's first row (nothing done) and last row, clicked.
    window.setHistoryVisibility(true);
    UndoView *history = window.undoView();
    const std::unique_ptr<QWidget> taken = BenchSupport::showOnItsOwn(history);
    settle(app, 200);
    UndoStack *stack = large->getUndoStack();
    const auto clickRow = [history](int row) {
        history->selectionModel()->setCurrentIndex(history->model()->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect);
    };
    // A few rounds: the least processor time of each jump, and the longest block of any round.
    Block undone, redone;
    for (int round = 0; round < kJumpRounds; ++round) {
        BenchSupport::keepBest(&undone, watchBlock(app, [&] { clickRow(0); }, [&] {
                                   return !stack->isJumping() && stack->index() == 0;
                               }),
                               round == 0);
        BenchSupport::keepBest(&redone, watchBlock(app, [&] { clickRow(stack->count()); }, [&] {
                                   return !stack->isJumping() && stack->index() == stack->count();
                               }),
                               round == 0);
    }
    cases.push_back({"undo jump to the start", undone});
    cases.push_back({"redo jump to the end", redone});
    window.setHistoryVisibility(false);
    history->hide();
    settle(app, 200);

    // Saved once under a name: Ctrl+S then writes there again, keeping the old file as a backup.
    const QString savedPath = dir.filePath(QStringLiteral("saved-%1.krd").arg(commands));
    const QString largePath = dir.filePath(QStringLiteral("large-%1.krd").arg(commands));
    // A round before this one left its files.
    QFile::remove(savedPath);
    QFile::remove(largePath);
    QString error;
    if (!WorkbookFile::save(&window, book, savedPath, false, QStringLiteral("bench"), &error)) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
        return {};
    }
    book->setModified(true);
    bool savedOk = false;
    cases.push_back({"save on request", watchBlock(app, [&] { savedOk = window.saveCurrentDocument(false); },
                                                   [&] { return !window.isSavingFile(); })});
    if (!savedOk || !QFile::copy(savedPath, largePath)) {
        std::fprintf(stderr, "save on request failed\n");
        return {};
    }
    cases.push_back({"workbook open", watchBlock(app, [&] { window.openDocumentFile(largePath); },
                                                 [&] { return !window.isLoadingFile(); })});

    // Select All and Delete on the opened slide, shown.
    settle(app, 200);
    Document *opened = window.currentDocument();
    if (!opened || opened->getUndoStack()->count() != commands) {
        std::fprintf(stderr, "the opened workbook does not show the large slide\n");
        return {};
    }
    UndoStack *openedStack = opened->getUndoStack();
    cases.push_back({"select all", watchBlock(app, [&] { window.selectAll(); }, [&] { return !openedStack->isJumping(); })});
    const int before = opened->getUndoStack()->count();
    cases.push_back({"delete", watchBlock(app, [&] { window.removeShape(); }, [&] { return !openedStack->isJumping(); })});
    if (opened->getUndoStack()->count() != before + commands) {
        std::fprintf(stderr, "delete removed %d shapes of %d\n", opened->getUndoStack()->count() - before, commands);
        return {};
    }

    if (openTimings) {
        // Where an open's time goes: the same file read again the way the window reads it, in parts,
        // each part's processor time kept by its phase.
        WorkbookLoad load(&window, largePath);
        QEventLoop loaded;
        QObject::connect(&load, &WorkbookLoad::finished, &loaded, &QEventLoop::quit);
        load.start(12 * 1000 * 1000);
        QTimer::singleShot(300000, &loaded, &QEventLoop::quit);
        loaded.exec();
        const WorkbookLoad::Timings spent = load.timings();
        std::printf("workbook open, processor time: decoding thread (checking, decoding, plain shapes made) %.0f ms; "
                    "window thread: shapes and histories built %.0f ms, area indexes %.0f ms, finish (slide infos, "
                    "pictures, slide shown) %.0f ms, in %d parts, the longest %.1f ms\n",
                    spent.decodeNs / 1e6, spent.buildNs / 1e6, spent.indexNs / 1e6, spent.finishNs / 1e6, spent.parts,
                    spent.longestPartNs / 1e6);
    }
    window.finishAutosave();
    for (Workbook *b : {book, window.workbookBar()->currentWorkbook()})
        QFile::remove(WhiteBoardWindow::autosavePath(b));
    return cases;
}

} // namespace

int main(int argc, char **argv)
{
    KrWin::useOneHeap();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    WhiteBoardWindow window(nullptr, false, QStringLiteral("bench"));
    window.setupWindow();
    Workbook *book = window.workbookBar()->currentWorkbook();
    fill(book);

    // The longest gap between ticks while the autosave runs.
    qint64 longest = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.restart());
    });
    sinceTick.start();
    ticker.start(5);
    // The round measures pictures and writes on the autosave thread and takes the bytes on the GUI
    // thread in between: the ticks are watched until the whole round has reported, 50 ms on.
    QElapsedTimer round;
    qint64 roundMs = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (roundMs < 0 && !window.isAutosaving()) {
            roundMs = round.elapsed();
            QTimer::singleShot(50, &app, &QApplication::quit);
        }
    });
    QTimer::singleShot(50, [&] {
        round.start();
        window.autosaveWorkbooks();
        watch.start(5);
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &app, &QApplication::quit);
    limit.start(20000);
    app.exec();
    limit.stop();
    ticker.stop();
    watch.stop();
    window.finishAutosave();
    const QString autosave = WhiteBoardWindow::autosavePath(book);
    const double autosaveMb = QFile(autosave).size() / 1e6;

    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    QString error;
    const bool saved = WorkbookFile::save(&window, book, dir.filePath(QStringLiteral("alone.krd")), false,
                                          QStringLiteral("bench"), &error);
    const double aloneMs = timer.nsecsElapsed() / 1e6;
    QFile::remove(autosave);
    if (!saved || autosaveMb <= 0) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("workbook: %d slides x %d shapes, %d pictures; file %.1f MB\n", kSlides, kShapesPerSlide, kPictures,
                autosaveMb);
    std::printf("WorkbookFile::save alone: %.1f ms\n", aloneMs);
    std::printf("autosave round (pictures measured, bytes taken, file written): %lld ms\n",
                static_cast<long long>(roundMs));
    std::printf("longest GUI stall during the autosave: %lld ms\n", static_cast<long long>(longest));
    std::printf("stall / 100 ms: %.2f\n", longest / 100.0);

    // The large slide's steps at 1x and at 16x the commands, each in a window of its own, a few
    // rounds with the sizes taking turns: the least processor time of each step at each size, and
    // the longest block of any round. A step of 10 ms at 1x varies by half with the machine's other
    // work, which one round would count as growth.
    std::vector<Case> small, large;
    for (int round = 0; round < kStepRounds; ++round) {
        for (const auto &size : {std::make_pair(kLargeCommands / 16, &small), std::make_pair(kLargeCommands, &large)}) {
            const std::vector<Case> got =
                largeSlideSteps(app, size.first, dir, round == 0 && size.first == kLargeCommands);
            std::vector<Case> &kept = *size.second;
            if (got.empty() || (round > 0 && got.size() != kept.size()))
                return 1;
            if (round == 0)
                kept = got;
            for (size_t i = 0; round > 0 && i < got.size(); ++i)
                BenchSupport::keepBest(&kept[i].block, got[i].block, false);
        }
    }
    if (small.size() != large.size() || large.empty())
        return 1;

    double worst = 0, worstGrowth = 0;
    const Case *worstCase = nullptr, *worstGrowthCase = nullptr;
    for (size_t i = 0; i < large.size(); ++i) {
        const Case &c = large.at(i);
        const double growth = small.at(i).block.workMs > 0 ? c.block.workMs / (16 * small.at(i).block.workMs) : 0;
        std::printf("large slide (%d commands), %s: done in %.0f ms, GUI blocked at most %.1f ms, %.1f ms of "
                    "processor time, in: %s\n",
                    kLargeCommands, c.name, c.block.roundMs, c.block.ms, c.block.cpuMs, qPrintable(c.block.what));
        std::printf("  %s: processor time of the whole step %.1f ms at %d commands, %.1f ms at %d: growth / "
                    "linear %.2f\n",
                    c.name, small.at(i).block.workMs, kLargeCommands / 16, c.block.workMs, kLargeCommands, growth);
        if (c.block.cpuMs >= worst) {
            worst = c.block.cpuMs;
            worstCase = &c;
        }
        if (growth >= worstGrowth) {
            worstGrowth = growth;
            worstGrowthCase = &c;
        }
    }
    for (size_t i = 0; i < large.size(); ++i) {
        const Case &c = large.at(i);
        std::printf("large slide, %s: longest block in processor time / 100 ms: %.2f, growth 1x to 16x / linear: "
                    "%.2f\n",
                    c.name, c.block.cpuMs / 100.0,
                    small.at(i).block.workMs > 0 ? c.block.workMs / (16 * small.at(i).block.workMs) : 0);
    }
    std::printf("large slide: longest block of all, in processor time / 100 ms: %.2f (%s); largest growth 1x to "
                "16x / linear: %.2f (%s)\n",
                worst / 100.0, worstCase ? worstCase->name : "-", worstGrowth,
                worstGrowthCase ? worstGrowthCase->name : "-");
    return 0;
}
