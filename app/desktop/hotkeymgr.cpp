/*
 * Grabs a fixed table of key combinations on the X11 root window and turns their presses into
 * SignalHotKey. The constructor installs the native event filter and takes the grabs, and the
 * destructor undoes both. grab() records what it asked for in m_grabs, and nativeEventFilter()
 * compares incoming presses with that list, so the two share the list and the NumLock mask saved
 * beside it. Without an X11 display the list stays empty and no press is reported.
 */
#include "app/desktop/hotkeymgr.h"

#include "platform/krhresult.h"

#include <QtCore/QCoreApplication>
#include <QtX11Extras/QX11Info>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

const QVector<HotKeyMgr::Key> &HotKeyMgr::keys()
{
    // The reported index comes from the id, not from the row: Shift+Pause is the second row but
    // has id 1238. The row with keysym 0 is skipped by grab(), so no key press ever leads to its
    // id.
    static const QVector<Key> table = {
        {1234, 0, XK_Pause},
        {1238, ShiftMask, XK_Pause},
        {1239, Mod1Mask, XK_Pause},
        {1235, Mod1Mask, XK_Scroll_Lock},
        {1236, ShiftMask, XK_Escape},
        {1237, 0, 0},
    };
    return table;
}

HotKeyMgr::HotKeyMgr() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DontShowOnScreen);
    m_handle = winId();
    QCoreApplication::instance()->installNativeEventFilter(this);
    registerHotKeys();
}

HotKeyMgr::~HotKeyMgr()
{
    // The application object may already be gone when this widget is destroyed, hence the null
    // test.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
    unregisterHotKeys();
}

long HotKeyMgr::registerHotKeys()
{
    // A second call fails instead of grabbing again, which would clear and rebuild the list the
    // filter is using.
    if (m_registered)
        return KR_E_FAIL;
    m_registered = true;
    grab(true);
    return KR_S_OK;
}

long HotKeyMgr::unregisterHotKeys()
{
    if (!m_registered)
        return KR_E_FAIL;
    m_registered = false;
    grab(false);
    return KR_S_OK;
}

void HotKeyMgr::emitHotKey(int id)
{
    // Id 1234 gives index 0, and 1238 gives 4.
    emit SignalHotKey(id - FirstId);
}

quint16 HotKeyMgr::numLockMask() const
{
    Display *display = QX11Info::display();
    const unsigned int mask = display ? XkbKeysymToModifiers(display, XK_Num_Lock) : 0;
    // If no modifier carries Num_Lock, Mod2Mask is assumed, the usual place for it.
    return quint16(mask ? mask : Mod2Mask);
}

void HotKeyMgr::grab(bool on)
{
    xcb_connection_t *c = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    Display *display = c ? QX11Info::display() : nullptr;
    if (!c || !display) {
        m_grabs.clear();
        return; // no X11 display: there is nothing to grab
    }
    const xcb_window_t root = xcb_window_t(QX11Info::appRootWindow());
    if (on) {
        m_grabs.clear();
        // Kept in a member so that ungrabbing uses the same mask even if the modifier mapping
        // changes in between.
        m_numLock = numLockMask();
        const quint16 numLock = m_numLock;
        // The shortcut must fire whatever the state of NumLock and CapsLock.
        const quint16 locks[] = {0, quint16(LockMask), numLock, quint16(LockMask | numLock)};
        QVector<xcb_void_cookie_t> cookies;
        for (const Key &k : keys()) {
            if (!k.keysym)
                continue;
            const KeyCode code = XKeysymToKeycode(display, k.keysym);
            // Keycode 0 means that the current keyboard has no such key.
            if (!code)
                continue;
            // The keycode is stored rather than looked up again later, because a changed layout
            // could give another one and leave the old grab in place.
            m_grabs.push_back({k.id, quint8(code), quint16(k.modifiers)});
            for (quint16 lock : locks)
                cookies.push_back(xcb_grab_key_checked(c, 1, root, quint16(k.modifiers | lock), code,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
        // Every grab is asked for first and the answers read after, in one round trip to the
        // server instead of one per grab. A combination that another client holds fails quietly:
        // its presses never arrive.
        for (const xcb_void_cookie_t &cookie : qAsConst(cookies))
            free(xcb_request_check(c, cookie));
    } else {
        const quint16 numLock = m_numLock;
        const quint16 locks[] = {0, quint16(LockMask), numLock, quint16(LockMask | numLock)};
        for (const Grab &g : qAsConst(m_grabs)) {
            for (quint16 lock : locks)
                xcb_ungrab_key(c, g.keycode, root, quint16(g.modifiers | lock));
        }
        m_grabs.clear();
    }
    xcb_flush(c);
}

bool HotKeyMgr::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    if (!m_registered || m_grabs.isEmpty() || eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    const quint16 relevant = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;
    // Drops the lock bits, so one entry matches all four grabbed variants. Shift+Pause with
    // NumLock on Mod2 arrives as 1 | 16 = 17 and is reduced to 1, which equals ShiftMask.
    const quint16 state = key->state & relevant & ~m_numLock;
    for (const Grab &g : qAsConst(m_grabs)) {
        if (g.keycode == key->detail && g.modifiers == state) {
            emitHotKey(g.id);
            if (result)
                *result = 0;
            return true;
        }
    }
    return false;
}

#include "moc_hotkeymgr.cpp"
