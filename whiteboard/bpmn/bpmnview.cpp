#include "bpmnview.h"

#include "bpmnscene.h"
#include "bpmntoolbar.h"

namespace KR {

BpmnView::BpmnView(SharedWhiteBoard *owner, IKR_Workbook *workbook, BpmnScene *scene)
    : GraphicsView(owner, workbook, scene, QStringLiteral("BPMN Slide"))
    , m_scene(scene)
{
}

void BpmnView::showEvent(QShowEvent *event)
{
    GraphicsView::showEvent(event);
    BpmnToolBar *bar = m_scene ? m_scene->toolBar() : nullptr;
    QWidget *host = bar ? bar->parentWidget() : nullptr;
    // A bar without a host is no window of its own.
    if (!host)
        return;
    // The bar is a child of the host (the workbook); it stands at the view's top-left corner.
    bar->move(host->mapFromGlobal(mapToGlobal(QPoint(0, 0))));
    bar->adjustSize();
    bar->show();
    bar->raise();
}

void BpmnView::hideEvent(QHideEvent *event)
{
    GraphicsView::hideEvent(event);
    if (BpmnToolBar *bar = m_scene ? m_scene->toolBar() : nullptr)
        bar->hide();
}

} // namespace KR

#include "moc_bpmnview.cpp"
