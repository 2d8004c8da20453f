// The board a host shares reaches whoever comes into the meeting later, as it reaches those who
// were there when the sharing began: two whole programs on a private X display against a data
// server that relays grants to everybody, their sender included (as the stand-ins run it). The
// host signs in, joins, shares its board and draws on it; a guest then joins by a link and gets
// the host's slide with what is on it, and the shape drawn next; the guest leaves and joins again
// while the host still shares, and gets the board again, and the next shape too. Each step is a
// user's (xdotool on the windows); each observation is what the clients logged and what the data
// server relayed.
#include "wbe2elayout.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

// Where the scene puts things, in main-window coordinates, beside the board's places
// (wbe2elayout.h): a place on its slide, and the top bar's Join/Leave button left of the 240-pixel
// side column.
namespace Layout {
const QPoint slide = boardOrigin + QPoint(35 + 120, paintTop + 120);
QPoint joinButton(const QSize &window) { return {window.width() - 240 - 41 - 25, 55}; }
} // namespace Layout

// The question box that has the keyboard: a window without a title of its own, not the main window.
QString activeQuestionBox(const QString &mainWindow)
{
    const QString active = xdotool({QStringLiteral("getactivewindow")}).trimmed();
    const QString name = xdotool({QStringLiteral("getwindowname"), active}).trimmed();
    return active != mainWindow && (name.isEmpty() || name == QLatin1String("TQ5")) ? active : QString();
}

// The "Connected" notices of a client go away with OK (Return); they do not take the keyboard.
void dismissNotices(const Client &client)
{
    for (const QString &notice : e2eOwnWindows(client, QStringLiteral("^(Connected|Disconnected)$")))
        LoginWindowUser(notice).key(QStringLiteral("Return"));
}

// The shapes (by number) the guest's "Shared Slide" added (command 1) since its line'th log line.
QStringList shapesAdded(const Client &guest, int since)
{
    QStringList shapes;
    const QRegularExpression line(QStringLiteral("Shared Slide \\d+: command 1 on shape (\\d+) \\(type 8"));
    const QStringList lines = guest.logLines(QStringLiteral("WB receiver: "));
    for (int i = since; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = line.match(lines.at(i));
        if (m.hasMatch() && !shapes.contains(m.captured(1)))
            shapes << m.captured(1);
    }
    return shapes;
}

} // namespace

class TestBoardLateJoinEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void laterGuestsGetTheSharedBoard()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod><pu>1</pu><pr>1</pr>");
        m.dataServerOptions = QStringList{QStringLiteral("--grant-echo"), QStringLiteral("--request-echo")};
        E2E_VERIFY(m.startServers() && m.hostSignsIn() && m.hostJoins());
        Client &host = m.host, &guest = m.guest;

        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(host)).isEmpty(); }, 20000));
        const QSize size = e2eWindowGeometry(window).size();
        QTest::qWait(1500);
        dismissNotices(host);
        MainWindowUser user(window);

        // "Share Board": the host, a moderator, grants itself the board; the grant comes back.
        E2E_VERIFY(user.click(Layout::shareBoard(size)));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Whiteboard Request Presenter: 1")); }, 10000));
        E2E_VERIFY(waitUntil([&] { return !m.data.lines().filter(QStringLiteral("tag=KRWB code=0")).isEmpty(); }, 10000));
        QTest::qWait(1500);
        // A rectangle on the shared slide, before anybody else is there.
        E2E_VERIFY(user.click(Layout::paintTool(2)));
        E2E_VERIFY(user.drag(Layout::slide, Layout::slide + QPoint(160, 90)));
        QTest::qWait(1000);
        saveE2eShot(QStringLiteral("01-host-shares"));

        // A guest joins after the sharing began: it opens the host's slide with the rectangle.
        const auto slidesOpened = [&] { return guest.logLines(QStringLiteral("opened for the presenter's slide")).size(); };
        E2E_VERIFY(m.guestJoins() && m.bothListBoth());
        E2E_VERIFY(waitUntil([&] { return slidesOpened() == 1; }, 30000));
        E2E_VERIFY(waitUntil([&] { return shapesAdded(guest, 0).size() == 1; }, 20000));
        saveE2eShot(QStringLiteral("02-guest-joined"));
        // And the triangle the host draws next.
        E2E_VERIFY(user.click(Layout::paintTool(3)));
        E2E_VERIFY(user.drag(Layout::slide + QPoint(250, 0), Layout::slide + QPoint(330, 80)));
        E2E_VERIFY(waitUntil([&] { return shapesAdded(guest, 0).size() == 2; }, 20000));

        // The guest leaves with the top bar's Leave ("Leave" if asked) and follows the link again.
        QString guestWindow;
        E2E_VERIFY(waitUntil([&] { return !(guestWindow = e2eMainWindow(guest)).isEmpty(); }, 20000));
        const QSize guestSize = e2eWindowGeometry(guestWindow).size();
        dismissNotices(guest);
        MainWindowUser guestUser(guestWindow);
        const auto guestLeft = [&] { return guest.log().count(QStringLiteral("Disconnected: Your Call is Disconnected")) == 1; };
        E2E_VERIFY(guestUser.click(Layout::joinButton(guestSize)));
        QString leave;
        E2E_VERIFY(waitUntil([&] { return guestLeft() || !(leave = activeQuestionBox(guestWindow)).isEmpty(); }, 10000));
        if (!leave.isEmpty())
            E2E_VERIFY(LoginWindowUser(leave).key(QStringLiteral("shift+Tab")) && LoginWindowUser(leave).key(QStringLiteral("space")));
        E2E_VERIFY(waitUntil(guestLeft, 15000));
        saveE2eShot(QStringLiteral("03-guest-left"));
        const int before = guest.logLines(QStringLiteral("WB receiver: ")).size();
        E2E_VERIFY(guest.startAgain({QStringLiteral("corvaview:%1").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kGuestName).size() == 2; }, 30000));
        // The board comes again, with both shapes, and so does the host's next rectangle.
        E2E_VERIFY(waitUntil([&] { return slidesOpened() == 2; }, 30000));
        E2E_VERIFY(waitUntil([&] { return shapesAdded(guest, before).size() == 2; }, 20000));
        saveE2eShot(QStringLiteral("04-guest-rejoined"));
        E2E_VERIFY(user.click(Layout::paintTool(2)));
        E2E_VERIFY(user.drag(Layout::slide + QPoint(0, 150), Layout::slide + QPoint(120, 220)));
        E2E_VERIFY(waitUntil([&] { return shapesAdded(guest, before).size() == 3; }, 20000));
        // Nothing the host sent since the guest came back missed its slide.
        E2E_VERIFY(guest.logLines(QStringLiteral("WB receiver: ")).mid(before).filter(QStringLiteral("no such slide")).isEmpty());
        saveE2eShot(QStringLiteral("05-next-shape"));
        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestBoardLateJoinEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestBoardLateJoinEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boardlatejoinendtoend.moc"
