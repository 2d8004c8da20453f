#pragma once
// BpmnView: the view of a diagram slide, named "BPMN Slide". While it is shown (its slide is
// the current one) the slide's "Diagrams" tool bar is shown over the top-left of the view's host;
// hidden with it.

#include "whiteboard/scene/graphicsview.h"

namespace KR {

class BpmnScene;

class BpmnView : public GraphicsView
{
    Q_OBJECT
public:
    BpmnView(SharedWhiteBoard *owner, IKR_Workbook *workbook, BpmnScene *scene);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    BpmnScene *m_scene;
};

} // namespace KR
