/*
 * A frameless window that does its own edge resizing around a title bar and a client widget. While
 * no drag is on, mouse moves go to hover, which records the edges near the pointer. A left press
 * freezes that choice, and further moves go to resizeTo until the button is released or the
 * pointer leaves. Valid bounds limit these resizes.
 */
#include "corvaview/ui/customframe.h"
#include "corvaview/ui/titlebar.h"
#include <QtGui/QMouseEvent>
#include <QtWidgets/QVBoxLayout>

namespace KR {

customframe::customframe(int buttonWidth, int buttonHeight)
    : QFrame(nullptr)
{
    m_titleBar = new titlebar(this, buttonWidth, buttonHeight);
    m_client = new QWidget(this);
    setFrameShape(QFrame::Panel);
    setWindowFlags(Qt::FramelessWindowHint);
    // Without tracking, Qt delivers moves only while a button is held, and hover could not pick
    // the edges before a press.
    setMouseTracking(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(m_border, m_border, m_border, m_border);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_client);
}

void customframe::setBounds(const QRect &bounds)
{
    m_bounds = bounds;
    m_titleBar->setBounds(bounds);
    // Maximizing resizes to the maximum size: the bounds make it one the window can really take.
    if (bounds.isValid())
        setMaximumSize(bounds.size());
}

void customframe::setTitle(const QString &title)
{
    m_titleBar->setTitle(title);
    setWindowTitle(title);
}

void customframe::setTitleToolTip(const QString &text)
{
    m_titleBar->setTitleToolTip(text);
}

bool customframe::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        m_titleBar->setActive(true);
    else if (e->type() == QEvent::WindowDeactivate)
        m_titleBar->setActive(false);
    return QFrame::event(e);
}

void customframe::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_pressPos = e->pos();
    m_resizing = true;
    setCursor(Qt::ClosedHandCursor);
}

void customframe::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_resizing) {
        m_resizing = false;
        setCursor(Qt::ArrowCursor);
    }
}

void customframe::leaveEvent(QEvent *)
{
    if (m_resizing) {
        m_resizing = false;
        setCursor(Qt::ArrowCursor);
    }
}

void customframe::mouseMoveEvent(QMouseEvent *e)
{
    if (m_resizing)
        resizeTo(e->pos());
    else
        hover(e->pos());
}

void customframe::hover(const QPoint &p)
{
    const QRect r = rect();
    // With a border of 5 the zone is 10 pixels: in a frame 800 wide, right() is 799, so x from 789
    // counts as the right edge.
    const int zone = 2 * m_border;
    m_left = qAbs(p.x() - r.left()) <= zone;
    m_right = qAbs(p.x() - r.right()) <= zone;
    m_top = qAbs(p.y() - r.top()) <= zone;
    m_bottom = qAbs(p.y() - r.bottom()) <= zone;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if ((m_top && m_left) || (m_bottom && m_right))
        shape = Qt::SizeFDiagCursor;
    else if ((m_bottom && m_left) || (m_top && m_right))
        shape = Qt::SizeBDiagCursor;
    else if (m_left || m_right)
        shape = Qt::SizeHorCursor;
    else if (m_top || m_bottom)
        shape = Qt::SizeVerCursor;
    setCursor(shape);
}

void customframe::resizeTo(const QPoint &p)
{
    const int dx = p.x() - m_pressPos.x();
    const int dy = p.y() - m_pressPos.y();
    QRect r = geometry();
    if (dx != 0) {
        if (m_left)
            r.setLeft(r.left() + dx);
        else if (m_right)
            r.setRight(r.right() + dx);
    }
    if (dy != 0) {
        if (m_top)
            r.setTop(r.top() + dy);
        else if (m_bottom)
            r.setBottom(r.bottom() + dy);
    }
    // Setting one edge keeps the opposite one in place, so reaching a bound shortens the frame
    // instead of shifting it.
    if (m_bounds.isValid()) {
        if (r.left() <= m_bounds.left())
            r.setLeft(m_bounds.left());
        else if (r.right() >= m_bounds.right())
            r.setRight(m_bounds.right());
        if (r.top() <= m_bounds.top())
            r.setTop(m_bounds.top());
        else if (r.bottom() >= m_bounds.bottom())
            r.setBottom(m_bounds.bottom());
    }
    // If the bounds cancel the whole move, the press point stays, and the edge waits until the
    // pointer comes back to it. Otherwise, positions being relative to the frame, a right edge
    // dragged from x 797 to 807 grows by 10 and the press point becomes 807. A left edge dragged
    // from 3 to -7 takes the origin 10 to the left, which puts the pointer at 3 again, so that
    // press point is kept.
    if (r != geometry()) {
        setGeometry(r);
        // Moving the left or top edge moves the origin with the mouse.
        m_pressPos = QPoint(m_left && dx != 0 ? m_pressPos.x() : p.x(), m_top && dy != 0 ? m_pressPos.y() : p.y());
    }
}

void customframe::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    emit SignalResized(e->oldSize(), e->size());
}

} // namespace KR

#include "moc_customframe.cpp"
