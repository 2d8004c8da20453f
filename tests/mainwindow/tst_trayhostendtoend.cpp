// The tray icon's "Host..." submenu in the whole program on a private X display with a
// notification area: a user signs in at the login window; the account has two planned meetings,
// which the submenu numbers in the order of the session list (by name): "Design Corner", then
// "Weekly Review". The user opens the tray icon's menu with the right button, goes to "Host..."
// and chooses the first meeting by its number: the program looks "Design Corner" up with the
// service. Opened again, the submenu's second meeting hosts "Weekly Review": the program joins it
// on the data server. Each step is a user's (xdotool); each observation is what the
// service and the data server received.
#include "tq4e2e.h"

#include <QtGui/QGuiApplication>

class TestTrayHostEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;
    QProcess m_trayHost;

private slots:
    void initTestCase()
    {
        E2E_START_DESKTOP(m_windowManager);
        // A notification area, for the program's tray icon and its menu.
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
            QSKIP("needs trayer (scripts/deps/test.txt)");
        QVERIFY2(e2eStartTrayHost(m_trayHost), "trayer did not start");
    }
    void cleanupTestCase()
    {
        e2eStopTrayHost(m_trayHost);
        m_windowManager.reset();
    }

    void hostMenuHostsAPlannedMeeting()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers());
        E2E_VERIFY(m.hostSignsIn());
        Client &host = m.host;
        const auto lookups = [&](const QString &code) {
            int n = 0;
            for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")))
                n += queryValue(r, QStringLiteral("pin")) == code;
            return n;
        };
        QRect tray;
        E2E_VERIFY(waitUntil([&] { return !(tray = e2eTrayIconOf(host)).isNull(); }, 10000));
        // The menu by the right button on the icon; Down to "Hide", "Join" and "Host...", Right
        // into the submenu, then the meeting's number. A menu that did not open takes no keys:
        // the user opens it again.
        const auto hostFromTray = [&](const QString &number, const QString &code) {
            for (int attempt = 0; attempt < 3; ++attempt) {
                if (xdotool({QStringLiteral("mousemove"), QString::number(tray.center().x()), QString::number(tray.center().y()),
                             QStringLiteral("click"), QStringLiteral("3")})
                        .isNull())
                    return false;
                QTest::qWait(700);
                saveE2eShot(QStringLiteral("tray-menu-%1").arg(number));
                for (const char *key : {"Down", "Down", "Down", "Right"})
                    xdotool({QStringLiteral("key"), QLatin1String(key)});
                QTest::qWait(300);
                saveE2eShot(QStringLiteral("host-menu-%1").arg(number));
                xdotool({QStringLiteral("key"), number});
                if (waitUntil([&] { return lookups(code) > 0; }, 5000))
                    return true;
                xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
                xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            }
            return false;
        };
        // The first planned meeting by name: its access code is looked up.
        E2E_VERIFY(hostFromTray(QStringLiteral("1"), QStringLiteral("246802")));
        // The service here knows no such meeting: the client says it could not connect, in a box
        // that takes the keyboard; OK.
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Gui: Error Dialog: ")) && e2eActiveWindowName() == QLatin1String("TQ5"); }, 20000));
        saveE2eShot(QStringLiteral("after-first"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isNull());
        E2E_VERIFY(waitUntil([&] { return e2eActiveWindowName() != QLatin1String("TQ5"); }, 10000));
        // The second is hosted: looked up and joined on the data server.
        E2E_VERIFY(hostFromTray(QStringLiteral("2"), kAccessCode));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 1; }, 30000));
        E2E_VERIFY(lookups(QStringLiteral("246802")) == 1);
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestTrayHostEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestTrayHostEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trayhostendtoend.moc"
