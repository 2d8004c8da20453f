// Starts the real client (bin/tq4 beside this program) on a private Xvfb with a home of its own,
// leaves it alone, and counts over several spells how often its main thread wakes (context
// switches) and how much processor time the whole process takes (in nanoseconds, the kernel's
// scheduler clock of the process: every thread, those that ended meanwhile included). The client
// idles three times: at the login window with no service to reach; signed in, in its main window
// with the room page and the room list, against the service's stand-ins as scripts/run gives them
// to a user (their pages, their rooms, their voice server; the account stored as a user's earlier
// sign-in leaves it, so the client signs in by itself at its start); and in a meeting of those
// stand-ins with nothing happening, joined by a link handed to the running client as a user's
// click on one does, its voice call up through a sound server of its own; then a second client,
// its phone switched off, in the same meeting without voice. Prints the time from the start of the
// program to its first window on the display (the login window) with the memory and threads the
// process has then, each spell, the medians, which threads took the time, what the client asked
// of the stand-ins while idle, the two figures of the meeting with voice (where the goal does not
// apply: a call's sound is encoded and sent all the time), and on the last line the start against
// the goal of 400 ms, then the signed-in client's and the voiceless meeting's median wake-ups per
// second against the goal of 10 and processor share over the whole window against the goal of
// 0.1 % of a core.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <poll.h>
#include <unistd.h>
#include <vector>

#include "../support/benchstats.h"
#include "app/core/kr.h"
#include "tests/support/privatehome.h"
#include "tests/telephony/sippeers.h"
// Last: Xlib's macros (None, Status, ...) would clash with the headers above.
#include "tests/support/privatedisplay.h"
#include "../support/processwindow.h"

namespace {

using BenchProcess::statusField;
using BenchProcess::waitForWindow;

constexpr int kSettleMs = 20000;
constexpr int kSpells = 6;
constexpr int kSpellMs = 10000;
constexpr double kGoalWakeUps = 10.0;
constexpr double kGoalCpuPercent = 0.1;
constexpr double kGoalStartMs = 400.0;
constexpr int kFirstWindowWaitMs = 30000;
constexpr int kSignInWaitMs = 60000;
constexpr int kJoinWaitMs = 60000;
// The main window is at least this wide; the login window is narrower.
constexpr int kMainWindowMinWidth = 800;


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

// Processor time of the whole process in nanoseconds: the kernel's own clock of it, which counts
// every thread, those that ended too, to the nanosecond (the clock ticks of /proc/<pid>/stat are
// 10 ms each, too coarse for a client that idles).
qint64 processNs(qint64 pid)
{
    clockid_t clock;
    timespec now{};
    if (clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &now) != 0)
        return -1;
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Processor time of every thread of the process in nanoseconds (the first field of its
// schedstat), by thread name and id.
std::map<QString, qint64> threadNs(qint64 pid)
{
    std::map<QString, qint64> threads;
    const QStringList tids = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tids) {
        QFile comm(QStringLiteral("/proc/%1/task/%2/comm").arg(pid).arg(tid));
        QFile schedstat(QStringLiteral("/proc/%1/task/%2/schedstat").arg(pid).arg(tid));
        if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = schedstat.readAll().simplified().split(' ');
        threads[QString::fromUtf8(comm.readAll().trimmed()) + QLatin1Char(' ') + tid] = fields.value(0).toLongLong();
    }
    return threads;
}

// The client with a home of its own, in which a scene may store settings before the start.
class Client
{
public:
    bool prepare()
    {
        if (!m_home.isValid())
            return false;
        for (const char *sub : {"/.config", "/.local/share", "/.cache", "/runtime"})
            QDir().mkpath(m_home.path() + QLatin1String(sub));
        return QFile::setPermissions(m_home.path() + QStringLiteral("/runtime"),
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString settingsFile() const { return m_home.path() + QStringLiteral("/.config/Quillmark/CorvaView.conf"); }

    QString home() const { return m_home.path(); }

    bool start()
    {
        m_process.setProcessEnvironment(environment());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(program(), QStringList());
        return m_process.waitForStarted(20000);
    }
    // A second start with a link, as a click on a meeting's link makes one: it hands the link to
    // the running client and ends.
    bool handOver(const QString &link)
    {
        QProcess second;
        second.setProcessEnvironment(environment());
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.setStandardOutputFile(QProcess::nullDevice());
        second.start(program(), {link});
        return second.waitForFinished(30000) && second.exitStatus() == QProcess::NormalExit;
    }
    qint64 pid() const { return m_process.processId(); }
    void stop()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    ~Client()
    {
        if (m_process.state() != QProcess::NotRunning)
            stop();
    }

private:
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/tq4"); }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = withPrivateHome(QProcessEnvironment::systemEnvironment(), m_home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The client chooses its rendering itself, as at a user's: the start includes what that
        // choice costs.
        env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        return env;
    }

    QTemporaryDir m_home;
    QProcess m_process;
};

// The service's stand-ins of scripts/run, on a free pair of loopback ports, with their logs in a
// folder of their own; they end with this program.
class Standins
{
public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        quint16 port = 0;
        for (int attempt = 0; attempt < 50 && port == 0; ++attempt) {
            QTcpServer a, b;
            if (a.listen(QHostAddress::LocalHost, 0) && a.serverPort() < 65535
                && b.listen(QHostAddress::LocalHost, a.serverPort() + 1))
                port = a.serverPort();
        }
        if (port == 0)
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("output.txt")));
        m_process.start(QStringLiteral("python3"),
                        {sourceDir() + QStringLiteral("/simulators/standins/standins.py"), QStringLiteral("--dir"),
                         m_dir.filePath(QStringLiteral("standins")), QStringLiteral("--port"), QString::number(port),
                         QStringLiteral("--parent"), QString::number(QCoreApplication::applicationPid()),
                         QStringLiteral("--lifetime"), QStringLiteral("900")});
        if (!m_process.waitForStarted(10000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000 && m_process.state() == QProcess::Running) {
            QFile file(stateFile());
            if (file.open(QIODevice::ReadOnly)) {
                m_state = QJsonDocument::fromJson(file.readAll()).object();
                if (!m_state.isEmpty())
                    return true;
            }
            QThread::msleep(100);
        }
        return false;
    }
    QString stateFile() const { return m_dir.filePath(QStringLiteral("standins/state.json")); }
    QString account() const { return m_state.value(QStringLiteral("account")).toString(); }
    QString password() const { return m_state.value(QStringLiteral("password")).toString(); }
    QString firstRoomCode() const
    {
        return m_state.value(QStringLiteral("rooms")).toArray().first().toObject().value(QStringLiteral("code")).toString();
    }
    // Lines of one of their logs ("pages.log", "room-101.log", "service-requests.jsonl").
    QStringList log(const QString &name) const
    {
        QFile file(m_dir.filePath(QStringLiteral("standins/logs/") + name));
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int count(const QString &name, const QString &text) const { return log(name).filter(text).size(); }
    ~Standins()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

private:
    static QString sourceDir() { return qEnvironmentVariable("KR_SOURCE_DIR"); }
    QTemporaryDir m_dir;
    QProcess m_process;
    QJsonObject m_state;
};

struct Idle
{
    double wakeUps = 0;   // median spell, main thread, per second
    double medianShare = 0; // median spell, % of a core
    double windowShare = 0; // the whole window, % of a core
    bool ok = false;
};

// The client left alone after it settled: the spells, their medians and which threads took the time.
Idle measure(qint64 pid, const char *scene)
{
    Idle result;
    std::printf("%s, settled: %.1f MB resident, %lld threads\n", scene, statusField(pid, "VmRSS") / 1024.0,
                static_cast<long long>(statusField(pid, "Threads")));
    const auto threadsBefore = threadNs(pid);
    const qint64 windowStart = processNs(pid);
    std::vector<double> wakeUps, cpu;
    for (int spell = 0; spell < kSpells; ++spell) {
        const qint64 switches = switchesOf(pid, pid), ns = processNs(pid);
        QThread::msleep(kSpellMs);
        const qint64 switchesAfter = switchesOf(pid, pid), nsAfter = processNs(pid);
        if (switches < 0 || ns < 0 || switchesAfter < 0 || nsAfter < 0) {
            std::printf("the client ended while idle\n");
            return result;
        }
        wakeUps.push_back((switchesAfter - switches) * 1000.0 / kSpellMs);
        cpu.push_back((nsAfter - ns) / 1e6 * 100.0 / kSpellMs);
        std::printf("%s, spell %d: main thread %.1f wake-ups/s, %.4f %% of a core\n", scene, spell + 1,
                    wakeUps.back(), cpu.back());
    }
    const qint64 windowEnd = processNs(pid);
    const double windowMs = double(kSpells) * kSpellMs;
    // Where the processor time went: the threads that took any while the client was idle, most first.
    std::vector<std::pair<qint64, QString>> took;
    for (const auto &after : threadNs(pid)) {
        const auto before = threadsBefore.find(after.first);
        const qint64 ns = after.second - (before == threadsBefore.end() ? 0 : before->second);
        if (ns > 0)
            took.emplace_back(ns, after.first);
    }
    std::sort(took.rbegin(), took.rend());
    for (const auto &thread : took)
        std::printf("  %s, thread %s: %.3f ms (%.4f %% of a core)\n", scene, qPrintable(thread.second),
                    thread.first / 1e6, thread.first / 1e6 * 100.0 / windowMs);
    result.wakeUps = BenchStats::median(wakeUps);
    result.medianShare = BenchStats::median(cpu);
    result.windowShare = (windowEnd - windowStart) / 1e6 * 100.0 / windowMs;
    result.ok = true;
    std::printf("idle client %s, median of %d spells of %d ms: %.1f wake-ups/s, %.4f %% of a core; "
                "over the whole %.0f s: %.4f %% of a core\n",
                scene, kSpells, kSpellMs, result.wakeUps, result.medianShare, windowMs / 1000, result.windowShare);
    return result;
}

// Waits until the condition holds, looking every 100 ms; false when it did not within the time.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QThread::msleep(100);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Each line as it comes, also into a file or a pipe: a run is long, and followed while it runs.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("KR_SOURCE_DIR"))
        qputenv("KR_SOURCE_DIR", KR_SOURCE_DIR);
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("idle_client needs Xvfb: %s\n", why.constData());
        return 1;
    }
    // Every window the client maps shows up as a child of the root.
    Display *x = XOpenDisplay(nullptr);
    if (!x) {
        std::printf("idle_client cannot open the private display\n");
        return 1;
    }
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);
    // A window mapped and gone again before it is looked at answers with an error: it is passed by.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });

    // At the login window, no service to reach.
    double startMs = 0;
    Idle atLogin;
    {
        Client client;
        QElapsedTimer started;
        started.start();
        if (!client.prepare() || !client.start()) {
            std::printf("the client did not start\n");
            return 1;
        }
        const qint64 pid = client.pid();
        const QByteArray firstWindow = waitForWindow(x, kFirstWindowWaitMs);
        startMs = started.nsecsElapsed() / 1e6;
        if (firstWindow.isEmpty()) {
            std::printf("the client showed no window in %d ms\n", kFirstWindowWaitMs);
            return 1;
        }
        std::printf("start to the first window ('%s'): %.0f ms; then %.1f MB resident, %lld threads\n",
                    firstWindow.constData(), startMs, statusField(pid, "VmRSS") / 1024.0,
                    static_cast<long long>(statusField(pid, "Threads")));
        QThread::msleep(qMax<qint64>(0, kSettleMs - qint64(startMs)));
        atLogin = measure(pid, "at the login window");
        if (!atLogin.ok)
            return 1;
    }

    // Signed in, in the main window, and then in a meeting: the stand-ins play the service as they
    // do for scripts/run, their pages included; the sound server is one of the bench's own, as a
    // desktop has one. The client with its phone as scripts/run sets it up idles signed in and in
    // the meeting with its voice call up; a second one, its phone switched off, in the same
    // meeting without voice.
    Idle signedIn, withVoice, withoutVoice;
    {
        PulseServer sound;
        Standins standins;
        if (!sound.start()) {
            std::printf("the sound server did not start (pulseaudio)\n");
            return 1;
        }
        if (!standins.start()) {
            std::printf("the service's stand-ins did not start\n");
            return 1;
        }
        const auto signedInAndMeeting = [&](bool phone, Idle *atMainWindow, Idle *inMeeting) {
            Client client;
            if (!client.prepare()) {
                std::printf("the client's home could not be prepared\n");
                return false;
            }
            // The profile scripts/run makes: pointed at the stand-ins by the same script.
            const QString settings = client.settingsFile();
            QDir().mkpath(QFileInfo(settings).absolutePath());
            if (QProcess::execute(QStringLiteral("python3"), {qEnvironmentVariable("KR_SOURCE_DIR") + QStringLiteral("/scripts/runprofile.py"),
                                                              settings, QStringLiteral("--standins"), standins.stateFile()})
                != 0) {
                std::printf("the profile could not be pointed at the stand-ins\n");
                return false;
            }
            {
                // What an earlier sign-in left: the account and its password scrambled (no secret
                // store runs here).
                QSettings store(settings, QSettings::IniFormat);
                store.setValue(QStringLiteral("pref_acctUsername"), Kr::scramble(standins.account()));
                store.setValue(QStringLiteral("pref_acctPassword"), Kr::scramble(standins.password()));
                if (!phone)
                    store.setValue(QStringLiteral("pref_enablePhone"), false);
                store.sync();
            }
            if (!client.start()) {
                std::printf("the client did not start\n");
                return false;
            }
            const qint64 pid = client.pid();
            QElapsedTimer started;
            started.start();
            const QByteArray mainWindow = waitForWindow(x, kSignInWaitMs, kMainWindowMinWidth);
            const QString roomPage = QStringLiteral("GET /room/");
            const int roomRequests = standins.count(QStringLiteral("service-requests.jsonl"), QStringLiteral("command=getMeetings"));
            const int roomPages = standins.count(QStringLiteral("pages.log"), roomPage);
            const bool signedInThere =
                !mainWindow.isEmpty()
                && waitUntil([&] { return standins.count(QStringLiteral("service-requests.jsonl"), QStringLiteral("command=getMeetings")) > roomRequests
                                          && standins.count(QStringLiteral("pages.log"), roomPage) > roomPages; },
                             kSignInWaitMs);
            if (!signedInThere) {
                std::printf("the client did not sign in by itself and show its main window with the room page in %d ms "
                            "(main window '%s', %d room requests, %d room pages)\n",
                            kSignInWaitMs, mainWindow.constData(),
                            standins.count(QStringLiteral("service-requests.jsonl"), QStringLiteral("command=getMeetings")),
                            standins.count(QStringLiteral("pages.log"), roomPage));
                return false;
            }
            std::printf("signed in, main window '%s' with the room page after %.0f ms\n", mainWindow.constData(),
                        started.nsecsElapsed() / 1e6);
            if (atMainWindow) {
                QThread::msleep(kSettleMs);
                const int pagesBefore = standins.log(QStringLiteral("pages.log")).size();
                const int requestsBefore = standins.log(QStringLiteral("service-requests.jsonl")).size();
                *atMainWindow = measure(pid, "signed in");
                if (!atMainWindow->ok)
                    return false;
                std::printf("signed in, requests while idle: %d to the service, %d to its pages\n",
                            int(standins.log(QStringLiteral("service-requests.jsonl")).size()) - requestsBefore,
                            int(standins.log(QStringLiteral("pages.log")).size()) - pagesBefore);
            }

            // The meeting of the first room, by its link.
            const QString code = standins.firstRoomCode();
            const int setUps = standins.count(QStringLiteral("room-101.log"), QStringLiteral("SETUP "));
            if (!client.handOver(QStringLiteral("corvaview:") + code)
                || !waitUntil([&] { return standins.count(QStringLiteral("room-101.log"), QStringLiteral("SETUP ")) > setUps; },
                              kJoinWaitMs)) {
                std::printf("the client did not join the meeting %s in %d ms\n", qPrintable(code), kJoinWaitMs);
                return false;
            }
            const char *scene = phone ? "in a meeting with voice" : "in a quiet meeting without voice";
            std::printf("%s %s\n", scene, qPrintable(code));
            QThread::msleep(kSettleMs);
            const int roomBefore = standins.log(QStringLiteral("room-101.log")).size();
            *inMeeting = measure(pid, scene);
            if (!inMeeting->ok)
                return false;
            std::printf("%s, lines of the meeting's data server while idle: %d\n", scene,
                        int(standins.log(QStringLiteral("room-101.log")).size()) - roomBefore);
            return true;
        };
        if (!signedInAndMeeting(true, &signedIn, &withVoice) || !signedInAndMeeting(false, nullptr, &withoutVoice))
            return 1;
    }
    XCloseDisplay(x);
    std::printf("at the login window / goal %.1f %%: %.2f\n", kGoalCpuPercent, atLogin.windowShare / kGoalCpuPercent);
    std::printf("in a meeting with voice: %.1f wake-ups/s, %.3f %% of a core\n", withVoice.wakeUps,
                withVoice.windowShare);
    std::printf("start / goal %.0f ms: %.2f; signed in, wake-ups / goal %.0f: %.2f, processor / goal %.1f %%: %.2f; "
                "in a quiet meeting without voice, wake-ups / goal %.0f: %.2f, processor / goal %.1f %%: %.2f\n",
                kGoalStartMs, startMs / kGoalStartMs, kGoalWakeUps, signedIn.wakeUps / kGoalWakeUps, kGoalCpuPercent,
                signedIn.windowShare / kGoalCpuPercent, kGoalWakeUps, withoutVoice.wakeUps / kGoalWakeUps,
                kGoalCpuPercent, withoutVoice.windowShare / kGoalCpuPercent);
    return 0;
}
