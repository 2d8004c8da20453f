/*
 * Gives whole seconds without user input: the extension is looked for once at construction, each
 * call then queries the server anew, and a failed query falls back to the clock time since
 * construction.
 */
#include "mainwindow/controllers/useridlesource.h"

#include "mainwindow/controllers/meetingclock.h"

#include <QtGui/QGuiApplication>
#include <QtX11Extras/QX11Info>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {
Display *x11Display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !QX11Info::isPlatformX11())
        return nullptr;
    return QX11Info::display();
}
} // namespace

DesktopIdleSource::DesktopIdleSource(const MeetingClock &clock) : m_clock(clock), m_startMs(clock.nowMs())
{
    int eventBase = 0, errorBase = 0;
    Display *display = x11Display();
    m_extension = display && XScreenSaverQueryExtension(display, &eventBase, &errorBase);
}

quint32 DesktopIdleSource::idleSeconds()
{
    if (m_extension) {
        Display *display = x11Display();
        XScreenSaverInfo *info = display ? XScreenSaverAllocInfo() : nullptr;
        if (info) {
            const bool ok = XScreenSaverQueryInfo(display, DefaultRootWindow(display), info) != 0;
            // Copied before XFree releases info, and used only if the query succeeded; 59999 ms
            // gives 59 s.
            const unsigned long idleMs = info->idle;
            XFree(info);
            if (ok)
                return quint32(idleMs / 1000);
        }
    }
    const qint64 since = m_clock.nowMs() - m_startMs;
    // A clock that stepped back gives 0, not a huge unsigned number.
    return since > 0 ? quint32(qMin<qint64>(since / 1000, 0xffffffffLL)) : 0;
}
