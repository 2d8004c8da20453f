// A meeting walked through as a new user sees it, the whole program twice on a private X display
// with the simulators as peers: the host signs in and joins; the guest's first link carries a
// wrong access code, its second the right one. At each step the test counts the windows each
// client shows (none the user did not open) and the chat notices each client gives for the step's
// event (each once, the same on both): a participant's hand, the presentation right, the
// presenter's screen sharing (where the shared screen also shows no window of the client but the
// ones a presenter works with) and its stop, and a recording that starts and stops. The screen at
// each step is kept in a folder when the walk fails.
#include "tq4e2e.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// The desktop under every window: one flat colour that no window of the client draws, so what
// covers it on the shared screen shows.
const QColor kDesktop(40, 160, 90);

class DesktopWindow : public QWidget
{
public:
    explicit DesktopWindow(const QRect &screen)
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setGeometry(screen);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), kDesktop); }
};

// A visible window of a client: its title and where it is.
struct Shown
{
    QString id, title;
    QRect at;
};

QList<Shown> shownWindows(const Client &client)
{
    QList<Shown> out;
    for (const QString &id : e2eOwnWindows(client, QStringLiteral("."))) {
        const QRect at = e2eWindowGeometry(id);
        if (at.isEmpty())
            continue;
        out << Shown{id, xdotool({QStringLiteral("getwindowname"), id}).trimmed(), at};
    }
    return out;
}

QString describe(const QList<Shown> &windows)
{
    QStringList parts;
    for (const Shown &w : windows)
        parts << QStringLiteral("\"%1\" %2x%3+%4+%5").arg(w.title).arg(w.at.width()).arg(w.at.height()).arg(w.at.x()).arg(w.at.y());
    return parts.join(QStringLiteral(", "));
}

// The client's windows that are neither its main window nor one of those the step allows (titles
// matched whole, as regular expressions).
QList<Shown> strayWindows(const Client &client, const QStringList &allowed = QStringList())
{
    QList<Shown> out;
    for (const Shown &w : shownWindows(client)) {
        const bool main = w.title.startsWith(QLatin1String("TQ ")) && w.at.width() >= 800;
        bool ok = main;
        for (const QString &title : allowed)
            ok = ok || QRegularExpression(QStringLiteral("^(%1)$").arg(title)).match(w.title).hasMatch();
        if (!ok)
            out << w;
    }
    return out;
}

// The chat notices the client gave so far with this text ("[Presenter]").
int notices(const Client &client, const QString &text)
{
    return client.logLines(QStringLiteral("Chat: Notice '%1'").arg(text)).size();
}

// The call identifier of the client's call set-up with the data server.
QString callIdOf(DataServerSim &data, const QString &name)
{
    const QStringList tags = setUpsOf(data, name);
    if (tags.isEmpty())
        return QString();
    const QString prefix = QStringLiteral("RECV %1 type=1 ").arg(tags.first());
    for (const QString &line : data.lines())
        if (line.startsWith(prefix))
            return line.section(QStringLiteral("id="), 1, 1).section(QLatin1Char(' '), 0, 0);
    return QString();
}

int screenPackets(DataServerSim &data, const QString &callId)
{
    int n = 0;
    for (const QString &line : data.lines())
        if ((line.contains(QLatin1String(" type=16 ")) || line.contains(QLatin1String(" type=18 ")))
            && line.endsWith(QStringLiteral("id=") + callId))
            ++n;
    return n;
}

bool nearDesktop(QRgb p)
{
    return qAbs(qRed(p) - kDesktop.red()) <= 12 && qAbs(qGreen(p) - kDesktop.green()) <= 12
        && qAbs(qBlue(p) - kDesktop.blue()) <= 12;
}

} // namespace

class TestMeetingWalkEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;
    QTemporaryDir m_shots{QDir::tempPath() + QStringLiteral("/tq4-walk-XXXXXX")};
    bool m_failed = false;

private slots:
    void initTestCase()
    {
        E2E_START_DESKTOP(m_windowManager);
        if (qEnvironmentVariableIsEmpty("KR_E2E_SHOTS"))
            qputenv("KR_E2E_SHOTS", m_shots.path().toLocal8Bit());
    }
    void cleanupTestCase()
    {
        m_windowManager.reset();
        if (m_failed && qEnvironmentVariable("KR_E2E_SHOTS") == m_shots.path()) {
            m_shots.setAutoRemove(false);
            std::fprintf(stderr, "--- the walk's screens are kept in %s\n", qPrintable(m_shots.path()));
        }
    }

    void walk()
    {
        E2eMeeting m;
        const auto report = [&] {
            m_failed = true;
            m.report();
        };
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        DesktopWindow desktop(screen);
        desktop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktop));
        // The whiteboard is the account's: the host's scene offers it.
        m.accountFields = QStringLiteral("<wb>1</wb>");
        Client &host = m.host, &guest = m.guest;
        // The notice that a call connected (a box where the desktop has no notification area) is
        // closed as a user closes it; every other window counts.
        const auto closeConnectedNotices = [&](const Client &c) {
            QString box;
            for (int n = 0; n < 3 && !(box = e2eWindowTitled(c, QStringLiteral("Connected"))).isEmpty(); ++n) {
                LoginWindowUser(box).key(QStringLiteral("Return"));
                waitUntil([&] { return e2eWindowTitled(c, QStringLiteral("Connected")) != box; }, 5000);
            }
        };
        const auto noStrays = [&](const Client &c, const char *who, const QStringList &allowed = QStringList()) {
            closeConnectedNotices(c);
            const QList<Shown> strays = strayWindows(c, allowed);
            if (!strays.isEmpty())
                std::fprintf(stderr, "--- windows of the %s nobody opened: %s\n", who, qPrintable(describe(strays)));
            return strays.isEmpty();
        };

        // 1. The host signs in and joins: its main window and nothing else.
        E2E_VERIFY(m.startServers() && m.hostSignsIn() && m.hostJoins());
        QTest::qWait(2000);
        saveE2eShot(QStringLiteral("01-host-joined"));
        E2E_VERIFY(noStrays(host, "host"));
        // The room list faded out as the meeting began: where it lay, the presentation area shows
        // one flat colour, no trace of the list's last frame.
        {
            const QString window = e2eMainWindow(host);
            E2E_VERIFY(!window.isEmpty());
            const QImage area = QGuiApplication::primaryScreen()
                                    ->grabWindow(WId(window.toULongLong()), 20, 150, 260, 450)
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
            int traces = 0;
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x)
                    traces += area.pixel(x, y) != area.pixel(0, 0);
            if (traces > 0)
                std::fprintf(stderr, "--- %d pixels of the room list stay in the host's presentation area\n", traces);
            E2E_VERIFY(traces == 0);
        }

        // 2. The guest's link names a meeting the service does not know: one box says so.
        E2E_VERIFY(guest.start({QStringLiteral("corvaview:975311")}));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("Gui: Error Dialog: ")); }, 30000));
        QTest::qWait(3000);
        saveE2eShot(QStringLiteral("02-wrong-code"));
        E2E_VERIFY(guest.logLines(QStringLiteral("Gui: Error Dialog: ")).size() == 1);
        // The box (without a title of its own: the window manager shows the program's name) is
        // closed as a user closes it.
        const auto errorBox = [&] {
            return xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                            QString::number(guest.pid()), QStringLiteral("--name"), QStringLiteral("^$")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                .value(0)
                .trimmed();
        };
        QString box;
        E2E_VERIFY(waitUntil([&] { return !(box = errorBox()).isEmpty(); }, 10000));
        E2E_VERIFY(LoginWindowUser(box).key(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] { return errorBox().isEmpty(); }, 10000));

        // 3. Its next link is right: both are in, each with its main window only.
        E2E_VERIFY(guest.startAgain({QStringLiteral("corvaview:%1").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kGuestName).size() == 1; }, 30000));
        E2E_VERIFY(waitUntil([&] { return !(m.guestId = guest.ownClientId(kGuestName)).isEmpty(); }, 20000));
        E2E_VERIFY(m.bothListBoth());
        QTest::qWait(3000);
        saveE2eShot(QStringLiteral("03-both-joined"));
        E2E_VERIFY(noStrays(host, "host"));
        E2E_VERIFY(noStrays(guest, "guest"));

        // Each event's notices: once on each client, and nothing else said about it.
        const auto toldOnce = [&](const QString &text) {
            return waitUntil([&] { return notices(host, text) >= 1 && notices(guest, text) >= 1; }, 15000)
                && (QTest::qWait(2500), notices(host, text) == 1 && notices(guest, text) == 1);
        };
        const auto counts = [&] {
            return QStringLiteral("host: %1\nguest: %2")
                .arg(host.logLines(QStringLiteral("Chat: Notice")).join(QLatin1Char('\n')),
                     guest.logLines(QStringLiteral("Chat: Notice")).join(QLatin1Char('\n')));
        };

        // 4. A third participant raises its hand and lowers it again.
        E2E_VERIFY(m.data.command(QStringLiteral("PEER Pat")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("PEER ")));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Participant Enter: 'Pat'")); }, 10000));
        QTest::qWait(1500);
        E2E_VERIFY(m.data.command(QStringLiteral("REQUEST Pat HAND 0")));
        const bool raised = toldOnce(QStringLiteral("[Hand Raised]"));
        if (!raised)
            std::fprintf(stderr, "%s\n", qPrintable(counts()));
        E2E_VERIFY(raised);
        E2E_VERIFY(notices(host, QStringLiteral("[Hand Lowered]")) == 0 && notices(guest, QStringLiteral("[Hand Lowered]")) == 0);
        saveE2eShot(QStringLiteral("04-hand"));
        E2E_VERIFY(m.data.command(QStringLiteral("REQUEST Pat HAND 1")));
        E2E_VERIFY(toldOnce(QStringLiteral("[Hand Lowered]")));
        E2E_VERIFY(notices(host, QStringLiteral("[Hand Raised]")) == 1 && notices(guest, QStringLiteral("[Hand Raised]")) == 1);

        // 5. The service records the meeting and stops: each client tells both, once.
        E2E_VERIFY(m.data.command(QStringLiteral("RECORDER-ENTER 4 Recorder")));
        E2E_VERIFY(toldOnce(QStringLiteral("[Recording In Progress]")));
        E2E_VERIFY(m.data.command(QStringLiteral("RECORDER-LEAVE")));
        const bool recorded = toldOnce(QStringLiteral("[Recording Stopped]"));
        if (!recorded)
            std::fprintf(stderr, "%s\n", qPrintable(counts()));
        E2E_VERIFY(recorded);
        saveE2eShot(QStringLiteral("05-recorded"));
        E2E_VERIFY(noStrays(host, "host after the recording"));
        E2E_VERIFY(noStrays(guest, "guest after the recording", {QStringLiteral("TQ5")}));

        // 6. The server gives the guest the presentation right: "[Presenter]" once, and nobody
        // is told of a presenter who stopped.
        const QString callId = callIdOf(m.data, kGuestName);
        E2E_VERIFY(!callId.isEmpty());
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KMRP 0").arg(callId)));
        const bool presenter = toldOnce(QStringLiteral("[Presenter]"));
        if (!presenter)
            std::fprintf(stderr, "%s\n", qPrintable(counts()));
        E2E_VERIFY(presenter);
        E2E_VERIFY(notices(host, QStringLiteral("[Not Presenter]")) == 0 && notices(guest, QStringLiteral("[Not Presenter]")) == 0);
        saveE2eShot(QStringLiteral("06-presenter"));

        // 7. The guest shares its desktop from the share settings the right brought up. While it
        // shares, its windows are the mini tool bar and the shared area's outline ("TQ5"), and
        // the presenter's tab at the top of the screen; the shared screen shows the desktop
        // everywhere else (the host's own window aside).
        QString settings;
        E2E_VERIFY(waitUntil([&] { return !(settings = e2eWindowTitled(guest, QStringLiteral("Share Screen Settings"))).isEmpty(); },
                             20000));
        const QRect sw = e2eWindowGeometry(settings);
        const int before = screenPackets(m.data, callId);
        E2E_VERIFY(LoginWindowUser(settings).click(sw.width() - 58, 58));
        E2E_VERIFY(waitUntil([&] { return screenPackets(m.data, callId) > before + 20; }, 20000));
        QTest::qWait(3000);
        saveE2eShot(QStringLiteral("07-sharing"));
        // The host watches on: nothing of the guest's start reached its window.
        E2E_VERIFY(!host.logged(QStringLiteral("Disconnected: ")));
        const QStringList presenting = {QStringLiteral("TQ5"), QStringLiteral("Screen Sharing")};
        E2E_VERIFY(noStrays(guest, "presenting guest", presenting));
        {
            QImage shared = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            QPainter blank(&shared);
            // A window with its frame (title bar and borders, which the window manager draws).
            const auto framed = [](const QRect &at) { return at.adjusted(-6, -32, 6, 6); };
            for (const Shown &w : shownWindows(host))
                blank.fillRect(framed(w.at), kDesktop);
            for (const Shown &w : shownWindows(guest))
                if (w.title == QLatin1String("Screen Sharing") || (w.title == QLatin1String("TQ5") && w.at.width() < 1000))
                    blank.fillRect(framed(w.at), kDesktop);
            blank.end();
            // What is left of the screen is desktop, up to the outline's frame along its edges.
            int covered = 0;
            QRect coveredAt;
            for (int y = 8; y < shared.height() - 8; ++y)
                for (int x = 8; x < shared.width() - 8; ++x)
                    if (!nearDesktop(shared.pixel(x, y))) {
                        ++covered;
                        coveredAt |= QRect(x, y, 1, 1);
                    }
            if (covered > 0)
                std::fprintf(stderr, "--- the shared screen shows %d pixels of windows within %d,%d %dx%d\n", covered,
                             coveredAt.x(), coveredAt.y(), coveredAt.width(), coveredAt.height());
            E2E_VERIFY(covered < shared.width() * shared.height() / 200);
        }

        // 8. The server takes the right back: "[Not Presenter]" once on each, and the guest's
        // windows go back to its main window.
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KMRP 1").arg(callId)));
        const bool stopped = toldOnce(QStringLiteral("[Not Presenter]"));
        if (!stopped)
            std::fprintf(stderr, "%s\n", qPrintable(counts()));
        E2E_VERIFY(stopped);
        E2E_VERIFY(notices(host, QStringLiteral("[Presenter]")) == 1 && notices(guest, QStringLiteral("[Presenter]")) == 1);
        QTest::qWait(2000);
        saveE2eShot(QStringLiteral("08-revoked"));
        E2E_VERIFY(noStrays(guest, "guest after presenting", {QStringLiteral("TQ5")}));
        E2E_VERIFY(noStrays(host, "host after the guest presented"));

        // 9. The guest's meeting ends (the host leaves the program): no dock opens as a window.
        E2E_VERIFY(host.terminate());
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("Data: Participant Leave")) || guest.removed(m.hostId); }, 20000));
        QTest::qWait(3000);
        saveE2eShot(QStringLiteral("09-host-left"));
        E2E_VERIFY(noStrays(guest, "guest after the host left", {QStringLiteral("TQ5")}));
        E2E_VERIFY(guest.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestMeetingWalkEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    // The desktop is a window of the test's own on that display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestMeetingWalkEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_meetingwalkendtoend.moc"
