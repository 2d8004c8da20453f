/*
 * Replays one mouse input on the X display as a move, then button changes, then wheel clicks, and
 * hands key records to InputKey.
 */
#include "corvaview/ui/desktopinjector.h"
#include "corvaview/engine/desktopinput.h"
#include "corvaview/engine/inputkey.h"
#include "platform/krhresult.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace KR {

long DesktopInjector::SendMouse(int x, int y, int flags, int data)
{
    Display *display = DesktopInput::Display();
    if (!display)
        return KR_E_FAIL;
    // Screen -1 means the one the pointer is on. The move is made whatever the flags hold, and
    // comes first so that the clicks land at x, y.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    const auto click = [display](unsigned button, bool press) { XTestFakeButtonEvent(display, button, press, CurrentTime); };
    if (flags & LeftDown)
        click(1, true);
    if (flags & LeftUp)
        click(1, false);
    if (flags & MiddleDown)
        click(2, true);
    if (flags & MiddleUp)
        click(2, false);
    if (flags & RightDown)
        click(3, true);
    if (flags & RightUp)
        click(3, false);
    if (flags & Wheel) {
        // X reports the wheel as buttons 4 (away from the user) and 5, one click a notch.
        const unsigned button = data > 0 ? 4 : 5;
        // A delta of -240 gives two clicks of button 5; 60 divides to 0 and is raised to one
        // click. The upper limit keeps a huge delta from flooding the server.
        const int notches = qBound(1, qAbs(data) / 120, 100);
        for (int i = 0; i < notches; ++i) {
            click(button, true);
            click(button, false);
        }
    }
    // Xlib buffers requests, so without this the input could wait for a later call.
    XFlush(display);
    return KR_S_OK;
}

bool DesktopInjector::Press(const KeyRecord &record, bool onlyIfUp)
{
    return InputKey(record).Press(onlyIfUp);
}

bool DesktopInjector::Release(const KeyRecord &record)
{
    return InputKey(record).Release();
}

QRect DesktopInjector::PrimaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace KR
