// Joining a meeting through the main window's road against the sharing client's own join, in the
// same run and alternating: the dial controller's Dial() to the data-call controller's connected
// event (queued both ways, as in the client) against CorvaViewCall::SlotCallNow to its
// SignalConnected. Both look the access code up at the web-service simulator and connect the real
// sharing library to the data-server simulator; every join is hung up before the next.
// Prints both medians of 20 joins and, on the last line, their ratio (goal: at most 1.2).
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "mainwindow/wiring/wiring.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "../../tests/corvaview/engine/dataserversim.h"
#include "../../tests/mainwindow/controllers/meetingfixture.h"
#include "../../tests/sharingclient/testhost.h"
#include "tests/support/webservicesim.h"
#include "../support/benchhome.h"
#include "../support/meetingpeers.h"

namespace {
constexpr int kJoins = 20;
const QString kAccessCode = QStringLiteral("246810");

int fail(const char *what)
{
    std::fprintf(stderr, "bench_mainwindow_join: %s\n", what);
    return 1;
}

bool waitUntil(const std::function<bool()> &done, int ms = 20000) { return BenchMeeting::waitUntil(done, ms); }
using BenchMeeting::median;
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("KR_SOURCE_DIR"))
        qputenv("KR_SOURCE_DIR", KR_SOURCE_DIR);
    // The settings a run writes stay in a folder of its own.
    BenchSupport::BenchHome home;
    QApplication app(argc, argv);
    Kr::initSettings();
    Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), false);
    KrLog::setReceiver([](const QString &, int) { return 0; });
    KrStateEngine::instance()->startThread();
    KrConnection::setTimeouts(20000, 20000);

    DataServerSim dataServer;
    WebServiceSim service;
    if (const char *failed = BenchMeeting::startPeers(dataServer, service, kAccessCode,
                                                      QStringLiteral("{5e551000-0000-0000-0000-0000000000e2}")))
        return fail(failed);

    TestHost clientHost;
    CorvaViewClient::Seams seams;
    seams.host = &clientHost;
    CorvaViewClient client(nullptr, seams);
    client.call()->setCallTimeout(60000);
    MeetingEvents events;
    QueuedAnswers answers(events);
    Kr::setDialogSeam(&answers);
    RecordingHost host(events);
    MeetingSession session;
    MeetingRoster roster;
    MeetingCapabilities may(session, session.roles(), &roster);
    DialController dial(host, host, host, session, may, &client, nullptr);
    DataCallController calls(host, host, host, session, roster, dial, &client, nullptr);
    HubWiring::meeting(&dial, &calls, &client, &roster);
    HubWiring::callLife({&session, &client, nullptr, nullptr, &calls, nullptr});

    bool hubConnected = false;
    QObject::connect(&session, &MeetingSession::localCallGuidChanged, [&](const QString &call) {
        hubConnected = !call.isEmpty();
    });
    const auto hangUp = [&] {
        dial.HangUp(-1, false);
        return waitUntil([&] { return !client.call()->isInCall() && !KrStateEngine::instance()->isConnected(2); });
    };

    std::vector<double> hub, direct;
    QElapsedTimer t;
    const auto joinThroughHub = [&] {
        hubConnected = false;
        t.start();
        dial.Dial(kAccessCode, false, true, false);
        if (!waitUntil([&] { return hubConnected; }))
            return false;
        hub.push_back(t.nsecsElapsed() / 1e6);
        return hangUp();
    };
    const auto joinDirectly = [&] {
        bool connected = false;
        const QMetaObject::Connection c =
            QObject::connect(client.call(), &CorvaViewCall::SignalConnected, [&] { connected = true; });
        t.start();
        client.call()->SlotCallNow(kAccessCode, false);
        const bool ok = waitUntil([&] { return connected; });
        QObject::disconnect(c);
        if (!ok)
            return false;
        direct.push_back(t.nsecsElapsed() / 1e6);
        return hangUp();
    };
    // Which goes first changes every round, so that neither always follows the other's hang-up.
    for (int i = 0; i < kJoins; ++i) {
        const bool hubFirst = i % 2 == 0;
        if (!(hubFirst ? joinThroughHub() : joinDirectly()) || !(hubFirst ? joinDirectly() : joinThroughHub()))
            return fail("a join did not connect or end");
    }
    const double hubMs = median(hub), directMs = median(direct);
    std::printf("joins: %d each, alternating\n", kJoins);
    std::printf("median Dial -> connected (main window): %.2f ms\n", hubMs);
    std::printf("median SlotCallNow -> SignalConnected (sharing client): %.2f ms\n", directMs);
    std::printf("ratio main window / sharing client: %.3f (goal <= 1.2)\n", directMs > 0 ? hubMs / directMs : 0.0);
    Kr::setDialogSeam(nullptr);
    KrLog::setReceiver(nullptr);
    KrStateEngine::destroyInstance();
    return 0;
}
