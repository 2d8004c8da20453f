/*
 * Paints the button's picture and corner arrow over the base frame, and turns a press directly
 * into one of two signals while the arrow is enabled.
 */
#include "sharingclient/annotation/menutoolbutton.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

namespace Annotation {

MenuToolButton::MenuToolButton(QWidget *parent, const QString &iconPath)
    : QToolButton(parent), m_icon(iconPath)
{
    m_normal = m_icon.pixmap(m_pictureSize, QIcon::Active, QIcon::Off);
    m_disabled = m_icon.pixmap(m_pictureSize, QIcon::Disabled, QIcon::Off);
}

void MenuToolButton::setMenuArrowEnabled(bool enabled)
{
    m_menuArrowEnabled = enabled;
    repaint();
}

void MenuToolButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    // The picture drops two pixels while the button is down, which shows the press.
    const int y = isDown() ? 2 : 0;
    painter.drawPixmap(QRect(QPoint(2, y), m_pictureSize), isEnabled() ? m_normal : m_disabled);
    if (m_menuArrowEnabled) {
        QPolygon arrow({QPoint(0, 7), QPoint(7, 7), QPoint(7, 0)});
        // Moves the triangle to (14,23), (21,23), (21,16), inside the corner that mousePressEvent
        // tests.
        arrow.translate(CornerX, CornerY);
        painter.setPen(QColor(77, 77, 77, 255));
        painter.setBrush(QColor(194, 190, 190, 255));
        painter.drawPolygon(arrow);
    }
}

void MenuToolButton::mousePressEvent(QMouseEvent *event)
{
    if (!m_menuArrowEnabled) {
        QToolButton::mousePressEvent(event);
        return;
    }
    // Both comparisons are strict, so (15,17) asks for the menu but (14,20) is the main action.
    // The base handler is skipped here, so the button does not go down.
    if (event->pos().x() > CornerX && event->pos().y() > CornerY)
        emit signalMenuDropdownPressed(event->globalPos());
    else
        emit signalMenuButtonPressed();
}

} // namespace Annotation

#include "moc_menutoolbutton.cpp"
