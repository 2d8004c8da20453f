// A whiteboard window shows a slide of 5,000 shapes in its view while twenty participants'
// pointers arrive through the receiver, each moving once per 100 ms (the senders' pacing), and in
// the same run while the same twenty pointers stand still (nothing arrives). Prints the GUI
// thread's CPU milliseconds per second of each phase and, on its last line,
// `(moving - still) ms per s / 1000: <x>`.

#include "whiteboard/commands/abstractcommand.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/window/whiteboardwindow.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

using namespace KR;

namespace {

constexpr int kShapes = 5000;
constexpr int kParticipants = 20;
constexpr int kPacingMs = 100;
constexpr int kSeconds = 3;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs the event loop for kSeconds; each 100 ms tick calls step(tick). CPU ms per wall second.
template <typename Step>
double phase(Step step)
{
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = threadCpuMs();
    for (int tick = 0; tick < kSeconds * 1000 / kPacingMs; ++tick) {
        const qint64 due = qint64(tick + 1) * kPacingMs;
        step(tick);
        while (wall.elapsed() < due) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
    }
    return (threadCpuMs() - cpu0) / (wall.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WhiteBoardWindow window(nullptr, false, QStringLiteral("bench"));
    window.setupWindow();
    window.setPresenter(true);
    window.resize(1280, 900);
    window.show();
    Document *slide = window.currentDocument();
    if (!slide) {
        std::fprintf(stderr, "no slide\n");
        return 1;
    }
    for (int i = 0; i < kShapes; ++i) {
        const QPointF at((i % 100) * 12.0, (i / 100) * 14.0);
        auto *shape = new Polygon(-1, Item::FilledStyle, slide,
                                  QPolygonF({at, at + QPointF(10, 0), at + QPointF(0, 10)}));
        pushCommand(std::make_unique<AddShapeCommand>(slide, shape, true, -1));
    }
    QApplication::processEvents();

    std::vector<std::unique_ptr<WhiteboardNetworkCallback>> senders;
    for (int p = 0; p < kParticipants; ++p) {
        senders.push_back(std::make_unique<WhiteboardNetworkCallback>(&window, true, -1, -1));
        senders.back()->setSender(QStringLiteral("GUEST-%1").arg(p));
    }
    const auto move = [&](int tick) {
        for (int p = 0; p < kParticipants; ++p) {
            const double a = (tick + p * 7) * 0.2;
            const QPointF at(600 + 400 * std::cos(a + p), 400 + 300 * std::sin(a * 1.3 + p));
            senders[p]->onPointer(quint16(slide->workbookId()), quint16(slide->sceneId()), quint8(p + 1), true,
                                  {{QStringLiteral("p"), at},
                                   {QStringLiteral("name"), QStringLiteral("Guest %1").arg(p)},
                                   {QStringLiteral("pointerIdStr"), QStringLiteral("GUEST-%1").arg(p)}});
        }
    };
    move(0);
    phase([](int) {});  // warm-up: first paints, caches

    double moving = 1e9, still = 1e9;
    for (int round = 0; round < 2; ++round) {
        moving = std::min(moving, phase(move));
        still = std::min(still, phase([](int) {}));
    }
    std::printf("pointers in the table: %d, shapes: %d\n", int(window.pointers().size()), kShapes);
    std::printf("moving: %.2f ms per s\n", moving);
    std::printf("still: %.2f ms per s\n", still);
    std::printf("(moving - still) ms per s / 1000: %.4f\n", (moving - still) / 1000.0);
    return 0;
}
