// The main window's life in the whole program on a private display with openbox: a signed-in
// user closes the window; the client asks whether to exit or hide; Hide takes it to the tray;
// Pause (the global hot key, pressed on the display) brings it back. The user moves it; the next
// close follows the stored answer without asking, and Pause brings the window back where the user
// left it.
#include "tq4e2e.h"

namespace {
// The main window: titled "TQ <version>" like the login window, and at least 800 wide.
QString mainWindowOf(const Client &client)
{
    for (const QString &id : client.windows(QStringLiteral("^TQ [0-9]"))) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x"))
                                              .match(xdotool({QStringLiteral("getwindowgeometry"), id}));
        if (m.hasMatch() && m.captured(1).toInt() >= 800)
            return id;
    }
    return QString();
}

// Where the window is on the screen and its size, as xdotool reports them.
QRect screenGeometry(const QString &window)
{
    const QString text = xdotool({QStringLiteral("getwindowgeometry"), window});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(text);
    return m.hasMatch() ? QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt())
                        : QRect();
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class TestWindowLifeEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void closeAsksHideGoesToTrayPauseBringsItBack()
    {
        E2eMeeting m;
        QString why;
        const auto report = [&] {
            m.report();
            std::fprintf(stderr, "--- window step: %s\n", why.toLocal8Bit().constData());
        };
        E2E_VERIFY(m.startServers());
        E2E_VERIFY(m.hostSignsIn());
        Client &host = m.host;
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = mainWindowOf(host)).isEmpty(); }, 20000));

        // Closing from the window manager asks whether to exit or hide.
        E2E_VERIFY(!xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}).isNull());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}).isNull());
        QStringList asking;
        E2E_VERIFY(waitUntil([&] { return !(asking = host.windows(QStringLiteral("^TQ5 is still running"))).isEmpty(); },
                             10000));
        // The question is modal and has the focus; its Hide button answers to Alt+H. The question
        // goes, so do the window and its panels; the program runs on.
        xdotool({QStringLiteral("windowfocus"), asking.first()});
        QTest::qWait(300);
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("alt+h")}).isNull());
        E2E_VERIFY(waitUntil([&] { return host.windows(QStringLiteral("^TQ")).isEmpty(); }, 10000));
        QTest::qWait(500);
        E2E_VERIFY(host.isRunning());
        // Pause anywhere on the desktop brings the window back.
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Pause")}).isNull());
        E2E_VERIFY(waitUntil([&] { return mainWindowOf(host) == window; }, 10000));

        // The user puts the window somewhere of their own; the client keeps where it is.
        const QRect started = screenGeometry(window);
        E2E_VERIFY(started.isValid());
        E2E_VERIFY(!xdotool({QStringLiteral("windowmove"), window, QString::number(started.x() + 70),
                             QString::number(started.y() + 40)}).isNull());
        QRect placed;
        E2E_VERIFY(waitUntil([&] { return (placed = screenGeometry(window)).topLeft() != started.topLeft(); }, 5000));
        QTest::qWait(2000); // moves are stored once they settle
        placed = screenGeometry(window);

        // The next close follows the stored answer without asking; Pause brings the window back
        // where the user left it.
        E2E_VERIFY(!xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}).isNull());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}).isNull());
        E2E_VERIFY(waitUntil([&] { return host.windows(QStringLiteral("^TQ")).isEmpty(); }, 10000));
        E2E_VERIFY(host.windows(QStringLiteral("^TQ5 is still running")).isEmpty());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Pause")}).isNull());
        E2E_VERIFY(waitUntil([&] { return mainWindowOf(host) == window; }, 10000));
        QRect back;
        const bool backWhereItWas = waitUntil([&] { return (back = screenGeometry(window)) == placed; }, 5000);
        why = QStringLiteral("placed at %1, back at %2").arg(rectText(placed), rectText(back));
        E2E_VERIFY(backWhereItWas);

        E2E_VERIFY(host.terminate());
    }
};

// A display of the test's own, larger than the client's smallest main window.
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestWindowLifeEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QCoreApplication app(argc, argv);
    TestWindowLifeEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlifeendtoend.moc"
