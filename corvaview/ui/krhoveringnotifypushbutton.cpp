/*
 * Repeats each mouse move over the button as mouseHover, then passes it on to QPushButton for the
 * normal handling.
 */
#include "corvaview/ui/krhoveringnotifypushbutton.h"

namespace KR {

KrHoveringNotifyPushButton::KrHoveringNotifyPushButton(QWidget *parent) : QPushButton(parent)
{
    setMouseTracking(true);
}

void KrHoveringNotifyPushButton::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseHover();
    QPushButton::mouseMoveEvent(event);
}

} // namespace KR

#include "moc_krhoveringnotifypushbutton.cpp"
