// The real client (bin/tq4 beside this program) started on a private Xvfb in a home of its own,
// several times: from the map of its first window (the login window) on, its window thread is
// asked every 5 ms to answer a window manager's ping (_NET_WM_PING, which Qt answers from the
// window thread's event loop), one at a time; a ping's wait for its answer is how long the thread
// stayed away from its event loop. Meanwhile the process's mappings are read every 10 ms for the
// two run-time modules (the web engine and the SIP engine) and the libraries under them, with
// whether the client then had a thread of its module loader (named KRModuleLoadThread) running.
// Prints each start's longest wait in the first 5 s (and in the 5 s after), with when it came,
// and when each module was mapped (and whether by a loader thread); the last line is the longest wait of all starts in the first
// 5 s against the limit of 50 ms. A program may be named in the client's place: bench_start_blocks
// [client].

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <vector>

#include "../support/benchstats.h"
#include "tests/support/privatehome.h"
// Last: Xlib's macros (None, Status, ...) would clash with the headers above.
#include "tests/support/privatedisplay.h"

#include <X11/Xatom.h>
#include <poll.h>

namespace {

constexpr int kRounds = 5;
constexpr int kWindowWaitMs = 30000;
constexpr int kWatchedMs = 10000;
constexpr int kFirstSpellMs = 5000;
constexpr double kLimitMs = 50;

struct ModuleMark
{
    const char *name;
    QByteArray file;
    // From the program's start; -1 while not mapped.
    double atMs = -1;
    // Whether a thread of the module loader ran when it was found mapped.
    bool loaderThread = false;
};

struct Round
{
    double longestFirstMs = 0, longestFirstAtMs = 0;
    double longestLaterMs = 0, longestLaterAtMs = 0;
    int pings = 0;
    double firstMapMs = 0;
    std::vector<ModuleMark> modules;
};

std::vector<ModuleMark> modulesWatched()
{
    return {{"web engine module", "/libqmlui_webkit.so"},
            {"QtWebKit", "/libQt5WebKit.so"},
            {"SIP engine library", "/libtelephony_sip.so"},
            {"SIP stack", "/liblinphone"}};
}

// Whether one of the process's threads is named as the module loader's (the name cut to the
// system's 15 characters).
bool loaderThreadRuns(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("KRModuleLoad"))
            return true;
    }
    return false;
}

void readMappings(qint64 pid, double nowMs, std::vector<ModuleMark> *modules)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = maps.readAll();
    int found = 0;
    for (ModuleMark &mark : *modules)
        if (mark.atMs < 0 && text.contains(mark.file)) {
            mark.atMs = nowMs;
            ++found;
        }
    if (found == 0)
        return;
    const bool loader = loaderThreadRuns(pid);
    for (ModuleMark &mark : *modules)
        if (mark.atMs == nowMs)
            mark.loaderThread = loader;
}

bool runOnce(Display *x, const QString &program, Round *round)
{
    QTemporaryDir home;
    if (!home.isValid())
        return false;
    for (const char *sub : {"/.config", "/.local/share", "/.cache", "/runtime"})
        QDir().mkpath(home.path() + QLatin1String(sub));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = withPrivateHome(QProcessEnvironment::systemEnvironment(), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    XSync(x, False);
    while (XPending(x)) {
        XEvent event;
        XNextEvent(x, &event);
    }
    process.start(program, QStringList());
    if (!process.waitForStarted(20000))
        return false;
    const qint64 pid = process.processId();
    const Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(x, "_NET_WM_PING", False);

    // The client's mapped top-level windows (nothing else runs on the display); pings go to one.
    QList<Window> mapped;
    QElapsedTimer clock;
    clock.start();
    double firstMapMs = -1;
    long sent = 0;
    double sentAtMs = 0;
    bool awaiting = false;
    double nextPingMs = 0;
    double nextMapsMs = 0;
    round->modules = modulesWatched();
    auto sendPing = [&](double nowMs) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = mapped.last();
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(ping);
        event.xclient.data.l[1] = ++sent;
        event.xclient.data.l[2] = long(mapped.last());
        XSendEvent(x, mapped.last(), False, NoEventMask, &event);
        XFlush(x);
        sentAtMs = nowMs;
        awaiting = true;
    };
    auto answered = [&](double nowMs) {
        const double waited = nowMs - sentAtMs;
        const double since = sentAtMs - firstMapMs;
        ++round->pings;
        if (since < kFirstSpellMs) {
            if (waited > round->longestFirstMs) {
                round->longestFirstMs = waited;
                round->longestFirstAtMs = since;
            }
        } else if (waited > round->longestLaterMs) {
            round->longestLaterMs = waited;
            round->longestLaterAtMs = since;
        }
        awaiting = false;
        nextPingMs = nowMs + 5;
    };
    while (true) {
        const double now = clock.nsecsElapsed() / 1e6;
        if (firstMapMs < 0 && now > kWindowWaitMs)
            break;
        if (firstMapMs >= 0 && now - firstMapMs > kWatchedMs)
            break;
        while (XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            const double at = clock.nsecsElapsed() / 1e6;
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped.removeAll(event.xmap.window);
                mapped.append(event.xmap.window);
                if (firstMapMs < 0)
                    firstMapMs = at;
            } else if (event.type == UnmapNotify || event.type == DestroyNotify) {
                const Window gone = event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window;
                mapped.removeAll(gone);
                // A ping to a window that went is sent again to another: its wait starts afresh.
                if (awaiting && !mapped.isEmpty())
                    sendPing(at);
            } else if (event.type == ClientMessage && event.xclient.message_type == protocols
                       && Atom(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == sent && awaiting) {
                answered(at);
            }
        }
        const double at = clock.nsecsElapsed() / 1e6;
        if (at >= nextMapsMs) {
            readMappings(pid, at, &round->modules);
            nextMapsMs = at + 10;
        }
        if (firstMapMs >= 0 && !awaiting && !mapped.isEmpty() && at >= nextPingMs)
            sendPing(at);
        pollfd connection{ConnectionNumber(x), POLLIN, 0};
        poll(&connection, 1, 1);
    }
    round->firstMapMs = firstMapMs;
    // A ping still unanswered at the end counts as a wait until then.
    if (awaiting && firstMapMs >= 0)
        answered(clock.nsecsElapsed() / 1e6);
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return firstMapMs >= 0 && round->pings > 0;
}

// When a module was mapped, from the login window's map (negative: before it).
QString markText(const ModuleMark &mark, double firstMapMs)
{
    if (mark.atMs < 0)
        return QStringLiteral("not loaded");
    return QStringLiteral("%1 ms (%2)")
        .arg(mark.atMs - firstMapMs, 0, 'f', 0)
        .arg(mark.loaderThread ? QStringLiteral("a loader thread ran") : QStringLiteral("no loader thread"));
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().trimmed()) : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("start_blocks needs Xvfb: %s\n", why.constData());
        return 1;
    }
    Display *x = XOpenDisplay(nullptr);
    if (!x) {
        std::printf("start_blocks cannot open the private display\n");
        return 1;
    }
    // Structure changes of the root's children, and the clients' answers to pings (sent to the root).
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask | StructureNotifyMask);
    XSync(x, False);
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });

    const QString program = QCoreApplication::arguments().value(
        1, QCoreApplication::applicationDirPath() + QStringLiteral("/tq4"));
    // One start first, not counted: the files it reads come into the page cache.
    Round warm;
    if (!runOnce(x, program, &warm)) {
        std::printf("%s showed no window in %d ms\n", qPrintable(program), kWindowWaitMs);
        return 1;
    }
    double worst = 0;
    std::vector<double> firsts;
    for (int i = 0; i < kRounds; ++i) {
        Round round;
        if (!runOnce(x, program, &round)) {
            std::printf("%s showed no window in %d ms\n", qPrintable(program), kWindowWaitMs);
            return 1;
        }
        worst = std::max(worst, round.longestFirstMs);
        firsts.push_back(round.longestFirstMs);
        QStringList marks;
        for (const ModuleMark &mark : round.modules)
            marks << QStringLiteral("%1 %2").arg(QLatin1String(mark.name), markText(mark, round.firstMapMs));
        std::printf("start %d: longest wait of the window thread %.0f ms in the first %d s (at %.0f ms), %.0f ms "
                    "after (at %.0f ms), %d pings; mapped after the login window: %s\n",
                    i + 1, round.longestFirstMs, kFirstSpellMs / 1000, round.longestFirstAtMs,
                    round.longestLaterMs, round.longestLaterAtMs, round.pings, qPrintable(marks.join(QLatin1String(", "))));
    }
    XCloseDisplay(x);
    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    std::printf("median of the starts' longest waits in the first %d s: %.0f ms\n", kFirstSpellMs / 1000,
                BenchStats::median(firsts));
    std::printf("longest wait of the window thread in the first %d s after the login window: %.0f ms; against the "
                "limit of %.0f ms: %.2f\n",
                kFirstSpellMs / 1000, worst, kLimitMs, worst / kLimitMs);
    return 0;
}
