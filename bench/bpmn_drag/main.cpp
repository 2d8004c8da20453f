// Dragging part of a large diagram: 500 activities on a grid joined by 1,000 connectors between
// near neighbours, 50 of them selected and dragged with the mouse through the slide's view.
// Every move reroutes the connectors of the dragged items and repaints what changed. Reported:
// ms per mouse move, with the repaint the move causes, for the slide as built and with the whole
// scene repainted on every move (as a handle update that repaints everything would); last line:
// ms per move over one 60 Hz frame (16 ms).

#include "whiteboard/bpmn/activityrect.h"
#include "whiteboard/bpmn/bpmnscene.h"
#include "whiteboard/bpmn/bpmntoolbar.h"
#include "whiteboard/bpmn/bpmnview.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/scene/sharedwhiteboard.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <cstdio>

using namespace KR;

namespace {
constexpr int kItems = 500;
constexpr int kConnectors = 1000;
constexpr int kDragged = 50;
constexpr int kMoves = 200;
constexpr int kColumns = 25;
const QSizeF kItemSize(60, 40);
const QPointF kSpacing(100, 75);
constexpr double kFrameMs = 16;

QPointF centreOf(int i)
{
    return QPointF((i % kColumns) * kSpacing.x() + 20 + kItemSize.width() / 2,
                   (i / kColumns) * kSpacing.y() + 20 + kItemSize.height() / 2);
}

void mouse(BpmnView &view, QEvent::Type type, const QPointF &p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPoint at = view.mapFromScene(p);
    QMouseEvent e(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &e);
}

// One drag of the dragged items; returns ms per move.
double dragRound(BpmnScene &scene, BpmnView &view, const QList<QGraphicsItem *> &dragged, bool repaintWholeScene)
{
    // A round ends where it started, which counts as a click that selects only the item clicked.
    scene.clearSelection();
    for (QGraphicsItem *g : dragged)
        g->setSelected(true);
    // A point where the first dragged item itself is topmost (not its label, not a connector).
    QPointF grip;
    const QRectF body = dragged.first()->sceneBoundingRect();
    for (double y = body.bottom() - 4; y > body.top(); y -= 1) {
        for (double x = body.left() + 4; x < body.right(); x += 4) {
            const QList<QGraphicsItem *> under = scene.items(QPointF(x, y));
            if (!under.isEmpty() && under.first() == dragged.first()) {
                grip = QPointF(x, y);
                y = body.top();
                break;
            }
        }
    }
    mouse(view, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= kMoves; ++i) {
        // Back and forth, so every round starts where the last one ended.
        const double dx = i <= kMoves / 2 ? i : kMoves - i;
        mouse(view, QEvent::MouseMove, grip + QPointF(dx, dx / 2), Qt::NoButton, Qt::LeftButton);
        if (repaintWholeScene)
            scene.update();
        QApplication::processEvents();
    }
    const double ms = t.nsecsElapsed() / 1e6 / kMoves;
    mouse(view, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    SharedWhiteBoard window;
    BpmnToolBar bar(nullptr);
    const QRectF slide(0, 0, kColumns * kSpacing.x() + 40, (kItems / kColumns) * kSpacing.y() + 40);
    BpmnScene scene(&window, nullptr, 0, slide, &bar);
    BpmnView view(&window, nullptr, &scene);
    view.resize(1280, 800);
    view.show();

    for (int i = 0; i < kItems; ++i) {
        QRectF r(QPointF(), kItemSize);
        r.moveCenter(centreOf(i));
        pushCommand(std::make_unique<AddShapeCommand>(
            &scene, new ActivityRect(scene.newItemId(), Item::TaskActivityStyle, &scene, r), false, -1));
    }
    scene.slotCurrentToolChanged(Item::ConnectorShapeItem, Item::SequenceFlowStyle);
    // As in a drawn process, each flow joins an item to one of its neighbours on the grid (up to
    // two places away), picked at random with a fixed seed.
    QRandomGenerator random(42);
    int joined = 0;
    while (joined < kConnectors) {
        const int a = random.bounded(kItems);
        const int col = a % kColumns + random.bounded(-2, 3);
        const int row = a / kColumns + random.bounded(-2, 3);
        const int b = row * kColumns + col;
        if (col < 0 || col >= kColumns || row < 0 || b >= kItems || a == b)
            continue;
        // Below the label, on the body.
        scene.createConnector(centreOf(a) + QPointF(0, 12), centreOf(b) + QPointF(0, 12));
        ++joined;
    }
    scene.slotCurrentToolChanged(Item::SelectTool, Item::EItemStyle(-1));
    // Every tenth item, spread over the slide as Ctrl clicks would pick them.
    QList<QGraphicsItem *> dragged;
    for (QGraphicsItem *g : scene.items(Qt::AscendingOrder)) {
        auto *item = dynamic_cast<ActivityRect *>(g);
        if (item && item->id() % (kItems / kDragged) == 0)
            dragged << g;
    }
    QApplication::processEvents();

    const auto best = [&](bool whole) {
        double ms = 1e9;
        for (int round = 0; round < 3; ++round)
            ms = std::min(ms, dragRound(scene, view, dragged, whole));
        return ms;
    };
    const double built = best(false);
    const double whole = best(true);
    std::printf("%d items, %d connectors, %zu dragged, %d moves per round (best of 3)\n", kItems, kConnectors,
                size_t(dragged.size()), kMoves);
    std::printf("whole scene repainted on every move: %8.3f ms per move\n", whole);
    std::printf("slide as built:                      %8.3f ms per move\n", built);
    std::printf("ms per move / 16 ms frame: %.3f (goal <= 1)\n", built / kFrameMs);
    return 0;
}
