#include "graphicsview.h"

#include "graphicsscene.h"
#include "sharedwhiteboard.h"

#include <QtGui/QKeyEvent>

namespace KR {

GraphicsView::GraphicsView(SharedWhiteBoard *owner, IKR_Workbook *workbook, QGraphicsScene *scene,
                           const QString &name)
    : QGraphicsView(scene)
    , m_owner(owner)
    , m_workbook(workbook)
    , m_name(name)
{
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDragMode(QGraphicsView::RubberBandDrag);
    setMouseTracking(true);
    // The view keeps its colour when disabled.
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
    setPalette(p);
}

GraphicsView::~GraphicsView() = default;

GraphicsScene *GraphicsView::graphicsScene() const
{
    return qobject_cast<GraphicsScene *>(scene());
}

bool GraphicsView::clicksReachSlide() const
{
    return m_spacePanning || m_editable || (m_owner && m_owner->isPointerOn());
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (!clicksReachSlide())
        return;
    if (m_spacePanning)
        setDragMode(QGraphicsView::ScrollHandDrag);
    QGraphicsView::mousePressEvent(event);
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (clicksReachSlide())
        QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_editable || m_linkDoubleClicks)
        QGraphicsView::mouseDoubleClickEvent(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    // Hover and pointer updates live in every mode.
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicsView::keyPressEvent(QKeyEvent *event)
{
    if (!m_editable)
        return;
    if (event->key() == Qt::Key_Space) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        m_editable = false;
        m_spacePanning = true;
    }
    QGraphicsView::keyPressEvent(event);
}

void GraphicsView::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat()) {
        // Releasing any key ends the panning.
        GraphicsScene *slide = graphicsScene();
        const bool selecting = slide && slide->currentTool() == Item::SelectTool;
        setDragMode(selecting ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
        if (m_spacePanning)
            m_editable = true;
        m_spacePanning = false;
    }
    QGraphicsView::keyReleaseEvent(event);
}

void GraphicsView::resizeEvent(QResizeEvent *)
{
    if (scene())
        setSceneRect(scene()->sceneRect());
}

} // namespace KR

#include "moc_graphicsview.cpp"
