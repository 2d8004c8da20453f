// A meeting whose data server misbehaves, the whole program twice: the host (a moderator with the
// whiteboard) signs in and joins by access code, a guest follows a link.
// - A server that passes every right request back to its sender: the host's "Share Board" leaves
//   a bounded number of right packets, before and after the server grants the board.
// - Links opened while in the meeting: the meeting's own link only shows it, another meeting's is
//   refused with a notice; neither ends the call.
// A server that goes away or stalls is tst_serverlossendtoend.cpp.
#include "tq4e2e.h"

#include <QtWidgets/QApplication>

namespace {

// The host's "Share Board" in the main scene's side column (main-window coordinates).
QPoint serverFaultsShareBoard(const QSize &window) { return QPoint(window.width() - 240 + 2 + 53 + 2 + 22 + 2 + 26, 20 + 3 + 30); }

// The right packets (requests and grants) a connection sent, as the data server recorded them.
int serverFaultsRightPackets(DataServerSim &data, const QString &connection)
{
    return data.lines().filter(QRegularExpression(QStringLiteral("^RIGHT %1 ").arg(QRegularExpression::escape(connection)))).size();
}

bool serverFaultsClosed(DataServerSim &data, const QString &connection)
{
    return data.lines().contains(QStringLiteral("CLOSED %1").arg(connection));
}

// Closes the client's visible boxes with this title by Return, each brought forward first.
void serverFaultsAnswer(const Client &client, const QString &title)
{
    for (const QString &box : client.windowsTitled(QStringLiteral("^%1$").arg(title)))
        LoginWindowUser(box).key(QStringLiteral("Return"));
}

} // namespace

class TestServerFaultsEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void boardRequestEchoStaysBounded()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod>");
        m.dataServerOptions = QStringList{QStringLiteral("--request-echo")};
        E2E_VERIFY(m.bothInMeeting());
        Client &host = m.host;
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(host)).isEmpty(); }, 20000));
        serverFaultsAnswer(host, QStringLiteral("Connected"));
        const QString connection = setUpsOf(m.data, kHostName).value(0);

        // Share Board: the host, a moderator, takes the board; the server passes its request back.
        const QRect geometry = e2eWindowGeometry(window);
        const QPoint at = serverFaultsShareBoard(geometry.size());
        E2E_VERIFY(LoginWindowUser(window).click(at.x(), at.y()));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Whiteboard Request Presenter: 1")); }, 10000));
        E2E_VERIFY(waitUntil([&] { return serverFaultsRightPackets(m.data, connection) > 0; }, 10000));
        QTest::qWait(5000);
        const int withoutGrant = serverFaultsRightPackets(m.data, connection);
        std::fprintf(stderr, "right packets in 5 s without a grant: %d\n", withoutGrant);
        // A grant and its request, at most a few a second.
        E2E_VERIFY(withoutGrant <= 15);

        // The server grants the board: the host's client answers nothing more.
        QString callId;
        for (const QString &line : m.data.lines())
            if (line.startsWith(QStringLiteral("RECV %1 type=1 ").arg(connection)))
                callId = line.section(QStringLiteral("id="), 1).section(QLatin1Char(' '), 0, 0);
        E2E_VERIFY(!callId.isEmpty());
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KRWB 0").arg(callId)));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("GRANTED ")));
        QTest::qWait(5000);
        const int withGrant = serverFaultsRightPackets(m.data, connection) - withoutGrant;
        std::fprintf(stderr, "right packets in 5 s after the grant: %d\n", withGrant);
        E2E_VERIFY(withGrant <= 15);
        E2E_VERIFY(!serverFaultsClosed(m.data, connection));
        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(host.terminate());
    }

    void linksWhileInTheMeetingKeepIt()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.bothInMeeting({commandRule(QStringLiteral("getSessionGuidFromPin"),
                                                QStringLiteral("<pin>246802</pin><title>Design Corner</title>"),
                                                {{QStringLiteral("pin"), QStringLiteral("246802")}})}));
        Client &guest = m.guest;
        const QString connection = setUpsOf(m.data, kGuestName).value(0);
        const int lookups = requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")).size();

        // The meeting's own link: shown, nothing dialled.
        E2E_VERIFY(guest.startAgain({QStringLiteral("corvaview:%1").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("is the meeting in progress")); }, 20000));
        // Another meeting's link: refused with a notice, nothing looked up.
        E2E_VERIFY(guest.startAgain({QStringLiteral("corvaview:246802")}));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("refused: a meeting is in progress")); }, 20000));
        QString notice;
        E2E_VERIFY(waitUntil([&] {
            for (const QString &id : guest.windowsTitled(QStringLiteral(".")))
                if (xdotool({QStringLiteral("getwindowname"), id}).contains(QStringLiteral("TQ5")))
                    notice = id;
            return !notice.isEmpty();
        }, 10000));
        E2E_VERIFY(LoginWindowUser(notice).key(QStringLiteral("Return")));
        QTest::qWait(2000);
        // Still in the meeting: one call set-up, its connection open, no new lookup.
        E2E_VERIFY(setUpsOf(m.data, kGuestName).size() == 1);
        E2E_VERIFY(!serverFaultsClosed(m.data, connection));
        E2E_VERIFY(requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")).size() == lookups);
        E2E_VERIFY(guest.isRunning());
        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(m.host.terminate());
    }

};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestServerFaultsEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestServerFaultsEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serverfaultsendtoend.moc"
