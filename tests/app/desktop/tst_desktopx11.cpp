/*
 * Checks the global hot keys and the docking strut against a live X server. xdotool presses the
 * keys and xprop reads the window properties, each as a client of its own, so what the tests
 * compare has passed through the server. Hot keys come back as events, which is why the signal
 * spies are waited for and not read at once. The docking tests let CAppBar choose its own shell
 * and look at the native window after docking, after undocking and after its destruction.
 */
#include <QtTest/QtTest>
#include <QtGui/QScreen>

#include "app/desktop/cappbar.h"
#include "app/desktop/hotkeymgr.h"
#include "app/desktop/x11appbarshell.h"
#include "tests/support/x11testmain.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {
// Returns the trimmed standard output only; the exit code and standard error are not looked at. A
// program that cannot be started also makes waitForFinished() return false, so it yields "timeout"
// as well.
QString tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000))
        return QStringLiteral("timeout");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A message handler is a plain function without a context argument, so what it collects has to
// live outside the test.
QStringList g_warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

QString strutOf(WId window)
{
    return tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STRUT_PARTIAL")});
}
} // namespace

class TestDesktopX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here keeps QtTest from running the tests below, which need an X display.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // Each combination is pressed by xdotool on the display; the grab on the root window reports
    // its index.
    void hotKeysFire_data()
    {
        // Written as xdotool takes it: modifiers and X key names joined by a plus sign.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("index");
        QTest::newRow("Pause") << "Pause" << 0;
        QTest::newRow("Alt+Scroll Lock") << "alt+Scroll_Lock" << 1;
        QTest::newRow("Shift+Esc") << "shift+Escape" << 2;
        QTest::newRow("Shift+Pause") << "shift+Pause" << 4;
        QTest::newRow("Alt+Pause") << "alt+Pause" << 5;
    }
    void hotKeysFire()
    {
        QFETCH(QString, keys);
        QFETCH(int, index);
        // Constructing the manager is enough to take the grabs, so it must exist before the key is
        // pressed.
        HotKeyMgr manager;
        QSignalSpy hot(&manager, &HotKeyMgr::SignalHotKey);
        // A key press prints nothing, so any output, or "timeout", fails the row here and not
        // after the wait for the signal.
        QCOMPARE(tool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}), QString());
        QTRY_COMPARE(hot.count(), 1);
        QCOMPARE(hot.at(0).at(0).toInt(), index);
    }

    void hotKeysFireWithLocksOnAndStopWhenUnregistered()
    {
        HotKeyMgr manager;
        QSignalSpy hot(&manager, &HotKeyMgr::SignalHotKey);
        // X matches a grab on the exact modifier state, and a lock that is on counts as a
        // modifier. Shift+Pause with Caps Lock on is therefore a different combination and needs a
        // grab of its own. The second press turns the lock off again, so each lock is tried alone
        // and the two rounds give two signals.
        for (const QString &lock : {QStringLiteral("Caps_Lock"), QStringLiteral("Num_Lock")}) {
            tool(QStringLiteral("xdotool"), {QStringLiteral("key"), lock});
            tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift+Pause")});
            tool(QStringLiteral("xdotool"), {QStringLiteral("key"), lock});
        }
        QTRY_COMPARE(hot.count(), 2);
        QCOMPARE(hot.at(0).at(0).toInt(), 4);
        QCOMPARE(hot.at(1).at(0).toInt(), 4);

        manager.unregisterHotKeys();
        tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Pause")});
        // A signal that must not come cannot be waited for, so a stray one gets 300 ms to show up.
        QTest::qWait(300);
        QCOMPARE(hot.count(), 2);
    }

    void aCombinationHeldElsewhereFailsQuietly()
    {
        // Another client holds Pause with any modifiers: those grabs fail without an error in the
        // log, and the other combinations still fire.
        Display *other = XOpenDisplay(nullptr);
        QVERIFY(other);
        // AnyModifier covers every modifier state of the Pause key at once, so the server refuses
        // a later grab of it by another client, with or without Shift or Alt.
        XGrabKey(other, XKeysymToKeycode(other, XK_Pause), AnyModifier, DefaultRootWindow(other), True, GrabModeAsync,
                 GrabModeAsync);
        // Xlib only queues the grab. Without the sync the manager's own request could reach the
        // server first and win the key.
        XSync(other, False);
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        {
            // The block makes the manager come and go while keepWarnings is installed, so messages
            // from taking and from releasing the grabs are both caught.
            HotKeyMgr manager;
            QSignalSpy hot(&manager, &HotKeyMgr::SignalHotKey);
            tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+Scroll_Lock")});
            QTRY_COMPARE(hot.count(), 1);
            QCOMPARE(hot.at(0).at(0).toInt(), 1);
            // X errors arrive asynchronously, so late ones get time to reach the log.
            QTest::qWait(100);
        }
        qInstallMessageHandler(previous);
        XCloseDisplay(other);
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    }

    void strutOnTheDockedEdge_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<QVector<int>>("expected"); // computed below from the screen's size
        QTest::newRow("left") << int(CAppBar::Left) << QVector<int>{0};
        QTest::newRow("top") << int(CAppBar::Top) << QVector<int>{2};
        QTest::newRow("right") << int(CAppBar::Right) << QVector<int>{1};
        QTest::newRow("bottom") << int(CAppBar::Bottom) << QVector<int>{3};
    }
    void strutOnTheDockedEdge()
    {
        QFETCH(int, edge);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.setGeometry(200, 200, 300, 200);
        window.winId();
        CAppBar bar; // an X11 display: the strut shell
        QVERIFY(dynamic_cast<X11AppBarShell *>(bar.shell()));
        bar.setWidget(&window);
        QRect rect;
        QCOMPARE(bar.setDockEdge(edge, rect), 0);

        // left, right, top, bottom, then start and end of each edge's span.
        QVector<int> v(12, 0);
        switch (edge) {
        case CAppBar::Left:
            // Struts are measured from the screen's edge, not from the work area's. With a work
            // area starting at x 0 the value is 300; behind a panel 50 wide it is 350.
            v[0] = area.left() + 300; v[4] = area.top(); v[5] = area.bottom();
            break;
        case CAppBar::Top:
            v[2] = area.top() + 200; v[8] = area.left(); v[9] = area.right();
            break;
        case CAppBar::Right:
            // Counts inward from the right: on a screen 1280 wide with the work area ending at
            // 1230, the strip starts at 930 and the strut is 1280 - 930 = 350.
            v[1] = screen.right() + 1 - (area.right() + 1 - 300); v[6] = area.top(); v[7] = area.bottom();
            break;
        case CAppBar::Bottom:
            v[3] = screen.bottom() + 1 - (area.bottom() + 1 - 200); v[10] = area.left(); v[11] = area.right();
            break;
        }
        QStringList text;
        for (int x : v)
            text << QString::number(x);
        // The whole line is compared, so the entries of the other three edges must be 0 too.
        QCOMPARE(strutOf(window.winId()),
                 QStringLiteral("_NET_WM_STRUT_PARTIAL(CARDINAL) = ") + text.join(QStringLiteral(", ")));
        QVERIFY(tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                               QStringLiteral("_NET_WM_WINDOW_TYPE")})
                    .endsWith(QLatin1String("_NET_WM_WINDOW_TYPE_DOCK")));

        QCOMPARE(bar.undock(), 0);
        // xprop says "not found" for an absent property, so undocking has to delete the strut;
        // setting it to zeros would fail here.
        QVERIFY(strutOf(window.winId()).contains(QLatin1String("not found")));
    }

    // A docked window that is destroyed undocks; the native window is gone by then, and releasing
    // it must not raise X errors (Qt would route them into the log as warnings).
    void destroyedDockedWindowRaisesNoXError()
    {
        // Static, because a lambda converts to a message handler only if it captures nothing. It
        // outlives the call, hence the clear.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings << text; });
        // Declared outside the block so that it outlives the window and has to deal with its
        // destruction.
        CAppBar bar;
        {
            QWidget window;
            window.setGeometry(200, 200, 300, 200);
            window.winId();
            bar.setWidget(&window);
            QRect rect;
            QCOMPARE(bar.setDockEdge(CAppBar::Left, rect), 0);
        }
        QVERIFY(!bar.isDocked());
        tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTED")}); // a round trip
        // Keeps the event loop running with the handler still in place, as an error from the
        // release may arrive after the block has ended.
        QTest::qWait(200);
        QCoreApplication::processEvents();
        qInstallMessageHandler(previous);
        // The handler kept messages of every type; only X errors count against the test.
        QCOMPARE(warnings.filter(QStringLiteral("XCB error")), QStringList());
    }
};

KR_X11_TEST_MAIN(TestDesktopX11)
#include "tst_desktopx11.moc"
