// Meetings in the whole program, driven as users do at their windows: a guest without an account
// joins the host's meeting at its login window's join page with the access code; the host records
// it with the scene's record button (named in "Recording Info"), stops and shares the recording;
// the recorder terminal the service sends joins and leaves the meeting on the data server. The
// guest plays the shared recording back from its scene: it picks it on the room page, presses the
// scene's play button, leaves the meeting for the playback, pauses and jumps 30 seconds ahead with
// the scene's playback controls, stops it and goes back to the meeting with the access code in the
// join dialog of its tray icon's menu. The host then uploads a file through the file manager and
// its file dialog and downloads it again, byte-identical, where the save dialog says. The service,
// the data server, the service's pages and the file store are the project's simulators on
// loopback; every observation is what the peers recorded, the programs' logs and their windows.
#include "tq4e2e.h"

#include <QtGui/QGuiApplication>

namespace {

const QString kRecordingKey = QStringLiteral("87654321");
const QString kRecordingName = QStringLiteral("Budget Review March");
// The scene's record button, in the session tool bar above the participant list.
const QPoint kRecordButton(804, 105);

void shot(const QString &name) { saveE2eShot(name); }

// The client's main window: titled like the login window, and at least 800 pixels wide.
QString ownMainWindow(const Client &client)
{
    for (const QString &id : e2eOwnWindows(client, QStringLiteral("^TQ [0-9]"))) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x"))
                                              .match(xdotool({QStringLiteral("getwindowgeometry"), id}));
        if (m.hasMatch() && m.captured(1).toInt() >= 800)
            return id;
    }
    return QString();
}

// The login window's tab of its join page, below the sign-in tab (window coordinates).
const QPoint kJoinTab(80, 100);
const QPoint kJoinAccessCode(300, 60);
// The scene's Join button, which reads Leave in a meeting (window coordinates).
const QPoint kLeaveButton(716, 40);
// Places in the file manager (window coordinates).
const QPoint kUploadButton(336, 482);
const QPoint kDownloadButton(56, 482);

bool clickAt(const QString &window, const QPoint &at) { return LoginWindowUser(window).click(at.x(), at.y()); }

// The room page's place in the main window: below the menu bar and the 70-pixel session bar,
// inside the tab frame's 4-pixel margin and 1-pixel border.
const QPoint kRoomPageInWindow(5, 95);
// The scene's side column, right of the centre that holds the room page and the playback bar.
const int kSideColumnWidth = 240;

// The room page's line "RECORD recording <key> at <x> <y> <w> <h>": where it lists the recording.
QRect listedRecording(const QStringList &lines, const QString &key)
{
    const QRegularExpression at(QStringLiteral("^RECORD recording %1 at (\\d+) (\\d+) (\\d+) (\\d+)$").arg(key));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = at.match(line);
        if (m.hasMatch())
            return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    }
    return QRect();
}

// The playback bar along the bottom of the scene's centre (window coordinates, from the window's
// size): its handle strip, and the tool bar's buttons (five of 28 pixels and the 112-pixel time,
// 4 apart, centred in the bar's 10-pixel inner margins; the bar opened is 70 high).
struct PlaybackBar
{
    explicit PlaybackBar(const QSize &window)
    {
        const int centre = window.width() - kSideColumnWidth;
        handle = QPoint(centre / 2, window.height() - 5);
        const int toolBarLeft = 10 + (centre - 20 - (5 * 28 + 112 + 5 * 4)) / 2;
        const int y = window.height() - 70 + 10 + 4 + 17 + 14;
        play = QPoint(toolBarLeft + 2 * 32 + 14, y);
        stepForward = QPoint(toolBarLeft + 4 * 32 + 14, y);
    }
    QPoint handle, play, stepForward;
};

// The commands the playback terminal received (its private chat texts).
QStringList playbackCommands(DataServerSim &server)
{
    QStringList out;
    static const QRegularExpression text(QStringLiteral("^RECORDER \\S+ text=(\\S+)"));
    for (const QString &line : server.lines()) {
        const QRegularExpressionMatch m = text.match(line);
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

// The file store's answer to the upload of the file part.
QJsonObject fileServerRule()
{
    return QJsonObject{{QStringLiteral("match"), QJsonObject{{QStringLiteral("path"), QStringLiteral("/upload/file-9")},
                                                             {QStringLiteral("method"), QStringLiteral("POST")}}},
                       {QStringLiteral("reply"), QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview><status>ok</status></corvaview>")}}}};
}

// The account's files as the service lists them: none, or the uploaded one.
QString fileRecords(bool withUpload)
{
    const QString record = QStringLiteral(
        "<record><id>4</id><h>/upload/file-9</h><oid>4711</oid><gid>0</gid><on>ann</on><of>Ann Host</of>"
        "<ou>ann@example.test</ou><n>Quarter report</n><fn>report.bin</fn><s>70001</s><desc>figures</desc>"
        "<date>%1 10:00:00</date></record>")
                               .arg(QDate::currentDate().toString(Qt::ISODate));
    return QStringLiteral("<status>ok</status><records>%1</records>").arg(withUpload ? record : QString());
}

// The file part of the multipart upload the file store received, or a null array.
QByteArray uploadedPart(const WebServiceSim &files)
{
    for (const QJsonObject &r : files.requests()) {
        if (r.value(QStringLiteral("path")).toString() != QLatin1String("/upload/file-9"))
            continue;
        const QByteArray body = WebServiceSim::body(r);
        QByteArray contentType;
        for (const QJsonValue &h : r.value(QStringLiteral("headers")).toArray())
            if (h.toArray().at(0).toString().compare(QLatin1String("content-type"), Qt::CaseInsensitive) == 0)
                contentType = h.toArray().at(1).toString().toLatin1();
        const int at = contentType.indexOf("boundary=");
        const int part = body.indexOf("filename=");
        if (at < 0 || part < 0)
            return QByteArray();
        QByteArray boundary = contentType.mid(at + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
        const int start = body.indexOf("\r\n\r\n", part) + 4;
        const int end = body.indexOf("\r\n--" + boundary, start);
        return start >= 4 && end >= start ? body.mid(start, end - start) : QByteArray();
    }
    return QByteArray();
}

} // namespace

class TestMeetingsEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;
    QProcess m_trayHost;

private slots:
    void initTestCase()
    {
        E2E_START_DESKTOP(m_windowManager);
        // A notification area, for the program's tray icon and its menu.
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
            QSKIP("needs trayer (scripts/deps/test.txt)");
        QVERIFY2(e2eStartTrayHost(m_trayHost), "trayer did not start");
    }
    void cleanupTestCase()
    {
        e2eStopTrayHost(m_trayHost);
        m_windowManager.reset();
    }

    void recordShareReplayAndExchangeAFile()
    {
        E2eMeeting m;
        QTemporaryDir pageCertificates;
        SimulatorProcess pages;
        // The service's playback of a recording: a session of its own with a playback terminal.
        DataServerSim playback;
        const auto report = [&] {
            m.report();
            std::fprintf(stderr, "--- page server:\n%s\n--- playback server:\n%s\n", qPrintable(pages.lines().join(QLatin1Char('\n'))),
                         qPrintable(playback.lines().join(QLatin1Char('\n'))));
        };
        // The page server first, for the service to name its room page at the page server's origin.
        QVERIFY(pageCertificates.isValid() && TestCertificates::make(pageCertificates.path()));
        QVERIFY(pages.start(QStringLiteral("pageserver/pageserver.py"),
                            {QStringLiteral("--certs"), pageCertificates.path(), QStringLiteral("--lifetime"),
                             QStringLiteral("600")}));
        QVERIFY(playback.start({QStringLiteral("--recorder"), QStringLiteral("Playback"), QStringLiteral("--lifetime"),
                                QStringLiteral("600")}));
        const QString origin = QStringLiteral("https://127.0.0.1:%1").arg(pages.port());
        // A premium account may record its meetings; a staff account has the Files entry.
        m.accountFields = QStringLiteral("<premium>1</premium><ge>1</ge>");
        E2E_VERIFY(m.startServers(
            {commandRule(QStringLiteral("recorder.record"), QString(), {{QStringLiteral("recordingkey"), kRecordingKey}}),
             commandRule(QStringLiteral("recorder.record"), QStringLiteral("<key>%1</key>").arg(kRecordingKey)),
             commandRule(QStringLiteral("recorder.shareRecording"), QString()),
             commandRule(QStringLiteral("getNearestServer"), QStringLiteral("<sesurl>%1/room/%2</sesurl>").arg(origin, QStringLiteral("%1")))}));
        // The page server is the service's origin: its pages, and the command API passed on to the
        // web-service simulator. The clients trust the authorities of both.
        E2E_VERIFY(pages.writeLine(QStringLiteral("SERVICE https://127.0.0.1:%1 %2").arg(m.service.port()).arg(m.ca)));
        E2E_VERIFY(pages.waitFor(QStringLiteral("SERVICE-SET ")));
        const QString trusted = pageCertificates.filePath(QStringLiteral("both-ca.pem"));
        {
            QFile both(trusted), service(m.ca), own(pageCertificates.filePath(QStringLiteral("ca.pem")));
            QVERIFY(both.open(QIODevice::WriteOnly) && service.open(QIODevice::ReadOnly) && own.open(QIODevice::ReadOnly));
            both.write(service.readAll() + own.readAll());
        }
        E2E_VERIFY(m.host.prepare(pages.port(), m.echo.port(), trusted) && m.guest.prepare(pages.port(), m.echo.port(), trusted));
        // The host asks before sharing a stopped recording with the meeting.
        E2E_VERIFY(m.host.setSetting(QStringLiteral("pref_autoShareRecordings_tq5"), true));
        // The account's file store, a plain file server the service names in its answers.
        WebServiceSim files;
        QVERIFY(files.start({fileServerRule()}));
        const QString fileServer = QStringLiteral("<fsDns>127.0.0.1</fsDns><fsIp></fsIp><fsPort>%1</fsPort>").arg(files.port());
        E2E_VERIFY(m.hostSignsIn());
        QTest::qWait(1500);
        shot(QStringLiteral("17-signed-in"));
        // The service knows the signed-in host as the meeting's host, and the account's files.
        m.addRulesFirst(
            {commandRule(QStringLiteral("getSessionGuidFromPin"),
                         m.meetingRecord(kAccessCode, QStringLiteral("Weekly Review"), QStringLiteral("<host>1</host>")),
                         {{QStringLiteral("pin"), kAccessCode}, {QStringLiteral("e"), kUser}}),
             commandRule(QStringLiteral("file.list"), fileRecords(false)),
             commandRule(QStringLiteral("file.upload"), fileServer + QStringLiteral("<handle>/upload/file-9</handle>")),
             // Answered a little later, as the service stores the file before it confirms.
             QJsonObject{{QStringLiteral("match"),
                          QJsonObject{{QStringLiteral("query"), QJsonObject{{QStringLiteral("command"), QStringLiteral("file.uploadSuccess")}}}}},
                         {QStringLiteral("reply"), QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview><status>ok</status></corvaview>")},
                                                               {QStringLiteral("stall_ms"), 1500}}}},
             commandRule(QStringLiteral("file.getDownloadKey"),
                         fileServer + QStringLiteral("<did>${query.did}</did><h>${query.h}</h><key>k</key>"))});
        E2E_VERIFY(m.hostJoins());
        // The guest, without an account, starts the program and joins at its login window's join
        // page with the access code (a user who sees nothing happen types it again).
        E2E_VERIFY(m.guest.start({}));
        QString guestLogin;
        E2E_VERIFY(waitUntil([&] { return !(guestLogin = m.guest.loginWindow()).isEmpty(); }, 30000));
        LoginWindowUser guestUser(guestLogin);
        const auto guestLookups = [&] {
            int n = 0;
            for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")))
                n += queryValue(r, QStringLiteral("e")) != kUser && queryValue(r, QStringLiteral("pin")) == kAccessCode ? 1 : 0;
            return n;
        };
        bool asked = false;
        for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
            E2E_VERIFY(guestUser.click(kJoinTab.x(), kJoinTab.y()));
            QTest::qWait(500);
            shot(QStringLiteral("19-join-page"));
            E2E_VERIFY(guestUser.fill(kJoinAccessCode.x(), kJoinAccessCode.y(), kAccessCode) && guestUser.key(QStringLiteral("Return")));
            asked = waitUntil([&] { return guestLookups() > 0; }, 10000);
        }
        E2E_VERIFY(asked);
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kGuestName).size() == 1; }, 30000));
        E2E_VERIFY(waitUntil([&] { return !(m.guestId = m.guest.ownClientId(kGuestName)).isEmpty(); }, 20000));
        E2E_VERIFY(m.bothListBoth());
        // The notice that the data session is up is a balloon of the tray icon; should the
        // notification area not have been there in time, it is a box that goes away with OK (Return).
        QStringList notices;
        waitUntil([&] { return !(notices = e2eOwnWindows(m.host, QStringLiteral("^Connected$"))).isEmpty(); }, 3000);
        for (const QString &notice : notices)
            LoginWindowUser(notice).key(QStringLiteral("Return")); // it does not take the keyboard by itself
        shot(QStringLiteral("20-in-meeting"));
        const QString window = ownMainWindow(m.host);
        E2E_VERIFY(!window.isEmpty());
        LoginWindowUser user(window);

        // The host records: the scene's record button asks for the recording's name and
        // description, and the service is asked to record the meeting under them.
        E2E_VERIFY(user.click(kRecordButton.x(), kRecordButton.y()));
        QString info;
        E2E_VERIFY(waitUntil([&] { return !(info = e2eOwnWindows(m.host, QStringLiteral("^Recording Info$")).value(0)).isEmpty(); }, 10000));
        LoginWindowUser infoUser(info);
        E2E_VERIFY(infoUser.key(QStringLiteral("alt+n")) && infoUser.key(QStringLiteral("ctrl+a")) && infoUser.type(kRecordingName));
        E2E_VERIFY(infoUser.key(QStringLiteral("alt+d")) && infoUser.type(QStringLiteral("Figures of the quarter")));
        shot(QStringLiteral("22-recording-info"));
        E2E_VERIFY(infoUser.key(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("recorder.record")).isEmpty(); }, 10000));
        const QJsonObject record = requestsOf(m.service, QStringLiteral("recorder.record")).first();
        E2E_VERIFY(queryValue(record, QStringLiteral("p")) == kAccessCode);
        E2E_VERIFY(queryValue(record, QStringLiteral("n")) == kRecordingName);
        E2E_VERIFY(queryValue(record, QStringLiteral("d")) == QLatin1String("Figures of the quarter"));
        // The service's recorder terminal (type 4) joins the meeting.
        E2E_VERIFY(m.data.command(QStringLiteral("RECORDER-ENTER 4 Rec")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("RECORDER-ENTERED ")));
        // Both see the recording in progress (a notice in the chat, from the recorder's entry).
        for (const Client *c : {&m.host, &m.guest})
            E2E_VERIFY(waitUntil([&] { return c->logged(QStringLiteral("Data: Participant Enter: Recorder")); }, 10000));
        QTest::qWait(1000);
        shot(QStringLiteral("23-recording"));

        // The host stops with the same button and shares the recording with the meeting.
        E2E_VERIFY(user.click(kRecordButton.x(), kRecordButton.y()));
        E2E_VERIFY(waitUntil([] { return e2eActiveWindowName() == QLatin1String("TQ5"); }, 10000));
        shot(QStringLiteral("24-share-question"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("alt+y")}).isNull());
        // The two requests go out on connections of their own, so the service may see either first.
        E2E_VERIFY(waitUntil([&] {
            return requestsOf(m.service, QStringLiteral("recorder.record")).size() == 2
                && !requestsOf(m.service, QStringLiteral("recorder.shareRecording")).isEmpty();
        }, 10000));
        const QList<QJsonObject> shared = requestsOf(m.service, QStringLiteral("recorder.shareRecording"));
        E2E_VERIFY(shared.size() == 1);
        E2E_VERIFY(queryValue(shared.first(), QStringLiteral("ac")) == kAccessCode);
        E2E_VERIFY(queryValue(shared.first(), QStringLiteral("key")) == kRecordingKey);
        E2E_VERIFY(queryValue(shared.first(), QStringLiteral("b")) == QLatin1String("true"));
        const QJsonObject stop = requestsOf(m.service, QStringLiteral("recorder.record")).at(1);
        E2E_VERIFY(queryValue(stop, QStringLiteral("recordingkey")) == kRecordingKey);
        E2E_VERIFY(queryValue(stop, QStringLiteral("p")) == kAccessCode);
        // The service's recorder leaves the meeting.
        E2E_VERIFY(m.data.command(QStringLiteral("RECORDER-LEAVE")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("RECORDER-LEFT ")));
        QTest::qWait(1500);
        shot(QStringLiteral("25-recording-stopped"));

        // The guest plays the shared recording back from its scene. The service lists it on the
        // room's page and plays it in a session of its own, with a playback terminal.
        m.addRulesFirst({commandRule(QStringLiteral("getSessionGuidFromPin"),
                                     QStringLiteral("<pin>%1</pin><title>%2</title><guid>{5e551000-0000-0000-0000-0000000000e9}</guid>"
                                                    "<ipdns>127.0.0.1</ipdns><ip>127.0.0.1</ip><port>%3</port><l>1</l><v>0</v><rec>1</rec>")
                                         .arg(kRecordingKey, kRecordingName)
                                         .arg(playback.port),
                                     {{QStringLiteral("pin"), kRecordingKey}})});
        E2E_VERIFY(pages.writeLine(QStringLiteral("RECORDING %1 %2 %3").arg(kAccessCode, kRecordingKey, kRecordingName)));
        E2E_VERIFY(pages.waitFor(QStringLiteral("RECORDING-SET ")));
        const QString guestWindow = ownMainWindow(m.guest);
        E2E_VERIFY(!guestWindow.isEmpty());
        // The window manager may have placed the guest's window partly below the screen's edge,
        // where a click at the page's list or the playback bar would land elsewhere: the user moves
        // it into view first.
        E2E_VERIFY(!xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), guestWindow, QStringLiteral("0"), QStringLiteral("40")})
                        .isNull());
        E2E_VERIFY(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()).contains(e2eWindowGeometry(guestWindow)));
        LoginWindowUser guestScene(guestWindow);
        const PlaybackBar bar(e2eWindowGeometry(guestWindow).size());
        // The guest picks the recording on the room page, which opens the scene's playback bar.
        // Both clients' pages list it, each within a second of the other; the guest clicks once
        // both have (a user who sees nothing happen yet clicks again).
        E2E_VERIFY(waitUntil([&] { return pages.lines().filter(QStringLiteral("RECORD recording %1 at ").arg(kRecordingKey)).size() >= 2; }, 20000));
        const QRect listed = listedRecording(pages.lines(), kRecordingKey);
        E2E_VERIFY(!listed.isNull());
        const QPoint pick = kRoomPageInWindow + listed.center();
        bool picked = false;
        for (int attempt = 0; attempt < 4 && !picked; ++attempt) {
            E2E_VERIFY(guestScene.click(pick.x(), pick.y()));
            picked = waitUntil([&] { return !pages.lines().filter(QStringLiteral("RECORD selects %1").arg(kRecordingKey)).isEmpty(); }, 2000);
        }
        E2E_VERIFY(picked);
        QTest::qWait(500);
        E2E_VERIFY(guestScene.click(bar.handle.x(), bar.handle.y()));
        QTest::qWait(800);
        shot(QStringLiteral("26-recording-picked"));
        // Play: the scene asks the page to play its selection; the page asks the scene to dial the
        // recording, which leaves the meeting after a question (Yes).
        E2E_VERIFY(guestScene.click(bar.play.x(), bar.play.y()));
        E2E_VERIFY(waitUntil([&] { return !pages.lines().filter(QStringLiteral("RECORD plays %1").arg(kRecordingKey)).isEmpty(); }, 10000));
        E2E_VERIFY(waitUntil([] { return e2eActiveWindowName() == QLatin1String("TQ5"); }, 10000));
        shot(QStringLiteral("27-leave-for-playback"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("alt+y")}).isNull());
        E2E_VERIFY(waitUntil([&] {
            for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")))
                if (queryValue(r, QStringLiteral("pin")) == kRecordingKey)
                    return true;
            return false;
        }, 20000));
        // The playback session: the guest's call set-up, and the playback terminal told to play
        // the recording from its start.
        E2E_VERIFY(waitUntil([&] { return setUpsOf(playback, kGuestName).size() == 1; }, 30000));
        E2E_VERIFY(waitUntil([&] { return playbackCommands(playback).contains(QLatin1String("recorder:playfromstart")); }, 20000));
        E2E_VERIFY(m.guest.logged(QStringLiteral("Data: Conference Call to '%1'").arg(kRecordingKey)));
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("Data: Participant Enter: Player")); }, 10000));
        // The playback's start is told in the public chat under nobody's name, as the recording's
        // notices are (not "Public Chat: [Playback Started]").
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("Chat: Notice '[Playback Started]' without a sender")); }, 10000));
        E2E_VERIFY(!m.guest.logged(QStringLiteral("Chat: Notice '[Playback Started]' about")));
        QTest::qWait(2500);
        shot(QStringLiteral("28-playing"));
        // Pause with the scene's play button, then a 30-second jump ahead with its step button.
        E2E_VERIFY(guestScene.click(bar.play.x(), bar.play.y()));
        E2E_VERIFY(waitUntil([&] { return playbackCommands(playback).contains(QLatin1String("recorder:pause")); }, 10000));
        E2E_VERIFY(guestScene.click(bar.stepForward.x(), bar.stepForward.y()));
        E2E_VERIFY(waitUntil([&] { return playbackCommands(playback).contains(QLatin1String("recorder:jumpforward")); }, 10000));
        shot(QStringLiteral("29-jumped"));
        // The jump plays on from the new place: the whole conversation with the playback terminal.
        const QStringList told{QStringLiteral("recorder:getduration"), QStringLiteral("recorder:playfromstart"),
                               QStringLiteral("recorder:pause"), QStringLiteral("recorder:jumpforward"),
                               QStringLiteral("recorder:unpause")};
        E2E_VERIFY(waitUntil([&] { return playbackCommands(playback) == told; }, 10000));
        QTest::qWait(1500);
        shot(QStringLiteral("29-playing-on"));

        // The guest ends the playback with the scene's Leave button (Yes to "Would you like to end
        // the playback?", the box's other button than the default No) and goes back to the meeting
        // with the access code in the join dialog of its tray icon's menu (Join).
        E2E_VERIFY(guestScene.click(kLeaveButton.x(), kLeaveButton.y()));
        E2E_VERIFY(waitUntil([] { return e2eActiveWindowName() == QLatin1String("TQ5"); }, 10000));
        shot(QStringLiteral("29-end-playback"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Tab")}).isNull());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("space")}).isNull());
        E2E_VERIFY(waitUntil([&] { return m.guest.log().count(QStringLiteral("Disconnected: Your Call is Disconnected")) == 2; }, 15000));
        // And its end, once.
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("Chat: Notice '[Playback Stopped]' without a sender")); }, 10000));
        E2E_VERIFY(m.guest.log().count(QStringLiteral("Chat: Notice '[Playback Stopped]'")) == 1);
        QTest::qWait(1000);
        QRect tray;
        E2E_VERIFY(waitUntil([&] { return !(tray = e2eTrayIconOf(m.guest)).isNull(); }, 10000));
        QString joinDialog;
        for (int attempt = 0; attempt < 3 && joinDialog.isEmpty(); ++attempt) {
            E2E_VERIFY(!xdotool({QStringLiteral("mousemove"), QString::number(tray.center().x()), QString::number(tray.center().y()),
                                 QStringLiteral("click"), QStringLiteral("3")})
                            .isNull());
            QTest::qWait(700);
            shot(QStringLiteral("29-tray-menu"));
            E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("j")}).isNull());
            waitUntil([&] { return !(joinDialog = e2eOwnWindows(m.guest, QStringLiteral("^Join a Meeting$")).value(0)).isEmpty(); }, 5000);
        }
        E2E_VERIFY(!joinDialog.isEmpty());
        LoginWindowUser joinUser(joinDialog);
        E2E_VERIFY(joinUser.key(QStringLiteral("ctrl+a")) && joinUser.type(kAccessCode));
        shot(QStringLiteral("29-join-dialog"));
        // The dialog offers the recent code under the field: the first Return may take it from
        // the list, the next one is OK.
        bool rejoined = false;
        for (int attempt = 0; attempt < 2 && !rejoined; ++attempt) {
            E2E_VERIFY(joinUser.key(QStringLiteral("Return")));
            rejoined = waitUntil([&] { return guestLookups() == 2; }, 3000);
        }
        E2E_VERIFY(rejoined);
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kGuestName).size() == 2; }, 30000));
        E2E_VERIFY(waitUntil([&] { return m.guest.log().count(QStringLiteral("Connected: You are now Connected to your Data Session")) == 3; }, 20000));
        // Back in the meeting, the public chat the guest reads is the meeting's: the playback's
        // end was told in the playback's chat, not here. A notice would be the red text of the
        // chat view (below the participant list and the conversation's choice).
        const auto redInChatView = [&] {
            const QString window = e2eMainWindow(m.guest);
            const QRect at = e2eWindowGeometry(window);
            if (window.isEmpty() || at.isEmpty())
                return -1;
            const QImage view = QGuiApplication::primaryScreen()->grabWindow(WId(window.toULongLong()), at.width() - 222, 432, 205, 150).toImage();
            int red = 0;
            for (int y = 0; y < view.height(); ++y)
                for (int x = 0; x < view.width(); ++x) {
                    const QRgb p = view.pixel(x, y);
                    red += qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
                }
            return red;
        };
        QTest::qWait(1500);
        shot(QStringLiteral("29-back-in-the-meeting"));
        E2E_VERIFY(waitUntil([&] { return redInChatView() == 0; }, 10000));

        // A file goes up through the file manager (Help, Files) and its file dialog; the re-search
        // lists it, and it downloads byte-identical to where the user chose.
        QByteArray original(70001, Qt::Uninitialized);
        for (int i = 0; i < original.size(); ++i)
            original[i] = char((i * 13 + 5) % 256);
        original.replace(1000, 8, QByteArrayLiteral("\r\n--\r\n\r\n")); // looks like the form's own framing
        const QString upload = m.host.home() + QStringLiteral("/Documents/report.bin");
        {
            QFile f(upload);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(original) == original.size());
        }
        E2E_VERIFY(user.key(QStringLiteral("alt+h")) && user.key(QStringLiteral("Up")) && user.key(QStringLiteral("Return")));
        QString manager;
        E2E_VERIFY(waitUntil([&] { return !(manager = e2eOwnWindows(m.host, QStringLiteral("^File Manager$")).value(0)).isEmpty(); }, 10000));
        shot(QStringLiteral("30-file-manager"));
        E2E_VERIFY(clickAt(manager, kUploadButton));
        E2E_VERIFY(waitUntil([] { return e2eActiveWindowName() == QLatin1String("Open File"); }, 10000));
        E2E_VERIFY(!xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), upload}).isNull());
        shot(QStringLiteral("31-open-file"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isNull());
        QByteArray stored;
        E2E_VERIFY(waitUntil([&] { return !(stored = uploadedPart(files)).isNull(); }, 20000));
        E2E_VERIFY(stored == original);
        // From now on the store has the file: listed, and served to a download.
        m.addRulesFirst({commandRule(QStringLiteral("file.list"), fileRecords(true)),
                         commandRule(QStringLiteral("file.archive"), fileRecords(false))});
        files.setRules({fileServerRule(),
                        QJsonObject{{QStringLiteral("match"), QJsonObject{{QStringLiteral("path_prefix"), QStringLiteral("/file/")}}},
                                    {QStringLiteral("reply"),
                                     QJsonObject{{QStringLiteral("body_b64"), QString::fromLatin1(stored.toBase64())},
                                                 {QStringLiteral("content_type"), QStringLiteral("application/octet-stream")}}}}});
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("file.uploadSuccess")).isEmpty(); }, 20000));
        // The transfer's progress shows in the manager, not in a window of its own left on top.
        const QString progressTitle = QStringLiteral("^[0-9]+% (Uploaded|Downloaded)$");
        E2E_VERIFY(e2eOwnWindows(m.host, progressTitle).isEmpty());
        // The manager searches again after the upload and lists the file.
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("file.list")).isEmpty(); }, 20000));
        QTest::qWait(1000);
        shot(QStringLiteral("32-listed"));
        // The re-search selects the file just uploaded: Download takes it.
        E2E_VERIFY(clickAt(manager, kDownloadButton));
        E2E_VERIFY(waitUntil([] { return e2eActiveWindowName() == QLatin1String("Save File"); }, 10000));
        const QString target = m.host.home() + QStringLiteral("/Documents/downloaded report.bin");
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}).isNull());
        E2E_VERIFY(!xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), target}).isNull());
        shot(QStringLiteral("33-save-file"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isNull());
        // The last download of the selection archives it (the box is ticked by default).
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("file.archive")).isEmpty(); }, 20000));
        QFile downloaded(target);
        E2E_VERIFY(downloaded.open(QIODevice::ReadOnly));
        E2E_VERIFY(downloaded.readAll() == original);
        const QList<QJsonObject> keys = requestsOf(m.service, QStringLiteral("file.getDownloadKey"));
        E2E_VERIFY(keys.size() == 1 && queryValue(keys.first(), QStringLiteral("h")) == QLatin1String("/upload/file-9"));
        const QList<QJsonObject> archived = requestsOf(m.service, QStringLiteral("file.archive"));
        E2E_VERIFY(archived.size() == 1 && queryValue(archived.first(), QStringLiteral("did")) == QLatin1String("4"));
        E2E_VERIFY(e2eOwnWindows(m.host, progressTitle).isEmpty());

        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(m.host.terminate());
        E2E_VERIFY(!m.host.logged(kPassword));
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestMeetingsEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication app(argc, argv);
    TestMeetingsEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_meetingsendtoend.moc"
