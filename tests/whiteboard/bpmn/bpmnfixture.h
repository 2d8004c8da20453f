#pragma once
// A window with one diagram slide (800 x 600) shown in its view with its tool bar, helpers that
// press, drag and release the mouse on the view as a user would, and the messages the slide sent
// read back from the window's capturing sender.

#include "../network/wbrecorder.h"
#include "../scene/slidefixture.h"

#include "whiteboard/bpmn/bpmnscene.h"
#include "whiteboard/bpmn/bpmntoolbar.h"
#include "whiteboard/bpmn/bpmnview.h"
#include "whiteboard/commands/shapecommand.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/tools/toolbaraction.h"
#include "whiteboard/tools/toolbarbutton.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

// The test window, which also finds the diagram slide by its ids.
class DiagramWhiteBoard : public TestWhiteBoard
{
public:
    KR::GraphicsScene *scene(int workbookId, int slideId) const override
    {
        if (diagram && workbookId == book.id() && slideId == diagram->sceneId())
            return diagram;
        return TestWhiteBoard::scene(workbookId, slideId);
    }
    KR::GraphicsScene *diagram = nullptr;
};

struct BpmnFixture {
    BpmnFixture()
        : bar(&host)
        , scene(&window, &window.book, 0, QRectF(0, 0, 800, 600), &bar)
        , view(&window, &window.book, &scene)
    {
        window.diagram = &scene;
        window.setPresenter(true);
        view.setParent(&host);
        host.resize(900, 700);
        view.setGeometry(0, 40, 850, 650);
        host.show();
    }

    // Clicks a tool button of the bar, as the user does.
    void pickTool(int tool)
    {
        KR::ToolBarButton *b = bar.button(tool);
        Q_ASSERT(b);
        b->click();
    }
    // Chooses a variant in a tool's drop-down menu while it is open.
    void pickVariant(int tool, int style)
    {
        for (KR::ToolBarAction *a : bar.variants(tool)) {
            if (a->toolId() == style) {
                QMenu open;
                open.addAction(a);
                a->trigger();
                return;
            }
        }
        Q_ASSERT(false);
    }

    void mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint at = view.mapFromScene(scenePoint);
        QMouseEvent e(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &e);
    }
    // Press on the first point, moves through the others, release on the last.
    void drag(const QList<QPointF> &points)
    {
        mouse(QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i < points.size(); ++i)
            mouse(QEvent::MouseMove, points.at(i), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
    }
    void click(const QPointF &p) { drag({p}); }

    KR::UndoStack *stack() const { return scene.getUndoStack(); }
    QList<int> commandIds() const
    {
        QList<int> ids;
        for (int i = 0; i < stack()->count(); ++i)
            ids << stack()->command(i)->id();
        return ids;
    }
    KR::Item *itemOf(int i) const { return static_cast<const KR::ShapeCommand *>(stack()->command(i))->item(); }
    template <class T>
    T *itemAs(int i) const
    {
        return dynamic_cast<T *>(itemOf(i));
    }

    // Every message sent so far, as [operation, workbook, slide, item id, stack position, map].
    QList<QVariantList> sent() const
    {
        WbRecorder recorder;
        KR::WbSave2Array reader(nullptr, window.sender.data());
        reader.setReadCallback(&recorder);
        reader.read();
        return recorder.calls;
    }

    QWidget host;
    DiagramWhiteBoard window;
    KR::BpmnToolBar bar;
    KR::BpmnScene scene;
    KR::BpmnView view;
};
