#pragma once
// What the benchmarks that start the client read off its process and its display: a line of the
// process's status, and the first window it maps. Include after the X11 headers (privatedisplay.h):
// Xlib's macros clash with Qt's headers included after them.

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <poll.h>

namespace BenchProcess {

// A line of /proc/<pid>/status ("VmRSS", "Threads"): its first number, or -1.
inline qint64 statusField(qint64 pid, const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).simplified().split(' ').value(0).toLongLong();
    return -1;
}

// Waits for a window the client maps on the display (the root's children being only the client's:
// nothing else runs there) at least minWidth wide, and returns its title; empty when none came in
// time.
inline QByteArray waitForWindow(Display *display, int timeoutMs, int minWidth = 0)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            XWindowAttributes attributes;
            if (minWidth > 0
                && (!XGetWindowAttributes(display, event.xmap.window, &attributes) || attributes.width < minWidth))
                continue;
            char *name = nullptr;
            QByteArray title = "(untitled)";
            if (XFetchName(display, event.xmap.window, &name) && name)
                title = name;
            if (name)
                XFree(name);
            return title;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 5);
    }
    return QByteArray();
}

} // namespace BenchProcess
