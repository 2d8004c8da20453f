// Servers that take a connection and then say nothing, the whole program as the user meets them:
// - a data server that accepts the join and never answers: the join gives up, the user is told,
//   and a guest whose link asks to reconnect always redials; the join window keeps the code;
// - a web service that cannot be reached when a link comes: the user is told that the service
//   cannot be reached, and the join window holds the link's access code, so that one press of
//   its Join button joins once the service is back;
// - a rejoin tried while the data server is still down: the offer stays until it works.
#include "tq4e2e.h"

#include <QtWidgets/QApplication>

namespace {

// The call set-ups the silent data server took and left unanswered.
int silentSetUps(DataServerSim &data)
{
    return data.lines().filter(QRegularExpression(QStringLiteral("^SILENT \\S+ type=1$"))).size();
}

// Places in the login window's join page (window coordinates): its tab, and its Join button.
const QPoint kJoinTab(80, 100);
const QPoint kJoinButton(417, 163);

// The client's visible windows that are neither its login nor its main window (its boxes). Found
// by the process alone: a box without a title of its own has an empty window name.
QStringList boxesOf(const Client &client)
{
    QStringList out;
    const QString login = client.loginWindow();
    const QString main = e2eMainWindow(client);
    for (QString id : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                               QString::number(client.pid())})
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        id = id.trimmed();
        if (e2eWindowGeometry(id).width() > 100 && id != login && id != main)
            out << id;
    }
    return out;
}

// Answers every box of the client with Escape, each brought forward first.
bool closeBoxes(const Client &client)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QStringList boxes = boxesOf(client);
        if (boxes.isEmpty())
            return true;
        for (const QString &box : boxes)
            LoginWindowUser(box).key(QStringLiteral("Escape"));
        waitUntil([&] { return boxesOf(client).isEmpty(); }, 2000);
    }
    return boxesOf(client).isEmpty();
}

// The user joins from the login window's join page with whatever its access-code field holds:
// true when the service is asked for the meeting of code, else false with the step that failed in
// the meeting's why. The client logs each press of Join; a press it never took (no click was sent
// because the window was not brought forward in time, or the click was lost on its way) is made
// again, as a user does when nothing happens. A press it took must ask the service, unless a join
// of the same code is already under way (a redial that came due just before the press): that join
// is the one the user asked for, and the press rightly starts no second one.
bool joinFromLoginWindow(E2eMeeting &m, Client &client, const QString &code)
{
    const QString pressed = QStringLiteral("Gui: Join pressed: ");
    const QString underWay = QStringLiteral("Data: Join of '%1' not started: the join of '%1' is under way").arg(code);
    const int asked = requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")).size();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const int presses = client.logLines(pressed).size();
        const int declined = client.logLines(underWay).size();
        QString window;
        if (!waitUntil([&] { return !(window = client.loginWindow()).isEmpty(); }, 20000)) {
            m.why = QStringLiteral("no login window");
            return false;
        }
        LoginWindowUser user(window);
        bool clicked = user.click(kJoinTab.x(), kJoinTab.y());
        QTest::qWait(500);
        clicked = user.click(kJoinButton.x(), kJoinButton.y()) && clicked;
        if (!waitUntil([&] { return client.logLines(pressed).size() > presses; }, 5000)) {
            m.why = QStringLiteral("the client took no press of Join (%1 tries; the last %2)")
                        .arg(attempt)
                        .arg(clicked ? QStringLiteral("clicked") : QStringLiteral("could not click: xdotool failed"));
            saveE2eShot(QStringLiteral("join-not-taken-%1").arg(attempt));
            continue;
        }
        if (waitUntil(
                [&] {
                    const QList<QJsonObject> lookups = requestsOf(m.service, QStringLiteral("getSessionGuidFromPin"));
                    return (lookups.size() > asked && queryValue(lookups.last(), QStringLiteral("pin")) == code)
                           || client.logLines(underWay).size() > declined;
                },
                15000))
            return true;
        m.why = QStringLiteral("the client took the press of Join (%1) but asked the service nothing for %2")
                    .arg(client.logLines(pressed).constLast().trimmed(), code);
        return false;
    }
    return false;
}

} // namespace

class TestSilentServerEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    // The data server takes the guest's set-up and never answers. The join gives up within its
    // time-out and says that the meeting's server does not answer; the link's reconnect-always letter
    // redials under the lost meeting's rules, and the join window holds the code meanwhile.
    void silentDataServerIsToldAndRedialled()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.dataServerOptions = QStringList{QStringLiteral("--silent")};
        E2E_VERIFY(m.startServers());
        E2E_VERIFY(m.guest.start({QStringLiteral("corvaview:%1|r").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return silentSetUps(m.data) == 1; }, 30000));
        QElapsedTimer waited;
        waited.start();
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("Gui: Offline Prompt: E2010900")); }, 45000));
        std::fprintf(stderr, "the guest was told %lld ms after its set-up\n", waited.elapsed());
        // The web service answered: the box says that the meeting's server does not, and does not
        // blame the user's internet connection.
        E2E_VERIFY(m.guest.logged(QStringLiteral("Gui: Offline Prompt: E2010900: The meeting's server does not answer.")));
        E2E_VERIFY(!m.guest.logged(QStringLiteral("lost internet connection")));
        E2E_VERIFY(waitUntil([&] { return !boxesOf(m.guest).isEmpty(); }, 10000));
        // The offer is over the login window it blocks, its buttons in sight.
        E2E_VERIFY(waitUntil([&] { return e2eStackedAbove(boxesOf(m.guest).value(0), m.guest.loginWindow()); }, 5000));
        saveE2eShot(QStringLiteral("silent-01-told"));
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("Redial: try 1 in 30000 ms")); }, 10000));
        // The user goes on ("Go Online") and finds the code in the join window.
        E2E_VERIFY(closeBoxes(m.guest));
        E2E_VERIFY(joinFromLoginWindow(m, m.guest, kAccessCode));
        // The redial reaches the server again.
        E2E_VERIFY(waitUntil([&] { return silentSetUps(m.data) >= 3; }, 150000));
        E2E_VERIFY(m.guest.terminate());
    }

    // The web service drops every connection when the guest's link comes: the guest says that the
    // service cannot be reached (never nothing), and its join window holds the link's code: once
    // the service answers again, the Join button alone joins the meeting.
    void unreachableServiceKeepsTheLinksCode()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers());
        const QJsonObject unreachable{{QStringLiteral("match"), QJsonObject()},
                                      {QStringLiteral("reply"), QJsonObject{{QStringLiteral("close_without_reply"), true}}}};
        const QJsonArray reachable = m.rules();
        QJsonArray dropped{unreachable};
        for (const QJsonValue &rule : reachable)
            dropped.append(rule);
        m.service.setRules(dropped);
        E2E_VERIFY(m.guest.start({QStringLiteral("corvaview:%1").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("Gui: Offline Prompt: E2010900")); }, 60000));
        E2E_VERIFY(waitUntil([&] { return !boxesOf(m.guest).isEmpty(); }, 10000));
        saveE2eShot(QStringLiteral("unreachable-01-told"));
        E2E_VERIFY(setUpsOf(m.data, kGuestName).isEmpty());
        // The service is back.
        m.service.setRules(reachable);
        E2E_VERIFY(closeBoxes(m.guest));
        E2E_VERIFY(joinFromLoginWindow(m, m.guest, kAccessCode));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kGuestName).size() == 1; }, 30000));
        E2E_VERIFY(m.guest.terminate());
    }

    // The host's data server goes away; "Rejoin" pressed while it is still down fails, and the
    // offer stays for the next press, which rejoins once the server is back.
    void rejoinOfferStaysWhileTheServerIsDown()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers() && m.hostSignsIn() && m.hostJoins());
        const quint16 port = m.data.port;
        m.data.stop();
        const QString rejoinTitle = QStringLiteral("^Rejoin Meeting$");
        E2E_VERIFY(waitUntil([&] { return !m.host.windowsTitled(rejoinTitle).isEmpty(); }, 30000));
        const int lookups = requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")).size();
        E2E_VERIFY(LoginWindowUser(m.host.windowsTitled(rejoinTitle).first()).key(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] { return requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")).size() > lookups; }, 15000));
        // The attempt fails (nobody listens on the server's port) and says why; the offer stays.
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Gui: Error Dialog: E3010812")); }, 45000));
        saveE2eShot(QStringLiteral("rejoin-01-failed"));
        E2E_VERIFY(!m.host.windowsTitled(rejoinTitle).isEmpty());
        const QStringList offers = m.host.windowsTitled(rejoinTitle);
        for (const QString &box : boxesOf(m.host))
            if (!offers.contains(box))
                LoginWindowUser(box).key(QStringLiteral("Return"));
        E2E_VERIFY(waitUntil([&] { return !m.host.windowsTitled(rejoinTitle).isEmpty(); }, 5000));

        // The server is back: the same offer rejoins, and goes once the meeting is joined.
        E2E_VERIFY(m.data.start({QStringLiteral("--port"), QString::number(port), QStringLiteral("--lifetime"),
                                 QStringLiteral("600")}));
        E2E_VERIFY(LoginWindowUser(m.host.windowsTitled(rejoinTitle).first()).key(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 1; }, 30000));
        E2E_VERIFY(waitUntil([&] { return m.host.windowsTitled(rejoinTitle).isEmpty(); }, 20000));
        E2E_VERIFY(m.host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestSilentServerEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestSilentServerEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_silentserverendtoend.moc"
