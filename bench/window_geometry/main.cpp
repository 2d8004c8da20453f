// Drags the main window through 500 positions on a private Xvfb, each move waited for until the
// window has seen it, once with its geometry stored as it moves and once with no settings store
// (nothing stored), in turns over several rounds. Prints the time per move (median round of each),
// how many times the stored geometry changed during the drag, whether the last position was
// stored once the window settled, and on its last line the ratio of the medians saving/not saving.

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "../support/benchhome.h"
#include "../support/benchstats.h"

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/tq4.h"
#include "tests/support/privatedisplay.h"

namespace {

constexpr int kMoves = 500;
constexpr int kRounds = 7;

struct Round
{
    double msPerMove = -1;
    int writes = 0;
    bool lastStored = false;
};

QPoint position(int i, int round)
{
    // A zig-zag over the screen, a little different each round so every move is a real one.
    return QPoint(20 + (i * 7 + round) % 600, 20 + (i * 3) % 400);
}

Round drag(tq4 &window, bool saving, int round)
{
    Round result;
    const QString key = QStringLiteral("mem_geometry");
    QByteArray last = saving ? Kr::settingValue(key).toByteArray() : QByteArray();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kMoves; ++i) {
        const QPoint to = position(i, round);
        window.move(to);
        QElapsedTimer wait;
        wait.start();
        while (window.pos() != to && wait.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (saving) {
            const QByteArray now = Kr::settingValue(key).toByteArray();
            if (now != last) {
                ++result.writes;
                last = now;
            }
        }
    }
    result.msPerMove = clock.nsecsElapsed() / 1e6 / kMoves;
    if (saving) {
        // Once the window settles the last position is what is stored.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < tq4::GeometryWriteDelayMs * 4)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        result.lastStored = Kr::settingValue(key).toByteArray() == window.saveGeometry();
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::BenchHome home;
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("window_geometry needs Xvfb: %s\n", why.constData());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    if (KR_FAILED(Kr::initSettings()))
        return 1;
    tq4 *window = tq4::FactoryCreate(nullptr);
    if (!window)
        return 1;
    window->startHooks().accountValidated = [] { return true; };
    window->installEventFilter(window);
    window->resize(400, 300);
    window->show();
    // A validated account's first restore lets the window store its geometry.
    window->SlotRestoreWindow();
    QElapsedTimer up;
    up.start();
    while (!window->isVisible() && up.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    std::vector<double> saving, plain;
    int writes = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Which goes first alternates, so that neither always follows the other.
        const bool savingFirst = round % 2 == 0;
        for (bool save : {savingFirst, !savingFirst}) {
            if (!save)
                Kr::closeSettings();
            const Round r = drag(*window, save, round);
            if (!save && KR_FAILED(Kr::initSettings()))
                return 1;
            (save ? saving : plain).push_back(r.msPerMove);
            if (save) {
                writes = std::max(writes, r.writes);
                if (!r.lastStored) {
                    std::printf("round %d: the last position was not stored\n", round + 1);
                    return 1;
                }
            }
        }
    }
    const double savingMs = BenchStats::median(saving), plainMs = BenchStats::median(plain);
    std::printf("moves per round: %d, rounds: %d, in turns\n", kMoves, kRounds);
    std::printf("saving:     %.3f ms per move (median round), stored geometry changed at most %d times during a "
                "drag, last position stored: yes\n",
                savingMs, writes);
    std::printf("not saving: %.3f ms per move (median round)\n", plainMs);
    delete window;
    KrStateEngine::destroyInstance();
    Kr::closeSettings();
    std::printf("ratio saving/not saving: %.3f\n", savingMs / plainMs);
    return 0;
}
