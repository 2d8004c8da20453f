// Runs the data-server simulator and two endpoints of the sharing engine in this process: a
// presenter and a controller that holds the control right. The controller sends mouse button
// events (presses and releases, which are never throttled; moves are held to one per 50 ms by
// design, which this leaves aside); each is timed from the send until the presenter's input
// manager has injected it into the X display through XTest. In the same run, alternating with
// them, a plain data-server packet makes a round trip through the simulator (sent and echoed back
// on a bare socket that sets up a call of its own, as the simulator relays only a call's packets). Prints the median and 90th percentile of both in microseconds; the last line
// is the median mouse latency over the median plain round trip. Needs an X display.

#include <QtCore/QElapsedTimer>
#include <QtCore/QUuid>
#include <QtGui/QGuiApplication>
#include <QtNetwork/QTcpSocket>
#include "corvaview/base/advisesink.h"
#include "corvaview/engine/call.h"
#include "corvaview/engine/desktopinput.h"
#include "corvaview/engine/inetworkmgr.h"
#include "corvaview/engine/inputmgr.h"
#include "corvaview/engine/moderation.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/networkmgr.h"
#include "corvaview/engine/packetformat.h"
#include "tests/support/simulatorprocess.h"
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace KR;

namespace {

constexpr int kSamples = 300;

QElapsedTimer g_clock;

class Scope : public IInputScope
{
public:
    bool SharesDesktop() override { return true; }
    bool IsProcessShared(qint64) override { return true; }
    bool AllowsClipboard() override { return false; }
    QPoint SharedOrigin() override { return QPoint(); }
    qint64 ProcessAt(int, int) override { return -1; }
    qint64 ForegroundProcess() override { return -1; }
};

// Injects through XTest and notes when the injection is done.
class TimedDesktop : public DesktopInput
{
public:
    long InjectMouseEvent(int kind, int x, int y, int data) override
    {
        const long hr = DesktopInput::InjectMouseEvent(kind, x, y, data);
        injectedAt = g_clock.nsecsElapsed();
        return hr;
    }
    qint64 injectedAt = 0;
};

// One endpoint: its network manager, its input manager, and the channel routing to it.
class Endpoint : public RefCountObject, public INetworkNotification
{
public:
    Endpoint() : RefCountObject(QStringLiteral("Endpoint")), input(&scope)
    {
        manager.reset(new NetworkMgr);
        manager->Start();
        manager->GetContext()->GetDescriptor()->SetClientId(QUuid::createUuid());
        AdviseSink(manager->BaseObject(), static_cast<RefCountObject *>(this), IID_INetworkNotification, &cookie);
        input.SetNetworkMgr(manager->GetContext());
    }
    ~Endpoint() override
    {
        UnadviseSink(manager->BaseObject(), IID_INetworkNotification, &cookie);
        input.DetachCall();
        manager->Stop();
    }
    long QueryInterface(const GUID &iid, void **out) override
    {
        *out = nullptr;
        if (iid != IID_INetworkNotification)
            return RefCountObject::QueryInterface(iid, out);
        *out = static_cast<INetworkNotification *>(this);
        AddRef();
        return KR_S_OK;
    }
    KR_FORWARD_REFCOUNT
    long OnIncomingCall(const QUuid &, const QString &) override { return KR_S_OK; }
    long OnCallState(int value, int) override
    {
        state = value;
        return KR_S_OK;
    }
    long OnChannelData(int, IPacket *packet) override
    {
        quint32 tag = 0;
        if (KR_SUCCEEDED(PacketFormat::ChannelTagOf(packet, &tag)) && tag == PacketFormat::TagInput)
            input.OnInputData(packet);
        return KR_S_OK;
    }
    long OnRightRequested(const QUuid &, unsigned, bool) override { return KR_S_OK; }
    long OnRightGranted(const QUuid &call, unsigned tag, bool granted) override
    {
        if (tag == Moderation::TagPresentation)
            input.OnPresentationGranted(call, granted);
        else if (tag == Moderation::TagControl)
            input.OnControlGranted(call, granted);
        return KR_S_OK;
    }
    long OnRateControl(unsigned) override { return KR_S_OK; }
    long OnParticipantEnter(const QUuid &, const QUuid &, int, const QString &) override { return KR_S_OK; }
    long OnParticipantLeave(const QUuid &) override { return KR_S_OK; }

    RefPtr<INetworkCall> call()
    {
        RefPtr<INetworkCall> held;
        manager->GetCall(held.put());
        return held;
    }
    QUuid callId()
    {
        QUuid id;
        call()->GetCallId(&id);
        return id;
    }

    Scope scope;
    InputMgr input;
    RefPtr<NetworkMgr> manager;
    unsigned cookie = 0;
    int state = 0;
};

bool waitUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

int fail(const char *what)
{
    std::fprintf(stderr, "bench_remote_input: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("KR_SOURCE_DIR"))
        qputenv("KR_SOURCE_DIR", KR_SOURCE_DIR);
    if (!DesktopInput::Display())
        return fail("needs an X display (DISPLAY)");
    QGuiApplication app(argc, argv);
    g_clock.start();

    SimulatorProcess sim;
    if (!sim.start(QStringLiteral("dataserver/dataserver.py"), {QStringLiteral("--echo")}))
        return fail("the data-server simulator did not start");
    const RefPtr<Endpoint> presenter(new Endpoint), controller(new Endpoint);
    TimedDesktop desktop;
    presenter->input.SetInputHandler(&desktop);
    for (Endpoint *e : {presenter.get(), controller.get()}) {
        e->manager->Connect(QStringLiteral("127.0.0.1"), sim.port(), false, QString());
        if (!waitUntil([e] { return e->state == INetworkCall::InCall; }))
            return fail("no call");
        e->input.AttachCall(e->call().get());
    }
    controller->input.SetRemoteControlEnabled(true);
    sim.writeLine(QStringLiteral("GRANT %1 KMRP 0").arg(presenter->callId().toString(QUuid::WithoutBraces)));
    if (!waitUntil([&] { return controller->input.Presenter() == presenter->callId(); }))
        return fail("no presenter");
    static_cast<INetworkModeration *>(static_cast<Call *>(controller->call().get()))->RequestControl(true);
    waitUntil([] { return false; }, 200);
    static_cast<INetworkModeration *>(static_cast<Call *>(presenter->call().get()))
        ->GrantControl(controller->callId(), true);
    if (!waitUntil([&] { return presenter->input.Controller() == controller->callId(); }))
        return fail("no control");

    QTcpSocket plain;
    plain.connectToHost(QHostAddress::LocalHost, sim.port());
    if (!plain.waitForConnected(5000))
        return fail("no plain connection");
    plain.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The plain socket is a member of the session like the endpoints, so the controller's mouse
    // packets reach it too: whole packets are cut from the stream and only the wanted one counts.
    QByteArray received;
    const auto nextPacket = [&](int type, QByteArray *out) {
        return waitUntil([&] {
            plain.waitForReadyRead(0);
            received += plain.readAll();
            while (received.size() >= PacketFormat::HeaderSize) {
                const int total = (quint8(received[4]) << 8) | quint8(received[5]);
                if (total < PacketFormat::HeaderSize)
                    return false;
                if (received.size() < total)
                    break;
                const QByteArray one = received.left(total);
                received.remove(0, total);
                if (quint8(one[2]) == type) {
                    *out = one;
                    return true;
                }
            }
            return false;
        });
    };
    // A call set-up under the null call id, which the server replaces with one of its own.
    const QByteArray name("plain");
    QByteArray setup = QByteArray(16, '\0') + QUuid::createUuid().toRfc4122() + QByteArray(16, '\0');
    setup += QByteArray("\x00\x01", 2) + char(0) + char(name.size()) + name;
    const int setupSize = PacketFormat::HeaderSize + setup.size() - 16;
    setup.prepend(QByteArray("RK\x01\x00", 4) + char(setupSize >> 8) + char(setupSize & 0xff));
    plain.write(setup);
    QByteArray answer;
    if (!nextPacket(0x02, &answer) || answer.size() < PacketFormat::HeaderSize + 2
        || answer.mid(PacketFormat::HeaderSize, 2) != QByteArray(2, '\0'))
        return fail("the plain call was not accepted");
    QByteArray packet("RK\x10\x0C\x00\x34", 6);
    packet += QByteArray(16, '\0') + QByteArray("KMOI\x02\x02", 6) + QByteArray(24, '\0');

    std::vector<double> mouse, roundTrip;
    for (int i = 0; i < kSamples; ++i) {
        const qint64 sent = g_clock.nsecsElapsed();
        desktop.injectedAt = 0;
        const int kind = i % 2 ? MouseLeftUp : MouseLeftDown;
        if (KR_FAILED(controller->input.SendMouseEvent(kind, 5, 5, 0))
            || !waitUntil([&] { return desktop.injectedAt != 0; }))
            return fail("a mouse event did not arrive");
        mouse.push_back(double(desktop.injectedAt - sent) / 1000.0);

        const qint64 start = g_clock.nsecsElapsed();
        plain.write(packet);
        // The echo comes back under this connection's call id; its payload is what was sent.
        QByteArray back;
        do {
            if (!nextPacket(0x10, &back))
                return fail("the plain packet did not come back");
        } while (back.mid(PacketFormat::HeaderSize) != packet.mid(PacketFormat::HeaderSize));
        roundTrip.push_back(double(g_clock.nsecsElapsed() - start) / 1000.0);
    }
    const double mouseMedian = percentile(mouse, 0.5), plainMedian = percentile(roundTrip, 0.5);
    std::printf("mouse event to injection: median %.0f us, 90%% %.0f us (%d events)\n", mouseMedian,
                percentile(mouse, 0.9), kSamples);
    std::printf("plain packet round trip:  median %.0f us, 90%% %.0f us (%d packets)\n", plainMedian,
                percentile(roundTrip, 0.9), kSamples);
    std::printf("mouse latency / plain round trip: %.2f (goal at most 2)\n", mouseMedian / plainMedian);
    return 0;
}
