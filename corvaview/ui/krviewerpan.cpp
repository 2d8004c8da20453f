// KrViewer: panning of the normal view (drag, held keys, resting near an edge), the pan lock,
// and the cursor: polled and broadcast while presenting, drawn when received.

#include "corvaview/engine/inputmgr.h"
#include "corvaview/ui/cursorprobe.h"
#include "corvaview/ui/customframe.h"
#include "corvaview/ui/krviewer.h"
#include "platform/krhresult.h"
#include <QtGui/QMouseEvent>
#include <QtWidgets/QPushButton>

namespace KR {

// Returns KR_S_FALSE when nothing changes, unless force is set, which refreshes the button text
// even for the same state. The lock button must already exist, as it is used unchecked. A locked
// view refuses PanTo, PanStep and EdgePan, and a left drag then moves the frame instead.
long KrViewer::SetPanEnabled(bool enabled, bool force)
{
    if (enabled == m_panEnabled && !force)
        return KR_S_FALSE;
    m_panEnabled = enabled;
    // Forgetting the last edge makes EdgePan start its waiting time afresh after the lock changes.
    m_lastEdgeFlags = 0;
    m_lockButton->setText(enabled ? tr("View Unlocked") : tr("View Locked"));
    return KR_S_OK;
}

void KrViewer::SlotBtnPanEnabled()
{
    SetPanEnabled(!m_panEnabled, true);
}

// Every pan ends here. The offset is zero or negative on both axes. The request is compared with
// the current offset before it is clamped, so a drag past the end still repaints and returns true.
// The pan lock is taken before the image lock; keep that order.
bool KrViewer::PanTo(const QPoint &p)
{
    QMutexLocker pan(&m_panLock);
    if (m_scaled || !m_panEnabled || p == m_panOffset)
        return false;
    const QSize content = Content();
    const int zoom = qMax(1, m_zoomPercent);
    const int w = content.width() * zoom / 100, h = content.height() * zoom / 100;
    {
        QMutexLocker images(&m_imageLock);
        const double z = zoom / 100.0;
        // The limits are in unzoomed image pixels. With a widget 600 wide, content 1000 wide and a
        // zoom of 200, w is 2000 and minX is (600 - 2000) / 2 = -700. Content smaller than the
        // widget gives a positive minimum, and the outer qMin then pins the offset to 0.
        const int minX = int((width() - w) / z), minY = int((height() - h) / z);
        m_panOffset = QPoint(qMin(qMax(p.x(), minX), 0), qMin(qMax(p.y(), minY), 0));
        // The display image follows the new offset at once, over the part the view shows.
        ComposeDisplay(QRect(m_roi.topLeft() - m_panOffset, QSize(qMax(width(), m_canvasSize.width()),
                                                                  qMax(height(), m_canvasSize.height()))));
    }
    RequestRepaint(rect());
    emit SignalRepaintQml();
    return true;
}

// Moves one step per call, with at most one vertical and one horizontal direction; up wins over
// down and left over right. PanToEnd overrides the step size. The pan lock is recursive because
// PanTo takes it again. Once the offset rests at the requested end, PanTo sees no change and
// returns false.
bool KrViewer::PanStep(int flags)
{
    QMutexLocker pan(&m_panLock);
    if (m_scaled || !m_panEnabled)
        return false;
    const QSize content = Content();
    int x = m_panOffset.x(), y = m_panOffset.y();
    const int step = flags & PanBig ? m_bigStep : m_smallStep;
    const bool toEnd = flags & PanToEnd;
    if (flags & PanUp) {
        // A step that would overshoot stops at the end: from -3, a small step of 5 gives 0, not 2.
        y = toEnd || y + step > 0 ? 0 : y + step;
    } else if (flags & PanDown) {
        const int minimum = (height() - content.height()) * m_zoomPercent / 100;
        y = toEnd || y - step < minimum ? minimum : y - step;
    }
    if (flags & PanLeft) {
        x = toEnd || x + step > 0 ? 0 : x + step;
    } else if (flags & PanRight) {
        const int minimum = (width() - content.width()) * m_zoomPercent / 100;
        x = toEnd || x - step < minimum ? minimum : x - step;
    }
    return PanTo(QPoint(x, y));
}

// PanBig is shared by both axes, so being in the fast zone of one edge speeds up both. In a 600 by
// 400 widget, point (560, 80) is 80 from the top and 39 from the right, giving PanUp, PanRight and
// PanBig, 0x43. In a small widget where zones overlap, top wins over bottom and right over left.
int KrViewer::EdgeFlags(const QPoint &p) const
{
    const int left = 0, right = width() - 1, top = 0, bottom = height() - 1;
    int flags = 0;
    if (qAbs(p.y() - top) <= m_edgeZone)
        flags |= PanUp | (qAbs(p.y() - top) <= m_fastZone ? PanBig : 0);
    else if (qAbs(bottom - p.y()) <= m_edgeZone)
        flags |= PanDown | (qAbs(bottom - p.y()) <= m_fastZone ? PanBig : 0);
    if (qAbs(right - p.x()) <= m_edgeZone)
        flags |= PanRight | (qAbs(right - p.x()) <= m_fastZone ? PanBig : 0);
    else if (qAbs(p.x() - left) <= m_edgeZone)
        flags |= PanLeft | (qAbs(p.x() - left) <= m_fastZone ? PanBig : 0);
    return flags;
}

// Shift turns the big step of Home, End and the page keys into a jump to the end: Shift+End gives
// 0x82. A result of 0 means the key does not pan, which LocalEvent uses as its test.
int KrViewer::KeyPanFlags(int key, int modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Left: return PanLeft;
    case Qt::Key_Up: return PanUp;
    case Qt::Key_Right: return PanRight;
    case Qt::Key_Down: return PanDown;
    case Qt::Key_Home: return (shift ? PanToEnd : PanBig) | PanLeft;
    case Qt::Key_End: return (shift ? PanToEnd : PanBig) | PanRight;
    case Qt::Key_PageUp: return (shift ? PanToEnd : PanBig) | PanUp;
    case Qt::Key_PageDown: return (shift ? PanToEnd : PanBig) | PanDown;
    default: return 0;
    }
}

// Called on each pan timer tick while the pointer rests. The first call inside an edge zone only
// starts the clock; steps begin once 1001 ms have passed. Sliding from one edge to another without
// leaving the zones does not restart the wait.
bool KrViewer::EdgePan(const QPoint &p)
{
    if (m_scaled || !m_panEnabled) {
        emit SignalSetCursor(QCursor(Qt::ArrowCursor));
        return false;
    }
    const int flags = EdgeFlags(p);
    bool moved = false;
    if (flags && !m_lastEdgeFlags) {
        m_edgeTimer.start();
    } else if (flags && m_edgeTimer.isValid() && m_edgeTimer.elapsed() >= 1001) {
        moved = PanStep(flags);
        if (moved && m_remoteControl) {
            static const struct {
                int flags;
                const char *image;
                int x, y;
            } arrows[] = {
                {0x01, "nav_up_green", 24, 0},       {0x02, "nav_right_green", 47, 24}, {0x03, "nav_up_right_green", 47, 0},
                {0x04, "nav_down_green", 24, 47},    {0x06, "nav_down_right_green", 47, 47},
                {0x08, "nav_left_green", 0, 24},     {0x09, "nav_up_left_green", 0, 0},
                {0x0C, "nav_down_left_green", 0, 47},
            };
            for (const auto &a : arrows) {
                // PanBig is masked off, so 0x43 finds the entry for 0x03. The hot spots lie within
                // the 48 by 48 size the arrow is scaled to.
                if (a.flags == (flags & 0x0F)) {
                    const QPixmap arrow(QStringLiteral(":/Images/Resources/%1.png").arg(QLatin1String(a.image)));
                    emit SignalSetCursor(arrow.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(arrow.scaled(48, 48), a.x, a.y));
                    break;
                }
            }
            // The view has slid under a resting pointer, so the same widget point now lies over
            // other remote content. The position is therefore mapped after the step and sent
            // again.
            if (m_input)
                m_input->SendMouseEvent(1, MapToRemoteX(p.x()), MapToRemoteY(p.y()), 0);
        }
    }
    m_lastEdgeFlags = flags;
    if (!moved)
        emit SignalSetCursor(QCursor(Qt::ArrowCursor));
    return moved;
}

void KrViewer::SlotPanTimeOut()
{
    if (m_scaled)
        return;
    QMutexLocker pan(&m_panLock);
    // Held keys pan while they are the viewer's own (remote control off); with remote control on,
    // keys go to the presenter and resting near an edge pans instead.
    if (!m_remoteControl) {
        // Each held key pans on its own, so Left and Up together move diagonally.
        for (auto it = m_heldKeys.cbegin(); it != m_heldKeys.cend(); ++it) {
            if (!m_scaled && m_panEnabled)
                PanStep(KeyPanFlags(it.key(), it.value()));
        }
        return;
    }
    if (m_heldKeys.isEmpty() && m_hovering && !m_leftHeld)
        EdgePan(m_lastMousePos);
}

// Handles input the viewer uses itself; true means the event is consumed. Keys and buttons only
// record state here, and SlotPanTimeOut does the panning for held keys.
bool KrViewer::LocalEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        QMutexLocker pan(&m_panLock);
        if (event->type() == QEvent::MouseMove) {
            if (!m_leftHeld) {
                m_hovering = true;
            } else if (!m_scaled && m_panEnabled) {
                const QPoint delta = e->pos() - m_dragPoint;
                // Moving the drag point along makes each delta cover only the latest move.
                m_dragPoint = e->pos();
                PanTo(m_panOffset + delta);
            } else {
                // With nothing to pan, the drag moves the whole frame. A press at (40, 30) and a
                // global position of (500, 200) put it at (460, 170). Only the vertical position
                // is limited, to keep the frame within reach.
                QPoint to = e->globalPos() - m_pressPos;
                if (to.y() <= m_availableArea.top())
                    to.setY(m_availableArea.top());
                else if (to.y() >= m_availableArea.bottom() - 20)
                    to.setY(m_availableArea.bottom() - 20);
                m_frame->move(to);
            }
            m_lastMousePos = e->pos();
        } else if (e->button() == Qt::LeftButton && !m_remoteControl) {
            if (event->type() == QEvent::MouseButtonPress) {
                m_leftHeld = true;
                m_hovering = false;
                m_pressPos = m_dragPoint = e->pos();
                setCursor(Qt::ClosedHandCursor);
            } else if (event->type() == QEvent::MouseButtonRelease) {
                m_leftHeld = false;
                setCursor(Qt::ArrowCursor);
            }
        }
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (m_remoteControl)
            return false;
        auto *e = static_cast<QKeyEvent *>(event);
        if (KeyPanFlags(e->key(), 0)) {
            QMutexLocker pan(&m_panLock);
            // Auto-repeat sends releases while the key is still down; ignoring them keeps the pan
            // running until the real release.
            if (event->type() == QEvent::KeyPress)
                m_heldKeys.insert(e->key(), int(e->modifiers()));
            else if (!e->isAutoRepeat())
                m_heldKeys.remove(e->key());
        }
        return true;
    }
    case QEvent::Leave: {
        QMutexLocker pan(&m_panLock);
        m_leftHeld = false;
        m_hovering = false;
        return false;
    }
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Cursors ----------------------------------------------------------------------------------------

void KrViewer::LoadCursors()
{
    ClearCursors();
    for (int i = 0; i < CursorCount; ++i)
        m_cursorImages[i] = QImage(QStringLiteral(":/cursors/Resources/c%1.png").arg(i));
}

void KrViewer::ClearCursors()
{
    for (QImage &image : m_cursorImages)
        image = QImage();
}

long KrViewer::SetPresenting(bool presenting)
{
    if (presenting == m_presenting)
        return KR_S_FALSE;
    m_presenting = presenting;
    SetCursorPollInterval(presenting ? CursorPollMs : 0);
    return KR_S_OK;
}

// An interval of 0 or less stops polling and deletes the timer, which has no parent and so must be
// freed here.
long KrViewer::SetCursorPollInterval(int ms)
{
    if (ms == m_pollInterval)
        return KR_S_FALSE;
    m_pollInterval = ms;
    if (ms > 0) {
        if (!m_pollTimer) {
            m_pollTimer = new QTimer;
            connect(m_pollTimer, &QTimer::timeout, this, &KrViewer::SlotTimeOut, Qt::QueuedConnection);
        }
        m_pollTimer->setInterval(ms);
        m_pollTimer->start();
    } else if (m_pollTimer) {
        m_pollTimer->disconnect(this);
        m_pollTimer->stop();
        delete m_pollTimer;
        m_pollTimer = nullptr;
    }
    return KR_S_OK;
}

void KrViewer::SlotTimeOut()
{
    int index = 0;
    QPoint position;
    if (!m_cursorProbe || !m_cursorProbe->Read(&index, &position))
        return;
    // The position goes out as it is on the desktop: the input manager makes it relative to
    // the shared area's origin, once.
    if (index == m_localCursorIndex && position == m_localCursorPos)
        return;
    m_localCursorIndex = index;
    m_localCursorPos = position;
    if (m_input)
        m_input->SendPointerPosition(index, position.x(), position.y());
}

// Stores the cursor rectangle relative to the region of interest, plus the pan offset when
// unscaled. With x 500, a region starting at 100 and an offset of -50, the left edge is 500 - 100
// - 12 - 50 = 338.
long KrViewer::EventRemoteCursor(int index, int x, int y)
{
    QRect before, after;
    {
        QMutexLocker images(&m_imageLock);
        before = m_remoteCursorRect;
        m_remoteCursorIndex = index;
        QPoint at(x - m_roi.left() - 12, y - m_roi.top() - 12);
        if (!m_scaled)
            at += m_panOffset;
        m_remoteCursorRect = QRect(at, QSize(32, 32));
        after = m_remoteCursorRect;
    }
    // This runs on the thread that delivers remote input: the repaint is the GUI thread's.
    QMetaObject::invokeMethod(
        this,
        [this, before, after] {
            // The old place is repainted to erase the cursor there; before the first position
            // arrives there is none.
            if (before.x() != NoCursor)
                RequestRepaint(WidgetRectOf(before.translated(m_roi.topLeft())));
            RequestRepaint(WidgetRectOf(after.translated(m_roi.topLeft())));
            emit SignalRepaintQml();
        },
        Qt::QueuedConnection);
    return KR_S_OK;
}

} // namespace KR
