// 10,000 pushes, then setIndex(0) and back on 5,000 commands, on a slide's undo stack (the
// active stack of the window's undo group, with the window's undo and redo actions and its
// hidden history list) and on a bare QUndoStack with plain commands of the same texts, in one
// run. The kinds take turns in every round, so that a busy spell of the machine falls on all
// alike. Prints the best time of each and, on the last line, how many times longer the slide's
// stack takes (goal: at most 2).

#include "whiteboard/commands/abstractcommand.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/hiddenundoitemslistmodel.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undogroup.h"
#include "whiteboard/scene/undostack.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QUndoGroup>
#include <QtWidgets/QUndoStack>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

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
} // namespace

int main(int argc, char **argv)
{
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
    return 0;
}
