/*
 * Paints a blue outline on a translucent top-level window and can fit a widget to a screen. The
 * window neither takes the focus nor activates when shown, so the user's current application stays
 * active.
 */
#include "corvaview/ui/screenhighlightframe.h"
#include "platform/krhresult.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

namespace KR {

ScreenHighlightFrame::ScreenHighlightFrame(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

long ScreenHighlightFrame::FitWidgetToScreen(QWidget *widget, int index)
{
    // Index 12 means screen 2.
    if (index > 9)
        index -= 10;
    const auto screens = QGuiApplication::screens();
    // An index past the end is treated like a negative one: the widget keeps to its own screen.
    const QScreen *screen = index < 0 || index >= screens.size() ? widget->screen() : screens[index];
    if (screen)
        widget->setGeometry(screen->geometry());
    return KR_S_OK;
}

void ScreenHighlightFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrush(Qt::transparent);
    painter.setPen(QPen(Qt::blue, 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace KR
