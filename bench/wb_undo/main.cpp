// Two parts. First, the stack's own cost: 10,000 pushes, then setIndex(0) and back on 5,000
// commands that change nothing, on a slide's undo stack (the active stack of the window's undo
// group, with the window's undo and redo actions and its hidden history list) and on a bare
// QUndoStack with plain commands of the same texts, in one run; the kinds take turns in every
// round, so that a busy spell of the machine falls on all alike, and the best time of each is
// printed with how many times longer the slide's stack takes (goal: at most 2). Then what a user
// does: in the whiteboard window, a slide of 10,000 and then one of 160,000 lines drawn (real
// shape commands), the history view's first row clicked (every line undone: the shapes leave the
// slide) and then its last (redone), five times: for each, the longest stretch the GUI thread's
// processor time stayed away from its event loop in any round, and the least processor time of the
// whole step over the rounds. Last line: the longest
// block at 160,000 / 100 ms, and the growth from 1x to 16x over linear (the whole step's processor
// time at 160,000 over 16 times that at 10,000; goal at most 1.10).

#include "../support/benchhome.h"
#include "../support/guiblocks.h"

#include "whiteboard/commands/abstractcommand.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/hiddenundoitemslistmodel.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undogroup.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/undoview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QUndoGroup>
#include <QtWidgets/QUndoStack>
#include <QtCore/QItemSelectionModel>
#include <memory>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <tuple>
#include <utility>

using namespace KR;

namespace {
int kRounds = 9;
constexpr int kPushes = 10000;
constexpr int kWalked = 5000;

class Slide : public GraphicsScene
{
public:
    using GraphicsScene::GraphicsScene;
    int slideKind() const override { return 0; }
};

class Command : public AbstractCommand
{
public:
    Command(GraphicsScene *scene, const QString &text)
        : AbstractCommand(scene, -1, 99, -1)
    {
        setText(text);
        setSendOnPush(false);
    }

protected:
    QVariantMap commandMap() const override { return {}; }
};

class PlainCommand : public QUndoCommand
{
public:
    explicit PlainCommand(const QString &text) { setText(text); }
};

qint64 slideRound(int pushes, bool walk)
{
    SharedWhiteBoard window;
    QObject actions; // the window's undo and redo actions
    window.undoGroup()->createUndoAction(&actions);
    window.undoGroup()->createRedoAction(&actions);
    Slide slide(&window, nullptr, 0, QRectF(0, 0, 800, 600));
    UndoStack *stack = slide.getUndoStack();
    stack->setActive();
    stack->setHistoryMode(1);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < pushes; ++i)
        pushCommand(std::make_unique<Command>(&slide, QStringLiteral("Move Polygon")));
    if (walk) {
        stack->setIndex(0);
        stack->setIndex(stack->count());
    }
    // The history list catches up in the event loop: part of the cost.
    QCoreApplication::processEvents();
    return t.nsecsElapsed();
}

qint64 bareRound(int pushes, bool walk, bool grouped = false)
{
    QUndoGroup group;
    QUndoStack stack;
    if (grouped) {
        group.addStack(&stack);
        group.setActiveStack(&stack);
    }
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < pushes; ++i)
        stack.push(new PlainCommand(QStringLiteral("Move Polygon")));
    if (walk) {
        stack.setIndex(0);
        stack.setIndex(stack.count());
    }
    return t.nsecsElapsed();
}
struct Jumps
{
    BenchSupport::Block undo, redo;
};

constexpr int kJumpRounds = 5;

// A slide of `lines` lines drawn in a window as a user has it, with the history view shown.
class Board
{
public:
    Board(QApplication &app, int lines)
        : m_lines(lines)
    {
        m_window.setupWindow();
        m_window.resize(1280, 900);
        m_window.show();
        Document *slide = m_window.currentDocument();
        slide->setSceneRect(0, 0, 1024, 768);
        for (int i = 0; i < lines; ++i) {
            const QPointF at(i % 1000, (i * 7) % 700);
            pushCommand(std::make_unique<AddShapeCommand>(
                slide, slide->newLine(QLineF(at, at + QPointF(30, 12)), QPen(Qt::red), 1.0), false, -1));
        }
        slide->indexAddedItems();
        m_window.setHistoryVisibility(true);
        m_history = m_window.undoView();
        m_taken = BenchSupport::showOnItsOwn(m_history);
        m_stack = slide->getUndoStack();
        BenchSupport::settle(app, 300);
    }

    // The history view's first row picked (every line undone), then its last (redone).
    void jumpRound(QApplication &app, Jumps *jumps, bool first)
    {
        BenchSupport::keepBest(&jumps->undo, BenchSupport::watchBlock(app, [&] { pick(0); }, [&] {
                                   return !m_stack->isJumping() && m_stack->index() == 0;
                               }),
                               first);
        BenchSupport::keepBest(&jumps->redo, BenchSupport::watchBlock(app, [&] { pick(m_lines); }, [&] {
                                   return !m_stack->isJumping() && m_stack->index() == m_lines;
                               }),
                               first);
        if (m_stack->index() != m_lines)
            std::fprintf(stderr, "the history view's jumps did not arrive at %d (%d)\n", m_lines, m_stack->index());
    }

private:
    void pick(int row)
    {
        m_history->selectionModel()->setCurrentIndex(m_history->model()->index(row, 0),
                                                     QItemSelectionModel::ClearAndSelect);
    }

    const int m_lines;
    WhiteBoardWindow m_window{nullptr, false, QStringLiteral("bench")};
    UndoView *m_history = nullptr;
    std::unique_ptr<QWidget> m_taken;
    UndoStack *m_stack = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    // The window reads and writes its settings: a home of its own.
    BenchSupport::BenchHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        kRounds = std::max(1, QByteArray(argv[1]).toInt()); // more rounds, for a profile

    // Each run sets up outside the clock and answers the nanoseconds of its timed part.
    const std::array<std::function<qint64()>, 6> kinds = {
        [] { return slideRound(kPushes, false); },       [] { return bareRound(kPushes, false); },
        [] { return slideRound(kWalked, true); },        [] { return bareRound(kWalked, true); },
        [] { return bareRound(kPushes, false, true); }, [] { return bareRound(kWalked, true, true); },
    };
    std::array<qint64, 6> best;
    best.fill(-1);
    for (int round = 0; round < kRounds; ++round) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            const qint64 ns = kinds[k]();
            if (best[k] < 0 || ns < best[k])
                best[k] = ns;
        }
    }
    const qint64 slidePush = best[0], barePush = best[1], slideWalk = best[2], bareWalk = best[3];
    const qint64 groupedPush = best[4], groupedWalk = best[5];

    std::printf("%d pushes:            slide stack %8.2f ms, bare QUndoStack %8.2f ms\n", kPushes, slidePush / 1e6,
                barePush / 1e6);
    std::printf("%d pushes and walk:    slide stack %8.2f ms, bare QUndoStack %8.2f ms\n", kWalked, slideWalk / 1e6,
                bareWalk / 1e6);
    std::printf("QUndoStack active in a QUndoGroup: %8.2f ms pushes, %8.2f ms pushes and walk\n",
                groupedPush / 1e6, groupedWalk / 1e6);
    std::printf("slide undo stack / grouped QUndoStack: %.2fx\n",
                double(slidePush + slideWalk) / double(groupedPush + groupedWalk));
    const double ratio = double(slidePush + slideWalk) / double(barePush + bareWalk);
    std::printf("slide undo stack / bare QUndoStack: %.2fx (goal <= 2x)\n", ratio);

    constexpr int kLines = 160000;
    // One slide at a time: a second window standing by takes the event loop's turns too.
    Jumps small, large;
    for (const auto &size : {std::make_pair(kLines / 16, &small), std::make_pair(kLines, &large)}) {
        Board board(app, size.first);
        for (int round = 0; round < kJumpRounds; ++round)
            board.jumpRound(app, size.second, round == 0);
    }
    double worst = 0, worstGrowth = 0;
    const char *worstName = "-", *worstGrowthName = "-";
    for (const auto &step : {std::make_tuple("undo jump to the start", small.undo, large.undo),
                             std::make_tuple("redo jump to the end", small.redo, large.redo)}) {
        const char *name = std::get<0>(step);
        const BenchSupport::Block &one = std::get<1>(step), &sixteen = std::get<2>(step);
        const double growth = one.workMs > 0 ? sixteen.workMs / (16 * one.workMs) : 0;
        std::printf("history view, %s: at %d lines done in %.0f ms, %.1f ms of processor time; at %d lines done in "
                    "%.0f ms, %.1f ms of processor time, the longest block %.1f ms (in: %s); growth / linear %.2f\n",
                    name, kLines / 16, one.roundMs, one.workMs, kLines, sixteen.roundMs, sixteen.workMs, sixteen.cpuMs,
                    qPrintable(sixteen.what), growth);
        if (sixteen.cpuMs >= worst) {
            worst = sixteen.cpuMs;
            worstName = name;
        }
        if (growth >= worstGrowth) {
            worstGrowth = growth;
            worstGrowthName = name;
        }
    }
    std::printf("history jumps of %d shape commands: longest block in processor time / 100 ms: %.2f (%s); growth 1x "
                "to 16x / linear: %.2f (%s)\n",
                kLines, worst / 100.0, worstName, worstGrowth, worstGrowthName);
    return 0;
}
