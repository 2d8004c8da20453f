// The room page in the whole program: a signed-in user's client shows the service's room page,
// served over HTTPS by the project's page server at the service's own origin (which passes the
// command API on to the web-service simulator); the page shows the chosen room, and its Join
// button calls the page bridge, which dials the room: the client joins through the simulators.
// Every observation is what the peers recorded (the page server's, the service's and the data
// server's lines), the client's log and its windows.
#include "tq4e2e.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

// The room page's lines "RECORD shows <code> join-at <x> <y> <w> <h>": where its Join button is.
QRect roomPageJoinButton(const QStringList &lines, const QString &code)
{
    const QRegularExpression at(QStringLiteral("^RECORD shows %1 join-at (\\d+) (\\d+) (\\d+) (\\d+)$").arg(code));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = at.match(line);
        if (m.hasMatch())
            return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    }
    return QRect();
}

// The scene's Rooms button, at the top left of the main window.
const QPoint kRoomsButton(45, 52);
// The room page's place in the main window: below the menu bar and the 70-pixel session bar,
// inside the tab frame's 4-pixel margin and 1-pixel border.
const QPoint kRoomPageInWindow(5, 95);

// The client's main window: titled like the login window, and at least 800 pixels wide.
QString roomPageMainWindow(const Client &client)
{
    for (const QString &id : client.windows(QStringLiteral("^TQ [0-9]"))) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x"))
                                              .match(xdotool({QStringLiteral("getwindowgeometry"), id}));
        if (m.hasMatch() && m.captured(1).toInt() >= 800)
            return id;
    }
    return QString();
}

} // namespace

class TestRoomPageEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    // The service's list of servers (which names the room page's address) may answer before the
    // sign-in or long after it, or its first request may be lost, on a loaded machine: the page
    // comes either way.
    void signedInRoomPageJoins_data()
    {
        QTest::addColumn<int>("serverListStallMs");
        QTest::addColumn<bool>("firstListLost");
        QTest::newRow("server list first") << 0 << false;
        // Long enough to outlast a sign-in on a loaded machine under the sanitizers.
        QTest::newRow("server list after the sign-in") << 30000 << false;
        QTest::newRow("first server list lost") << 0 << true;
    }

    void signedInRoomPageJoins()
    {
        QFETCH(int, serverListStallMs);
        QFETCH(bool, firstListLost);
        E2eMeeting m;
        QTemporaryDir pageCertificates;
        SimulatorProcess pages;
        const auto report = [&] {
            m.report();
            std::fprintf(stderr, "--- page server:\n%s\n", qPrintable(pages.lines().join(QLatin1Char('\n'))));
        };
        // The page server first, for the service to name its room page at the page server's origin.
        QVERIFY(pageCertificates.isValid() && TestCertificates::make(pageCertificates.path()));
        QVERIFY(pages.start(QStringLiteral("pageserver/pageserver.py"),
                            {QStringLiteral("--certs"), pageCertificates.path(), QStringLiteral("--lifetime"),
                             QStringLiteral("600")}));
        const QString origin = QStringLiteral("https://127.0.0.1:%1").arg(pages.port());
        QJsonObject serverList = commandRule(QStringLiteral("getNearestServer"),
                                             QStringLiteral("<sesurl>%1/room/%2</sesurl>").arg(origin, QStringLiteral("%1")));
        QJsonObject reply = serverList.value(QStringLiteral("reply")).toObject();
        reply.insert(QStringLiteral("stall_ms"), serverListStallMs);
        serverList.insert(QStringLiteral("reply"), reply);
        QJsonArray rules{serverList};
        if (firstListLost) {
            QJsonObject lost = serverList;
            lost.insert(QStringLiteral("reply"), QJsonObject{{QStringLiteral("close_without_reply"), true}});
            lost.insert(QStringLiteral("times"), 1);
            rules.prepend(lost);
        }
        E2E_VERIFY(m.startServers(rules));
        // The page server is the service's origin: its pages, and the command API passed on to the
        // web-service simulator. The client trusts the authorities of both.
        E2E_VERIFY(pages.writeLine(QStringLiteral("SERVICE https://127.0.0.1:%1 %2").arg(m.service.port()).arg(m.ca)));
        E2E_VERIFY(pages.waitFor(QStringLiteral("SERVICE-SET ")));
        const QString trusted = pageCertificates.filePath(QStringLiteral("both-ca.pem"));
        {
            QFile both(trusted), service(m.ca), own(pageCertificates.filePath(QStringLiteral("ca.pem")));
            QVERIFY(both.open(QIODevice::WriteOnly) && service.open(QIODevice::ReadOnly) && own.open(QIODevice::ReadOnly));
            both.write(service.readAll() + own.readAll());
        }
        E2E_VERIFY(m.host.prepare(pages.port(), m.echo.port(), trusted));
        E2E_VERIFY(m.hostSignsIn());
        E2E_VERIFY(!pages.lines().filter(QStringLiteral("SERVICE GET /Control 200")).isEmpty());
        // The late list came after the account's rooms; the lost one is asked for again.
        if (firstListLost)
            E2E_VERIFY(waitUntil([&] { return requestsOf(m.service, QStringLiteral("getNearestServer")).size() >= 2; }, 30000));
        // Signed in before the list came: no room page address yet. (The client asks for the list
        // again while it has none, so how many requests went out depends on how long the sign-in took.)
        // The list's request travels on a connection of its own, so it may reach the service after
        // the sign-in did: it is waited for, not looked for once.
        if (serverListStallMs > 0) {
            E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("getNearestServer")).isEmpty(); }, 10000));
            E2E_VERIFY(!m.host.logged(QStringLiteral("sessionURL=https://")));
        }

        // The room page comes from the page server over TLS and shows the chosen room.
        QRect join;
        E2E_VERIFY(waitUntil([&] { return !(join = roomPageJoinButton(pages.lines(), kAccessCode)).isNull(); },
                             30000 + serverListStallMs));
        E2E_VERIFY(!pages.lines().filter(QRegularExpression(QStringLiteral("^REQ https GET /room/%1( |$)").arg(kAccessCode))).isEmpty());
        saveE2eShot(QStringLiteral("01-room-page"));

        // The user presses the page's Join button: the page calls the bridge, the client looks the
        // room up and sets up its call with the data server.
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = roomPageMainWindow(m.host)).isEmpty(); }, 10000));
        LoginWindowUser user(window);
        const QPoint at = kRoomPageInWindow + join.center();
        const auto joined = [&] { return !pages.lines().filter(QStringLiteral("RECORD join %1").arg(kAccessCode)).isEmpty(); };
        // A validated account opens the room list over the room page, covering the Join button: the
        // user closes it with the Rooms button first (and, should it have been closed already and
        // so opened again, closes it once more).
        bool pressed = false;
        for (int attempt = 0; attempt < 2 && !pressed; ++attempt) {
            E2E_VERIFY(user.click(kRoomsButton.x(), kRoomsButton.y()));
            QTest::qWait(1000);
            E2E_VERIFY(user.click(at.x(), at.y()));
            pressed = waitUntil(joined, 4000);
        }
        E2E_VERIFY(pressed);
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 1; }, 30000));
        const QList<QJsonObject> lookups = requestsOf(m.service, QStringLiteral("getSessionGuidFromPin"));
        E2E_VERIFY(lookups.size() == 1 && queryValue(lookups.first(), QStringLiteral("pin")) == kAccessCode);
        E2E_VERIFY(waitUntil([&] { return !m.host.ownClientId(kHostName).isEmpty(); }, 20000));
        saveE2eShot(QStringLiteral("02-joined"));
        E2E_VERIFY(m.host.terminate());
        E2E_VERIFY(!m.host.logged(kPassword));
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestRoomPageEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication app(argc, argv);
    TestRoomPageEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_roompageendtoend.moc"
