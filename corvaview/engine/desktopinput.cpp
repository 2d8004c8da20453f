/*
 * Feeds received mouse and key events into the local X server through XTest, and walks the window
 * tree to find which process an event would reach. It all runs over the one connection that
 * Display opens on first use; without a display the injectors answer KR_E_FAIL and the process
 * lookups -1. Mouse events go to XTest directly, while key events are looked up in the key map and
 * then handed to an InputKey, which uses the same connection.
 */
#include "corvaview/engine/desktopinput.h"
#include "platform/krhresult.h"
#include "corvaview/engine/inputkey.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace KR {

namespace {

// The process that set _NET_WM_PID on window, or -1.
qint64 windowProcess(Display *display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    qint64 pid = -1;
    // Xlib delivers format 32 items as an array of long, so the value is read as unsigned long
    // even where long has 64 bits. A wrong type, format or count leaves pid at -1.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = qint64(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

constexpr int kMaxDepth = 16;

} // namespace

DesktopInput::DesktopInput() : m_keys(KeyMap::Filled(KeyMap::Windows)) {}

_XDisplay *DesktopInput::Display()
{
    // A connection of its own, so injection does not depend on the toolkit's platform.
    static ::Display *display = XOpenDisplay(nullptr);
    // The static is set once, so a failed open is remembered too and later calls return null
    // again.
    return display;
}

qint64 DesktopInput::ProcessAt(int x, int y)
{
    ::Display *display = Display();
    if (!display)
        return -1;
    Window from = DefaultRootWindow(display);
    // Down the window tree under the point, to the first window that names its process.
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        // Receives the child of from that contains the point; None means the walk has reached the
        // innermost window.
        Window child = None;
        int childX = 0, childY = 0;
        if (!XTranslateCoordinates(display, DefaultRootWindow(display), from, x, y, &childX, &childY, &child)
            || child == None)
            return -1;
        const qint64 pid = windowProcess(display, child);
        if (pid >= 0)
            return pid;
        from = child;
    }
    return -1;
}

qint64 DesktopInput::FocusProcess()
{
    ::Display *display = Display();
    if (!display)
        return -1;
    Window window = None;
    int revert = 0;
    XGetInputFocus(display, &window, &revert);
    // Up from the focus window to the top-level window that names its process.
    for (int depth = 0; depth < kMaxDepth && window != None && window != PointerRoot; ++depth) {
        const qint64 pid = windowProcess(display, window);
        if (pid >= 0)
            return pid;
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return -1;
        if (children)
            XFree(children);
        // A window directly below the root is the last one asked, so the search ends here without
        // a process.
        if (parent == root)
            return -1;
        window = parent;
    }
    return -1;
}

long DesktopInput::ShowRemotePointer(int, int, int)
{
    // Drawing the presenter's pointer belongs to the viewer.
    return KR_S_FALSE;
}

long DesktopInput::InjectMouseEvent(int kind, int x, int y, int data)
{
    ::Display *display = Display();
    if (!display)
        return KR_E_FAIL;
    // The pointer is moved before the switch, so a button or wheel event takes effect at x, y and
    // not where the pointer last was.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    const auto click = [display](unsigned button, bool press) { XTestFakeButtonEvent(display, button, press, CurrentTime); };
    long hr = KR_S_OK;
    switch (kind) {
    case MouseMove: break;
    case MouseLeftDown: click(1, true); break;
    case MouseLeftUp: click(1, false); break;
    case MouseMiddleDown: click(2, true); break;
    case MouseMiddleUp: click(2, false); break;
    case MouseRightDown: click(3, true); break;
    case MouseRightUp: click(3, false); break;
    case MouseWheel: {
        // X reports the wheel as buttons 4 (away from the user) and 5, one click a notch.
        const unsigned button = data > 0 ? 4 : 5;
        // A delta of 360 gives 3 clicks; one of 30 divides to 0 and is raised to 1; huge deltas
        // stop at 100.
        const int notches = qBound(1, qAbs(data) / 120, 100);
        for (int i = 0; i < notches; ++i) {
            click(button, true);
            click(button, false);
        }
        break;
    }
    default: hr = KR_E_INVALIDARG; break;
    }
    XFlush(display);
    return hr;
}

long DesktopInput::InjectKeyEvent(int msg, int character, int keyFlags, int virtualKey)
{
    if (!Display())
        return KR_E_FAIL;
    KeyRecord record;
    if (!m_keys.LookupWindows(character, keyFlags, virtualKey, &record))
        return KR_S_FALSE;
    InputKey key(record);
    // Any message other than RemoteKeyDown is taken as a release.
    const bool done = msg == RemoteKeyDown ? key.Press(false) : key.Release();
    return done ? KR_S_OK : KR_S_FALSE;
}

} // namespace KR
