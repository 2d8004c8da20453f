// The start of the real client (bin/tq4 beside this program) to its first window on a private Xvfb,
// against a minimal Qt Widgets program with a QtQuick view (bench_first_window_minimal) started the
// same way, in turns, each start in a home of its own. A start is timed from the moment before the
// process is made to the map of its first window as the X server reports it. Prints each round, and
// for each program the median start, its processor time by then, the shared objects it has loaded, its resident memory and its
// threads at its first window; the last line is the ratio tq4 / minimal of the medians, and that
// ratio against the goal of 0.75. Other programs may be named in their place: bench_first_window
// [client [yardstick]], to compare two builds of the client, say.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

#include "../support/benchstats.h"
#include "tests/support/privatehome.h"
// Last: Xlib's macros (None, Status, ...) would clash with the headers above.
#include "tests/support/privatedisplay.h"
#include "../support/processwindow.h"

namespace {

constexpr int kRounds = 11;
constexpr int kWindowWaitMs = 30000;
constexpr double kGoal = 0.75;

struct Start
{
    double ms = 0;
    double cpuMs = 0;
    int sharedObjects = 0;
    double residentMb = 0;
    int threads = 0;
};

// The shared objects mapped into the process (each file once).
int sharedObjectsOf(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        if (path.endsWith(".so") || path.contains(".so."))
            files.insert(path);
    }
    return files.size();
}

// Processor time of the whole process so far (every thread), in milliseconds; -1 when gone.
double processorMs(qint64 pid)
{
    clockid_t clock;
    timespec now{};
    if (clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &now) != 0)
        return -1;
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Drops what the display reported of the windows of earlier starts.
void drain(Display *x)
{
    XSync(x, False);
    while (XPending(x)) {
        XEvent event;
        XNextEvent(x, &event);
    }
}

bool startOnce(Display *x, const QString &program, Start *start)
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
    // Each program chooses its rendering itself, as at a user's.
    env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    drain(x);
    QElapsedTimer started;
    started.start();
    process.start(program, QStringList());
    if (!process.waitForStarted(20000))
        return false;
    const QByteArray title = BenchProcess::waitForWindow(x, kWindowWaitMs);
    start->ms = started.nsecsElapsed() / 1e6;
    const qint64 pid = process.processId();
    start->cpuMs = processorMs(pid);
    start->sharedObjects = sharedObjectsOf(pid);
    start->residentMb = BenchProcess::statusField(pid, "VmRSS") / 1024.0;
    start->threads = int(BenchProcess::statusField(pid, "Threads"));
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return !title.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("first_window needs Xvfb: %s\n", why.constData());
        return 1;
    }
    Display *x = XOpenDisplay(nullptr);
    if (!x) {
        std::printf("first_window cannot open the private display\n");
        return 1;
    }
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });

    const QString dir = QCoreApplication::applicationDirPath();
    const QStringList arguments = QCoreApplication::arguments();
    const QString programs[2] = {arguments.value(1, dir + QStringLiteral("/tq4")),
                                 arguments.value(2, dir + QStringLiteral("/bench_first_window_minimal"))};
    const char *names[2] = {"tq4", "minimal program"};
    std::vector<Start> starts[2];
    // One start of each first, not counted: the files they read come into the page cache.
    for (const QString &program : programs) {
        Start warm;
        if (!startOnce(x, program, &warm)) {
            std::printf("%s showed no window in %d ms\n", qPrintable(program), kWindowWaitMs);
            return 1;
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        // Turns alternate which program starts first in a round.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round + turn) % 2;
            Start start;
            if (!startOnce(x, programs[which], &start)) {
                std::printf("%s showed no window in %d ms\n", names[which], kWindowWaitMs);
                return 1;
            }
            starts[which].push_back(start);
            std::printf("round %d, %s: %.0f ms to the first window (%.0f ms of processor time), %d shared objects, "
                        "%.1f MB resident, %d threads\n",
                        round + 1, names[which], start.ms, start.cpuMs, start.sharedObjects, start.residentMb,
                        start.threads);
        }
    }
    double medians[2];
    for (int which = 0; which < 2; ++which) {
        std::vector<double> ms, cpu, objects, mb, threads;
        for (const Start &start : starts[which]) {
            ms.push_back(start.ms);
            cpu.push_back(start.cpuMs);
            objects.push_back(start.sharedObjects);
            mb.push_back(start.residentMb);
            threads.push_back(start.threads);
        }
        medians[which] = BenchStats::median(ms);
        std::printf("%s, medians: %.0f ms to the first window (%.0f ms of processor time), %.0f shared objects, "
                    "%.1f MB resident, %.0f threads\n",
                    names[which], medians[which], BenchStats::median(cpu), BenchStats::median(objects),
                    BenchStats::median(mb), BenchStats::median(threads));
    }
    XCloseDisplay(x);
    const double ratio = medians[0] / medians[1];
    std::printf("start to the first window, tq4 / minimal program: %.2f; against the goal of %.2f: %.2f\n", ratio,
                kGoal, ratio / kGoal);
    return 0;
}
