// 200 participants enter a running meeting as the main window receives them: the sharing client's
// enter signal, queued to the data-call controller, which adds each to the participant dock (shown,
// its table painted) and sends it the local status. The event loop runs after every event, as
// between network events. Prints the total and the worst single event and, on the last line, the
// worst event against the 16 ms frame budget (goal: at most 1).
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <cstdio>

#include "../support/benchhome.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingsession.h"
#include "mainwindow/wiring/wiring.h"
#include "meeting/cparticipant.h"
#include "panels/participants/participantlistdockwidget.h"
#include "sharingclient/corvaviewclient.h"
#include "../../tests/mainwindow/controllers/meetingfixture.h"
#include "../../tests/sharingclient/fakecorvaview.h"
#include "../../tests/sharingclient/testhost.h"

namespace {
constexpr int kParticipants = 200;
constexpr double kFrameMs = 16.0;

QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }
} // namespace

int main(int argc, char *argv[])
{
    // The settings a run writes stay in a folder of its own.
    BenchSupport::BenchHome home;
    QApplication app(argc, argv);
    Kr::initSettings();
    KrLog::setReceiver([](const QString &, int) { return 0; });

    FakeCorvaView fake;
    QWidget viewer;
    TestHost clientHost;
    CorvaViewClient::Seams seams;
    seams.host = &clientHost;
    seams.library = fakeLibrary(&fake, &viewer);
    CorvaViewClient client(nullptr, seams);
    MeetingEvents events;
    RecordingHost host(events);
    MeetingSession session;
    MeetingRoster roster;
    ParticipantListDockWidget dock;
    dock.setRoster(&roster);
    dock.resize(300, 600);
    dock.show();
    MeetingCapabilities may(session, session.roles(), &roster);
    DialController dial(host, host, host, session, may, &client, nullptr);
    DataCallController calls(host, host, host, session, roster, dial, &client, nullptr);
    HubWiring::meeting(&dial, &calls, &client, &roster);
    HubWiring::callLife({&session, &client, nullptr, nullptr, &calls, nullptr});
    calls.SlotCVActiveSession(AccountHost, true, true, false, false, true, true, true, true, 2);
    calls.SlotCallStarted(guid(0), false);
    QCoreApplication::processEvents();

    QElapsedTimer total, one;
    double worst = 0;
    int over = 0;
    total.start();
    for (int i = 1; i <= kParticipants; ++i) {
        one.start();
        emit client.SignalParticipantEnter(guid(i), guid(10000 + i), 1, QStringLiteral("Participant %1").arg(i));
        QCoreApplication::processEvents();
        const double ms = one.nsecsElapsed() / 1e6;
        worst = qMax(worst, ms);
        over += ms > kFrameMs;
    }
    const double totalMs = total.nsecsElapsed() / 1e6;
    int rows = 0, count = 0;
    dock.getCount(&rows);
    for (int i = 0; i < rows; ++i) {
        CParticipant *p = nullptr;
        count += dock.getParticipantAt(i, &p) == 0 && p;
    }
    std::printf("participants in the dock: %d (local one included)\n", count);
    std::printf("total: %.1f ms, worst event: %.2f ms, events over %.0f ms: %d\n", totalMs, worst, kFrameMs, over);
    std::printf("worst event / frame budget: %.3f (goal <= 1)\n", worst / kFrameMs);
    KrLog::setReceiver(nullptr);
    return count == kParticipants + 1 ? 0 : 1;
}
