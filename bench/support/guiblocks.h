#pragma once
// Watches the GUI thread while a step a user takes runs: the longest stretch it stayed away from
// its event loop, in time and in its own processor time (what a loaded machine's waits for a
// processor leave out), what ran in that stretch, and the step's whole processor time.

#include "tests/whiteboard/harness/eventtrail.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>

namespace BenchSupport {

struct Block
{
    double ms = 0, cpuMs = 0, roundMs = 0;
    // The GUI thread's processor time for the whole step: until done, and then what the busy ticks'
    // intervals took (a tick's gap of more than a millisecond's processor time: a slide drawn, a
    // part of work the step left queued), idle ticks left out.
    double workMs = 0;
    QString what;
};

// Watches the GUI thread with a 5 ms timer from start() until done() answers true and
// AfterMs on (what a step leaves queued, a slide's picture drawn in parts, runs then): the longest
// gap between ticks, the longest in the thread's processor time and the events that ran in it.
constexpr int AfterMs = 500;

template <typename Start, typename Done>
Block watchBlock(QApplication &app, Start start, Done done)
{
    Block block;
    QElapsedTimer sinceTick;
    qint64 lastCpu = 0;
    // Ticks inside the step's call come from a nested event loop it turned.
    bool inCall = false;
    WbHarness::EventTrail trail;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    qint64 startCpu = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        block.ms = std::max(block.ms, sinceTick.restart() / 1.0);
        const qint64 cpu = WbHarness::threadNs();
        if (block.roundMs > 0 && (cpu - lastCpu) > 1000 * 1000)
            block.workMs += (cpu - lastCpu) / 1e6;
        const QString what = trail.take(cpu);
        if ((cpu - lastCpu) / 1e6 > block.cpuMs) {
            block.cpuMs = (cpu - lastCpu) / 1e6;
            block.what = inCall ? QStringLiteral("the call itself, before a nested event loop's turn (%1)").arg(what)
                                : what;
        }
        lastCpu = cpu;
    });
    QElapsedTimer round;
    QTimer watch;
    QEventLoop loop;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (block.roundMs <= 0 && done()) {
            block.roundMs = std::max<double>(round.elapsed(), 0.001);
            block.workMs = (WbHarness::threadNs() - startCpu) / 1e6;
            QTimer::singleShot(AfterMs, &loop, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(20, [&] {
        app.installEventFilter(&trail);
        sinceTick.start();
        lastCpu = WbHarness::threadNs();
        startCpu = lastCpu;
        ticker.start(5);
        round.start();
        inCall = true;
        start();
        inCall = false;
        // The call itself is a stretch away from the event loop (from the last tick it let run, if
        // it turned a nested event loop), whatever events it handled.
        const qint64 cpu = WbHarness::threadNs();
        const QString nested = trail.take(cpu);
        if ((cpu - lastCpu) / 1e6 > block.cpuMs) {
            block.cpuMs = (cpu - lastCpu) / 1e6;
            block.what = QStringLiteral("the call itself (%1)")
                             .arg(nested.isEmpty() ? QStringLiteral("no events") : nested);
        }
        lastCpu = cpu;
        watch.start(5);
    });
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    loop.exec();
    app.removeEventFilter(&trail);
    return block;
}

// Of several rounds of one step: the least whole processor time (what a busy spell of the
// machine adds least to), and the longest block of them all with what ran in it.
inline void keepBest(Block *kept, const Block &round, bool first)
{
    if (first) {
        *kept = round;
        return;
    }
    kept->workMs = std::min(kept->workMs, round.workMs);
    kept->roundMs = std::min(kept->roundMs, round.roundMs);
    if (round.cpuMs > kept->cpuMs) {
        kept->cpuMs = round.cpuMs;
        kept->ms = round.ms;
        kept->what = round.what;
    }
}

inline void settle(QApplication &app, int ms)
{
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < ms)
        app.processEvents();
}

// Turns the event loop while busy() answers true, a minute at most.
template <typename Busy>
void settleWhile(QApplication &app, Busy busy)
{
    QElapsedTimer waited;
    waited.start();
    while (busy() && waited.elapsed() < 60000)
        app.processEvents();
}

// Shows a view taken out of its window on its own, as the client's scene shows the whiteboard's
// history view; the caller owns it from then on.
inline std::unique_ptr<QWidget> showOnItsOwn(QWidget *view)
{
    view->setParent(nullptr);
    std::unique_ptr<QWidget> taken(view);
    view->resize(300, 600);
    view->show();
    return taken;
}

} // namespace BenchSupport
