// A data server that announces a participant under the call id of the meeting's recorder terminal
// (a broken or hostile server; a sound one refuses a second holder of a call id): the host's
// client refuses that entry and says so in its log, keeps the recorder as the recorder, and when
// the server then drops its call it offers to rejoin and exits cleanly at the session's end.
#include "tq4e2e.h"

#include <QtWidgets/QApplication>

class TestHostileEntryEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void entryWithTheRecordersCallIsRefused()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers() && m.hostSignsIn() && m.hostJoins());
        E2E_VERIFY(m.data.command(QStringLiteral("RECORDER-ENTER 4 Rec")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("RECORDER-ENTERED ")));
        QString recorder;
        for (const QString &line : m.data.lines())
            if (line.startsWith(QLatin1String("RECORDER-ENTERED ")))
                recorder = line.section(QLatin1Char(' '), 1, 1);
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Data: Participant Enter: Rec")); }, 10000));

        // The hostile entry, then an ordinary one that shows the client went on reading.
        E2E_VERIFY(m.data.command(QStringLiteral("PEER-CALL %1 Mallory").arg(recorder)));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Data: Participant Enter refused: call {%1} is the Recorder's").arg(recorder)); },
                             10000));
        E2E_VERIFY(m.data.command(QStringLiteral("PEER Carol")));
        QString carol;
        E2E_VERIFY(waitUntil([&] {
            for (const QString &line : m.data.lines())
                if (line.startsWith(QLatin1String("PEER ")) && !line.startsWith(QLatin1String("PEER ") + recorder))
                    carol = line.section(QLatin1Char(' '), 2, 2);
            return !carol.isEmpty();
        }, 10000));
        E2E_VERIFY(waitUntil([&] { return m.host.lists(QLatin1Char('{') + carol + QLatin1Char('}')); }, 10000));

        // The server lets the host's call go: the client offers to rejoin.
        E2E_VERIFY(m.data.command(QStringLiteral("DROP %1").arg(kHostName)));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("DROPPED ")));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Data: Connection to the data server lost")); }, 20000));
        E2E_VERIFY(waitUntil([&] { return !m.host.windowsTitled(QStringLiteral("^Rejoin Meeting$")).isEmpty(); }, 20000));
        saveE2eShot(QStringLiteral("rejoin-offered"));
        E2E_VERIFY(m.host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestHostileEntryEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestHostileEntryEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hostileentryendtoend.moc"
