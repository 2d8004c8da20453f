// The ways into the meetings windows, the whole program on a private display driven as a user
// does: a signed-in host opens, from the room list's actions menu, the host wizard, the session
// dialog of the chosen room, the invite wizard and the planned meetings in the scene's library
// panel (whose own Add and Invite buttons open the session dialog and the invite wizard); from the
// join button's rooms menu the recordings and the how-to videos; from the menu bar the same
// meetings windows (File), the shortcut dialog (Tools) and the Help menu's system information,
// "What's New..." and "Live Support", which say what could not be started. Each is closed again.
// Last the host chooses a room and joins it with the top bar's Join button. The service and the
// data server are the project's simulators; every observation is what they recorded, the
// program's log and its windows.
#include "tq4e2e.h"

#include <QtGui/QGuiApplication>

namespace {

// The same user at a menu or a dialog that is already open: keys go to the display without
// bringing the main window forward (which would close a menu).
bool pressKeys(const QStringList &keys)
{
    for (const QString &k : keys) {
        if (xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"), k}).isNull())
            return false;
        QTest::qWait(200);
    }
    return true;
}

QStringList downs(int n, const QString &last = QStringLiteral("Return"))
{
    QStringList keys;
    for (int i = 0; i < n; ++i)
        keys << QStringLiteral("Down");
    keys << last;
    return keys;
}

// Places in the main window (window coordinates): the scene starts below the 20-pixel menu bar;
// the side column is 240 wide at the right.
struct ScenePlaces
{
    explicit ScenePlaces(const QSize &window) : size(window) {}
    QSize size;
    QPoint roomsButton() const { return {45, 55}; }
    // The arrow of the room actions beside the room list's "+" button, and its first room.
    QPoint roomActions() const { return {267, 110}; }
    QPoint firstRoom() const { return {160, 154}; }
    // The top bar's Join button and the arrow of its rooms menu.
    QPoint join() const { return {size.width() - 240 - 41 - 25, 55}; }
    QPoint roomsMenu() const { return {size.width() - 240 - 41 + 10, 55}; }
    // The library panel over the room page: its close button and its row of meeting buttons.
    QPoint closeLibrary() const { return {size.width() - 262, 110}; }
    // (The scene ends 16 pixels above the window's bottom edge.)
    QPoint addMeeting() const { return {90, size.height() - 40}; }
    QPoint inviteOthers() const { return {422, size.height() - 40}; }
};

// The account's rooms: planned meetings the host may edit.
const QString kRooms = QStringLiteral("<r><i>1</i><n>Weekly Review</n><p>%1</p><ce>1</ce><cd>1</cd></r>"
                                      "<r><i>2</i><n>Design Corner</n><p>246802</p><ce>1</ce><cd>1</cd></r>");

} // namespace

class TestMeetingWindowsEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void everyMeetingsWindowOpensAndCloses()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        Client &host = m.host;
        E2E_VERIFY(m.startServers());
        E2E_VERIFY(m.hostSignsIn());
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(host)).isEmpty(); }, 20000));
        const ScenePlaces places(e2eWindowGeometry(window).size());
        LoginWindowUser user(window);
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("01-signedin"));
        // From now on the rooms are planned meetings the host may edit; the room list asks for
        // them again each time it opens.
        m.addRulesFirst({commandRule(QStringLiteral("getMeetings"), kRooms.arg(kAccessCode))});
        const auto editableRoomsArrived = [&] {
            for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("getMeetings")))
                if (r.value(QStringLiteral("rule")).toInt(-2) == 0)
                    return true;
            return false;
        };

        // A window of the program with this title shows, and goes again on keys pressed in it.
        const auto opensAndCloses = [&](const QString &title, const QStringList &closeKeys) {
            QString dialog;
            if (!waitUntil([&] { return !(dialog = e2eWindowTitled(host, title)).isEmpty(); }, 15000)) {
                std::fprintf(stderr, "--- no window titled '%s'\n", qPrintable(title));
                return false;
            }
            saveE2eShot(QStringLiteral("open-") + title);
            if (!LoginWindowUser(dialog).key(QStringLiteral("shift")) || !pressKeys(closeKeys))
                return false;
            return waitUntil([&] { return e2eWindowTitled(host, title).isEmpty(); }, 10000);
        };
        // The library panel closes with its close button.
        const auto libraryCloses = [&] {
            const int closed = host.logLines(QStringLiteral("Library panel: closed")).size();
            return user.click(places.closeLibrary().x(), places.closeLibrary().y())
                && waitUntil([&] { return host.logLines(QStringLiteral("Library panel: closed")).size() > closed; }, 10000);
        };
        // The room list's actions menu (the arrow beside its "+"): "Add Room", "Join a Meeting", then the
        // meetings entries; the entry-th of those is chosen. The room list is open.
        const auto roomActions = [&](int entry) {
            QTest::qWait(500);
            if (!user.click(places.roomActions().x(), places.roomActions().y()))
                return false;
            QTest::qWait(800);
            saveE2eShot(QStringLiteral("menu-room-actions-%1").arg(entry));
            if (!pressKeys(downs(3 + entry, QStringLiteral("shift"))))
                return false;
            saveE2eShot(QStringLiteral("menu-room-actions-chosen-%1").arg(entry));
            return pressKeys({QStringLiteral("Return")});
        };

        // 1. The room list's actions menu, with the first room chosen: the host wizard, the session
        // dialog of the chosen room, the invite wizard.
        E2E_VERIFY(user.click(places.firstRoom().x(), places.firstRoom().y()));
        QTest::qWait(1000);
        saveE2eShot(QStringLiteral("02-roomchosen"));
        E2E_VERIFY(user.click(places.roomsButton().x(), places.roomsButton().y()));
        E2E_VERIFY(waitUntil(editableRoomsArrived, 10000));
        QTest::qWait(1000);
        saveE2eShot(QStringLiteral("03-roomlist"));
        E2E_VERIFY(roomActions(0));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Host A Session Wizard"), {QStringLiteral("Escape")}));
        E2E_VERIFY(roomActions(1));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Session Information"), {QStringLiteral("Escape")}));
        E2E_VERIFY(roomActions(2));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Invite Wizard"), {QStringLiteral("Escape")}));
        // The planned meetings in the library panel, whose own buttons add a meeting and invite.
        E2E_VERIFY(roomActions(3));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Library panel: showing the meetings list")); }, 10000));
        QTest::qWait(800);
        saveE2eShot(QStringLiteral("04-meetings"));
        E2E_VERIFY(user.click(places.addMeeting().x(), places.addMeeting().y()));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Session Information"), {QStringLiteral("Escape")}));
        E2E_VERIFY(user.click(places.inviteOthers().x(), places.inviteOthers().y()));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Invite Wizard"), {QStringLiteral("Escape")}));
        E2E_VERIFY(libraryCloses());

        // 2. The join button's rooms menu: the recordings and the how-to videos.
        E2E_VERIFY(user.click(places.roomsMenu().x(), places.roomsMenu().y()));
        QTest::qWait(800);
        saveE2eShot(QStringLiteral("05-roomsmenu"));
        E2E_VERIFY(pressKeys(downs(3)));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Library panel: showing the recordings list")); }, 10000));
        E2E_VERIFY(libraryCloses());
        E2E_VERIFY(user.click(places.roomsMenu().x(), places.roomsMenu().y()));
        QTest::qWait(800);
        E2E_VERIFY(pressKeys(downs(4)));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Library panel: showing the videos list")); }, 10000));
        E2E_VERIFY(libraryCloses());

        // 3. The menu bar. A menu opens with its first entry active; Up goes round to the last.
        // File ends with "Host a Meeting...", "Edit Meeting...", "Invite", "My Meetings",
        // "Logout" and "Exit" for a signed-in user outside a meeting.
        const auto menuEntry = [&](const QString &menu, const QStringList &keys) {
            if (!user.key(menu))
                return false;
            QTest::qWait(800);
            return pressKeys(keys);
        };
        const QStringList up3{"Up", "Up", "Up"};
        E2E_VERIFY(menuEntry(QStringLiteral("alt+f"), up3 + QStringList{"Up", "Up", "Up", "Return"}));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Host A Session Wizard"), {QStringLiteral("Escape")}));
        E2E_VERIFY(menuEntry(QStringLiteral("alt+f"), up3 + QStringList{"Up", "Up", "Return"}));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Session Information"), {QStringLiteral("Escape")}));
        E2E_VERIFY(menuEntry(QStringLiteral("alt+f"), up3 + QStringList{"Up", "Return"}));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Invite Wizard"), {QStringLiteral("Escape")}));
        E2E_VERIFY(menuEntry(QStringLiteral("alt+f"), up3 + QStringList{"Return"}));
        E2E_VERIFY(waitUntil([&] { return host.logLines(QStringLiteral("Library panel: showing the meetings list")).size() == 2; },
                             10000));
        E2E_VERIFY(libraryCloses());
        // Tools ends with the shortcut dialog.
        E2E_VERIFY(menuEntry(QStringLiteral("alt+t"), {QStringLiteral("Up"), QStringLiteral("Return")}));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Create User Shortcut"), {QStringLiteral("Escape")}));
        // Help: "What's New...", "Check for New Version", "System Information", "Support",
        // "Live Support". Without the system's tool the client shows its own text; without a
        // way to start a browser the pages say so.
        if (QStandardPaths::findExecutable(QStringLiteral("hardinfo")).isEmpty()) {
            E2E_VERIFY(menuEntry(QStringLiteral("alt+h"), downs(2)));
            E2E_VERIFY(opensAndCloses(QStringLiteral("System Information"), {QStringLiteral("Return")}));
        }
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
            E2E_VERIFY(menuEntry(QStringLiteral("alt+h"), {QStringLiteral("Return")}));
            E2E_VERIFY(opensAndCloses(QStringLiteral("Web Browser"), {QStringLiteral("Return")}));
            E2E_VERIFY(host.logged(QStringLiteral("No web browser could be started for https://127.0.0.1")));
            E2E_VERIFY(menuEntry(QStringLiteral("alt+h"), downs(4)));
            E2E_VERIFY(opensAndCloses(QStringLiteral("Web Browser"), {QStringLiteral("Return")}));
            E2E_VERIFY(host.logLines(QStringLiteral("No web browser could be started")).size() == 2);
        }

        // 4. The top bar's Join joins the chosen room.
        E2E_VERIFY(user.click(places.join().x(), places.join().y()));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 1; }, 30000));
        E2E_VERIFY(queryValue(requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")).value(0), QStringLiteral("pin"))
                   == kAccessCode);
        // No QML warning or error of the scene's documents while all this ran.
        QFile output(host.home() + QStringLiteral("/output.txt"));
        E2E_VERIFY(output.open(QIODevice::ReadOnly));
        QStringList qmlWarnings;
        // (The program's messages go to its output and, once its log runs, to the log.)
        const QString messages = QString::fromUtf8(output.readAll()) + host.log();
        for (const QString &line : messages.split(QLatin1Char('\n')))
            if (line.contains(QLatin1String(".qml:")))
                qmlWarnings << line;
        if (!qmlWarnings.isEmpty())
            std::fprintf(stderr, "--- QML warnings:\n%s\n", qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
        E2E_VERIFY(qmlWarnings.isEmpty());
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestMeetingWindowsEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication app(argc, argv);
    TestMeetingWindowsEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_meetingwindowsendtoend.moc"
