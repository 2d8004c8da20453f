// Starts the real client (bin/tq4 beside this program) on a private Xvfb with a home of its own
// and no service to reach, leaves it alone, and counts over several spells how often its main
// thread wakes (context switches) and how much processor time the whole process takes. The
// client is in no call and no meeting: what it does then is waiting. Prints the time from the
// start of the program to its first window on the display (the login window) with the memory
// and threads the process has then, each spell, the medians, and on the last line the median
// wake-ups per second against the goal of 10, the processor share against the goal of 0.1 % of
// a core and the start against the goal of 400 ms.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <cstdio>
#include <poll.h>
#include <unistd.h>
#include <vector>

#include "../support/benchstats.h"
#include "tests/support/privatedisplay.h"

namespace {

constexpr int kSettleMs = 20000;
constexpr int kSpells = 5;
constexpr int kSpellMs = 4000;
constexpr double kGoalWakeUps = 10.0;
constexpr double kGoalCpuPercent = 0.1;
constexpr double kGoalStartMs = 400.0;
constexpr int kFirstWindowWaitMs = 30000;

// Voluntary and involuntary context switches of one thread: each is a wake-up or a preemption.
qint64 switchesOf(qint64 pid, qint64 tid)
{
    QFile status(QStringLiteral("/proc/%1/task/%2/status").arg(pid).arg(tid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
            total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

// User and system time of the whole process, in clock ticks.
qint64 ticksOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The command name may hold blanks: fields are counted after its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// Processor ticks of every thread of the process, by thread name and id.
std::vector<std::pair<QString, qint64>> threadTicks(qint64 pid)
{
    std::vector<std::pair<QString, qint64>> threads;
    const QStringList tids = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tids) {
        QFile comm(QStringLiteral("/proc/%1/task/%2/comm").arg(pid).arg(tid));
        QFile stat(QStringLiteral("/proc/%1/task/%2/stat").arg(pid).arg(tid));
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() >= 13)
            threads.emplace_back(QString::fromUtf8(comm.readAll().trimmed()) + QLatin1Char(' ') + tid,
                                 fields.at(11).toLongLong() + fields.at(12).toLongLong());
    }
    return threads;
}

// A line of /proc/<pid>/status ("VmRSS", "Threads"): its first number, or -1.
qint64 statusField(qint64 pid, const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).simplified().split(' ').value(0).toLongLong();
    return -1;
}

// Waits for the first window a client maps on the display (the root's children being only the
// client's: nothing else runs there) and returns its title; empty when none came in time.
QByteArray waitForFirstWindow(Display *display, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("idle_client needs Xvfb: %s\n", why.constData());
        return 1;
    }
    QTemporaryDir home;
    for (const char *sub : {"/.config", "/.local/share", "/.cache", "/runtime"})
        QDir().mkpath(home.path() + QLatin1String(sub));
    // A runtime folder others could read is refused, and the client's single-instance socket would
    // then leave this home: a client of another run would answer in its place.
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=%1/runtime/no-bus").arg(home.path()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // Every window the client maps shows up as a child of the root.
    Display *x = XOpenDisplay(nullptr);
    if (!x) {
        std::printf("idle_client cannot open the private display\n");
        return 1;
    }
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);
    QProcess client;
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer started;
    started.start();
    client.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tq4"), QStringList());
    if (!client.waitForStarted(20000)) {
        std::printf("the client did not start\n");
        return 1;
    }
    const qint64 pid = client.processId();
    const QByteArray firstWindow = waitForFirstWindow(x, kFirstWindowWaitMs);
    const double startMs = started.nsecsElapsed() / 1e6;
    if (firstWindow.isEmpty()) {
        std::printf("the client showed no window in %d ms\n", kFirstWindowWaitMs);
        return 1;
    }
    std::printf("start to the first window ('%s'): %.0f ms; then %.1f MB resident, %lld threads\n",
                firstWindow.constData(), startMs, statusField(pid, "VmRSS") / 1024.0,
                static_cast<long long>(statusField(pid, "Threads")));
    QThread::msleep(qMax<qint64>(0, kSettleMs - qint64(startMs)));
    std::printf("settled: %.1f MB resident, %lld threads\n", statusField(pid, "VmRSS") / 1024.0,
                static_cast<long long>(statusField(pid, "Threads")));
    const double hz = double(sysconf(_SC_CLK_TCK));
    const auto threadsBefore = threadTicks(pid);
    std::vector<double> wakeUps, cpu;
    for (int spell = 0; spell < kSpells; ++spell) {
        const qint64 switches = switchesOf(pid, pid), ticks = ticksOf(pid);
        QThread::msleep(kSpellMs);
        const qint64 switchesAfter = switchesOf(pid, pid), ticksAfter = ticksOf(pid);
        if (switches < 0 || ticks < 0 || switchesAfter < 0 || ticksAfter < 0) {
            std::printf("the client ended while idle\n");
            return 1;
        }
        wakeUps.push_back((switchesAfter - switches) * 1000.0 / kSpellMs);
        cpu.push_back((ticksAfter - ticks) / hz * 100.0 * 1000.0 / kSpellMs);
        std::printf("spell %d: main thread %.1f wake-ups/s, %.3f %% of a core\n", spell + 1, wakeUps.back(),
                    cpu.back());
    }
    // Where the processor time went: the threads that took any while the client was idle.
    for (const auto &after : threadTicks(pid)) {
        qint64 before = 0;
        for (const auto &b : threadsBefore)
            if (b.first == after.first)
                before = b.second;
        if (after.second > before)
            std::printf("  thread %s: %lld ticks\n", qPrintable(after.first), static_cast<long long>(after.second - before));
    }
    client.terminate();
    if (!client.waitForFinished(10000)) {
        client.kill();
        client.waitForFinished(5000);
    }
    XCloseDisplay(x);
    const double wake = BenchStats::median(wakeUps), share = BenchStats::median(cpu);
    std::printf("idle client, median of %d spells of %d ms: %.1f wake-ups/s, %.3f %% of a core (clock tick %.0f ms)\n",
                kSpells, kSpellMs, wake, share, 1000.0 / hz);
    std::printf("idle wake-ups / goal %.0f: %.2f, processor / goal %.1f %%: %.2f, start / goal %.0f ms: %.2f\n",
                kGoalWakeUps, wake / kGoalWakeUps, kGoalCpuPercent, share / kGoalCpuPercent, kGoalStartMs,
                startMs / kGoalStartMs);
    return 0;
}
