#pragma once
// BpmnSlide: makes the diagram slides of workbooks (slide kind 1): the slide's "Diagrams" tool
// bar, a child of the workbook that goes with the slide, the scene over the window's default
// canvas size, and the view, which owns the scene.

namespace KR {

class GraphicsView;
class SharedWhiteBoard;
class Workbook;

class BpmnSlide
{
public:
    // Lets workbooks make diagram slides; the whiteboard window calls it once when it starts.
    static void registerSlideKind();
    static GraphicsView *create(SharedWhiteBoard *owner, Workbook *workbook, int slideId);
};

} // namespace KR
