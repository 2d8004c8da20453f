/*
 * Splits the button into an arrow strip at the right and the remaining area. A press on the strip
 * asks for the menu and bypasses QPushButton, so it causes no click. A left press elsewhere starts
 * a one-shot timer that the release stops; if it expires first, the menu is requested at the
 * position stored at the press.
 */
#include "widgets/krpushbutton.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

KrPushButton::KrPushButton(QWidget *parent, int width, int height, const QIcon &icon, bool hasMenu,
                           bool emitsTriggered, const QString &text)
    : QPushButton(icon, text, parent)
    , m_arrowX(width - 15)
    , m_arrowY(height - 10)
    , m_hasMenu(hasMenu)
    , m_emitsTriggered(emitsTriggered)
    , m_holdTimer(new QTimer(this))
{
    setStyleSheet(styleSheet()
                  + QStringLiteral("text-align: left ; padding-left: 5px ; padding-right: 5px ; padding-top: 2px ; "
                                   "padding-bottom: 2px;"));
    setBaseSize(width, height);
    setFixedSize(width, height);
    // Without tracking, moves arrive only while a mouse button is down, and the arrow could not
    // react to plain hovering.
    setMouseTracking(true);
    m_holdTimer->setSingleShot(true);
    connect(m_holdTimer, &QTimer::timeout, this, &KrPushButton::SlotClickTimeout);
}

void KrPushButton::setHasMenu(bool hasMenu)
{
    m_hasMenu = hasMenu;
    update();
}

bool KrPushButton::isOnArrow(const QPoint &pos) const
{
    // Only x is tested, so the strip has the button's full height. A width of 60 puts m_arrowX at
    // 45, and x from 41 to 60 counts.
    return m_hasMenu && isEnabled() && pos.x() >= m_arrowX - 4 && pos.x() <= width();
}

void KrPushButton::mousePressEvent(QMouseEvent *event)
{
    if (isOnArrow(event->pos())) {
        emit SignalMenuSelected(this, event->globalPos());
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton && !m_holdTimer->isActive()) {
        m_menuPos = mapToGlobal(QPoint(2, height() - 2));
        m_holdTimer->start(HoldMs);
    }
    QPushButton::mousePressEvent(event);
}

void KrPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool alternate = event->modifiers().testFlag(Qt::ShiftModifier) || event->button() != Qt::LeftButton;
    m_holdTimer->stop();
    if (isOnArrow(event->pos())) {
        event->ignore();
        return;
    }
    // The base handler emits clicked, so for an ordinary left click SignalTriggered comes after
    // it.
    QPushButton::mouseReleaseEvent(event);
    if (m_emitsTriggered)
        emit SignalTriggered(alternate);
}

void KrPushButton::SlotClickTimeout()
{
    emit SignalMenuSelected(this, m_menuPos);
}

void KrPushButton::mouseMoveEvent(QMouseEvent *event)
{
    const bool hovered = isOnArrow(event->pos());
    if (hovered != m_arrowHovered) {
        m_arrowHovered = hovered;
        update();
    }
    QPushButton::mouseMoveEvent(event);
}

void KrPushButton::leaveEvent(QEvent *event)
{
    // Once the pointer has left, no move event would clear the highlight.
    if (m_arrowHovered) {
        m_arrowHovered = false;
        update();
    }
    QPushButton::leaveEvent(event);
}

void KrPushButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!m_hasMenu)
        return;
    QPainter painter(this);
    QPolygon arrow;
    arrow << QPoint(0, 0) << QPoint(m_arrowSize, 0) << QPoint(m_arrowSize / 2, 7);
    // For a 60 by 30 button the triangle runs from x 42 to 52, with its tip at y 24.
    arrow.translate(m_arrowX - 3, m_arrowY - 3);
    painter.setPen(QColor(77, 77, 77));
    painter.setBrush(isEnabled() && m_arrowHovered ? QColor(255, 18, 18) : QColor(194, 190, 190));
    painter.drawPolygon(arrow);
}

#include "moc_krpushbutton.cpp"
