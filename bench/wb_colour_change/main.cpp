// 1,000 shapes selected on the presenter's slide while sharing; a colour key on the colour picker
// makes the window's tool state push one pen command per shape, each sent to the participants.
// In the same run the same 1,000 pen commands are pushed onto the slide's undo stack alone, with
// no picker, no tool state and no message. The kinds take turns in every round so that a busy
// spell of the machine falls on both. Prints the best time of each and, on the last line, how many
// times longer the picker's way takes (goal: at most 2).

#include "../support/benchhome.h"

#include "whiteboard/commands/abstractcommand.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/setshapepencommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/window/tools/colorpicker.h"
#include "whiteboard/window/whiteboardwindow.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>
#include <memory>

using namespace KR;

namespace {
int kRounds = 9;
constexpr int kShapes = 1000;

// A connected sender that keeps what it is handed, emptied after every round.
class Sender : public WbSave2Array
{
public:
    Sender() : WbSave2Array(nullptr) {}
    bool isConnected() const override { return true; }
};

class Window : public WhiteBoardWindow
{
public:
    Window() : WhiteBoardWindow(nullptr, false, QStringLiteral("bench")) {}
    WbNetworkImpl *activeNetwork() const override { return const_cast<Sender *>(&sender); }
    Sender sender;
};

} // namespace

int main(int argc, char **argv)
{
    // The window reads and writes its settings: a home of its own.
    BenchSupport::BenchHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        kRounds = std::max(1, QByteArray(argv[1]).toInt());

    Window window;
    window.setupWindow();
    window.setPresenter(true);
    Document *slide = window.currentDocument();
    if (!slide) {
        std::fprintf(stderr, "no slide\n");
        return 1;
    }
    QList<Item *> shapes;
    for (int i = 0; i < kShapes; ++i) {
        Ellipse *e = slide->newEllipse(QRectF(i % 40 * 15, i / 40 * 15, 10, 10), QBrush(Qt::red),
                                       QPen(Qt::black, 2), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(slide, e, false, -1));
        shapes << e;
    }
    for (Item *s : shapes)
        dynamic_cast<QGraphicsItem *>(s)->setSelected(true);
    window.sender.takeData();

    // The picker of the window's Colors tool bar, joined to its tool state.
    ColorPicker &picker = *window.colorPicker();

    UndoStack *stack = slide->getUndoStack();
    qint64 bestPicker = -1, bestStack = -1;
    int messages = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Red (key 3) and blue (key 8) in turn, so that every round changes every shape.
        const int digit = round % 2 ? 8 : 3;
        const int before = stack->count();
        QElapsedTimer t;
        t.start();
        picker.selectPrimaryColorByKey(digit, 0);
        const qint64 pickerNs = t.nsecsElapsed();
        if (stack->count() - before != kShapes) {
            std::fprintf(stderr, "the picker made %d commands, not %d\n", stack->count() - before, kShapes);
            return 1;
        }
        messages = window.sender.takeData().isEmpty() ? 0 : kShapes;

        const QColor next = round % 2 ? QColor(Qt::red) : QColor(Qt::blue);
        t.restart();
        for (Item *s : shapes) {
            QPen pen = s->pen();
            pen.setColor(next);
            pushCommand(std::make_unique<SetShapePenCommand>(slide, s, s->pen(), pen, false, -1));
        }
        const qint64 stackNs = t.nsecsElapsed();

        bestPicker = bestPicker < 0 ? pickerNs : std::min(bestPicker, pickerNs);
        bestStack = bestStack < 0 ? stackNs : std::min(bestStack, stackNs);
    }
    if (!messages) {
        std::fprintf(stderr, "nothing reached the participants\n");
        return 1;
    }
    std::printf("%d shapes, colour from the picker (command and message each): %8.2f ms\n", kShapes,
                bestPicker / 1e6);
    std::printf("%d shapes, the same commands pushed onto the undo stack alone: %8.2f ms\n", kShapes,
                bestStack / 1e6);
    std::printf("ratio picker/stack: %.2f\n", double(bestPicker) / double(bestStack));
    return 0;
}
