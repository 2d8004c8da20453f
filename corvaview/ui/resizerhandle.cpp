/*
 * Draws one resize handle and reports the mouse on it. A left press stores the point inside the
 * handle where it was taken; while it is held, moves send the global position with that point, and
 * otherwise they only report hovering. The handle does not move itself: its owner places it.
 */
#include "corvaview/ui/resizerhandle.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace KR {

ResizeRHandle::ResizeRHandle(Position position, QWidget *parent) : QWidget(parent), m_position(position)
{
    // Indexed by Position, so the order must follow the enum.
    static const Qt::CursorShape cursors[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                              Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    setCursor(cursors[position]);
    resize(24, 24);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);
    setPicture(QStringLiteral(":/Images/Resources/handle.png"));
}

void ResizeRHandle::setPicture(const QString &path)
{
    m_pixmap = QPixmap(path);
    update();
}

void ResizeRHandle::paintEvent(QPaintEvent *)
{
    // A picture that could not be loaded leaves the handle undrawn.
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixmap);
}

void ResizeRHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressPos = event->pos();
}

void ResizeRHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        emit handleMoved(event->globalPos(), m_pressPos);
    else
        emit mouseHovered();
}

void ResizeRHandle::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    m_pressPos = QPoint(0, 0);
}

} // namespace KR

#include "moc_resizerhandle.cpp"
