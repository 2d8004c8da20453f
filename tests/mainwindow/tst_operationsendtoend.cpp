// The tools a signed-in user opens from the scene and the window's menus, the whole program on a
// private X display against the simulators: the session tool bar's Audio Tuning, Annotate, Support
// and Call Information buttons each open what they name and close again, in the main window and in
// the mini tool bar, the annotation tool bar stacked above its full-screen canvas; File › "Play Recording..." and the rooms menu's "Play a Recording..." ask for a
// playback number, and a number the service knows plays that recording in a session of its own.
#include "tq4e2e.h"

#include <QtWidgets/QApplication>

namespace {

// A recording's playback number as the service gives it out, and the recording it plays.
const QString kPlaybackNumber = QStringLiteral("24681357");
const QString kRecordingTitle = QStringLiteral("Quarter Figures");

// The main window's menu bar is 20 pixels high; the scene below it puts the side column's session
// tool bar (six 39-pixel buttons, 1 apart, when out of a meeting: audio tuning, panels, hand,
// annotate, support, call information) at y 70 to 102 of the scene, 240 pixels from the right.
constexpr int kMenuBar = 20;
constexpr int kToolBarY = kMenuBar + 86;
// The mini tool bar holds the same tool bar at (1, 64).
constexpr int kMiniToolBarX = 1;
constexpr int kMiniToolBarY = 64 + 16;
// The buttons' middles from the tool bar's left edge.
constexpr int kAudioTuning = 19;
constexpr int kAnnotate = 139;
constexpr int kSupport = 179;
constexpr int kCallInfo = 219;

// The client's visible windows titled so (blanks around the title aside). An untitled window is
// the annotation tool bar only when it is narrower than the screen (its drawing canvas covers it).
QStringList windowsTitled(const Client &client, const QString &title)
{
    QStringList out;
    for (const QString &id : e2eOwnWindows(client, QStringLiteral(".")))
        if (xdotool({QStringLiteral("getwindowname"), id}).trimmed() == title.trimmed()
            && (!title.trimmed().isEmpty() || e2eWindowGeometry(id).width() < 1000))
            out << id;
    return out;
}

// The visible "TQ5" windows (the mini tool bar's and the panels'); the mini tool bar carries no
// process mark, so the search takes any window so titled (only this client runs).
QStringList tq5Windows(const Client &client)
{
    QStringList out;
    for (const QString &id : client.windows(QStringLiteral(".")))
        if (xdotool({QStringLiteral("getwindowname"), id}).trimmed() == QLatin1String("TQ5"))
            out << id;
    return out;
}

// The client windows the window manager stacks (bottom first, _NET_CLIENT_LIST_STACKING), as
// xdotool's decimal ids.
QStringList stackingOrder()
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!p.waitForFinished(10000))
        return {};
    const QString list = QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char('#'), 1);
    QStringList ids;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).globalMatch(list);
    while (it.hasNext())
        ids << QString::number(it.next().captured(0).toULongLong(nullptr, 16));
    return ids;
}

// The annotation tool bar stands above its drawing canvas: the client has a window covering the
// whole screen, and none of them is stacked above the tool bar.
bool toolBarAboveCanvas(const Client &client, const QString &toolBar, QString *why, QString *canvasId = nullptr)
{
    const QStringList order = stackingOrder();
    const int at = order.indexOf(toolBar.trimmed());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    bool canvas = false;
    QStringList above;
    for (int i = 0; i < order.size(); ++i) {
        if (xdotool({QStringLiteral("getwindowpid"), order.at(i)}).trimmed() != QString::number(client.pid())
            || e2eWindowGeometry(order.at(i)).size() != screen)
            continue;
        canvas = true;
        if (canvasId)
            *canvasId = order.at(i);
        if (i > at)
            above << order.at(i);
    }
    *why = at < 0 ? QStringLiteral("the tool bar is not stacked")
           : !canvas ? QStringLiteral("no canvas covers the screen")
                     : QStringLiteral("canvas %1 stacked above the tool bar %2").arg(above.join(QLatin1Char(' ')), toolBar);
    return at >= 0 && canvas && above.isEmpty();
}

} // namespace

class TestOperationsEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

    // A click at (x, y) of window opens the client's window titled title, which Escape (or, for a
    // tool window without keys of its own, the window manager's close) closes again.
    static bool opensAndCloses(const Client &client, const QString &window, int x, int y, const QString &title,
                               const QString &closeKey, QString *why,
                               const std::function<bool(const QString &opened)> &whileOpen = nullptr)
    {
        const QStringList before = windowsTitled(client, title);
        if (!LoginWindowUser(window).click(x, y)) {
            *why = QStringLiteral("xdotool could not click at %1,%2").arg(x).arg(y);
            return false;
        }
        QString opened;
        if (!waitUntil([&] {
                for (const QString &id : windowsTitled(client, title))
                    if (!before.contains(id))
                        opened = id;
                return !opened.isEmpty();
            }, 15000)) {
            *why = QStringLiteral("the click at %1,%2 opened no window titled \"%3\"").arg(x).arg(y).arg(title);
            return false;
        }
        saveE2eShot(QStringLiteral("opened-") + title.simplified().replace(QLatin1Char(' '), QLatin1Char('-')));
        if (whileOpen && !whileOpen(opened))
            return false;
        // A key that reaches a window still settling after its first show can be lost whole: it is
        // given again while the window stays. So is one whose window could not be brought forward:
        // the annotation tool activates its canvas as it comes up, and a machine under load can
        // finish that after the test's own activation, which then waits for a focus it never gets.
        const auto closed = [&] { return !windowsTitled(client, title).contains(opened); };
        bool reached = false;
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!LoginWindowUser(opened).key(closeKey)) {
                if (!closed())
                    continue;
                *why = QStringLiteral("\"%1\" went before a key reached it").arg(title);
                return false;
            }
            reached = true;
            if (waitUntil(closed, 5000))
                return true;
        }
        *why = reached ? QStringLiteral("\"%1\" did not close on %2").arg(title, closeKey)
                       : QStringLiteral("xdotool could not reach \"%1\"").arg(title);
        return false;
    }

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void toolBarsOpenTheirToolsAndARecordingPlays()
    {
        E2eMeeting m;
        // The service's playback of a recording: a session of its own with a playback terminal.
        DataServerSim playback;
        const auto report = [&] {
            m.report();
            std::fprintf(stderr, "--- playback server:\n%s\n", qPrintable(playback.lines().join(QLatin1Char('\n'))));
        };
        QVERIFY(playback.start({QStringLiteral("--recorder"), QStringLiteral("Playback"), QStringLiteral("--lifetime"),
                                QStringLiteral("600")}));
        E2E_VERIFY(m.startServers(
            {commandRule(QStringLiteral("getSessionGuidFromPin"),
                         QStringLiteral("<pin>%1</pin><title>%2</title><guid>{5e551000-0000-0000-0000-0000000000f1}</guid>"
                                        "<ipdns>127.0.0.1</ipdns><ip>127.0.0.1</ip><port>%3</port><l>1</l><v>0</v><rec>1</rec>")
                             .arg(kPlaybackNumber, kRecordingTitle)
                             .arg(playback.port),
                         {{QStringLiteral("pin"), kPlaybackNumber}})}));
        E2E_VERIFY(m.hostSignsIn());
        Client &user = m.host;
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(user)).isEmpty(); }, 20000));
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("01-signed-in"));
        const int side = e2eWindowGeometry(window).width() - 240;
        QString why;
        const auto check = [&](bool ok) {
            if (!ok)
                std::fprintf(stderr, "--- %s\n", qPrintable(why));
            return ok;
        };

        // The room list opens over the dimmed scene after signing in; a click on the dimming puts
        // it away.
        E2E_VERIFY(LoginWindowUser(window).click(500, 400));
        QTest::qWait(1000);
        // The main window's session tool bar.
        E2E_VERIFY(check(opensAndCloses(user, window, side + kAudioTuning, kToolBarY, QStringLiteral("Audio Tuning Wizard"),
                                        QStringLiteral("Escape"), &why)));
        E2E_VERIFY(check(opensAndCloses(user, window, side + kSupport, kToolBarY, QStringLiteral("Support"),
                                        QStringLiteral("Escape"), &why)));
        E2E_VERIFY(check(opensAndCloses(user, window, side + kCallInfo, kToolBarY, QStringLiteral("Call Information"),
                                        QStringLiteral("Escape"), &why)));
        // The annotation tool bar puts the window away while it shows, above the canvas it draws
        // on; closed, the window is back.
        const auto aboveCanvas = [&](const QString &toolBar) {
            QString canvas;
            if (waitUntil([&] { return toolBarAboveCanvas(user, toolBar, &why, &canvas); }, 15000)) {
                // Still so once the user has clicked into the canvas to draw, which gives it the
                // focus (a focused full-screen window goes above the stay-on-top ones).
                LoginWindowUser(canvas).click(400, 600);
                QTest::qWait(1500);
                if (toolBarAboveCanvas(user, toolBar, &why))
                    return true;
            }
            saveE2eShot(QStringLiteral("annotate-stacking"));
            return false;
        };
        E2E_VERIFY(check(opensAndCloses(user, window, side + kAnnotate, kToolBarY, QStringLiteral(" "),
                                        QStringLiteral("alt+F4"), &why, aboveCanvas)));
        E2E_VERIFY(waitUntil([&] { return e2eMainWindow(user) == window; }, 10000));

        // The mini tool bar (the side column's Mini button): the same four buttons.
        // The main window goes, the mini tool bar (the one "TQ5" window, no panel being undocked)
        // shows.
        E2E_VERIFY(LoginWindowUser(window).click(e2eWindowGeometry(window).width() - 33, 53));
        QString mini;
        const bool miniShown = waitUntil([&] {
            const QStringList shown = tq5Windows(user);
            mini = shown.size() == 1 && e2eMainWindow(user).isEmpty() ? shown.first() : QString();
            return !mini.isEmpty();
        }, 10000);
        if (!miniShown) {
            for (const QString &id : tq5Windows(user))
                std::fprintf(stderr, "--- TQ5 window %s at %d,%d %dx%d\n", qPrintable(id), e2eWindowGeometry(id).x(),
                             e2eWindowGeometry(id).y(), e2eWindowGeometry(id).width(), e2eWindowGeometry(id).height());
            std::fprintf(stderr, "--- main window: '%s'\n", qPrintable(e2eMainWindow(user)));
        }
        E2E_VERIFY(miniShown);
        QTest::qWait(1000);
        saveE2eShot(QStringLiteral("02-mini"));
        const int left = kMiniToolBarX;
        E2E_VERIFY(check(opensAndCloses(user, mini, left + kAudioTuning, kMiniToolBarY, QStringLiteral("Audio Tuning Wizard"),
                                        QStringLiteral("Escape"), &why)));
        E2E_VERIFY(check(opensAndCloses(user, mini, left + kSupport, kMiniToolBarY, QStringLiteral("Support"),
                                        QStringLiteral("Escape"), &why)));
        E2E_VERIFY(check(opensAndCloses(user, mini, left + kCallInfo, kMiniToolBarY, QStringLiteral("Call Information"),
                                        QStringLiteral("Escape"), &why)));
        E2E_VERIFY(check(opensAndCloses(user, mini, left + kAnnotate, kMiniToolBarY, QStringLiteral(" "),
                                        QStringLiteral("alt+F4"), &why, aboveCanvas)));
        // Closing the mini tool bar brings the main window back.
        E2E_VERIFY(waitUntil([&] { return tq5Windows(user).contains(mini); }, 10000));
        E2E_VERIFY(LoginWindowUser(mini).key(QStringLiteral("alt+F4")));
        E2E_VERIFY(waitUntil([&] { return e2eMainWindow(user) == window; }, 10000));
        saveE2eShot(QStringLiteral("03-normal"));

        // File › "Play Recording..." asks for the number; a cancelled box plays nothing. Opened by
        // its key, the File menu starts at its first entry of a floating window: "Floating Window",
        // "Floating Window On Top", "Select Language", ("Select Account Profile" is greyed without
        // profiles), "Play Recording...".
        const auto askFromFileMenu = [&] {
            LoginWindowUser main(window);
            if (!main.key(QStringLiteral("alt+f")))
                return false;
            QTest::qWait(500);
            for (int i = 0; i < 3; ++i)
                if (xdotool({QStringLiteral("key"), QStringLiteral("Down")}).isNull())
                    return false;
            saveE2eShot(QStringLiteral("04-file-menu"));
            return !xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isNull();
        };
        const QString boxTitle = QStringLiteral("Playback Recording");
        const auto lookups = [&] {
            int n = 0;
            for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")))
                n += queryValue(r, QStringLiteral("pin")) == kPlaybackNumber;
            return n;
        };
        E2E_VERIFY(askFromFileMenu());
        QString box;
        E2E_VERIFY(waitUntil([&] { return !(box = e2eWindowTitled(user, boxTitle)).isEmpty(); }, 10000));
        E2E_VERIFY(LoginWindowUser(box).key(QStringLiteral("Escape")));
        E2E_VERIFY(waitUntil([&] { return e2eWindowTitled(user, boxTitle).isEmpty(); }, 10000));
        QTest::qWait(1000);
        E2E_VERIFY(lookups() == 0);

        // The rooms menu's "Play a Recording..." (beside the top bar's Join) asks the same.
        E2E_VERIFY(LoginWindowUser(window).click(kRoomsMenuButton.x(), kRoomsMenuButton.y()));
        QTest::qWait(800);
        saveE2eShot(QStringLiteral("05-rooms-menu"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Down")}).isNull());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Down")}).isNull());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isNull());
        E2E_VERIFY(waitUntil([&] { return !(box = e2eWindowTitled(user, boxTitle)).isEmpty(); }, 10000));
        // The number plays the recording: the service is asked for it, and the client sets up its
        // call with the playback's data server.
        LoginWindowUser boxUser(box);
        E2E_VERIFY(boxUser.type(kPlaybackNumber) && boxUser.key(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] { return lookups() > 0; }, 20000));
        E2E_VERIFY(waitUntil([&] {
            for (const QString &line : playback.lines())
                if (line.startsWith(QLatin1String("SETUP ")))
                    return true;
            return false;
        }, 30000));
        saveE2eShot(QStringLiteral("06-playing"));
        E2E_VERIFY(user.terminate());
    }

private:
    // The arrow beside the top bar's Join, which opens the rooms menu (window coordinates).
    static inline const QPoint kRoomsMenuButton{753, 53};
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestOperationsEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestOperationsEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_operationsendtoend.moc"
