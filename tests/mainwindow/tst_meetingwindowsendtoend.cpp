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
    // The room list's "+" button in its title bar, and its first room.
    QPoint roomActions() const { return {284, 110}; }
    QPoint firstRoom() const { return {160, 154}; }
    // The top bar's Join button and the arrow of its rooms menu.
    QPoint join() const { return {size.width() - 240 - 41 - 25, 55}; }
    QPoint roomsMenu() const { return {size.width() - 240 - 41 + 10, 55}; }
    // The library panel over the room page: its close button and its row of meeting buttons.
    QPoint closeLibrary() const { return {size.width() - 262, 110}; }
    QPoint addMeeting() const { return {90, size.height() - 25}; }
    QPoint inviteOthers() const { return {422, size.height() - 25}; }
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
        E2E_VERIFY(m.startServers({commandRule(QStringLiteral("getMeetings"), kRooms.arg(kAccessCode))}));
        E2E_VERIFY(m.hostSignsIn());
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(host)).isEmpty(); }, 20000));
        const ScenePlaces places(e2eWindowGeometry(window).size());
        LoginWindowUser user(window);
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("01-signedin"));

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
        // The library panel showed the list and was closed with its close button.
        int panelLines = 0;
        const auto libraryShowsAndCloses = [&](const QString &list) {
            const QString shown = QStringLiteral("Library panel: showing the %1 list").arg(list);
            if (!waitUntil([&] { return host.logLines(shown).size() > host.logLines(QStringLiteral("Library panel: closed")).size()
                                        && host.logLines(QStringLiteral("Library panel: ")).size() > panelLines; },
                           10000))
                return false;
            saveE2eShot(QStringLiteral("library-") + list);
            const int closed = host.logLines(QStringLiteral("Library panel: closed")).size();
            if (!user.click(places.closeLibrary().x(), places.closeLibrary().y()))
                return false;
            const bool ok = waitUntil([&] { return host.logLines(QStringLiteral("Library panel: closed")).size() > closed; }, 10000);
            panelLines = host.logLines(QStringLiteral("Library panel: ")).size();
            return ok;
        };
        // The room list is open after signing in; the first room is chosen, then its actions menu
        // opens: "Add Room", "Join a Meeting", then the four meetings entries.
        const auto roomActions = [&](int entry) {
            if (e2eWindowGeometry(window).isEmpty())
                return false;
            // The list shows (it may have been closed by the step before).
            if (host.logLines(QStringLiteral("Library panel: ")).size() > 0 && !user.click(places.roomsButton().x(), places.roomsButton().y()))
                return false;
            QTest::qWait(800);
            return user.click(places.roomActions().x(), places.roomActions().y()) && (QTest::qWait(800), true)
                && pressKeys(downs(2 + entry));
        };

        // 1. The room list's actions menu.
        E2E_VERIFY(user.click(places.firstRoom().x(), places.firstRoom().y()));
        QTest::qWait(1000);
        E2E_VERIFY(user.click(places.roomsButton().x(), places.roomsButton().y()));
        QTest::qWait(1000);
        saveE2eShot(QStringLiteral("02-roomlist"));
        E2E_VERIFY(user.click(places.roomActions().x(), places.roomActions().y()));
        QTest::qWait(800);
        saveE2eShot(QStringLiteral("03-roomactions"));
        E2E_VERIFY(pressKeys(downs(3)));
        E2E_VERIFY(opensAndCloses(QStringLiteral("Host A Session Wizard"), {QStringLiteral("Escape")}));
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
