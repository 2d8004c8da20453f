/*
 * Hooks diagram slides into the workbook and builds each one as a tool bar, a scene and a view, of
 * which the view is returned and takes the other two with it when destroyed.
 */
#include "bpmnslide.h"

#include "bpmnscene.h"
#include "bpmntoolbar.h"
#include "bpmnview.h"

#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QPointer>

namespace KR {

void BpmnSlide::registerSlideKind()
{
    Workbook::setSlideMaker(Workbook::DiagramSlide, &BpmnSlide::create);
}

GraphicsView *BpmnSlide::create(SharedWhiteBoard *owner, Workbook *workbook, int slideId)
{
    auto *bar = new BpmnToolBar(workbook);
    const QSize canvas = owner ? owner->defaultCanvasSize() : QSize();
    auto *scene = new BpmnScene(owner, workbook, slideId, QRectF(QPointF(0, 0), QSizeF(canvas)), bar);
    auto *view = new BpmnView(owner, workbook, scene);
    scene->setParent(view);
    // The bar lives as long as its slide, not as long as the workbook.
    QPointer<BpmnToolBar> guarded(bar);
    // The guard turns null if the workbook has already deleted its child bar, so the bar is never
    // deleted twice.
    QObject::connect(view, &QObject::destroyed, [guarded] { delete guarded.data(); });
    bar->hide();
    return view;
}

} // namespace KR
