/*
 * Changes a shown top-level widget's flags through its QWindow, and makes one top-level window
 * transient for another. Both forms of change end in the first, which takes the direct route only
 * for a visible window whose type bits stay the same.
 */
#include "windowflags.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <QtX11Extras/QX11Info>

#include <xcb/xcb.h>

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
    // This only records the flags in the widget; setFlags below applies them. Without it
    // windowFlags() would keep the old value and mislead the equality test of the next call.
    window->overrideWindowFlags(flags);
    handle->setFlags(flags);
}

void change(QWidget *window, Qt::WindowType flag, bool on)
{
    if (window)
        change(window, on ? window->windowFlags() | flag : window->windowFlags() & ~flag);
}

void keepAbove(QWidget *owned, QWidget *owner)
{
    if (!owned || !owner || !owned->isWindow() || !owner->isWindow())
        return;
    const WId ownerId = owner->winId();
    // Called for its effect: winId() creates the native window, without which windowHandle() could
    // be null.
    owned->winId();
    // Read when owned is mapped.
    owned->windowHandle()->setTransientParent(owner->windowHandle());
    // Qt tells the window manager only when it maps owned: a shown one is told here.
    if (!owned->isVisible() || !QX11Info::isPlatformX11())
        return;
    xcb_connection_t *c = QX11Info::connection();
    const xcb_window_t value = xcb_window_t(ownerId);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(owned->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &value);
    xcb_flush(c);
}

} // namespace KrWindowFlags
