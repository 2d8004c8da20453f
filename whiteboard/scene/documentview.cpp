/*
 * Sets a slide view's mouse handling once, at construction, and leaves the rest to GraphicsView.
 */
#include "documentview.h"

#include "graphicsscene.h"

namespace KR {

DocumentView::DocumentView(SharedWhiteBoard *owner, IKR_Workbook *workbook, GraphicsScene *document,
                           const QString &name)
    : GraphicsView(owner, workbook, document, name)
    , m_document(document)
{
    // Only the starting mode: GraphicsScene::slotCurrentToolChanged sets it again on the scene's
    // first view, to RubberBandDrag for SelectTool.
    setDragMode(QGraphicsView::NoDrag);
    viewport()->setMouseTracking(true);
}

DocumentView::~DocumentView() = default;

} // namespace KR

#include "moc_documentview.cpp"
