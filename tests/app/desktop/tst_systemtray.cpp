/*
 * Runs the tray code against a fake main window on a private X display and checks its icon, menu,
 * balloons and error texts. main starts Xvfb, points Qt at it and then runs the test class. The
 * tray takes its state from the fake's fields and signals; what it asks of the window lands in the
 * fake's list of calls, and message boxes land in the dialog seam. The order of the test functions
 * matters: the first needs a display without a tray, and startTrayHost brings up the host that the
 * icon and balloon tests wait for.
 */
#include <QtTest/QtTest>
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/desktop/krsystemtray.h"
#include "app/desktop/isystemtrayhost.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// The main window as the tray sees it: its state, and a record of what the tray asked of it.
class FakeMainWindow : public QWidget, public ISystemTrayHost
{
    Q_OBJECT
    Q_INTERFACES(ISystemTrayHost)
public:
    // Plain fields that a test sets by hand. Changing one emits nothing, so a test can let the
    // field and the matching signal disagree and see which of them the tray goes by.
    bool minimized = false, connected = false, moderator = false, presenter = false, presenting = false;
    QList<QPair<QString, QString>> planned;
    QStringList calls;

    bool isMinimizedToTray() const override { return minimized; }
    bool IsConnectedCall() const override { return connected; }
    bool isLocalModerator() const override { return moderator; }
    bool isLocalPresenter() const override { return presenter; }
    bool isPresenting() const override { return presenting; }
    QList<QPair<QString, QString>> plannedSessions() const override { return planned; }
    // A fixed code that serverErrorTexts relies on: once attached, the tray must turn 414 into
    // "Invalid session."
    int lastServerErrorCode() const override { return 414; }
    void CloseOrHide(bool) override { calls << QStringLiteral("hide"); }
    void SlotRestoreWindow() override { calls << QStringLiteral("restore"); }
    void SlotActionJoinSession() override { calls << QStringLiteral("join"); }
    void SlotActionDisconnect() override { calls << QStringLiteral("disconnect"); }
    void SlotActionDisconnectAll(bool all) override { calls << QStringLiteral("disconnect all %1").arg(all); }
    void SlotActionAnnotate(bool) override { calls << QStringLiteral("annotate"); }
    void SlotActionStartPresentation() override { calls << QStringLiteral("start"); }
    void SlotActionPausePresentation() override { calls << QStringLiteral("pause"); }
    void Dial(const QString &number, bool voice, bool data, bool remember) override
    {
        // The three flags are written as digits without spaces, so a call with all of them set for
        // number 1004 is recorded as "dial 1004 111".
        calls << QStringLiteral("dial %1 %2%3%4").arg(number).arg(voice).arg(data).arg(remember);
    }
    void SlotActionExit() override { calls << QStringLiteral("exit"); }
    void showNewUpdate() override { calls << QStringLiteral("update"); }

signals:
    // The fake never emits these itself; the tests emit them from outside to play a change of
    // state.
    void SignalIsMinimized(bool minimized);
    void SignalConnectedCall(bool connected);
    void SignalMyStatusPresenter(bool presenter, bool presenting, bool desktop);
    void SignalAccountValidation(bool first, bool second);
};

namespace {

class RecordingSeam : public KrDialogSeam
{
public:
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        // Title and text are joined with a bar so that one string comparison covers both.
        // Returning Ok at once stands for the user's click, so no test waits for input.
        texts << box->windowTitle() + QLatin1Char('|') + box->text();
        return QMessageBox::Ok;
    }
    // A notice without a tray is shown, never run modally: the caller goes on at once.
    void show(QMessageBox *box) override
    {
        texts << box->windowTitle() + QLatin1Char('|') + box->text();
        // Latches: one modal box keeps this true for the rest of the run, since init() clears only
        // the texts.
        modal = modal || box->isModal();
    }
    bool modal = false;
};

QWidget *visibleBalloon()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        // QBalloonTip is a private class of Qt, so it can only be recognised by its class name.
        // The visibility check keeps a closed balloon that is not yet deleted from counting.
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("QBalloonTip") && w->isVisible())
            return w;
    }
    return nullptr;
}

QAction *entry(QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *a : actions) {
        // The text is compared with its mnemonic mark, so callers must ask for "S&how", not
        // "Show".
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace

// The tray under a private X server: first without a tray host, then inside a real one (trayer).
class TestSystemTray : public QObject
{
    Q_OBJECT

    RecordingSeam m_seam;
    // A member rather than a local, because the host started in one test function must keep
    // running for the later ones.
    QProcess m_host;

    // Each entry as text:visible enabled ("v" and "e", "-" for not); a hidden action reads as disabled.
    static QStringList states(QMenu *menu)
    {
        QStringList out;
        const QList<QAction *> actions = menu->actions();
        for (QAction *a : actions) {
            if (a->isSeparator())
                continue;
            // The arguments go into one arg() call, which fills all places at once, so a percent
            // sign in an entry's text could not be taken for a place. A visible but disabled Join
            // gives "&Join:v-".
            out << QStringLiteral("%1:%2%3").arg(a->text(), a->isVisible() ? QStringLiteral("v") : QStringLiteral("-"),
                                                a->isEnabled() ? QStringLiteral("e") : QStringLiteral("-"));
        }
        return out;
    }

private slots:
    void initTestCase() { Kr::setDialogSeam(&m_seam); }
    void init() { m_seam.texts.clear(); }
    void cleanupTestCase()
    {
        // Does nothing if the host never started. This runs inside qExec, thus before main stops
        // the X server the host is drawing on.
        if (m_host.state() != QProcess::NotRunning) {
            m_host.terminate();
            m_host.waitForFinished(5000);
        }
    }

    // Without a tray host a balloon becomes a message box (through the dialog seam) and nothing blocks.
    void withoutTrayHostBalloonsBecomeMessageBoxes()
    {
        // Holds only on a display of our own and before startTrayHost has run; moving this
        // function further down would make it fail.
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        FakeMainWindow window;
        auto *tray = new KrSystemTray(&window);
        QCOMPARE(tray->attach(&window), 0);
        QCOMPARE(tray->showError(QStringLiteral("Join"), QStringLiteral("Failed")), 0);
        QCOMPARE(m_seam.texts, QStringList{QStringLiteral("Join|Failed")});
        QVERIFY(!m_seam.modal);
        QVERIFY(!visibleBalloon());
    }

    void startTrayHost()
    {
        m_host.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                                QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                                                QStringLiteral("--height"), QStringLiteral("24")});
        QVERIFY2(m_host.waitForStarted(), "trayer is not installed");
        // A started process is not yet a tray: the host still has to claim that role on the
        // display, so this polls until Qt sees it.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
    }

    void iconAppearsInTheHost()
    {
        FakeMainWindow window;
        auto *tray = new KrSystemTray(&window);
        QCOMPARE(tray->attach(&window), 0);
        QVERIFY(tray->trayIcon()->isVisible());
        QCOMPARE(tray->trayIcon()->toolTip(), QStringLiteral("TQ5"));
        // isVisible() only tells that the icon was asked to show. A width above zero comes once
        // the host has really given it a place, which happens some time later.
        QTRY_VERIFY_WITH_TIMEOUT(tray->trayIcon()->geometry().width() > 0, 10000);
        tray->detach();
        QVERIFY(!tray->trayIcon()->isVisible());
        QVERIFY(!tray->trayIcon()->contextMenu());
    }

    void menuFollowsTheMainWindowsState()
    {
        FakeMainWindow window;
        // Set before attach, because no signal is sent before the first comparison.
        window.moderator = true;
        auto *tray = new KrSystemTray(&window);
        QCOMPARE(tray->attach(&window), 0);
        // Before any call: join and host usable, no disconnect, only start presentation (moderator).
        QCOMPARE(states(tray->menu()),
                 (QStringList{"&Hide:ve", "S&how:--", "&Join:ve", "&Host...:ve", "Disconnect Myself:v-",
                              "Disconnect All:v-", "&Annotate:ve", "&Start Presentation:ve",
                              "&Pause Presentation:--", "&Resume Presentation:--", "E&xit:ve"}));

        window.connected = true;
        emit window.SignalConnectedCall(true);
        // window.minimized stays false here, so the swap of Hide and Show expected below has to
        // come from the signal's argument.
        emit window.SignalIsMinimized(true);
        emit window.SignalMyStatusPresenter(true, true, true);
        QCOMPARE(states(tray->menu()),
                 (QStringList{"&Hide:--", "S&how:ve", "&Join:v-", "&Host...:v-", "Disconnect Myself:ve",
                              "Disconnect All:ve", "&Annotate:ve", "&Start Presentation:--",
                              "&Pause Presentation:ve", "&Resume Presentation:--", "E&xit:ve"}));
        // Still presenter but no longer presenting: Pause has to give way to Resume.
        emit window.SignalMyStatusPresenter(true, false, false);
        QVERIFY(!entry(tray->menu(), "&Pause Presentation")->isVisible());
        QVERIFY(entry(tray->menu(), "&Resume Presentation")->isVisible());
        // The call is still on, yet the host menu must be enabled after this signal.
        emit window.SignalAccountValidation(false, true);
        QVERIFY(tray->hostMenu()->isEnabled());

        // Not a moderator: nobody else can be disconnected, and no presentation can be started.
        window.moderator = false;
        // No signal carries the moderator role. Sending the unchanged connected state again is
        // what makes the tray ask the window for it anew.
        emit window.SignalConnectedCall(true);
        QVERIFY(!entry(tray->menu(), "Disconnect All")->isEnabled());
        QVERIFY(!entry(tray->menu(), "&Start Presentation")->isVisible());
    }

    void actionsReachTheMainWindow()
    {
        FakeMainWindow window;
        auto *tray = new KrSystemTray(&window);
        tray->attach(&window);
        // Only the wiring is tested: the entries are triggered from code, including those that are
        // disabled or hidden without a call, such as Disconnect Myself.
        for (const char *text : {"&Hide", "S&how", "&Join", "Disconnect Myself", "Disconnect All", "&Annotate",
                                 "&Start Presentation", "&Pause Presentation", "&Resume Presentation", "E&xit"})
            entry(tray->menu(), QLatin1String(text))->trigger();
        // Resume shows up as a second "pause", since both entries lead to the same slot of the
        // window. The 1 after "disconnect all" is its argument, true.
        QCOMPARE(window.calls, (QStringList{"hide", "restore", "join", "disconnect", "disconnect all 1", "annotate",
                                            "start", "pause", "pause", "exit"}));
        window.calls.clear();
        emit tray->trayIcon()->activated(QSystemTrayIcon::DoubleClick);
        // Changed without a signal, so the second double click restores only if the tray asks the
        // window at the moment of the click. The middle click must add no call.
        window.minimized = true;
        emit tray->trayIcon()->activated(QSystemTrayIcon::DoubleClick);
        emit tray->trayIcon()->activated(QSystemTrayIcon::MiddleClick);
        QCOMPARE(window.calls, (QStringList{"hide", "restore"}));
    }

    void hostMenuNumbersNineWithAccelerators()
    {
        FakeMainWindow window;
        // Twelve sessions are planned, eleven of them named. The nameless one sits after the
        // third, so if it used up a number, Meeting 4 would read "&5" instead of "&4".
        for (int i = 1; i <= 11; ++i) {
            window.planned << qMakePair(QStringLiteral("Meeting %1").arg(i), QStringLiteral("%1").arg(1000 + i));
            if (i == 3)
                window.planned << qMakePair(QString(), QStringLiteral("999")); // skipped, no number used
        }
        auto *tray = new KrSystemTray(&window);
        tray->attach(&window);
        // The menu is filled when it is about to open; emitting the signal does that without
        // popping it up.
        emit tray->hostMenu()->aboutToShow();
        emit tray->hostMenu()->aboutToShow(); // filled anew, not twice
        const QList<QAction *> entries = tray->hostMenu()->actions();
        QCOMPARE(entries.size(), 11);
        QCOMPARE(entries.at(0)->text(), QStringLiteral("&1 Meeting 1"));
        QCOMPARE(entries.at(3)->text(), QStringLiteral("&4 Meeting 4"));
        QCOMPARE(entries.at(8)->text(), QStringLiteral("&9 Meeting 9"));
        // From 10 on the mnemonic mark is gone, as a single key can only stand for one digit.
        QCOMPARE(entries.at(9)->text(), QStringLiteral("10 Meeting 10"));
        QCOMPARE(entries.at(10)->text(), QStringLiteral("11 Meeting 11"));
        // Index 3 is Meeting 4, planned with number 1000 + 4. The recorded call shows that the
        // entry kept its own number in spite of the skipped session and the second filling.
        entries.at(3)->trigger();
        QCOMPARE(window.calls, QStringList{QStringLiteral("dial 1004 111")});
    }

    // A balloon shows in the host; clicking an update balloon opens the update, an information
    // balloon does nothing.
    void balloonClickReachesTheClient_data()
    {
        QTest::addColumn<bool>("update");
        QTest::newRow("update") << true;
        QTest::newRow("information") << false;
    }
    void balloonClickReachesTheClient()
    {
        QFETCH(bool, update);
        FakeMainWindow window;
        auto *tray = new KrSystemTray(&window);
        tray->attach(&window);
        QTRY_VERIFY_WITH_TIMEOUT(tray->trayIcon()->geometry().width() > 0, 10000);
        if (update)
            tray->showUpdateInfo(QStringLiteral("Update"), QStringLiteral("A new version is ready"));
        else
            tray->showInfo(QStringLiteral("Info"), QStringLiteral("Hello"));
        // Nothing reached the dialog seam, so the message did not fall back to a message box as it
        // does without a host.
        QVERIFY(m_seam.texts.isEmpty());
        QWidget *balloon = nullptr;
        // The assignment sits inside the polled condition, so the pointer found by the last try is
        // the one clicked below.
        QTRY_VERIFY_WITH_TIMEOUT((balloon = visibleBalloon()) != nullptr, 10000);
        QTest::mouseClick(balloon, Qt::LeftButton, Qt::NoModifier, balloon->rect().center());
        // Waiting for the balloon to go also keeps it from being found by the next data row.
        QTRY_VERIFY(!visibleBalloon());
        QCOMPARE(window.calls, update ? QStringList{QStringLiteral("update")} : QStringList());
    }

    void serverErrorTexts()
    {
        QCOMPARE(KrSystemTray::serverErrorText(-1), QStringLiteral("Connection timed out."));
        QCOMPARE(KrSystemTray::serverErrorText(421),
                 QStringLiteral("Invalid Credentials.  Please enter your username and password again."));
        QCOMPARE(KrSystemTray::serverErrorText(404), QString());
        FakeMainWindow window;
        KrSystemTray tray(&window);
        // Before attach there is no window to ask for a code, so the text is empty.
        QCOMPARE(tray.lastServerErrorText(), QString());
        tray.attach(&window);
        QCOMPARE(tray.lastServerErrorText(), QStringLiteral("Invalid session."));
    }
};

namespace {

// Filled in by startPrivateDisplay; main needs it to stop the server and collect its exit status.
pid_t g_xvfb = 0;

// A private X server, so the tray host started here touches no other test's display.
bool startPrivateDisplay()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child only. The pipe's write end becomes descriptor 3, the number
    // passed after -displayfd, where the server writes the display number it has picked. Its own
    // output goes to /dev/null to keep the test log readable.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>("Xvfb"), const_cast<char *>("-displayfd"), const_cast<char *>("3"),
                    const_cast<char *>("-screen"), const_cast<char *>("0"), const_cast<char *>("1024x768x24"),
                    const_cast<char *>("-nolisten"), const_cast<char *>("tcp"), nullptr};
    const int rc = posix_spawnp(&g_xvfb, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end; otherwise the read loop would never see the
    // end of the pipe if the server died without writing.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    char buf[16] = {};
    ssize_t n = 0, got = 0;
    // The number may arrive in pieces: "99" and a newline read as "9" and "9\n" would give display
    // 9 if the loop stopped early. At most 15 of the 16 zeroed bytes are filled, so atoi finds a
    // terminated string.
    while (got < ssize_t(sizeof(buf) - 1) && (n = read(fds[0], buf + got, sizeof(buf) - 1 - got)) > 0) {
        got += n;
        if (memchr(buf, '\n', size_t(got)))
            break;
    }
    close(fds[0]);
    const int display = atoi(buf);
    if (got <= 0)
        return false;
    // Qt reads these variables when the application object is created, so they must be set before
    // that.
    qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Nothing here draws with GL, and the GL driver keeps allocations of its own to exit.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!startPrivateDisplay()) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    int rc;
    {
        // The inner scope destroys the test and the application while the X server still runs; a
        // Qt application that loses its X connection ends the process, and rc would be lost.
        QApplication app(argc, argv);
        TestSystemTray test;
        rc = QTest::qExec(&test, argc, argv);
    }
    kill(g_xvfb, SIGTERM);
    // Collects the ended server so that no zombie process stays behind.
    waitpid(g_xvfb, nullptr, 0);
    return rc;
}

#include "tst_systemtray.moc"
