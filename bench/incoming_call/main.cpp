// Incoming calls as the user meets them: sipp places 20 calls to the client's telephony controller
// (its SIP engine registered with kamailio), the window's phone side offers each in the
// incoming-call dialog and the call is answered; sipp hangs up. Prints the median time from the
// INVITE leaving sipp (its own message log) to the controller's incoming-ringing signal and to the
// dialog shown (painted), then the client's CPU during a connected call with the window's phone
// side and a status timer running, against the engine alone in the same run. The last line is the
// ratio dialog / engine (goal: at most 1.5).

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "../support/benchhome.h"

#include "app/core/kr.h"
#include "mainwindow/hosts/phoneformhost.h"
#include "mainwindow/hosts/tqphonevoice.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "meeting/meetingsession.h"
#include "platform/krhresult.h"
#include "service/caccountinfo.h"
#include "telephony/sip/sipx.h"
#include "telephony/tqphone.h"
#include "telephony/ui/iincomingcallhost.h"
#include "telephony/ui/incomingdialog.h"
#include "tests/telephony/sippeers.h"
#include "tests/telephony/sipscenarios.h"

namespace {

// Two lambdas in main do the work: oneCall times a single offered call, and callCpu samples
// processor use while a call is up. They share ringingAt, ringingCall, connected and ended, which
// signal handlers fill while main waits in nested event loops, so calls must run one at a time and
// the flags are cleared before sipp starts. The delay figures compare this process's wall clock
// with the stamps in sipp's log. The peers and the account must be ready before the first call,
// and the engine-alone sample comes last because it detaches the window side for good.
constexpr int kCalls = 20;

// Takes a copy, so sorting leaves the caller's samples in call order. An even count averages the
// two middle values: 20 samples give the mean of v[9] and v[10]. An empty vector gives 0.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// Sums the time of all threads in this process, so several busy threads can push a figure above
// 100% of a core. The sipp process is not counted.
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Wall-clock time in seconds, as sipp writes it in its message log.
double wallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Signals, timers and paints are delivered while this nested loop runs, so state captured by
// handlers may change across a call.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Tests the condition before waiting, so one that already holds returns at once. The 2 ms slices
// do not coarsen the delay figures, because the handlers take the stamps themselves.
template<typename Pred> bool spinUntil(Pred done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        spin(2);
    }
    return true;
}

// When sipp sent its INVITE: the stamp above the first "message sent" block holding one.
double inviteSentAt(const QString &log)
{
    // Capture 1 is the date and time to the second, capture 2 the six-digit fraction. Taking the
    // first match means a retransmitted INVITE further down the log does not move the start.
    static const QRegularExpression block(
        QStringLiteral("-+ (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\\.(\\d{6})\\s*\\n\\w+ message sent[^\\n]*\\n\\s*INVITE "));
    const QRegularExpressionMatch m = block.match(log);
    if (!m.hasMatch())
        return 0;
    // The stamp carries no zone and is read as local time, then turned into epoch seconds to match
    // wallSeconds(). The fraction is added separately: "250000" adds 0.25 s.
    const QDateTime at = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return at.toMSecsSinceEpoch() / 1000.0 + m.captured(2).toInt() / 1e6;
}

// The directory is not asked: a benchmark reaches nothing beyond loopback.
class OfflineInComingHost : public IInComingCallHost
{
public:
    long four11Lookup(const QString &, bool, const QString &, QObject *) override { return KR_E_FAIL; }
    QString webServerUrl() override { return QString(); }
    void openUrl(const QUrl &) override {}
    void rejectCall(int call) override { tqphone::existing()->rejectCall(call); }
    void ignoreCall(int call) override { tqphone::existing()->ignoreCall(call); }
};

class BenchWindowHost : public IPhoneWindowHost, public IPhoneSetupHost
{
public:
    QWidget main;
    QWidget *window() override { return &main; }
    QWidget *dialogParent() override { return &main; }
    void showAndActivate() override {}
    QString meetingJoinUrl(const QString &) override { return QString(); }
    void enableLoginInputs() override {}
    void refreshLogInfo() override {}
    void reportClientEvent(const QVariantMap &) override {}
    void setCallStatusText(const QString &) override {}
    void setLocalMuted(bool) override {}
    PhoneAccount account() override { return PhoneAccount{true, true, true, false}; }
    bool isPhoneEnabled() override { return true; }
    bool isSpeakerPhoneConfigured() override { return false; }
    KrResult<bool> setPhoneEnabled(bool) override { return true; }
    KrResult<void> validateAccountAtStartup() override { return {}; }
    void applyAudioDevices() override {}
    void scheduleNetworkInit() override {}
    void showAudioTuningWizard() override {}
    QString askTransferNumber() override { return QString(); }
    QString dialNumberOf(const QString &text) override { return text; }
};

// Notes the first paint of the dialog after each offer.
class PaintWatch : public QObject
{
public:
    // Zero means no paint since the last reset; oneCall clears it before each call.
    double paintedAt = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The stamp is taken as the paint event reaches the dialog, before the dialog handles it.
        // Later repaints leave it alone.
        if (event->type() == QEvent::Paint && paintedAt == 0)
            paintedAt = wallSeconds();
        // Returning false passes the event on, so the dialog still paints.
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::BenchHome home;
    // Must precede QApplication, which picks its platform plugin while being constructed. A
    // platform already set in the environment is kept.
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
    Kr::setSetting(QStringLiteral("pref_voipPort"), SipPeers::freePort());
    Kr::setSetting(QStringLiteral("pref_enablePhone"), true);

    PulseServer pulse;
    Kamailio kamailio;
    // The same value goes to kamailio here and into the account below; they must match for the
    // registration to be accepted.
    const QString password = QStringLiteral("alice-%1").arg(QCoreApplication::applicationPid());
    if (!pulse.start() || !kamailio.start({{QStringLiteral("alice"), password}})) {
        std::printf("the peers did not start\n");
        return 1;
    }
    Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), QStringLiteral("127.0.0.1:%1").arg(kamailio.port()));

    tqphone *phone = tqphone::instance();
    if (!phone) {
        std::printf("the telephony controller did not start\n");
        return 1;
    }
    // The calls come from sipp, so the controller must take incoming ones.
    phone->setOutgoingOnly(false);
    CAccountInfo account;
    account.validated = true;
    account.voipEnabled = true;
    account.voipUser = QStringLiteral("alice");
    account.voipPassword = password;
    account.alias = QStringLiteral("Alice");
    phone->resetVoipServer(true);
    phone->SlotXpsAccountInfo(account);
    phone->setRegistered(true, true);
    auto *engine = qobject_cast<sipx *>(phone->engine());
    // The cast gives null when the engine is of another type; the engine is needed below for its
    // SIP port.
    if (!engine || !engine->isInitialized()) {
        std::printf("the engine did not start\n");
        return 1;
    }
    spin(1000);

    TqPhoneVoice voice(phone);
    BenchWindowHost host;
    OfflineInComingHost inComing;
    PhoneFormHost form;
    MeetingSession session; // no meeting runs
    // The one host object fills two parameters, once for each interface it implements.
    PhoneController controller(host, host, voice, form, session);
    controller.setInComingCallHost(&inComing);
    QObject::connect(phone, &tqphone::SignalVoipInRinging, &controller, &PhoneController::SlotVoipInRinging);
    QObject::connect(phone, &tqphone::SignalVoipDisconnected, &controller, &PhoneController::SlotVoipDisconnected);
    InComingDialog *dialog = controller.incomingCallDialog();
    PaintWatch watch;
    // Installed before the first call, so that call's first paint is caught too.
    dialog->installEventFilter(&watch);

    double ringingAt = 0;
    int ringingCall = -1;
    QObject::connect(phone, &tqphone::SignalVoipInRinging, [&](int call, bool ringing) {
        // The first ring of a round sets both values together, so ringingCall is valid whenever
        // ringingAt is above zero. Repeated rings and ringing=false change nothing.
        if (ringing && ringingAt == 0) {
            ringingAt = wallSeconds();
            ringingCall = call;
        }
    });
    bool connected = false;
    bool ended = false;
    QObject::connect(phone, &tqphone::SignalVoipConnected, [&] { connected = true; });
    QObject::connect(phone, &tqphone::SignalVoipDisconnected, [&] { ended = true; });

    // sipp calls the engine's own port directly, so kamailio is not on the path of the timed
    // INVITE.
    const QString target = QStringLiteral("127.0.0.1:%1").arg(engine->sipPort());
    QVector<double> toEngine, toDialog;
    // One call: offered, shown, answered, held for holdMs, hung up by sipp.
    const auto oneCall = [&](int holdMs, bool measure) -> bool {
        // Cleared before sipp starts; a value left from the previous call would satisfy the waits
        // below at once.
        ringingAt = 0;
        watch.paintedAt = 0;
        connected = ended = false;
        Sipp caller;
        if (!caller.startUac(SipScenarios::placeCall(200, holdMs), target, QStringLiteral("alice")))
            return false;
        // Answering waits for both stamps, so the call is still ringing when the dialog first
        // paints.
        if (!spinUntil([&] { return ringingAt > 0 && watch.paintedAt > 0; }, 20000))
            return false;
        phone->acceptCall(ringingCall, QString());
        // The steps are awaited in order: connected, sipp gone, call ended. sipp gets the hold
        // time plus 10 s, so 10100 ms for a 100 ms hold.
        if (!spinUntil([&] { return connected; }, 10000) || !caller.waitForExit(holdMs + 10000)
            || !spinUntil([&] { return ended; }, 5000))
            return false;
        if (measure) {
            // Read after sipp has exited, when its message log is complete. Without an INVITE
            // stamp the call counts as failed.
            const double invite = inviteSentAt(caller.messages());
            if (invite <= 0)
                return false;
            toEngine << (ringingAt - invite) * 1000;
            toDialog << (watch.paintedAt - invite) * 1000;
        }
        spin(200);
        return true;
    };
    // One failed call ends the run, so both sample vectors hold exactly kCalls values when the
    // minimum and maximum are dereferenced below.
    for (int i = 0; i < kCalls; ++i) {
        if (!oneCall(100, true)) {
            std::printf("call %d did not run its course\n", i + 1);
            return 1;
        }
    }

    // CPU during a connected call: the window's phone side with a status timer ticking every
    // second (the call clock's pace), then the engine alone.
    const auto callCpu = [&](bool withWindow) -> double {
        QTimer status;
        QObject::connect(&status, &QTimer::timeout, [&] { host.setCallStatusText(QTime::currentTime().toString()); });
        if (withWindow)
            status.start(1000);
        else
            QObject::disconnect(phone, &tqphone::SignalVoipInRinging, &controller, &PhoneController::SlotVoipInRinging);
        ringingAt = 0;
        connected = ended = false;
        Sipp caller;
        // Waits for ringing alone, since without the window side no dialog paint would come. The
        // 6000 ms hold covers the 500 ms settling and the 4000 ms sample, leaving about 1.5 s to
        // spare.
        if (!caller.startUac(SipScenarios::placeCall(200, 6000), target, QStringLiteral("alice"))
            || !spinUntil([&] { return ringingAt > 0; }, 20000))
            return -1;
        phone->acceptCall(ringingCall, QString());
        if (!spinUntil([&] { return connected; }, 10000))
            return -1;
        // Keeps the cost of call setup out of the sample.
        spin(500);
        const double cpu0 = processCpuSeconds();
        QElapsedTimer t;
        t.start();
        spin(4000);
        // Divides by the measured time, as the wait can overrun 4000 ms. For example, 0.2 s of CPU
        // over 4.0 s is 5%.
        const double percent = (processCpuSeconds() - cpu0) / (t.elapsed() / 1000.0) * 100;
        caller.waitForExit(10000);
        spinUntil([&] { return ended; }, 5000);
        spin(200);
        return percent;
    };
    const double windowCpu = callCpu(true);
    const double engineCpu = callCpu(false);
    if (windowCpu < 0 || engineCpu < 0) {
        std::printf("the connected call for the CPU figures did not run\n");
        return 1;
    }

    const double engineMedian = median(toEngine);
    const double dialogMedian = median(toDialog);
    std::printf("calls: %d from sipp to the client's SIP engine (registered with kamailio), each offered and answered\n",
                kCalls);
    std::printf("INVITE -> tqphone::SignalVoipInRinging: median %.2f ms (min %.2f, max %.2f)\n", engineMedian,
                *std::min_element(toEngine.cbegin(), toEngine.cend()),
                *std::max_element(toEngine.cbegin(), toEngine.cend()));
    std::printf("INVITE -> incoming-call dialog shown: median %.2f ms (min %.2f, max %.2f)\n", dialogMedian,
                *std::min_element(toDialog.cbegin(), toDialog.cend()),
                *std::max_element(toDialog.cbegin(), toDialog.cend()));
    std::printf("CPU during a connected call: with the window's phone side and status timer %.2f%% of a core, engine "
                "alone %.2f%%\n",
                windowCpu, engineCpu);
    // Divides the medians, not call by call: 30 ms against 20 ms prints 1.50. A zero engine median
    // prints 0.00 instead of dividing by zero.
    std::printf("ratio dialog/engine: %.2f\n", engineMedian > 0 ? dialogMedian / engineMedian : 0.0);
    delete phone;
    return 0;
}
