/*
 * Docks a bar on X11 by writing window properties that the window manager reads. newBar marks the
 * window as a dock, setPos turns its rectangle into reserved margins through strutFor, and
 * removeBar takes both back. Measurements are made against the whole virtual desktop, while
 * workArea reports the primary screen alone.
 */
#include "app/desktop/x11appbarshell.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtX11Extras/QX11Info>

#include <xcb/xcb.h>

namespace {
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 asks the server to create the atom if it does not exist yet. Waiting for the reply is
    // a round trip; a failed one gives a null reply, hence XCB_ATOM_NONE. The reply is malloc'ed
    // by xcb and belongs to the caller.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

void setWindowType(WId window, const char *type)
{
    xcb_connection_t *c = QX11Info::connection();
    if (!c || !window)
        return;
    const xcb_atom_t value = atom(c, type);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window), atom(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &value);
    xcb_flush(c);
}

QRect rootArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}
} // namespace

X11AppBarShell::X11AppBarShell()
{
    // Only the screen that is primary at construction is watched.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, &m_context,
                         [this] { notify(PosChanged, false); });
    }
}

X11AppBarShell::~X11AppBarShell() = default;

bool X11AppBarShell::newBar(WId window)
{
    if (!QX11Info::isPlatformX11() || !window)
        return false;
    setWindowType(window, "_NET_WM_WINDOW_TYPE_DOCK");
    return true;
}

void X11AppBarShell::removeBar(WId window)
{
    xcb_connection_t *c = QX11Info::connection();
    if (!c || !window)
        return;
    xcb_delete_property(c, xcb_window_t(window), atom(c, "_NET_WM_STRUT_PARTIAL"));
    xcb_delete_property(c, xcb_window_t(window), atom(c, "_NET_WM_STRUT"));
    setWindowType(window, "_NET_WM_WINDOW_TYPE_NORMAL");
}

QRect X11AppBarShell::queryPos(WId, int, const QRect &proposed)
{
    // Other docks have already shrunk the work area the proposal was cut from.
    return proposed.intersected(rootArea());
}

// QRect's right() and bottom() are the last pixel inside, so a margin's thickness needs the + 1.
// For a root of 1920x1080 at 0,0 and a bottom strip at y 1040, 40 high and full width, s[3] = 1079
// + 1 - 1040 = 40, and the strip spans s[10] = 0 to s[11] = 1919.
QVector<quint32> X11AppBarShell::strutFor(int shellEdge, const QRect &rect, const QRect &root)
{
    QVector<quint32> s(12, 0);
    // setPos still writes these zeros, which replaces any space reserved earlier.
    if (rect.width() <= 0 || rect.height() <= 0)
        return s; // a collapsed strip reserves nothing
    const auto clamp = [](int v) { return quint32(qMax(0, v)); };
    switch (shellEdge) {
    case ShellTop:
        s[2] = clamp(rect.bottom() + 1 - root.top());
        s[8] = clamp(rect.left());
        s[9] = clamp(rect.right());
        break;
    case ShellRight:
        s[1] = clamp(root.right() + 1 - rect.left());
        s[6] = clamp(rect.top());
        s[7] = clamp(rect.bottom());
        break;
    case ShellBottom:
        s[3] = clamp(root.bottom() + 1 - rect.top());
        s[10] = clamp(rect.left());
        s[11] = clamp(rect.right());
        break;
    default:
        s[0] = clamp(rect.right() + 1 - root.left());
        s[4] = clamp(rect.top());
        s[5] = clamp(rect.bottom());
        break;
    }
    return s;
}

QRect X11AppBarShell::setPos(WId window, int shellEdge, const QRect &rect)
{
    xcb_connection_t *c = QX11Info::connection();
    if (!c || !window)
        return rect;
    const QVector<quint32> strut = strutFor(shellEdge, rect, rootArea());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window), atom(c, "_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut.constData());
    // The older property is the first four values of the same array: the left, right, top and
    // bottom margins without their spans.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window), atom(c, "_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut.constData());
    xcb_flush(c);
    return rect;
}

int X11AppBarShell::getState()
{
    return 0; // no auto-hide or always-on-top task bar state to report here
}

void X11AppBarShell::activate(WId) {}

void X11AppBarShell::windowPosChanged(WId) {}

QRect X11AppBarShell::workArea() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
