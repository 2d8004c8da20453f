/*
 * Lets a window be dragged by its scene and hang on neighbouring windows of its kind. Mouse events
 * of the inner view arrive in eventFilter(), which moves the window during a drag and starts a
 * zero timer on release. delayedMove() then searches the snap candidates and docks to the first
 * fitting one through attachTo(). From then on the target's SignalMoved runs
 * SlotDockWidgetMoved(), and as that move emits SignalMoved in turn, a whole chain of docked
 * windows follows.
 */
#include "qmlui/scene/krdeclarativeview.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtQml/QQmlEngine>

namespace {

// The bounding rectangle of all screens.
QRect desktopGeometry()
{
    // The union with a null rectangle is the other rectangle, so the first screen sets the start.
    // Screens of 1920x1080 at (0, 0) and 1280x1024 at (1920, 0) give 3200x1080.
    QRect all;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        all |= screen->geometry();
    return all;
}

} // namespace

KrDeclarativeView::KrDeclarativeView(QWidget *parent) : KrWidgetHost(parent)
{
    hide();
    // The panel documents use the scene's modules (Kr/...) beside them.
    engine()->addImportPath(QStringLiteral("qrc:/qml/qml"));
    m_delayedMoveTimer.setSingleShot(true);
    connect(&m_delayedMoveTimer, &QTimer::timeout, this, &KrDeclarativeView::delayedMove);
    // Mouse events go to the inner view, not to this window, so dragging has to be watched there.
    view()->installEventFilter(this);
}

void KrDeclarativeView::showWithDrag(bool enabled)
{
    m_dragEnabled = enabled;
    show();
}

void KrDeclarativeView::moveGuarded(const QPoint &point)
{
    // move() can deliver moveEvent(), and so SignalMoved, before it returns. While the flag is
    // set, SlotDockWidgetMoved() ignores a target's move that comes back to this view, which ends
    // a loop between linked windows.
    m_moving = true;
    move(point);
    m_moving = false;
}

void KrDeclarativeView::addSnapCandidates(const QList<KrDeclarativeView *> &views)
{
    for (KrDeclarativeView *v : views)
        m_snapCandidates.append(v);
}

void KrDeclarativeView::attachTo(KrDeclarativeView *target, bool move, bool matchWidth, bool below)
{
    // The old link is taken down at both ends first, so that this view never follows two targets.
    if (m_dockTarget) {
        m_dockTarget->m_attachedView = nullptr;
        disconnect(m_dockTarget, &KrDeclarativeView::SignalMoved, this, &KrDeclarativeView::SlotDockWidgetMoved);
    }
    m_dockTarget = target;
    if (target) {
        target->m_attachedView = this;
        // The docked view follows its target.
        connect(target, &KrDeclarativeView::SignalMoved, this, &KrDeclarativeView::SlotDockWidgetMoved,
                Qt::UniqueConnection);
    }
    if (move && target) {
        m_moving = true;
        if (!below) {
            // With the target at y 500 and this frame 200 high, the view goes to y 300 and its
            // lower edge meets the target's top.
            this->move(target->pos() - QPoint(0, frameGeometry().height()));
            m_dockedAbove = true;
            m_dockedBelow = false;
        } else {
            this->move(target->pos() + QPoint(0, target->frameGeometry().height()));
            m_dockedBelow = true;
            m_dockedAbove = false;
        }
        m_moving = false;
        // The slot works out the place again from the flags just set. It returns at once while
        // m_moving is set, so the guard has to be down before this call.
        SlotDockWidgetMoved(nullptr);
    }
    if (matchWidth && m_dockTarget)
        resize(m_dockTarget->width(), height());
}

void KrDeclarativeView::SlotDockWidgetMoved(QMoveEvent *)
{
    if (!m_dockTarget || m_moving)
        return;
    if (m_dockedAbove)
        moveGuarded(m_dockTarget->pos() - QPoint(0, frameGeometry().height()));
    else if (m_dockedBelow)
        moveGuarded(m_dockTarget->pos() + QPoint(0, m_dockTarget->frameGeometry().height()));
}

void KrDeclarativeView::delayedMove()
{
    m_delayedMoveTimer.stop();
    if (m_dockedAbove || m_dockedBelow)
        return;
    // Edge bands 20 high and 20 wider than the window, centred on the edge.
    auto band = [](const QRect &frame, bool top) {
        // QRect::bottom() is the last row inside, hence the 1: a frame with top 100 and height 200
        // has its lower edge at 300, and the band covers rows 290 to 309.
        const int y = top ? frame.top() : frame.bottom() + 1;
        return QRect(frame.left() - 10, y - 10, frame.width() + 20, 20);
    };
    const QRect mine = frameGeometry();
    for (const QPointer<KrDeclarativeView> &c : qAsConst(m_snapCandidates)) {
        // The view hanging on this one is left out, as docking to it would make the two follow
        // each other.
        if (!c || c == this || c == m_attachedView || !c->isVisible())
            continue;
        const QRect other = c->frameGeometry();
        const int dx = other.left() - mine.left();
        if (dx < -29 || dx > 29)
            continue;
        // Bands 20 high still meet when the edges are 19 pixels apart, but not at 20. The earliest
        // candidate in the list wins, and above is tried before below.
        if (band(other, true).intersects(band(mine, false))) {
            attachTo(c, true, false, false);
            return;
        }
        if (band(other, false).intersects(band(mine, true))) {
            attachTo(c, true, false, true);
            return;
        }
    }
}

bool KrDeclarativeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view())
        return KrWidgetHost::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (m_dragEnabled) {
            m_pressPosition = static_cast<QMouseEvent *>(event)->pos();
            m_dragged = false;
        }
        break;
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->buttons() == Qt::NoButton || !m_dragEnabled)
            break;
        // The press position stays fixed because the window moves along: pressed at x 50 and
        // dragged to 58, the window moves by 8 and the pointer is at 50 in the view again.
        const QPoint delta = e->pos() - m_pressPosition;
        // Small jitter does not move the window; the scene sees no drag moves either way.
        if (qAbs(delta.x()) > 3 || qAbs(delta.y()) > 3) {
            moveGuarded(pos() + delta);
            m_dragged = true;
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_dragged) {
            m_dragged = false;
            // The zero timer lets the release event finish before the window snaps to another
            // place.
            m_delayedMoveTimer.start(0);
        }
        break;
    default:
        break;
    }
    return KrWidgetHost::eventFilter(watched, event);
}

void KrDeclarativeView::moveEvent(QMoveEvent *event)
{
    // A window whose corner left every screen comes back at (0, its height).
    if (!desktopGeometry().contains(event->pos()))
        move(0, height());
    // The correcting move() above may already have sent its own SignalMoved by now. Docked views
    // read the target's pos() and not the event, so the order does no harm.
    KrWidgetHost::moveEvent(event);
    emit SignalMoved(event);
}

void KrDeclarativeView::resizeEvent(QResizeEvent *event)
{
    KrWidgetHost::resizeEvent(event);
    emit SignalResized();
}

void KrDeclarativeView::closeEvent(QCloseEvent *event)
{
    KrWidgetHost::closeEvent(event);
    emit SignalClosed();
}

#include "moc_krdeclarativeview.cpp"
