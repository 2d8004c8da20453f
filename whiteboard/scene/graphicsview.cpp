#include "graphicsview.h"

#include "graphicsscene.h"
#include "sharedwhiteboard.h"
#include "slidepicture.h"
#include "undostack.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>

namespace KR {

GraphicsView::GraphicsView(SharedWhiteBoard *owner, IKR_Workbook *workbook, QGraphicsScene *scene,
                           const QString &name)
    : QGraphicsView(scene)
    , m_owner(owner)
    , m_workbook(workbook)
    , m_name(name)
    , m_paintInPartsAbove(GraphicsScene::LargeSlideCommands)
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
    m_sinceSlideChanged.start();
}

void GraphicsView::slideChanged()
{
    m_underPointers = QPixmap();
    m_sinceSlideChanged.restart();
}

GraphicsView::~GraphicsView() = default;

GraphicsScene *GraphicsView::graphicsScene() const
{
    return qobject_cast<GraphicsScene *>(scene());
}

void GraphicsView::updatePointerArea(const QRectF &area)
{
    // Whole pixels around the area, with a pixel for antialiased edges.
    const QRect dirty = mapFromScene(area).boundingRect().adjusted(-1, -1, 2, 2) & viewport()->rect();
    if (dirty.isEmpty())
        return;
    m_pointerDirt += dirty;
    viewport()->update(dirty);
}

bool GraphicsView::paintsInParts() const
{
    // A rubber band is drawn by Qt's own paint, over whatever it covers.
    GraphicsScene *slide = graphicsScene();
    return slide && slide->getUndoStack()->count() > m_paintInPartsAbove &&
           rubberBandRect().isEmpty();
}

void GraphicsView::paintEvent(QPaintEvent *event)
{
    if (m_picture && m_picture->isPaintingTile()) {
        // A tile of the picture: the view's own paint, without the pointers drawn over it later.
        GraphicsScene *slide = graphicsScene();
        slide->setPointersDrawn(false);
        QGraphicsView::paintEvent(event);
        slide->setPointersDrawn(true);
        return;
    }
    const QRegion region = event->region();
    const bool pointersOnly = scene() && !region.isEmpty() && (region - m_pointerDirt).isEmpty() &&
                              rubberBandRect().isEmpty();
    m_pointerDirt = QRegion();
    if (paintsInParts()) {
        // One paint of a whole view of 160,000 shapes held the window for a second.
        if (!m_picture)
            m_picture = new SlidePicture(this);
        m_picture->paint(region);
        return;
    }
    if (m_picture)
        m_picture->drop();
    if (pointersOnly)
        paintPointerAreas(region);
    else
        QGraphicsView::paintEvent(event);
}

bool GraphicsView::viewportEvent(QEvent *event)
{
    // Qt activates the slide as its view is shown and deactivates it as the view is hidden,
    // sending each top-level item an event, in stacking order: on a slide of 160,000 shapes a sort
    // of them all, a tenth of a second and more at each switch of slide. A large slide stays active
    // while a switch hides it (its items keep focus as they would in a window left active).
    GraphicsScene *slide = graphicsScene();
    const bool large = slide && slide->getUndoStack()->count() > GraphicsScene::LargeSlideCommands;
    if (large && ((event->type() == QEvent::Show && slide->isActive()) ||
                  (event->type() == QEvent::Hide && !event->spontaneous())))
        return QAbstractScrollArea::viewportEvent(event);
    return QGraphicsView::viewportEvent(event);
}

void GraphicsView::hideEvent(QHideEvent *event)
{
    // A hidden view keeps no picture: it is made again when it is shown.
    if (m_picture)
        m_picture->drop();
    QGraphicsView::hideEvent(event);
}

void GraphicsView::paintPointerAreas(const QRegion &region)
{
    // A slide that stood still for a moment is kept as drawn without the pointers: their moves then
    // cost a copy of their areas and the pointers drawn over it.
    constexpr int StillMs = 300;
    auto *slide = qobject_cast<GraphicsScene *>(scene());
    const QRect port = viewport()->rect();
    const qreal ratio = viewport()->devicePixelRatioF();
    if (!m_underPointers.isNull() &&
        (m_underTransform != viewportTransform() || m_underPointers.size() != port.size() * ratio))
        m_underPointers = QPixmap();
    // Any change of the slide's content drops the picture kept under the pointers. Listened to only
    // once pointers are shown: the scene then reports every change to its views by signal.
    connect(scene(), &QGraphicsScene::changed, this, &GraphicsView::slideChanged, Qt::UniqueConnection);
    if (m_underPointers.isNull() && slide && m_sinceSlideChanged.elapsed() >= StillMs) {
        QPixmap under(port.size() * ratio);
        under.setDevicePixelRatio(ratio);
        QPainter painter(&under);
        painter.fillRect(port, viewport()->palette().brush(viewport()->backgroundRole()));
        painter.setRenderHints(renderHints());
        slide->setPointersDrawn(false);
        scene()->render(&painter, QRectF(port), mapToScene(port).boundingRect(), Qt::IgnoreAspectRatio);
        slide->setPointersDrawn(true);
        m_underPointers = under;
        m_underTransform = viewportTransform();
    }
    QPainter painter(viewport());
    painter.setRenderHints(renderHints());
    for (const QRect &rect : region) {
        painter.save();
        painter.setClipRect(rect);
        if (m_underPointers.isNull()) {
            // The slide keeps changing: each area drawn on its own, where the whole view would look
            // at every shape of the slide between the areas.
            scene()->render(&painter, QRectF(rect), mapToScene(rect).boundingRect(), Qt::IgnoreAspectRatio);
        } else {
            painter.drawPixmap(rect, m_underPointers, QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
            painter.setWorldTransform(viewportTransform());
            slide->drawPointers(&painter, mapToScene(rect).boundingRect());
        }
        painter.restore();
    }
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
