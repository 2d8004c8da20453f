// The whiteboard between two whole programs on a private X display: the host, a moderator with the
// whiteboard on the account, and a guest join one meeting through the simulators and the host
// sends a chat line; the host presses "Share Board" in the main window, draws a rectangle and a
// triangle with the paint tools, selects both, colours them with a digit key, flips them from the
// Objects menu and undoes it all. The guest's "Shared Slide" follows every step. Then the host
// points (Presenting > Pointer) with names displayed (Settings > Pointers) and the guest sees the
// pointer named where the host clicks; the host locks the pointers and the guest's pointer dialog
// reads "Pointers Locked"; a scripted participant of the data server sends a forged "clear
// pointers", which both refuse. Each step is a user's (xdotool on the windows); each observation
// is what the clients logged, what their windows are titled and what the data server relayed.
#include "tq4e2e.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

namespace {

// The main window of a client: titled like the login window, and at least 800 pixels wide.
QString whiteboardE2eMainWindow(const Client &client, QSize *size)
{
    for (const QString &id : client.windows(QStringLiteral("^TQ [0-9]"))) {
        const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), id});
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
        if (m.hasMatch() && m.captured(1).toInt() >= 800) {
            *size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
            return id;
        }
    }
    return QString();
}

// Where the scene puts things, in main-window coordinates (the board's own places in BoardLayout).
namespace Layout {
using namespace BoardLayout;
// The whiteboard's "Objects" menu in its menu bar, and the Undo button of its first tool-bar row.
const QPoint objectsMenu = boardOrigin + QPoint(157, 12);
const QPoint undoButton = boardOrigin + QPoint(261, 42);
// The whiteboard's "Settings" and "Presenting" menus beside "Objects".
const QPoint settingsMenu = boardOrigin + QPoint(215, 12);
const QPoint presentingMenu = boardOrigin + QPoint(285, 12);
// In the pointer options dialog (window coordinates): the names choice and the lock button of
// the presenter's layout.
const QPoint displayNames(120, 6 + 71 + 80 + 11);
const QPoint lockPointers(66, 6 + 71 + 111 + 12 + 10);
// The text chat's input line at the foot of the side column.
QPoint chatInput(const QSize &window) { return QPoint(window.width() - 131, window.height() - 50); }
} // namespace Layout

// The screen as it is, for the report of a failed step.
QString whiteboardE2eScreenshot(const QString &name)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString();
    const QString path = QDir::temp().filePath(QStringLiteral("wbe2e-%1-%2.png").arg(QCoreApplication::applicationPid()).arg(name));
    return screen->grabWindow(0).save(path) ? path : QString();
}

} // namespace

class TestWhiteboardEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void guestFollowsTheHostsBoard()
    {
        E2eMeeting m;
        const auto report = [&] {
            m.report();
            std::fprintf(stderr, "--- screen: %s\n", qPrintable(whiteboardE2eScreenshot(QStringLiteral("failed"))));
        };
        // The host's account has the whiteboard; the meeting makes its participants moderators.
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod><pu>1</pu><pr>1</pr>");
        E2E_VERIFY(m.bothInMeeting());
        Client &host = m.host, &guest = m.guest;

        QSize size;
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = whiteboardE2eMainWindow(host, &size)).isEmpty(); }, 20000));
        MainWindowUser user(window);
        // The notice that the data session is up goes away with OK (Return).
        for (const QString &notice : host.windowsTitled(QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return")); // it does not take the keyboard by itself

        // A chat line from the host reaches the guest.
        E2E_VERIFY(user.click(Layout::chatInput(size)));
        E2E_VERIFY(!xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Hello from Ann")}).isEmpty());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isEmpty());
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("Chat: public line received from '%1'").arg(kHostName)); }, 10000));

        // "Share Board": the host asks for the whiteboard and, a moderator, takes it.
        E2E_VERIFY(user.click(Layout::shareBoard(size)));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Whiteboard Request Presenter: 1")); }, 10000));
        // The host's grant reaches the data server, which (as the meeting's moderation master)
        // answers every client with the grant, the host's own client included.
        const QString connection = setUpsOf(m.data, kHostName).value(0);
        QString callId;
        E2E_VERIFY(waitUntil([&] {
            for (const QString &line : m.data.lines())
                if (line.startsWith(QStringLiteral("RECV %1 type=35 ").arg(connection)))
                    callId = line.section(QStringLiteral(" id="), 1).section(QLatin1Char(' '), 0, 0);
            return !callId.isEmpty();
        }, 10000));
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KRWB 0").arg(callId)));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("GRANTED ")));
        // The guest's client opens the presenter's slide as its "Shared Slide".
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("WB: Shared Slide ")); }, 20000));

        // The rectangle tool, and a drag across the slide.
        E2E_VERIFY(user.click(Layout::paintTool(2)));
        const QPoint slide = Layout::boardOrigin + QPoint(35 + 120, Layout::paintTop + 120);
        E2E_VERIFY(user.drag(slide, slide + QPoint(160, 90)));
        // What the guest's "Shared Slide" did with each of the host's commands (command 1 adds a
        // shape, 14 sets its pen, 16 flips it), by shape number.
        const auto shapesOf = [&](int command, const QString &what) {
            QStringList shapes;
            const QRegularExpression line(QStringLiteral("Shared Slide \\d+: command %1 on shape (\\d+) \\((.*)\\)$").arg(command));
            for (const QString &text : guest.logLines(QStringLiteral("WB receiver: Shared Slide "))) {
                const QRegularExpressionMatch m = line.match(text.trimmed());
                if (m.hasMatch() && m.captured(2).contains(what) && !shapes.contains(m.captured(1)))
                    shapes << m.captured(1);
            }
            std::sort(shapes.begin(), shapes.end());
            return shapes;
        };
        // A polygon (type 8) in black.
        E2E_VERIFY(waitUntil([&] { return shapesOf(1, QStringLiteral("type 8, pen #000000")).size() == 1; }, 20000));

        // A triangle beside it; then both selected (Ctrl+A on the slide), given colour 3 (red) with
        // the digit key and flipped from the Objects menu: one command per shape for each.
        E2E_VERIFY(user.click(Layout::paintTool(3)));
        E2E_VERIFY(user.drag(slide + QPoint(250, 0), slide + QPoint(330, 80)));
        QStringList shapes;
        E2E_VERIFY(waitUntil([&] { return (shapes = shapesOf(1, QStringLiteral("type 8, pen #000000"))).size() == 2; }, 20000));
        E2E_VERIFY(user.click(Layout::paintTool(0)));
        E2E_VERIFY(user.click(slide + QPoint(200, 150)));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}).isEmpty());
        QTest::qWait(300);
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("3")}).isEmpty());
        E2E_VERIFY(waitUntil([&] { return shapesOf(14, QStringLiteral("pen #ff0000")) == shapes; }, 20000));
        E2E_VERIFY(user.click(Layout::objectsMenu));
        QTest::qWait(300);
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("h")}).isEmpty()); // Flip &Horizontal
        E2E_VERIFY(waitUntil([&] { return shapesOf(16, QStringLiteral("pen #ff0000")) == shapes; }, 20000));

        // Four undos on the host take both back on the guest: its history returns to the two shapes.
        for (int i = 0; i < 4; ++i)
            E2E_VERIFY(user.click(Layout::undoButton));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("Shared Slide 0: history at step 2 of 6")); }, 20000));

        pointersStory(m, user, size);
    }

private:
    // The host points with its name shown and locks the pointers; a forged "clear pointers" from
    // a participant who does not present clears nothing anywhere.
    void pointersStory(E2eMeeting &m, MainWindowUser &user, const QSize &size)
    {
        Q_UNUSED(size)
        const auto report = [&] {
            m.report();
            std::fprintf(stderr, "--- screen: %s\n", qPrintable(whiteboardE2eScreenshot(QStringLiteral("pointers"))));
        };
        Client &host = m.host, &guest = m.guest;
        const auto clearedOn = [](const Client &c) { return c.logLines(QStringLiteral("pointers cleared by the presenter")).size(); };
        // Presenting > Pointer: pointing starts from a clean slide everywhere.
        E2E_VERIFY(user.click(Layout::presentingMenu));
        QTest::qWait(300);
        saveE2eShot(QStringLiteral("presenting-menu"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("p")}).isEmpty()); // &Pointer
        E2E_VERIFY(waitUntil([&] { return clearedOn(guest) == 1; }, 20000));
        // Settings > Pointers: the dialog; names are displayed with the pointers.
        E2E_VERIFY(user.click(Layout::settingsMenu));
        QTest::qWait(300);
        saveE2eShot(QStringLiteral("settings-menu"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Up")}).isEmpty());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Up")}).isEmpty());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isEmpty());
        QString dialog;
        E2E_VERIFY(waitUntil([&] { return !(dialog = host.windowsTitled(QStringLiteral("^Pointers$")).value(0)).isEmpty(); }, 10000));
        // The tool window takes clicks once it is drawn.
        QTest::qWait(500);
        saveE2eShot(QStringLiteral("pointer-dialog"));
        // A tool window that takes no focus: clicked where it lies, not activated.
        const auto clickDialog = [&](const QPoint &at) {
            return !xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), dialog, QString::number(at.x()),
                             QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")})
                        .isEmpty();
        };
        E2E_VERIFY(clickDialog(Layout::displayNames));
        QTest::qWait(300);
        saveE2eShot(QStringLiteral("names-clicked"));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("WB receiver: pointer names shown by the presenter")); }, 10000));

        // The host clicks two places on the slide; the guest sees the pointer there, named.
        const QPoint slide = Layout::boardOrigin + QPoint(35 + 200, Layout::paintTop + 200);
        const QRegularExpression named(QStringLiteral("pointer of '%1' at \\(([-0-9.]+), ([-0-9.]+)\\), name shown").arg(kHostName));
        const auto lastPointer = [&](QPointF *at) {
            const QStringList lines = guest.logLines(QStringLiteral("WB receiver: Shared Slide "));
            for (int i = lines.size() - 1; i >= 0; --i) {
                const QRegularExpressionMatch match = named.match(lines.at(i));
                if (match.hasMatch()) {
                    *at = QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
                    return true;
                }
            }
            return false;
        };
        QPointF first, second;
        E2E_VERIFY(user.click(slide));
        E2E_VERIFY(waitUntil([&] { return lastPointer(&first); }, 20000));
        QTest::qWait(300);
        E2E_VERIFY(user.click(slide + QPoint(120, 60)));
        E2E_VERIFY(waitUntil([&] { return lastPointer(&second) && second != first; }, 20000));
        saveE2eShot(QStringLiteral("pointing"));
        // At 100 % the slide moves as the screen does.
        E2E_VERIFY(qAbs(second.x() - first.x() - 120) <= 2 && qAbs(second.y() - first.y() - 60) <= 2);
        E2E_VERIFY(first.x() >= 0 && first.y() >= 0);

        // The guest opens its pointer dialog; the host locks the pointers and the guest's dialog
        // says so.
        QSize guestSize;
        QString guestWindow;
        E2E_VERIFY(waitUntil([&] { return !(guestWindow = whiteboardE2eMainWindow(guest, &guestSize)).isEmpty(); }, 20000));
        MainWindowUser guestUser(guestWindow);
        for (const QString &notice : guest.windowsTitled(QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return")); // it does not take the keyboard by itself
        saveE2eShot(QStringLiteral("guest-window"));
        E2E_VERIFY(guestUser.click(Layout::settingsMenu));
        QTest::qWait(300);
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Up")}).isEmpty());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Up")}).isEmpty());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isEmpty());
        E2E_VERIFY(waitUntil([&] { return !guest.windowsTitled(QStringLiteral("^Pointers")).isEmpty(); }, 10000));
        E2E_VERIFY(clickDialog(Layout::lockPointers));
        E2E_VERIFY(waitUntil([&] { return !guest.windowsTitled(QStringLiteral("^Pointers Locked$")).isEmpty(); }, 20000));
        // Both dialogs open at the same place: the guest's is brought up for the picture.
        xdotool({QStringLiteral("windowraise"), guest.windowsTitled(QStringLiteral("^Pointers Locked$")).value(0)});
        saveE2eShot(QStringLiteral("locked"));

        // A participant who does not present sends "clear pointers" (kind 2 to workbook and slide
        // -1, pointer 0xff, not visible, {"cp": true}): both refuse it and clear nothing.
        E2E_VERIFY(m.data.command(QStringLiteral("PEER Mallory")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("PEER "), 5000));
        QString mallory;
        for (const QString &line : m.data.lines())
            if (line.startsWith(QLatin1String("PEER ")))
                mallory = line.section(QLatin1Char(' '), 1, 1);
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("Participant Enter: 'Mallory'")); }, 20000));
        E2E_VERIFY(m.data.command(QStringLiteral("WB Mallory * 0000000000000015 02ffffffffff00 0001 0000000000000002 6370 0301")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("SENT WB 2"), 5000));
        for (const Client *c : {&host, &guest}) {
            E2E_VERIFY(waitUntil([&] {
                for (const QString &line : c->logLines(QStringLiteral("pointer setting from ")))
                    if (line.contains(mallory, Qt::CaseInsensitive) && line.contains(QLatin1String("dropped: only the presenter sends it")))
                        return true;
                return false;
            }, 20000));
        }
        QTest::qWait(500);
        E2E_VERIFY(clearedOn(guest) == 1 && clearedOn(host) == 0);
        // The guest still shows the host's pointer where it was, and its dialog stays locked.
        E2E_VERIFY(!guest.windowsTitled(QStringLiteral("^Pointers Locked$")).isEmpty());
        saveE2eShot(QStringLiteral("after-forged-clear"));
        // The guest's own slide changes never told the host which slide to show.
        E2E_VERIFY(!host.logged(QStringLiteral("current slide from")));

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }
};

// A display of the test's own, larger than the client's smallest main window; a GUI application
// so that a failed step can show the screen.
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestWhiteboardEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestWhiteboardEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_whiteboardendtoend.moc"
