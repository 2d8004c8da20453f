// Call set-up through a registrar: 40 calls to a linphone-cli callee that answers at once, placed in
// turns by the client's SIP engine and by a second linphone-cli, all on loopback with a private
// PulseAudio. Prints the median time from dial to connected of both and the idle CPU of the
// engine; the last line is the ratio engine / linphone-cli (goal: at most 1.2).

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "../support/benchhome.h"

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "telephony/sip/sipx.h"
#include "tests/telephony/sippeers.h"

namespace {

constexpr int kCalls = 40;

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// User and system time of another process from /proc, in seconds.
double childCpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? (fields[11].toDouble() + fields[12].toDouble()) / sysconf(_SC_CLK_TCK) : 0;
}

// Runs the event loop (and so the engine's timer) for ms, sleeping while nothing is due.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitForSignal(QSignalSpy &spy, int timeoutMs)
{
    return !spy.isEmpty() || spy.wait(timeoutMs);
}

} // namespace

int main(int argc, char **argv)
{
    // The engine reads its settings; a benchmark never touches the user's own.
    BenchSupport::BenchHome home;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QString missing;
    if (!SipPeers::havePrograms(&missing)) {
        std::printf("%s is not installed (scripts/deps/telephony.txt)\n", qPrintable(missing));
        return 1;
    }
    if (KR_FAILED(Kr::initSettings()))
        return 1;
    Kr::setSetting(QStringLiteral("custom_voipLocalAddress"), QStringLiteral("127.0.0.1"));

    PulseServer pulse;
    Kamailio kamailio;
    Linphonec callee;
    Linphonec caller;
    const QString password = QStringLiteral("bob-%1").arg(QCoreApplication::applicationPid());
    if (!pulse.start() || !kamailio.start({{QStringLiteral("bob"), password}})
        || !callee.start(true, QStringLiteral("bob"), password, kamailio.port()) || !caller.start(false)) {
        std::printf("the peers did not start\n");
        return 1;
    }
    const QString registrar = QStringLiteral("127.0.0.1:%1").arg(kamailio.port());

    // A media port of its own, not the library's 7078 that every other engine on the machine binds.
    Kr::setSetting(QStringLiteral("pref_voipPort"), SipPeers::freePort());
    sipx engine;
    if (engine.initialize() < 0) {
        std::printf("the engine did not start\n");
        return 1;
    }
    engine.setAccount(false, QStringLiteral("alice"), QString(), QStringLiteral("Alice"), QString(),
                      QStringLiteral("127.0.0.1"), registrar);

    // Idle: the engine started, no call.
    spin(1000);
    const double cpu0 = processCpuSeconds();
    const double peer0 = childCpuSeconds(callee.pid());
    QElapsedTimer idle;
    idle.start();
    spin(5000);
    const double idleSeconds = idle.elapsed() / 1000.0;
    const double engineIdle = (processCpuSeconds() - cpu0) / idleSeconds * 100;
    const double peerIdle = (childCpuSeconds(callee.pid()) - peer0) / idleSeconds * 100;

    // What the peers said last, for a call that went wrong.
    const auto failed = [&](const char *what, int call) {
        std::printf("call %d %s\n", call, what);
        std::printf("--- linphone-cli callee:\n%s\n--- linphone-cli caller:\n%s\n",
                    qPrintable(callee.output().right(3000)), qPrintable(caller.output().right(3000)));
        return 1;
    };
    QVector<double> own, reference;
    for (int i = 0; i < kCalls; ++i) {
        // The engine dials.
        QSignalSpy connected(&engine, &voip::SignalVoipConnected);
        QSignalSpy disconnected(&engine, &voip::SignalVoipDisconnected);
        int from = callee.output().size();
        QElapsedTimer t;
        t.start();
        engine.SlotVoipDial(QStringLiteral("Alice"), QStringLiteral("bob"), registrar, 0, 1, false);
        if (!waitForSignal(connected, 10000)) {
            return failed("of the engine did not connect", i + 1);
        }
        own << t.nsecsElapsed() / 1e6;
        engine.SlotVoipHangUp(-1);
        if (!waitForSignal(disconnected, 10000) || !callee.waitForOutput(QStringLiteral("ended"), 10000, from)) {
            return failed("of the engine did not end", i + 1);
        }

        // linphone-cli dials the same callee, after the same pause: both dial a callee that has
        // settled after its last call.
        spin(200);
        from = caller.output().size();
        const int calleeFrom = callee.output().size();
        t.start();
        caller.command(QStringLiteral("call sip:bob@") + registrar);
        if (!caller.waitForOutput(QStringLiteral("connected."), 10000, from)) {
            return failed("of linphone-cli did not connect", i + 1);
        }
        reference << t.nsecsElapsed() / 1e6;
        caller.command(QStringLiteral("terminate"));
        if (!caller.waitForOutput(QStringLiteral("ended"), 10000, from)
            || !callee.waitForOutput(QStringLiteral("ended"), 10000, calleeFrom)) {
            return failed("of linphone-cli did not end", i + 1);
        }
        spin(200);
    }

    const double ownMedian = median(own);
    const double referenceMedian = median(reference);
    std::printf("calls: %d each, in turns, through kamailio to a linphone-cli callee that answers at once\n", kCalls);
    std::printf("engine: median %.1f ms from dial to connected (min %.1f, max %.1f)\n", ownMedian,
                *std::min_element(own.cbegin(), own.cend()), *std::max_element(own.cbegin(), own.cend()));
    std::printf("linphone-cli: median %.1f ms from dial to connected (min %.1f, max %.1f)\n", referenceMedian,
                *std::min_element(reference.cbegin(), reference.cend()),
                *std::max_element(reference.cbegin(), reference.cend()));
    std::printf("idle CPU over %.1f s: engine %.2f%% of a core, linphone-cli %.2f%%\n", idleSeconds, engineIdle,
                peerIdle);
    std::printf("ratio engine/linphone-cli: %.2f\n", ownMedian / referenceMedian);
    return 0;
}
