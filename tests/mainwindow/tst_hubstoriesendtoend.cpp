// The whole program on a private X display against the project's simulators, driven as a user
// does: a user whose sign-in the service refused can neither join nor open the rooms menu's
// entries until File › "Go Online" and a sign-in that the service accepts; a host who leaves
// while recording is asked to stop the recording, and the service is told; an undocked panel
// stays on the screen while the main window is minimized; a room the account may edit is edited
// from the room list's room actions, and the service gets the meeting; after leaving and joining
// again, and after the data server dropped the call and the client redialled by itself, the
// whiteboard's sharing options list only who is in the meeting, each once; right after the first
// sign-in, Join joins the room the list highlights.
#include "tq4e2e.h"

namespace {

// Keys to a menu that is open already: they go to the display, not to a window brought forward
// (which would close the menu).
bool pressKeys(const QStringList &keys)
{
    for (const QString &k : keys) {
        if (xdotool({QStringLiteral("key"), k}).isNull())
            return false;
        QTest::qWait(250);
    }
    return true;
}

// Places in the main window (window coordinates): the top bar's Join button and the arrow of its
// rooms menu, left of the 240-pixel side column.
QPoint joinButton(const QSize &window) { return {window.width() - 240 - 41 - 25, 55}; }
QPoint roomsMenu(const QSize &window) { return {window.width() - 240 - 41 + 10, 55}; }
// The session tool bar's record button, first in the side column's top row (a meeting's host's).
QPoint recordButton(const QSize &window) { return {window.width() - 220, 105}; }

// The question box that has the keyboard: a window without a title of its own (the window
// manager names it after the program), not the main window.
QString questionBox(const QString &mainWindow)
{
    const QString active = xdotool({QStringLiteral("getactivewindow")}).trimmed();
    const QString name = xdotool({QStringLiteral("getwindowname"), active}).trimmed();
    return active != mainWindow && (name.isEmpty() || name == QLatin1String("TQ5")) ? active : QString();
}

// The participant list's "Undock Panel" button, left of its "Hide Panel" button at the side column's
// top right.
QPoint undockParticipants(const QSize &window) { return {window.width() - 44, 142}; }

// The room list that opens once signed in (and with the top bar's Rooms button): its first room,
// and the room actions button in its title bar, left of the add-room button.
const QPoint kRoomsButton(45, 53);
const QPoint kFirstRoom(99, 154);
const QPoint kRoomActions(266, 110);

const QString kRecordingKey = QStringLiteral("87654321");

// The whiteboard beside the side column: its area starts below the 20-pixel menu margin and the
// 70-pixel top bar, its menu bar (22) and tool-bar block (95) above the session tool bar down its
// left edge, whose first button starts sharing and whose arrow opens the sharing options.
QPoint sharingMenuArrow() { return QPoint(5 + 29, 20 + 70 + 4 + 30 + 22 + 95 + 20); }

// The rows of a list that hold text (dark pixels between lighter ones), in a window of the
// program (its X window id as xdotool gives it) at a place given in the window's own coordinates.
int textRowsOnScreen(const QString &window, const QRect &list)
{
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(WId(window.toULongLong()), list.x(), list.y(), list.width(), list.height())
                            .toImage();
    int rows = 0;
    int band = 0;
    for (int y = 0; y <= shot.height(); ++y) {
        int dark = 0;
        for (int x = 0; y < shot.height() && x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 110;
        // Text is dark here and there, several lines high; frame and focus lines are one or two.
        if (dark >= 2 && dark < shot.width() * 2 / 3) {
            ++band;
            continue;
        }
        rows += band >= 4;
        band = 0;
    }
    return rows;
}

// The names the sharing options list, below the three mode buttons and above Select All.
int sharingMenuRows(const QString &menu, const QSize &size)
{
    return textRowsOnScreen(menu, QRect(16, 116, size.width() - 32, size.height() - 166));
}

// The names the main window's participant list shows, in the side column below its title, inside
// its frame and above its horizontal scroll bar.
int participantListRows(const QString &window)
{
    return textRowsOnScreen(window, QRect(e2eWindowGeometry(window).width() - 226, 157, 213, 196));
}

// The lines the main window's chat view shows at its top, below the participant list and the
// conversation's choice.
int chatViewRows(const QString &window)
{
    return textRowsOnScreen(window, QRect(e2eWindowGeometry(window).width() - 222, 432, 205, 150));
}

// The host's whiteboard in a meeting whose session allows it: shown with "Share Board", which
// asks to present and which the data server, the meeting's moderation master, grants; and its
// sharing options, opened from the session tool bar's arrow as a user does, read and closed.
class HostBoard
{
public:
    HostBoard(E2eMeeting &m, const QString &window)
        : m_meeting(m), m_user(window), m_size(e2eWindowGeometry(window).size())
    {
    }

    // Presents the board on the host's call'th call with the data server (0 for the first).
    bool present(int call)
    {
        const QPoint shareBoard(m_size.width() - 240 + 2 + 53 + 2 + 22 + 2 + 26, 20 + 3 + 30);
        const int asked = m_meeting.host.logLines(QStringLiteral("Whiteboard Request Presenter: 1")).size();
        if (!m_user.click(shareBoard.x(), shareBoard.y())
            || !waitUntil([&] { return m_meeting.host.logLines(QStringLiteral("Whiteboard Request Presenter: 1")).size() > asked; }, 10000))
            return false;
        DataServerSim &data = m_meeting.data;
        const QString connection = setUpsOf(data, kHostName).value(call);
        QString callId;
        if (!waitUntil([&] {
                for (const QString &line : data.lines())
                    if (line.startsWith(QStringLiteral("RECV %1 type=35 ").arg(connection)))
                        callId = line.section(QStringLiteral(" id="), 1).section(QLatin1Char(' '), 0, 0);
                return !callId.isEmpty();
            }, 10000))
            return false;
        const int granted = data.lines().filter(QRegularExpression(QStringLiteral("^GRANTED "))).size();
        if (!data.command(QStringLiteral("GRANT %1 KRWB 0").arg(callId))
            || !waitUntil([&] { return data.lines().filter(QRegularExpression(QStringLiteral("^GRANTED "))).size() > granted; }, 5000))
            return false;
        QTest::qWait(2500);
        saveE2eShot(QStringLiteral("board-%1").arg(call));
        return true;
    }

    // The names the sharing options list, or -1 when they did not open.
    int listed()
    {
        const QString title = QStringLiteral("^Whiteboard Sharing Options$");
        QString menu;
        for (int attempt = 0; attempt < 3 && menu.isEmpty(); ++attempt) {
            if (!m_user.click(sharingMenuArrow().x(), sharingMenuArrow().y()))
                return -1;
            waitUntil([&] { return !(menu = e2eOwnWindows(m_meeting.host, title).value(0)).isEmpty(); }, 5000);
        }
        QTest::qWait(800);
        saveE2eShot(QStringLiteral("sharing-menu-%1").arg(++m_opened));
        if (menu.isEmpty())
            return -1;
        const QRect at = e2eWindowGeometry(menu);
        const int rows = sharingMenuRows(menu, at.size());
        qInfo("sharing menu at %d,%d %dx%d: %d rows", at.x(), at.y(), at.width(), at.height(), rows);
        // Cancel.
        LoginWindowUser(menu).click(at.width() - 1 - 9 - 50 - 6 - 25, at.height() - 1 - 9 - 14);
        waitUntil([&] { return e2eOwnWindows(m_meeting.host, title).isEmpty(); }, 5000);
        return rows;
    }

private:
    E2eMeeting &m_meeting;
    LoginWindowUser m_user;
    QSize m_size;
    int m_opened = 0;
};

} // namespace

class TestHubStoriesEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    // Signed out, nothing can be joined: the top bar's Join and its rooms menu do nothing until
    // the user goes online from the File menu and signs in.
    void refusedSignInDisablesJoinUntilGoOnline()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers());
        // The account's second room, which the rooms menu offers once signed in.
        m.addRulesFirst({commandRule(QStringLiteral("getSessionGuidFromPin"), m.meetingRecord(QStringLiteral("246802"),
                                     QStringLiteral("Design Corner")), {{QStringLiteral("pin"), QStringLiteral("246802")}})});
        Client &host = m.host;
        E2E_VERIFY(host.start({}));
        QString login;
        E2E_VERIFY(waitUntil([&] { return !(login = host.loginWindow()).isEmpty(); }, 30000));
        // A wrong password: the service refuses it; the login window stays over the main window.
        LoginWindowUser loginUser(login);
        bool refused = false;
        for (int attempt = 0; attempt < 3 && !refused; ++attempt) {
            E2E_VERIFY(loginUser.click(LoginForm::loginTab.x(), LoginForm::loginTab.y())
                       && loginUser.fill(LoginForm::userName.x(), LoginForm::userName.y(), kUser)
                       && loginUser.fill(LoginForm::password.x(), LoginForm::password.y(), QStringLiteral("wrong"))
                       && loginUser.key(QStringLiteral("Return")));
            refused = waitUntil([&] {
                for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("validateLogin")))
                    if (r.value(QStringLiteral("rule")).toInt(-2) == m.rule(1))
                        return true;
                return false;
            }, 20000);
        }
        E2E_VERIFY(refused);
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("refused"));
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(host)).isEmpty(); }, 20000));
        const QRect frame = e2eWindowGeometry(window);
        const QSize size = frame.size();
        // The Join button as the screen shows it: greyed while nothing may be joined.
        const auto joinLook = [&] {
            const QPoint at = frame.topLeft() + joinButton(size);
            return QGuiApplication::primaryScreen()->grabWindow(0, at.x() - 20, at.y() - 20, 40, 40).toImage();
        };
        LoginWindowUser user(window);
        saveE2eShot(QStringLiteral("offline"));
        // The rooms menu's third entry ("Recordings"), then Join: nothing is shown, looked up or joined.
        const auto recordingsShown = [&] { return host.logLines(QStringLiteral("Library panel: showing the recordings list")).size(); };
        const QStringList third{QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")};
        int menus = 0;
        const auto pickFromRoomsMenu = [&](const QStringList &keys) {
            return user.click(roomsMenu(size).x(), roomsMenu(size).y()) && (QTest::qWait(800), true)
                && (saveE2eShot(QStringLiteral("rooms-menu-%1").arg(++menus)), pressKeys(keys));
        };
        E2E_VERIFY(pickFromRoomsMenu(third));
        E2E_VERIFY(pressKeys({QStringLiteral("Escape")}));
        E2E_VERIFY(user.click(joinButton(size).x(), joinButton(size).y()));
        QTest::qWait(2000);
        E2E_VERIFY(recordingsShown() == 0);
        E2E_VERIFY(requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")).isEmpty());
        E2E_VERIFY(setUpsOf(m.data, kHostName).isEmpty());
        const QImage offline = joinLook();

        // File › "Go Online" brings the login window forward; signed in, Join and the menu are live.
        E2E_VERIFY(user.key(QStringLiteral("alt+f")));
        QTest::qWait(800);
        saveE2eShot(QStringLiteral("file-menu"));
        E2E_VERIFY(pressKeys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")}));
        E2E_VERIFY(waitUntil([&] { return xdotool({QStringLiteral("getactivewindow")}).trimmed() == login; }, 10000));
        LoginWindowUser again(login);
        E2E_VERIFY(again.click(LoginForm::loginTab.x(), LoginForm::loginTab.y())
                   && again.fill(LoginForm::userName.x(), LoginForm::userName.y(), kUser)
                   && again.fill(LoginForm::password.x(), LoginForm::password.y(), kPassword) && again.key(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] { return host.loginWindow().isEmpty() && host.logged(QStringLiteral("Received SessionList")); }, 20000));
        E2E_VERIFY(waitUntil([&] { return joinLook() != offline; }, 10000));
        // The same entry now shows the recordings; the menu's last entry, the account's second
        // room (after the fixed entries and the rooms in the list's order), joins that room.
        E2E_VERIFY(pickFromRoomsMenu(third));
        E2E_VERIFY(waitUntil([&] { return recordingsShown() == 1; }, 10000));
        E2E_VERIFY(pickFromRoomsMenu({QStringLiteral("Up"), QStringLiteral("Return")}));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 1; }, 30000));
        E2E_VERIFY(queryValue(requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")).value(0), QStringLiteral("pin"))
                   == QLatin1String("246802"));
        E2E_VERIFY(host.terminate());
    }

    // Right after the first sign-in the room list highlights the account's first room: the top bar
    // shows it and Join joins it, without a click on the row.
    void joinRightAfterSignInJoinsTheHighlightedRoom()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers() && m.hostSignsIn());
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(m.host)).isEmpty(); }, 20000));
        const QSize size = e2eWindowGeometry(window).size();
        LoginWindowUser user(window);
        const auto lookups = [&] { return requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")); };
        // A press the scene did not take yet (it still settles after the sign-in) is pressed again.
        bool looked = false;
        for (int attempt = 0; attempt < 3 && !looked; ++attempt) {
            E2E_VERIFY(user.click(joinButton(size).x(), joinButton(size).y()));
            looked = waitUntil([&] { return !lookups().isEmpty(); }, 5000);
        }
        saveE2eShot(QStringLiteral("join-after-sign-in"));
        E2E_VERIFY(looked);
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 1; }, 30000));
        E2E_VERIFY(lookups().size() == 1 && queryValue(lookups().first(), QStringLiteral("pin")) == kAccessCode);
        E2E_VERIFY(!m.host.logged(QStringLiteral("Join: no room chosen")));
        E2E_VERIFY(m.host.terminate());
    }

    // The host records its meeting and leaves it: asked "Do you want to stop the recording?", Yes
    // sends the service the recording's stop before the call ends.
    void leavingDuringOwnRecordingAsksAndStopsIt()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        // A premium account may record its meetings.
        m.accountFields = QStringLiteral("<premium>1</premium>");
        m.hostSessionFields = QStringLiteral("<host>1</host>");
        E2E_VERIFY(m.startServers(
            {commandRule(QStringLiteral("recorder.record"), QString(), {{QStringLiteral("recordingkey"), kRecordingKey}}),
             commandRule(QStringLiteral("recorder.record"), QStringLiteral("<key>%1</key>").arg(kRecordingKey))}));
        E2E_VERIFY(m.hostSignsIn());
        E2E_VERIFY(m.hostJoins());
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(m.host)).isEmpty(); }, 20000));
        const QSize size = e2eWindowGeometry(window).size();
        LoginWindowUser user(window);
        // The notice that the data session is up may be a box that goes with Return.
        QTest::qWait(1500);
        for (const QString &notice : e2eOwnWindows(m.host, QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
        const auto records = [&] { return requestsOf(m.service, QStringLiteral("recorder.record")); };
        QString info;
        for (int attempt = 0; attempt < 3 && info.isEmpty(); ++attempt) {
            E2E_VERIFY(user.click(recordButton(size).x(), recordButton(size).y()));
            waitUntil([&] { return !(info = e2eOwnWindows(m.host, QStringLiteral("^Recording Info$")).value(0)).isEmpty(); }, 10000);
        }
        saveE2eShot(QStringLiteral("recording-info"));
        E2E_VERIFY(!info.isEmpty());
        E2E_VERIFY(LoginWindowUser(info).key(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] { return records().size() == 1; }, 10000));
        E2E_VERIFY(queryValue(records().first(), QStringLiteral("p")) == kAccessCode);
        // The service's recorder terminal joins the meeting.
        E2E_VERIFY(m.data.command(QStringLiteral("RECORDER-ENTER 4 Rec")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("RECORDER-ENTERED ")));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Data: Participant Enter: Rec")); }, 10000));

        // The top bar's Leave, then "Leave" (not ending the meeting for everyone).
        E2E_VERIFY(user.click(joinButton(size).x(), joinButton(size).y()));
        QString leave;
        E2E_VERIFY(waitUntil([&] { return !(leave = questionBox(window)).isEmpty(); }, 10000));
        saveE2eShot(QStringLiteral("leave-question"));
        E2E_VERIFY(LoginWindowUser(leave).key(QStringLiteral("shift+Tab")) && LoginWindowUser(leave).key(QStringLiteral("space")));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Gui: Confirm Dialog: Do you want to stop the recording?")); }, 10000));
        QString stop;
        E2E_VERIFY(waitUntil([&] { return !(stop = questionBox(window)).isEmpty(); }, 10000));
        saveE2eShot(QStringLiteral("stop-question"));
        // Still in the meeting and still recording while the question is open.
        E2E_VERIFY(records().size() == 1);
        E2E_VERIFY(!m.host.logged(QStringLiteral("Disconnected: Your Call is Disconnected")));
        E2E_VERIFY(LoginWindowUser(stop).key(QStringLiteral("alt+y")));
        E2E_VERIFY(waitUntil([&] { return records().size() == 2; }, 10000));
        const QJsonObject stopRequest = records().at(1);
        E2E_VERIFY(queryValue(stopRequest, QStringLiteral("recordingkey")) == kRecordingKey);
        E2E_VERIFY(queryValue(stopRequest, QStringLiteral("p")) == kAccessCode);
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Disconnected: Your Call is Disconnected")); }, 15000));
        E2E_VERIFY(m.host.terminate());
    }

    // A participant list undocked into a window of its own stays on the screen while the main
    // window is minimized.
    void undockedPanelStaysWhenMainWindowMinimized()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers());
        E2E_VERIFY(m.hostSignsIn());
        E2E_VERIFY(m.hostJoins());
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(m.host)).isEmpty(); }, 20000));
        const QSize size = e2eWindowGeometry(window).size();
        QTest::qWait(1500);
        for (const QString &notice : e2eOwnWindows(m.host, QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
        const QStringList before = e2eOwnWindows(m.host, QStringLiteral(".*"));
        QString panel;
        const auto newWindow = [&] {
            for (const QString &id : e2eOwnWindows(m.host, QStringLiteral(".*")))
                if (!before.contains(id) && e2eWindowGeometry(id).width() > 100)
                    return id;
            return QString();
        };
        E2E_VERIFY(LoginWindowUser(window).click(undockParticipants(size).x(), undockParticipants(size).y()));
        E2E_VERIFY(waitUntil([&] { return !(panel = newWindow()).isEmpty(); }, 10000));
        saveE2eShot(QStringLiteral("undocked"));
        // The panel's window may be made anew, and placed and sized again, as it leaves the main
        // window: a visible window of the program other than the main window and larger than its
        // tray icon, on the screen.
        const auto panelOnScreen = [&] {
            for (const QString &id : e2eOwnWindows(m.host, QStringLiteral(".*"))) {
                const QRect at = e2eWindowGeometry(id);
                if (id != window && at.width() > 100 && at.height() > 100
                    && QGuiApplication::primaryScreen()->geometry().intersects(at))
                    return true;
            }
            return false;
        };
        E2E_VERIFY(!xdotool({QStringLiteral("windowminimize"), window}).isNull());
        E2E_VERIFY(waitUntil([&] { return !e2eOwnWindows(m.host, QStringLiteral(".*")).contains(window); }, 10000));
        E2E_VERIFY(waitUntil(panelOnScreen, 20000));
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("minimized"));
        E2E_VERIFY(panelOnScreen());
        E2E_VERIFY(m.host.terminate());
    }

    // Left and joined again: the whiteboard's sharing options list who is in the meeting now,
    // each once; not the guest who left meanwhile, and not twice the participant who stayed.
    void sharingMenuAfterRejoinListsOnlyWhoIsThere()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod><pu>1</pu><pr>1</pr>");
        E2E_VERIFY(m.bothInMeeting());
        E2E_VERIFY(m.data.command(QStringLiteral("PEER Cy")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("PEER ")));
        const auto cyEntered = [&] { return m.host.logLines(QStringLiteral("Data: Participant Enter: 'Cy'")).size(); };
        E2E_VERIFY(waitUntil([&] { return cyEntered() == 1; }, 10000));
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(m.host)).isEmpty(); }, 20000));
        const QSize size = e2eWindowGeometry(window).size();
        QTest::qWait(1500);
        for (const QString &notice : e2eOwnWindows(m.host, QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
        LoginWindowUser user(window);
        HostBoard board(m, window);
        E2E_VERIFY(board.present(0));
        E2E_VERIFY(board.listed() == 2);

        // The top bar's Leave (and "Leave" if asked); the guest leaves while the host is away.
        const auto disconnected = [&] { return m.host.logged(QStringLiteral("Disconnected: Your Call is Disconnected")); };
        E2E_VERIFY(user.click(joinButton(size).x(), joinButton(size).y()));
        QString leave;
        E2E_VERIFY(waitUntil([&] { return disconnected() || !(leave = questionBox(window)).isEmpty(); }, 10000));
        saveE2eShot(QStringLiteral("leave"));
        if (!leave.isEmpty())
            E2E_VERIFY(LoginWindowUser(leave).key(QStringLiteral("shift+Tab")) && LoginWindowUser(leave).key(QStringLiteral("space")));
        E2E_VERIFY(waitUntil(disconnected, 15000));
        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(m.host.startAgain({QStringLiteral("corvaview:%1").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 2; }, 30000));
        E2E_VERIFY(waitUntil([&] { return cyEntered() == 2; }, 20000));
        QTest::qWait(2000);
        for (const QString &notice : e2eOwnWindows(m.host, QStringLiteral("^(Connected|Disconnected)$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
        E2E_VERIFY(board.present(1));
        E2E_VERIFY(board.listed() == 1);
        E2E_VERIFY(m.host.terminate());
    }

    // The data server drops the host's call and the host's redial rule (its link asks to
    // reconnect always) brings it back into the meeting by itself. Meanwhile the guest left. The
    // whiteboard's sharing options list who is in the meeting now, each once; the participant
    // list lets the guest go and lists the one who stayed once; the chat shows the line said
    // before the drop and the one after, as the view and "Save to File..." show them.
    void sharingMenuAfterLostConnectionListsOnlyWhoIsThere()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod><pu>1</pu><pr>1</pr>");
        E2E_VERIFY(m.startServers() && m.hostSignsIn());
        // The signed-in host opens a link to the meeting that asks to reconnect always: the
        // running program takes it over from the second start.
        E2E_VERIFY(m.host.startAgain({QStringLiteral("corvaview:%1|r").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 1; }, 30000));
        E2E_VERIFY(waitUntil([&] { return !(m.hostId = m.host.ownClientId(kHostName)).isEmpty(); }, 20000));
        E2E_VERIFY(m.guestJoins() && m.bothListBoth());
        E2E_VERIFY(m.data.command(QStringLiteral("PEER Cy")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("PEER ")));
        QString cyId;
        E2E_VERIFY(waitUntil([&] { return !(cyId = m.host.ownClientId(QStringLiteral("Cy"))).isEmpty(); }, 10000));
        const auto cyListed = [&] {
            return m.host.logLines(QStringLiteral("KrParticipantList: Participant added with guid: %1").arg(cyId)).size();
        };
        E2E_VERIFY(waitUntil([&] { return cyListed() == 1; }, 10000));
        const auto cySaid = [&] { return m.host.logLines(QStringLiteral("Chat: public line received from 'Cy'")).size(); };
        E2E_VERIFY(m.data.command(QStringLiteral("CHAT Cy * hello before the drop")));
        E2E_VERIFY(waitUntil([&] { return cySaid() == 1; }, 10000));
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(m.host)).isEmpty(); }, 20000));
        QTest::qWait(1500);
        for (const QString &notice : e2eOwnWindows(m.host, QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
        HostBoard board(m, window);
        E2E_VERIFY(board.present(0));
        E2E_VERIFY(board.listed() == 2);
        E2E_VERIFY(waitUntil([&] { return participantListRows(window) == 3; }, 5000));
        E2E_VERIFY(waitUntil([&] { return chatViewRows(window) == 1; }, 5000));

        // The server drops the host's call: the guest hears that the host left; the host says the
        // connection was lost and redials by its rule.
        E2E_VERIFY(m.data.command(QStringLiteral("DROP %1").arg(kHostName)));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("DROPPED ")));
        E2E_VERIFY(waitUntil([&] { return m.guest.removed(m.hostId); }, 10000));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Data: Connection to the data server lost")); }, 10000));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Redial: try 1 in ")); }, 10000));
        saveE2eShot(QStringLiteral("dropped"));
        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 2; }, 60000));
        E2E_VERIFY(waitUntil([&] { return cyListed() == 2; }, 20000));
        QTest::qWait(2000);
        for (const QString &notice : e2eOwnWindows(m.host, QStringLiteral("^(Connected|Disconnected|Connection Lost)$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
        saveE2eShot(QStringLiteral("redialled"));
        // The participant list shows the host and the one who stayed, not the guest who left; the
        // chat view shows the line from before at once, and the next one below it.
        E2E_VERIFY(waitUntil([&] { return participantListRows(window) == 2; }, 5000));
        E2E_VERIFY(m.host.logLines(QStringLiteral("KrParticipantList: Participant added with guid: %1").arg(m.guestId)).size() == 1);
        E2E_VERIFY(waitUntil([&] { return chatViewRows(window) == 1; }, 5000));
        E2E_VERIFY(m.data.command(QStringLiteral("CHAT Cy * hello after the drop")));
        E2E_VERIFY(waitUntil([&] { return cySaid() == 2; }, 10000));
        E2E_VERIFY(waitUntil([&] { return chatViewRows(window) == 2; }, 5000));
        E2E_VERIFY(board.present(1));
        E2E_VERIFY(board.listed() == 1);
        const QString path = m.host.home() + QStringLiteral("/chat-after-drop.txt");
        E2E_VERIFY(e2eSaveChatAs(m.host, path));
        QFile saved(path);
        E2E_VERIFY(waitUntil([&] { return saved.size() > 0; }, 10000) && saved.open(QIODevice::ReadOnly));
        const QString chat = QString::fromUtf8(saved.readAll());
        std::fprintf(stderr, "saved after the redial:\n%s\n", qPrintable(chat));
        E2E_VERIFY(chat.contains(QStringLiteral("hello before the drop")) && chat.contains(QStringLiteral("hello after the drop")));
        E2E_VERIFY(m.host.terminate());
    }

    // A room the service lets the account edit: chosen in the room list, the room actions'
    // "Edit Meeting..." opens its meeting dialog, and its OK sends the service the meeting.
    void editMeetingFromTheRoomActions()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers());
        m.addRulesFirst({commandRule(QStringLiteral("getMeetings"),
                                     QStringLiteral("<r><i>1</i><n>Weekly Review</n><p>%1</p><ce>1</ce></r>"
                                                    "<r><i>2</i><n>Design Corner</n><p>246802</p><ce>1</ce></r>")
                                         .arg(kAccessCode))});
        E2E_VERIFY(m.host.start({}));
        QString login;
        E2E_VERIFY(waitUntil([&] { return !(login = m.host.loginWindow()).isEmpty(); }, 30000));
        LoginWindowUser loginUser(login);
        for (int attempt = 0; attempt < 3 && !m.host.logged(QStringLiteral("Received SessionList")); ++attempt) {
            E2E_VERIFY(loginUser.click(LoginForm::loginTab.x(), LoginForm::loginTab.y())
                       && loginUser.fill(LoginForm::userName.x(), LoginForm::userName.y(), kUser)
                       && loginUser.fill(LoginForm::password.x(), LoginForm::password.y(), kPassword)
                       && loginUser.key(QStringLiteral("Return")));
            waitUntil([&] { return m.host.logged(QStringLiteral("Received SessionList")); }, 20000);
        }
        E2E_VERIFY(waitUntil([&] { return m.host.loginWindow().isEmpty(); }, 20000));
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(m.host)).isEmpty(); }, 20000));
        LoginWindowUser user(window);
        QTest::qWait(1500);
        // Chosen, the room shows in the top bar's room box and the list closes; opened again, the
        // list offers the room actions.
        E2E_VERIFY(user.click(kFirstRoom.x(), kFirstRoom.y()));
        QTest::qWait(1200);
        E2E_VERIFY(user.click(kRoomsButton.x(), kRoomsButton.y()));
        QTest::qWait(1200);
        E2E_VERIFY(user.click(kRoomActions.x(), kRoomActions.y()));
        QTest::qWait(800);
        saveE2eShot(QStringLiteral("room-actions"));
        // "Add Room", "Join a Meeting", then "Host a Meeting...", "Edit Meeting...".
        E2E_VERIFY(pressKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                              QStringLiteral("Return")}));
        QString dialog;
        E2E_VERIFY(waitUntil([&] { return !(dialog = e2eWindowTitled(m.host, QStringLiteral("Session Information"))).isEmpty(); }, 10000));
        saveE2eShot(QStringLiteral("meeting-dialog"));
        E2E_VERIFY(requestsOf(m.service, QStringLiteral("updateMeeting")).isEmpty());
        E2E_VERIFY(LoginWindowUser(dialog).key(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("updateMeeting")).isEmpty(); }, 10000));
        const QJsonObject update = requestsOf(m.service, QStringLiteral("updateMeeting")).first();
        E2E_VERIFY(queryValue(update, QStringLiteral("i")) == QLatin1String("1"));
        E2E_VERIFY(queryValue(update, QStringLiteral("n")) == QLatin1String("Weekly Review"));
        E2E_VERIFY(m.host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestHubStoriesEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication app(argc, argv);
    TestHubStoriesEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hubstoriesendtoend.moc"
