/*
 * Draws a small grip whose cursor shows the direction it resizes in, and turns a left-button drag
 * into handleMoved signals, leaving all geometry to the receiver.
 */
#include "whiteboard/window/tools/resizehandle.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace KR {

ResizeHandle::ResizeHandle(int index, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    setGeometry(0, 0, Size, Size);
    setMouseTracking(true);
    switch (index) {
    case TopLeft:
    case BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRight:
    case BottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case Top:
    case Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    default:
        setCursor(Qt::SizeHorCursor);
        break;
    }
}

void ResizeHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.setPen(Qt::black);
    // drawRect's outline reaches one pixel past the rectangle, so the size is cut to 7 to keep the
    // border inside 8.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The event stays accepted for other buttons too, so a press on a grip never starts a move of the
// parent.
void ResizeHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_pressOffset = event->pos();
}

void ResizeHandle::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking also delivers moves with no button held; those must not be reported.
    if (m_dragging)
        emit handleMoved(event->globalPos(), m_pressOffset);
}

void ResizeHandle::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
    m_pressOffset = QPoint();
}

} // namespace KR
