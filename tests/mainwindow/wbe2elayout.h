#pragma once
// The whiteboard in the main window as the end-to-end tests' user meets it: the client's main
// window, the user's clicks and drags on it, and where the scene puts the board's parts.
#include "tq4e2e.h"

namespace {

// The main window of a client: titled like the login window, and at least 800 pixels wide.
inline QString whiteboardE2eMainWindow(const Client &client, QSize *size)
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

// The user at a window: brought forward, then pointed at in window coordinates and typed into.
class MainWindowUser
{
public:
    explicit MainWindowUser(QString window) : m_window(std::move(window)) {}
    bool activate()
    {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window});
        QTest::qWait(200);
        return true;
    }
    bool click(const QPoint &at)
    {
        return activate()
            && !xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")})
                    .isEmpty();
    }
    // A press, a few moves and a release, as a hand drags.
    bool drag(const QPoint &from, const QPoint &to)
    {
        if (!activate())
            return false;
        const auto move = [&](const QPoint &p) {
            return !xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(p.x()),
                             QString::number(p.y())})
                        .isEmpty();
        };
        if (!move(from) || xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}).isEmpty())
            return false;
        for (int step = 1; step <= 4; ++step) {
            QTest::qWait(60);
            if (!move(from + (to - from) * step / 4))
                return false;
        }
        QTest::qWait(60);
        return !xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}).isEmpty();
    }

    // Keys as xdotool names them ("ctrl+a", "Return"), one after another.
    bool keys(const QStringList &names)
    {
        for (const QString &name : names) {
            if (xdotool({QStringLiteral("key"), name}).isEmpty())
                return false;
            QTest::qWait(150);
        }
        return true;
    }
    bool type(const QString &text)
    {
        return !xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}).isEmpty();
    }

private:
    QString m_window;
};

// Where the scene puts things, in main-window coordinates: the scene lies below the window's
// 20-pixel menu margin; the side column (240 wide) holds the sharing buttons at its top; the
// whiteboard area starts below the 70-pixel top bar, 4 + 1 pixels in and 30 down, with its menu
// bar (22), the tool-bar block (95), the session tool bar (110) and then the paint tool bar down
// its left edge (35 wide, one tool a row).
namespace Layout {
constexpr int kSceneTop = 20;
inline QPoint shareBoard(const QSize &window) { return QPoint(window.width() - 240 + 2 + 53 + 2 + 22 + 2 + 26, kSceneTop + 3 + 30); }
const QPoint boardOrigin(5, kSceneTop + 70 + 4 + 30);
const int paintTop = 22 + 95 + 110;
// The paint tool bar's rows: Select, Ellipse, Rectangle, Regular Polygon, ...
inline QPoint paintTool(int row) { return boardOrigin + QPoint(17, paintTop + 6 + row * 32 + 14); }
// The whiteboard's "Objects" menu in its menu bar, and the Undo button of its first tool-bar row.
const QPoint objectsMenu = boardOrigin + QPoint(157, 12);
// The whiteboard's "View" menu, the third of its menu bar.
const QPoint viewMenu = boardOrigin + QPoint(100, 12);
const QPoint undoButton = boardOrigin + QPoint(261, 42);
// The whiteboard's "Settings" and "Presenting" menus beside "Objects".
const QPoint settingsMenu = boardOrigin + QPoint(215, 12);
const QPoint presentingMenu = boardOrigin + QPoint(285, 12);
// In the pointer options dialog (window coordinates): the names choice and the lock button of
// the presenter's layout.
const QPoint displayNames(120, 6 + 71 + 80 + 11);
const QPoint lockPointers(66, 6 + 71 + 111 + 12 + 10);
// The text chat's input line at the foot of the side column.
inline QPoint chatInput(const QSize &window) { return QPoint(window.width() - 131, window.height() - 50); }
} // namespace Layout

// "Share Board" in the host's main window: the host asks for the whiteboard and, a moderator,
// takes it; its grant reaches the data server, which (as the meeting's moderation master) answers
// every client with it, the host's own included; the guest's client opens the presenter's slide
// as its "Shared Slide". Empty when all of it happened, else what did not.
inline QString e2eHostSharesTheBoard(E2eMeeting &m, MainWindowUser &user, const QSize &size)
{
    if (!user.click(Layout::shareBoard(size)))
        return QStringLiteral("\"Share Board\" could not be clicked");
    if (!waitUntil([&] { return m.host.logged(QStringLiteral("Whiteboard Request Presenter: 1")); }, 10000))
        return QStringLiteral("the host did not ask for the whiteboard");
    const QString connection = setUpsOf(m.data, kHostName).value(0);
    QString callId;
    if (!waitUntil([&] {
            for (const QString &line : m.data.lines())
                if (line.startsWith(QStringLiteral("RECV %1 type=35 ").arg(connection)))
                    callId = line.section(QStringLiteral(" id="), 1).section(QLatin1Char(' '), 0, 0);
            return !callId.isEmpty();
        }, 10000))
        return QStringLiteral("the host's grant did not reach the data server");
    if (!m.data.command(QStringLiteral("GRANT %1 KRWB 0").arg(callId)) || !m.data.waitFor(QStringLiteral("GRANTED ")))
        return QStringLiteral("the data server did not grant the whiteboard");
    if (!waitUntil([&] { return m.guest.logged(QStringLiteral("WB: Shared Slide ")); }, 20000))
        return QStringLiteral("the guest did not open the presenter's slide");
    return QString();
}

} // namespace
