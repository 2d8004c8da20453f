/*
 * Paints a small colour or button cell by hand and turns mouse input into either a click or a
 * colour drag. A left press stores its position, a move far enough from it starts the drag, and a
 * release clears it and reports the click. The setters only store their value and schedule a
 * repaint, where swatch mode, text and picture decide what is drawn.
 */
#include "colorlabel.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

namespace KR {

namespace {

QPen framePen(const QColor &color)
{
    return QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

ColorLabel::ColorLabel(QWidget *parent, const QString &toolTip)
    : QLabel(parent)
{
    setToolTip(toolTip);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    // No menu answers the request: a right click only picks on release.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFixedSize(18, 18);
    setFrameShape(QFrame::NoFrame);
}

void ColorLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ColorLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void ColorLabel::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void ColorLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        m_dragStart = event->pos();
    QLabel::mousePressEvent(event);
}

void ColorLabel::mouseMoveEvent(QMouseEvent *event)
{
    // A null start point means that no drag is pending.
    if (!m_swatch || !(event->buttons() & Qt::LeftButton) || m_dragStart.isNull()
        || (event->pos() - m_dragStart).manhattanLength() <= QApplication::startDragDistance())
        return;
    // Cleared before exec, which returns only when the drag ends, so a further move starts no
    // second drag without a new press.
    m_dragStart = QPoint();
    auto *data = new QMimeData;
    data->setColorData(m_color);
    QPixmap picture(30, 25);
    picture.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed to the drag.
        QPainter p(&picture);
        p.setPen(framePen(Qt::black));
        p.setBrush(m_color);
        p.drawRect(0, 0, 29, 24);
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    // A negative hot spot puts the picture 10 pixels right of and below the pointer, leaving the
    // drop target visible.
    drag->setHotSpot(QPoint(-10, -10));
    drag->exec(Qt::CopyAction);
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragStart = QPoint();
    // The position counts, not the press: in an 18 pixel cell a release at x = 18 is outside and
    // emits nothing.
    if (rect().contains(event->pos()))
        emit clicked(event->button());
}

void ColorLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    // A 1 pixel pen covers one pixel more than the rectangle's size, hence w - 1: at width 18
    // black runs on pixels 0 and 17, white on 1 and 16.
    const auto frames = [&](bool white) {
        p.setBrush(Qt::NoBrush);
        if (white) {
            p.setPen(framePen(Qt::white));
            p.drawRect(1, 1, w - 3, h - 3);
        }
        p.setPen(framePen(Qt::black));
        p.drawRect(0, 0, w - 1, h - 1);
    };
    const auto drawText = [&] {
        p.setPen(m_textColor);
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, text());
    };
    const auto drawPicture = [&] {
        QRect r = m_picture.rect();
        r.moveCenter(rect().center());
        p.drawPixmap(r.topLeft(), m_picture);
    };
    // Later calls paint over earlier ones, so text comes after the fill or picture. A picture
    // without text gets no frame.
    if (m_swatch) {
        p.fillRect(0, 0, w, h, m_color);
        frames(true);
        if (!text().isNull())
            drawText();
    } else if (!text().isEmpty() && !m_picture.isNull()) {
        drawPicture();
        drawText();
        frames(false);
    } else if (!text().isEmpty()) {
        frames(true);
        drawText();
    } else if (!m_picture.isNull()) {
        drawPicture();
    }
}

} // namespace KR

#include "moc_colorlabel.cpp"
