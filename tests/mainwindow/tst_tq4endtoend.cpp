// The whole program, twice, on a private X display: the first client signs in through its login
// window (which closes then), is given its rooms and joins a meeting by access code from a link
// handed to it by a second start; a second client, started with a
// "corvaview:" link by someone without an account, joins the same meeting as a guest. Each lists
// both participants, and the guest's leave shows on the first. The service and the data server are
// the project's simulators on loopback; every observation is what the peers recorded, the
// programs' log files and their windows.
#include "tq4e2e.h"

class TestTq4EndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void signInJoinAndSeeEachOther()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers());
        E2E_VERIFY(m.hostSignsIn());
        // Signing in closed the login window, and the client goes on running.
        QTest::qWait(1000);
        E2E_VERIFY(m.host.isRunning());
        E2E_VERIFY(m.hostJoins());
        E2E_VERIFY(m.guestJoins());
        QVERIFY(m.hostId != m.guestId);
        E2E_VERIFY(m.bothListBoth());
        // Starting, signing in and joining printed no Qt or QML warning.
        for (const Client *client : {&m.host, &m.guest}) {
            const QStringList warnings = client->qtWarnings();
            if (!warnings.isEmpty())
                std::fprintf(stderr, "--- warnings:\n%s\n", qPrintable(warnings.join(QLatin1Char('\n'))));
            E2E_VERIFY(warnings.isEmpty());
        }
        Client &host = m.host, &guest = m.guest;
        DataServerSim &data = m.data;
        const QString &hostId = m.hostId, &guestId = m.guestId;

        // The guest leaves: the host's list lets it go and keeps the host, and the data server saw
        // the guest's connections end.
        const QStringList guestConnections = setUpsOf(data, kGuestName);
        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(waitUntil([&] { return host.removed(guestId); }, 20000));
        E2E_VERIFY(!host.removed(hostId));
        E2E_VERIFY(waitUntil([&] { return data.lines().contains(QStringLiteral("CLOSED %1").arg(guestConnections.first())); },
                           10000));
        E2E_VERIFY(guest.logged(QStringLiteral("Exit Application: SIGTERM")));

        E2E_VERIFY(host.terminate());
        E2E_VERIFY(!host.logged(kPassword));
    }
};

// A display of the test's own, larger than the client's smallest main window.
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestTq4EndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QCoreApplication app(argc, argv);
    TestTq4EndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tq4endtoend.moc"
