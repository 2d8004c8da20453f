#include "windowflags.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace KrWindowFlags {

void change(QWidget *window, Qt::WindowFlags flags)
{
    if (!window || window->windowFlags() == flags)
        return;
    QWindow *handle = window->windowHandle();
    const bool sameType = (window->windowFlags() & Qt::WindowType_Mask) == (flags & Qt::WindowType_Mask);
    if (!window->isVisible() || !window->isWindow() || !handle || !sameType) {
        window->setWindowFlags(flags);
        return;
    }
    window->overrideWindowFlags(flags);
    handle->setFlags(flags);
}

void change(QWidget *window, Qt::WindowType flag, bool on)
{
    if (window)
        change(window, on ? window->windowFlags() | flag : window->windowFlags() & ~flag);
}

} // namespace KrWindowFlags
