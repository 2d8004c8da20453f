// Meetings in the whole program, driven as users do at their windows: a guest without an account
// joins the host's meeting at its login window's join page with the access code; the host
// records it with the scene's record button (named in "Recording Info"), stops and shares the
// recording; the recorder terminal the service sends joins and leaves the meeting on the data
// server. The host then uploads a file through the file manager and its file dialog and downloads
// it again, byte-identical, where the save dialog says. The service, the data server and the file
// store are the project's simulators on loopback; every observation is what the peers recorded,
// the programs' logs and their windows.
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
// Places in the file manager (window coordinates).
const QPoint kUploadButton(336, 517);
const QPoint kDownloadButton(56, 517);

bool clickAt(const QString &window, const QPoint &at) { return LoginWindowUser(window).click(at.x(), at.y()); }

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

// The title of the window that has the keyboard (a question box of the program is titled "TQ5").
QString activeWindowName()
{
    return xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}).trimmed();
}

} // namespace

class TestMeetingsEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void recordShareAndExchangeAFile()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        // A premium account may record its meetings; a staff account has the Files entry.
        m.accountFields = QStringLiteral("<premium>1</premium><ge>1</ge>");
        E2E_VERIFY(m.startServers(
            {commandRule(QStringLiteral("recorder.record"), QString(), {{QStringLiteral("recordingkey"), kRecordingKey}}),
             commandRule(QStringLiteral("recorder.record"), QStringLiteral("<key>%1</key>").arg(kRecordingKey)),
             commandRule(QStringLiteral("recorder.shareRecording"), QString())}));
        // The host asks before sharing a stopped recording with the meeting.
        E2E_VERIFY(m.host.setSetting(QStringLiteral("pref_autoShareRecordings_tq5"), true));
        // The account's file store, a plain file server the service names in its answers.
        WebServiceSim files;
        QVERIFY(files.start({fileServerRule()}));
        const QString fileServer = QStringLiteral("<fsDns>127.0.0.1</fsDns><fsIp></fsIp><fsPort>%1</fsPort>").arg(files.port());
        E2E_VERIFY(m.hostSignsIn());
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
        // The notice that the data session is up goes away with OK (Return).
        QStringList notices;
        E2E_VERIFY(waitUntil([&] { return !(notices = e2eOwnWindows(m.host, QStringLiteral("^Connected$"))).isEmpty(); }, 20000));
        for (const QString &notice : notices)
            xdotool({QStringLiteral("key"), QStringLiteral("--window"), notice, QStringLiteral("Return")});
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
        E2E_VERIFY(waitUntil([] { return activeWindowName() == QLatin1String("TQ5"); }, 10000));
        shot(QStringLiteral("24-share-question"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("alt+y")}).isNull());
        E2E_VERIFY(waitUntil([&] { return requestsOf(m.service, QStringLiteral("recorder.record")).size() == 2; }, 10000));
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
        E2E_VERIFY(waitUntil([] { return activeWindowName() == QLatin1String("Open File"); }, 10000));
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
        // The manager searches again after the upload and lists the file.
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("file.list")).isEmpty(); }, 20000));
        QTest::qWait(1000);
        shot(QStringLiteral("32-listed"));
        // The re-search selects the file just uploaded: Download takes it.
        E2E_VERIFY(clickAt(manager, kDownloadButton));
        E2E_VERIFY(waitUntil([] { return activeWindowName() == QLatin1String("Save File"); }, 10000));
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
