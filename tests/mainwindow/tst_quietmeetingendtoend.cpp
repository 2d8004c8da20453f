// A quiet meeting held past the limit of the "not answering" alarm, the whole program twice
// against the simulators (which send no keep-alives). What a participant sends (the board, a chat
// line, the screen) is passed on to the others and never answered: no client takes that for a
// server that does not answer.
// - The host shares its board and says one line in the chat; nobody says anything back, for longer
//   than the alarm's limit.
// - In a meeting of their own, the guest is made the presenter and shares its screen for as long.
// Neither client shows "Meeting Not Answering" nor logs that the meeting does not answer. Each
// story is a test function of its own, which CTest runs beside the other: in one meeting, what one
// presenter sends would reach the other and hide the fault from the other story.
#include "tq4e2e.h"

#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

// The alarm's limit: three of the client's own keep-alive intervals (30 s each). The simulators
// send no keep-alives, so the only rule that could fire is the one over what this side sent and the
// server did not take, timed from when that began: a false alarm from the meeting's quiet would
// come within one limit of the story's start. The story holds past it by a few of the check's looks.
constexpr int kAlarmMs = 90000;
constexpr int kHeldMs = kAlarmMs + 10000;

const QString kNotAnswering = QStringLiteral("^Meeting Not Answering$");

// The text chat's input line, at the foot of the main window's side column (window coordinates).
QPoint quietChatInput(const QRect &window) { return QPoint(window.width() - 131, window.height() - 50); }

// Holds the meeting for ms and looks every two seconds whether a client shows or logged that the
// meeting does not answer; the first one that did is named in why.
bool nobodyToldForMs(E2eMeeting &m, qint64 ms)
{
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < ms) {
        for (Client *c : {&m.host, &m.guest}) {
            if (!c->windowsTitled(kNotAnswering).isEmpty() || c->logged(QStringLiteral("Data: Meeting not answering"))) {
                saveE2eShot(QStringLiteral("quiet-told"));
                m.why = QStringLiteral("the %1 was told that the meeting does not answer %2 ms into the story")
                            .arg(c == &m.host ? QStringLiteral("host") : QStringLiteral("guest"))
                            .arg(held.elapsed());
                return false;
            }
        }
        QTest::qWait(2000);
    }
    return true;
}

// A clock in the display's lower left corner, above the clients' windows, that changes every half second.
// The program shares only what changes on the screen: a screen that stays the same sends nothing
// after its first picture.
class ScreenClock
{
public:
    ScreenClock()
    {
        m_face.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_face.setAlignment(Qt::AlignCenter);
        m_face.setStyleSheet(QStringLiteral("QLabel { background: white; color: black; font-size: 40px; }"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        m_face.setGeometry(screen.left() + 20, screen.bottom() - 100, 320, 80);
        QObject::connect(&m_tick, &QTimer::timeout, &m_face,
                         [this] { m_face.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.z"))); });
        m_tick.start(500);
        m_face.show();
    }

private:
    QLabel m_face;
    QTimer m_tick;
};

// Host and guest in a meeting whose host may share its board and make the guest the presenter,
// its "Connected" notices answered; their connections on the data server and the host's window.
bool quietMeeting(E2eMeeting &m, QString *hostConnection, QString *guestConnection, QRect *geometry)
{
    m.accountFields = QStringLiteral("<wb>1</wb>");
    m.sessionFields = QStringLiteral("<mod>1</mod><pu>1</pu><pr>1</pr>");
    if (!m.bothInMeeting())
        return false;
    *hostConnection = setUpsOf(m.data, kHostName).value(0);
    *guestConnection = setUpsOf(m.data, kGuestName).value(0);
    QString window;
    if (!waitUntil([&] { return !(window = e2eMainWindow(m.host)).isEmpty(); }, 20000)) {
        m.why = QStringLiteral("the host's main window did not show");
        return false;
    }
    *geometry = e2eWindowGeometry(window);
    QTest::qWait(1500);
    for (Client *c : {&m.host, &m.guest})
        for (const QString &notice : c->windowsTitled(QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
    return true;
}

} // namespace

class TestQuietMeetingEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void boardAndChatOfTheHostHeld()
    {
        E2eMeeting m;
        QString hostConnection, guestConnection;
        QRect geometry;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(quietMeeting(m, &hostConnection, &guestConnection, &geometry));
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(m.host)).isEmpty(); }, 20000));

        // The host shares its board ("Share Board" asks to present it, and the data server, the
        // meeting's moderation master, grants it), then says one line in the chat.
        LoginWindowUser host(window);
        const QPoint shareBoard(geometry.width() - 240 + 2 + 53 + 2 + 22 + 2 + 26, 20 + 3 + 30);
        E2E_VERIFY(host.click(shareBoard.x(), shareBoard.y()));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Whiteboard Request Presenter: 1")); }, 10000));
        QString hostCall;
        E2E_VERIFY(waitUntil([&] { return !(hostCall = e2eCallIdOf(m.data, hostConnection)).isEmpty(); }, 10000));
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KRWB 0").arg(hostCall)));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("GRANTED ")));
        QTest::qWait(2500);
        saveE2eShot(QStringLiteral("quiet-01-board"));
        // The main window comes forward again (the board's window may hold it back a moment).
        const QPoint input = quietChatInput(geometry);
        E2E_VERIFY(waitUntil([&] { return host.click(input.x(), input.y()); }, 10000));
        E2E_VERIFY(host.type(QStringLiteral("anyone there")) && host.key(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] {
            for (const QString &line : m.data.lines())
                if (line.startsWith(QStringLiteral("TEXT %1 ").arg(hostConnection)) && line.contains(QStringLiteral("anyone there")))
                    return true;
            return false;
        }, 10000));
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("Chat: public line received from '%1'").arg(kHostName)); },
                             10000));
        // Nobody answers, for longer than the alarm's limit.
        E2E_VERIFY(nobodyToldForMs(m, kHeldMs));
        saveE2eShot(QStringLiteral("quiet-02-board-held"));
        for (const QString &connection : {hostConnection, guestConnection})
            E2E_VERIFY(!m.data.lines().contains(QStringLiteral("CLOSED %1").arg(connection)));
        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(m.host.terminate());
    }

    void screenOfTheGuestHeld()
    {
        E2eMeeting m;
        QString hostConnection, guestConnection;
        QRect geometry;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(quietMeeting(m, &hostConnection, &guestConnection, &geometry));

        // The guest is made the presenter, opens its share and shares its screen, where a clock
        // ticks: the screen changes of itself, not only when the host's viewer on the same display
        // shows the guest's share back.
        const QString guestCall = e2eCallIdOf(m.data, guestConnection);
        E2E_VERIFY(!guestCall.isEmpty());
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KMRP 0").arg(guestCall)));
        QString settings;
        E2E_VERIFY(waitUntil([&] { return !(settings = e2eWindowTitled(m.guest, QStringLiteral("Share Screen Settings"))).isEmpty(); },
                             20000));
        const int screenBefore = e2eScreenPackets(m.data, guestCall);
        E2E_VERIFY(LoginWindowUser(settings).click(e2eWindowGeometry(settings).width() - 58, 58));
        E2E_VERIFY(waitUntil([&] { return e2eWindowTitled(m.guest, QStringLiteral("Share Screen Settings")).isEmpty(); }, 10000));
        ScreenClock clock;
        E2E_VERIFY(waitUntil([&] { return e2eScreenPackets(m.data, guestCall) > screenBefore + 20; }, 20000));
        saveE2eShot(QStringLiteral("quiet-03-guest-shares"));
        const int sharedEarly = e2eScreenPackets(m.data, guestCall);
        E2E_VERIFY(nobodyToldForMs(m, kHeldMs));
        // The guest shared all along, and the data server passed it on; both are still in the meeting.
        E2E_VERIFY(e2eScreenPackets(m.data, guestCall) > sharedEarly);
        for (const QString &line : m.data.lines())
            E2E_VERIFY(!line.startsWith(QStringLiteral("UNBOUND ")));
        for (const QString &connection : {hostConnection, guestConnection})
            E2E_VERIFY(!m.data.lines().contains(QStringLiteral("CLOSED %1").arg(connection)));
        saveE2eShot(QStringLiteral("quiet-04-guest-held"));
        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(m.host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestQuietMeetingEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestQuietMeetingEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quietmeetingendtoend.moc"
