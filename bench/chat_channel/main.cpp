// Chat lines from a participant as the main window receives them, against the chat panel alone.
// Channel: a scripted participant of the data-server simulator sends 10,000 public chat lines back
// to back; the real sharing library receives them, the sharing client hands them to the meeting's
// conversations, which give each to a chat panel (and would give a command line to the
// chat-command controller). Direct: the same lines handed to a
// second chat panel's receiveChatMessage one by one, the event loop run as often. Seven rounds,
// alternating; medians. Prints both rates and, on the last line, their ratio (goal: at least 0.8).
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QUuid>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/controllers/chatcommandcontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/localcommandinterpreter.h"
#include "meeting/meetingconversations.h"
#include "meeting/meetingsession.h"
#include "mainwindow/wiring/wiring.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/chat/ichatdockhost.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "panels/participants/participantlistdockwidget.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "../../tests/corvaview/engine/dataserversim.h"
#include "../../tests/mainwindow/controllers/chatcommandfixture.h"
#include "../../tests/mainwindow/controllers/meetingfixture.h"
#include "../../tests/sharingclient/testhost.h"
#include "tests/support/webservicesim.h"
#include "../support/benchhome.h"
#include "../support/meetingpeers.h"

namespace {
constexpr int kLines = 10000;
// An odd count: the channel goes first in rounds 0, 2, 4 and 6, the direct run in rounds 1, 3 and
// 5.
constexpr int kRounds = 7;
const QString kAccessCode = QStringLiteral("424242");

// Returns 1 so that main can end with its result in one statement. The message goes to stderr,
// which keeps stdout for the figures.
int fail(const char *what)
{
    std::fprintf(stderr, "bench_chat_channel: %s\n", what);
    return 1;
}

// False means the time ran out. The set-up steps and the timed run treat that as a failed bench;
// the hang-up at the end ignores it.
bool waitUntil(const std::function<bool()> &done, int ms = 60000) { return BenchMeeting::waitUntil(done, ms); }
using BenchMeeting::median;

// The chat panel's needs, answered with nothing (no local commands, no notifier).
class PanelHost : public IChatDockHost
{
public:
    CActiveSession activeSession() const override { return {}; }
    bool isLocalModerator() const override { return false; }
    bool isLocalHost() const override { return false; }
    bool isLocalPresenter() const override { return false; }
    bool isPresentationGranted() const override { return false; }
    bool canPresent() const override { return false; }
    QString localCallGuid() const override { return {}; }
    QString presenterCallGuid() const override { return {}; }
    // Returns -1 and leaves the reply string untouched.
    long runLocalCommand(const QString &, const QString &, QString *) override { return -1; }
    void sendCommandReply(const QString &, const QString &) override {}
    // This answer and the next are the only ones that are true: the panel is told that its window
    // is in front and its session open.
    bool isMainWindowActive() const override { return true; }
    bool isCurrentSessionOpen() const override { return true; }
    void setChatPanelDragEnabled(bool) override {}
};

// A chat panel with its own widgets, shown, fed by the participant dock.
struct Panel
{
    QComboBox recipients;
    KrTextBrowser view;
    KrTextEdit input;
    QLabel label;
    QPushButton send, scroll;
    // Declared last on purpose: members are destroyed in reverse order, so the panel goes before
    // the widgets whose addresses initialize gave it.
    ChatDockWidget chat;
    // The panel learns of participants through the dock's signals, and one built in mid-meeting
    // has missed those already sent. That is why both kinds of run call reannounceParticipants
    // right after making a Panel.
    Panel(PanelHost &host, ParticipantListDockWidget &participants)
    {
        chat.initialize(&host, participants.roster(), &recipients, &view, &input, &label, &send, &scroll);
        QObject::connect(&participants, &ParticipantListDockWidget::SignalParticipantEnter, &chat,
                         &ChatDockWidget::SlotParticipantEnter);
        QObject::connect(&participants, &ParticipantListDockWidget::SignalInit, &chat, &ChatDockWidget::SlotInit);
        view.resize(400, 600);
        view.show();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("KR_SOURCE_DIR"))
        qputenv("KR_SOURCE_DIR", KR_SOURCE_DIR);
    // Has to be set before the QApplication is made, since its constructor loads the platform
    // plugin. A platform the caller chose is kept; unset or empty becomes offscreen.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The settings a run writes stay in a folder of its own.
    BenchSupport::BenchHome home;
    QApplication app(argc, argv);
    Kr::initSettings();
    Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), false);
    // Drops the log lines, so they do not mix with the printed results.
    KrLog::setReceiver([](const QString &, int) { return 0; });
    KrStateEngine::instance()->startThread();
    KrConnection::setTimeouts(20000, 20000);

    DataServerSim dataServer;
    WebServiceSim service;
    // A null result means both simulators are up; otherwise it is the text of what failed.
    if (const char *failed = BenchMeeting::startPeers(dataServer, service, kAccessCode,
                                                      QStringLiteral("{5e551000-0000-0000-0000-0000000000e4}")))
        return fail(failed);

    // Declared before the client, which gets its address through the seams, so that it outlives
    // the client.
    TestHost clientHost;
    CorvaViewClient::Seams seams;
    seams.host = &clientHost;
    CorvaViewClient client(nullptr, seams);
    client.call()->setCallTimeout(60000);
    MeetingEvents events;
    QueuedAnswers answers(events);
    // The seam is global but points at a local object, so it is cleared again before main returns.
    Kr::setDialogSeam(&answers);
    RecordingHost host(events);
    MeetingSession session;
    MeetingRoster roster;
    ParticipantListDockWidget participants;
    participants.setRoster(&roster);
    PanelHost panelHost;
    MeetingCapabilities may(session, session.roles(), &roster);
    DialController dial(host, host, host, session, may, &client, nullptr);
    DataCallController calls(host, host, host, session, roster, dial, &client, nullptr);
    HubWiring::meeting(&dial, &calls, &client, &roster);
    RecordingChatHost commandHost;
    LocalCommandInterpreter interpreter(commandHost);
    ChatCommandController commands(commandHost, commandHost, commandHost, interpreter, &roster);
    MeetingConversations conversations;
    HubWiring::ChatWiring wiring;
    wiring.commands = &commands;
    wiring.client = &client;
    // The same object is handed to each channel panel through setConversations, which joins the
    // client's end of the path to the panel's.
    wiring.conversations = &conversations;
    HubWiring::chat(wiring);
    int shown = 0;
    HubWiring::callLife({&session, &client, nullptr, nullptr, &calls, &commands});
    participants.SlotConnectedCall(true);

    dial.Dial(kAccessCode, false, true, false);
    // The meeting counts as connected once this side has a call id of its own; the peer is asked
    // for only after that.
    if (!waitUntil([&] { return !calls.myCallGuid().isEmpty(); }))
        return fail("the meeting did not connect");
    if (!dataServer.command(QStringLiteral("PEER Eve")) || !dataServer.waitFor(QStringLiteral("PEER ")))
        return fail("the scripted participant did not join");
    // The id is the second word of the simulator's PEER line, so "PEER abc Eve" would give "abc".
    // Passing it through QUuid brings it to one form, with braces, and then to upper case, for the
    // roster lookup and the direct calls.
    QString eve;
    for (const QString &line : dataServer.lines())
        if (line.startsWith(QLatin1String("PEER ")))
            eve = QUuid(line.section(QLatin1Char(' '), 1, 1)).toString().toUpper();
    // The simulator's answer does not mean that the join has reached this side, so the roster is
    // polled until it holds a record for that id.
    CParticipant *eveRecord = nullptr;
    if (!waitUntil([&] { return roster.findParticipantByCallGuid(eve, &eveRecord) >= 0 && eveRecord; }))
        return fail("the scripted participant did not reach the participant dock");

    // Seconds for each round, one entry a run.
    std::vector<double> channel, direct;
    int flood = 0;
    QElapsedTimer t;
    for (int round = 0; round < kRounds; ++round) {
        // Each run builds a fresh panel and destroys it on return, so no round starts with the
        // text of an earlier one.
        const auto throughChannel = [&] {
            Panel panel(panelHost, participants);
            roster.reannounceParticipants();
            panel.chat.setConversations(&conversations);
            // The lines the channel's panel took, counted after it took each.
            shown = 0;
            // Ties the counting connection to this run. Without it the connections would pile up:
            // in the second channel run each line would count twice, and the clock would stop
            // after 5,000 of the 10,000 lines.
            QObject counter;
            QObject::connect(&conversations, &MeetingConversations::lineReceived, &counter, [&shown] { ++shown; });
            // Handles the events left by building the panel before the clock starts.
            app.processEvents();
            t.start();
            dataServer.command(QStringLiteral("FLOOD Eve * %1 line of round %2").arg(kLines).arg(round));
            // The clock runs from sending the command until the last line is counted, so the
            // simulator's sending time is included. After a timeout a time is still stored, but
            // main then ends without using it.
            const bool ok = waitUntil([&] { return shown >= kLines; });
            channel.push_back(t.nsecsElapsed() / 1e9);
            ++flood;
            return ok && dataServer.waitFor(QStringLiteral("FLOODED"));
        };
        // This panel is not given the conversations, so its lines come only from the calls below.
        const auto directly = [&] {
            Panel panel(panelHost, participants);
            roster.reannounceParticipants();
            app.processEvents();
            t.start();
            for (int i = 0; i < kLines; ++i) {
                panel.chat.receiveChatMessage(eve, QStringLiteral("line of round %1 %2").arg(round).arg(i), false, false);
                // Once for every line, so that the panel's queued work, such as repaints, is paid
                // for inside the timed part.
                app.processEvents();
            }
            direct.push_back(t.nsecsElapsed() / 1e9);
            return true;
        };
        const bool channelFirst = round % 2 == 0;
        // Even rounds run the channel first, odd rounds the direct way, so a drift in the
        // machine's speed does not favour one side. If the first run fails, the second is skipped.
        if (!(channelFirst ? throughChannel() : directly()) || !(channelFirst ? directly() : throughChannel()))
            return fail("the chat lines did not all arrive");
    }
    // Lines over median seconds: a median of 0.5 s gives 10,000 / 0.5 = 20,000 lines/s.
    const double channelRate = kLines / median(channel), directRate = kLines / median(direct);
    std::printf("lines: %d a round, %d rounds, alternating\n", kLines, kRounds);
    std::printf("median through the data server and the channel: %.0f lines/s\n", channelRate);
    std::printf("median straight into the chat panel: %.0f lines/s\n", directRate);
    // For example, 16,000 lines/s through the channel against 20,000 direct prints 0.800.
    std::printf("ratio channel/direct lines per second: %.3f\n", directRate > 0 ? channelRate / directRate : 0.0);
    dial.HangUp(-1, false);
    // Lets the call end while the objects it uses still exist. The figures are already printed, so
    // a slow hang-up does not change the exit code.
    waitUntil([&] { return !client.call()->isInCall(); }, 10000);
    Kr::setDialogSeam(nullptr);
    KrLog::setReceiver(nullptr);
    KrStateEngine::destroyInstance();
    return 0;
}
