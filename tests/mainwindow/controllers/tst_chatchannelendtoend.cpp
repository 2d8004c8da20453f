// A hostile participant in a real meeting: the user joins through the main window's dial and
// data-call controllers with the real sharing library; a scripted participant of the data-server
// simulator, no moderator, sends every client command that changes something, "##dbg" words that
// would change settings or run start options, a forged PIN and a forged answer. The user's settings
// file, moderator right and remote control stay as they were, and nothing is answered but the one
// question anybody may ask (the version).
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QSettings>
#include <QtTest/QtTest>

#include "../../corvaview/engine/dataserversim.h"
#include "../../sharingclient/testhost.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/hosts/chatcommandwindowhost.h"
#include "mainwindow/controllers/chatcommandcontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/localcommandinterpreter.h"
#include "meeting/meetingsession.h"
#include "mainwindow/wiring/wiring.h"
#include "meetingfixture.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingconversations.h"
#include "meeting/meetingroster.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "tests/support/webservicesim.h"
#include "tests/support/loadstretch.h"

namespace {
// The same code goes into the web service query, the meeting record and the Dial call; if one
// differed, the simulated lookup would have no matching reply.
const QString kAccessCode = QStringLiteral("975310");

// Counts the simulator's log lines for type 16 packets received from one connection, adding each
// startsWith result as 0 or 1. The trailing space in the prefix keeps a type such as 160 from
// being counted.
int chatPacketsFrom(const QStringList &lines, const QString &connection)
{
    int n = 0;
    for (const QString &line : lines)
        n += line.startsWith(QStringLiteral("RECV %1 type=16 ").arg(connection));
    return n;
}
} // namespace

// Qt Test runs initTestCase first and cleanupTestCase last, so the process-wide settings, log
// receiver and state engine are in place for the whole meeting.
class TestChatChannelEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        Kr::setSetting(QStringLiteral("pref_autoShare_tq5"), false);
        Kr::setSetting(QStringLiteral("custom_voipServerAddress"), QStringLiteral("sip.example.org"));
        Kr::syncSettings();
        // The lambda captures this and appends to m_log, so it must be taken out again before the
        // test object dies.
        KrLog::setReceiver([this](const QString &text, int) {
            m_log << text;
            return 0;
        });
        KrStateEngine::instance()->startThread();
        KrConnection::setTimeouts(20000, 20000);
    }
    void cleanupTestCase()
    {
        // The receiver goes first, so lines logged while the state engine is torn down no longer
        // reach m_log.
        KrLog::setReceiver(nullptr);
        KrStateEngine::destroyInstance();
    }

    void hostileParticipantChangesNothing()
    {
        // The simulator must be running before the record is built, because the record carries its
        // port.
        DataServerSim dataServer;
        QVERIFY(dataServer.start({}));
        const QString record = QStringLiteral("<pin>%1</pin><title>Review</title><guid>{5e551000-0000-0000-0000-0000000000e5}</guid>"
                                              "<ipdns>127.0.0.1</ipdns><ip>127.0.0.1</ip><port>%2</port><s>2</s>"
                                              "<clientGuid>{c11e0000-0000-0000-0000-00000000a001}</clientGuid><alias>Ann</alias>")
                                   .arg(kAccessCode)
                                   .arg(dataServer.port);
        // The simulated web service answers this command and PIN pair with the record above, which
        // leads the dialled code to the local data server.
        const QJsonObject query {{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")},
                                 {QStringLiteral("pin"), kAccessCode}};
        WebServiceSim service;
        QVERIFY(service.start(QJsonArray {QJsonObject {
            {QStringLiteral("match"), QJsonObject {{QStringLiteral("query"), query}}},
            {QStringLiteral("reply"), QJsonObject {{QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(record)}}}}}));
        Xps::instance()->setLocationKey(QStringLiteral("LK"));
        Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(service.port())));

        // Declared before everything that refers to it: locals are destroyed in reverse order, so
        // the event list outlives the answers and the host.
        MeetingEvents events;
        QueuedAnswers answers(events);
        Kr::setDialogSeam(&answers);
        RecordingHost host(events);
        TestHost clientHost;
        CorvaViewClient::Seams seams;
        seams.host = &clientHost;
        CorvaViewClient client(nullptr, seams);
        // Longer than the 30 seconds the test waits for the join, so a join that hangs fails at
        // that wait and not through the call's own timeout.
        client.call()->setCallTimeout(60000);
        MeetingSession session;
        MeetingRoster roster;
        MeetingCapabilities may(session, session.roles(), &roster);
        DialController dial(host, host, host, session, may, &client, nullptr);
        DataCallController calls(host, host, host, session, roster, dial, &client, nullptr);
        HubWiring::meeting(&dial, &calls, &client, &roster);
        const HostNeighbours neighbours;
        ChatCommandWindowHost chatHost(nullptr, session, host, calls, nullptr, neighbours);
        LocalCommandInterpreter interpreter(chatHost);
        ChatCommandController commands(chatHost, chatHost, chatHost, interpreter, &roster);
        commands.setSession(&session);
        chatHost.setClient(&client);
        chatHost.setParts(&roster, nullptr);
        // The interpreter and the controller take the chat host by reference when they are built,
        // so the host can only be given their pointers afterwards.
        chatHost.setController(&commands, &interpreter);
        HubWiring::ChatWiring wiring;
        wiring.commands = &commands;
        wiring.host = &chatHost;
        wiring.client = &client;
        wiring.calls = &calls;
        wiring.dial = &dial;
        wiring.roster = &roster;
        MeetingConversations conversations;
        wiring.conversations = &conversations;
        HubWiring::chat(wiring);
        HubWiring::callLife({&session, &client, nullptr, nullptr, &calls, &commands});

        dial.Dial(kAccessCode, false, true, true);
        // Dial does not deliver the finished join; a non-empty own call GUID is the sign that the
        // user is in the call.
        QTRY_VERIFY_WITH_TIMEOUT(!calls.myCallGuid().isEmpty(), 30000);
        const QString ann = calls.myCallGuid();
        QVERIFY(dataServer.command(QStringLiteral("PEER Eve")));
        QVERIFY(dataServer.waitFor(QStringLiteral("PEER ")));
        QString eve;
        // The second field of the PEER line is Eve's GUID. Passing it through QUuid and toUpper
        // gives the braced upper-case form used for the roster lookup and the log filter below; if
        // several lines match, the last one counts.
        for (const QString &line : dataServer.lines())
            if (line.startsWith(QLatin1String("PEER ")))
                eve = QUuid(line.section(QLatin1Char(' '), 1, 1)).toString().toUpper();
        CParticipant *eveRecord = nullptr;
        // The commands must come from a participant the roster already knows, so both the index
        // and the filled-in record are awaited.
        QTRY_VERIFY_WITH_TIMEOUT(roster.findParticipantByCallGuid(eve, &eveRecord) >= 0 && eveRecord, 20000);
        // The user's client greets the newcomer (status, version); then it is quiet.
        QString annConnection;
        for (const QString &line : dataServer.lines())
            if (line.startsWith(QLatin1String("SETUP ")))
                annConnection = line.section(QLatin1Char(' '), 1, 1);
        // The greeting must be complete before it is counted: a greeting packet arriving later
        // would be taken for an answer to Eve.
        QTest::qWait(500);
        const int greeting = chatPacketsFrom(dataServer.lines(), annConnection);

        // Joining may itself record mute events, so only the difference from this count matters.
        const int mutesBefore = events.with(QStringLiteral("muted(")).size();
        const QString settingsPath = Kr::settingsStore()->fileName();
        // Flushes pending settings first; otherwise a write left over from the join could reach
        // the file later and look like a change made by Eve.
        Kr::syncSettings();
        QFile before(settingsPath);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray settingsBefore = before.readAll();
        const QString target = QUuid(ann).toString(QUuid::WithoutBraces);
        // Each entry is a simulator verb, the sender, the receiver's GUID in place of %1, and the
        // text to deliver. Both c:mute:0 and c:mute:1 are sent, so one of them would be a change
        // whichever state the user is in.
        const QStringList hostile = {
            "COMMAND Eve %1 c:moderator:true",
            "COMMAND Eve %1 c:mute:0",
            "COMMAND Eve %1 c:mute:1",
            "COMMAND Eve %1 zap",
            "COMMAND Eve %1 end",
            "COMMAND Eve %1 c:remotecontrol:" + ann,
            "COMMAND Eve %1 c:revokecontrol:" + ann,
            "COMMAND Eve %1 c:remotesupport:" + eve,
            "COMMAND Eve %1 c:remotesupport:reject",
            "COMMAND Eve %1 c:remotepin:" + eve,
            "COMMAND Eve %1 c:remotepin:PIN=" + Kr::scramble(QStringLiteral("0000")),
            "COMMAND Eve %1 recorder:duration:99",
            "COMMAND Eve %1 c:r:version:forged answer",
            "CHAT Eve %1 ##dbg customvoipip 6.6.6.6",
            "CHAT Eve %1 ##dbg customvoippwd stolen",
            "CHAT Eve %1 ##dbg c:uninstall",
            "CHAT Eve %1 ###dbg debug on",
            "CHAT Eve %1 ##dbg testserver evil.example",
            "CHAT Eve %1 ##dbg version",
        };
        // This checks only that the simulator took the line; how the client reacted is checked
        // further down.
        for (const QString &line : hostile)
            QVERIFY(dataServer.command(line.arg(target)));
        // Anybody may ask for the version: its answer marks the end of what Eve sent.
        QVERIFY(dataServer.command(QStringLiteral("COMMAND Eve %1 c:version:").arg(target)));
        // With a greeting of 2 packets, for example, the count must reach 3: one answer to the
        // version question and none to the lines before it.
        QTRY_COMPARE_WITH_TIMEOUT(chatPacketsFrom(dataServer.lines(), annConnection), greeting + 1, 20000);
        // The comparison above passes as soon as the count fits, so a short wait and a second
        // comparison catch a surplus answer that arrives late.
        QTest::qWait(300);
        QCOMPARE(chatPacketsFrom(dataServer.lines(), annConnection), greeting + 1);

        // Brings changes held in memory into the file, so that the byte comparison sees a change
        // to any key, not just to those named in the commands.
        Kr::syncSettings();
        QFile after(settingsPath);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), settingsBefore);
        QVERIFY(!client.presentation()->isLocalModerator());
        QVERIFY(client.presentation()->controlCallGuid().isEmpty());
        // No info event may have been recorded since the host was created, the join included; on
        // failure the whole event list is printed.
        QVERIFY2(events.with(QStringLiteral("info:")).isEmpty(), qPrintable(lines(events.list)));
        QCOMPARE(events.with(QStringLiteral("muted(")).size(), mutesBefore);
        // The chained filters keep lines holding both the refusal text and Eve's GUID. Exactly one
        // is expected although many commands were sent, so a refusal logged per command would fail
        // here as well.
        QCOMPARE(m_log.filter(QStringLiteral("not entitled")).filter(eve).size(), 1);

        dial.SlotActionDisconnect();
        // The call has to be over before the client, session and controllers on this stack are
        // destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(!client.call()->isInCall(), 20000);
        // The seam points to a local object, so it is withdrawn before that object goes out of
        // scope.
        Kr::setDialogSeam(nullptr);
    }

private:
    // Collects log lines from initTestCase onwards and is not emptied in between.
    QStringList m_log;
};

QTEST_MAIN(TestChatChannelEndToEnd)
#include "tst_chatchannelendtoend.moc"
