#include <QtTest/QtTest>
#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/startup/krstartup.h"
#include "app/startup/krstate.h"

// The start-up sequence: which objects are created and deleted, in which order, and the exit code.
// Every process-wide object is a recorder that notes its creation and deletion.
class TestKrStartup : public QObject
{
    Q_OBJECT

    QStringList m_events;
    // Supplies the folder of the program path in argv[0]; the tests create no program there, the
    // path merely has to reappear in the initialize event.
    QTemporaryDir m_dir;

    KrStartupServices recorders(bool delivered, bool phoneOk, bool windowOk, int loopResult)
    {
        KrStartupServices s;
        // Builds a recorder that appends a fixed text. It keeps the bare pointer, which is fine
        // for string literals because they live as long as the program.
        auto note = [this](const char *what) { return [this, what] { m_events << QString::fromLatin1(what); }; };
        s.createSkin = note("new skin");
        s.createStateEngine = note("new state engine");
        s.createXps = note("new xps");
        s.reloadAccount = note("reload account");
        // Records the step without building anything: the test's own main already provides the one
        // QCoreApplication a process may have.
        s.createApplication = [this](int &, char **) { m_events << QStringLiteral("new application"); };
        s.createProxyList = note("new proxy list");
        s.sendMessage = [this, delivered](const QString &message, int timeout) {
            m_events << QStringLiteral("send %1 %2").arg(message).arg(timeout);
            return delivered;
        };
        s.becomeListeningInstance = note("listen");
        s.clientVersion = [] { return QStringLiteral("9.9"); };
        s.installCrashReport = [this](const QString &product) { m_events << QStringLiteral("crash report ") + product; };
        s.setThreadName = [this](const char *name) { m_events << QStringLiteral("thread ") + QLatin1String(name); };
        s.createPhone = [this, phoneOk] { m_events << QStringLiteral("new phone"); return phoneOk; };
        s.createMainWindow = [this, windowOk] { m_events << QStringLiteral("new main window"); return windowOk; };
        s.installStyle = note("style");
        // The flag is written as 0 or 1. An empty message leaves two blanks after "initialize",
        // which the expected texts repeat.
        s.initializeMainWindow = [this](const QString &message, const QStringList &args, bool restarted) {
            m_events << QStringLiteral("initialize %1 %2 %3").arg(message, args.join(' ')).arg(restarted);
        };
        s.exec = [this, loopResult] {
            m_events << QStringLiteral("exec");
            return loopResult;
        };
        s.deleteMainWindow = note("delete main window");
        s.deletePhone = note("delete phone");
        s.deleteProxyList = note("delete proxy list");
        s.destroyApplication = note("destroy application");
        s.deleteXps = note("delete xps");
        // The settings must still be open while the state engine goes away. If they are not,
        // QVERIFY leaves the lambda before the event is noted, so the event list differs as well.
        s.stopAndDeleteStateEngine = [this] {
            QVERIFY(Kr::isSettingsOpen());
            m_events << QStringLiteral("delete state engine");
        };
        s.deleteSkin = note("delete skin");
        return s;
    }

    // Builds the argument vector main() would get: for {"-version"}, argc is 2 and argv holds the
    // program path, the option and a closing null pointer.
    int run(const QStringList &args, const KrStartupServices &s)
    {
        QList<QByteArray> bytes;
        bytes << (m_dir.path() + QStringLiteral("/tq4")).toLocal8Bit();
        for (const QString &a : args)
            bytes << a.toLocal8Bit();
        // Pointers are taken after the list is complete, since appending could move or reallocate
        // what they point to. The byte arrays stay alive until the call returns.
        std::vector<char *> argv;
        for (QByteArray &b : bytes)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        return KrStartup::run(int(bytes.size()), argv.data(), s);
    }

private slots:
    // Qt Test calls this before each test function and each data row, so a setting such as
    // custom_singleInstanceRunning or an exit request from one row cannot leak into the next.
    void init()
    {
        KrState::resetForTest();
        KrState::hooks().showMessage = [](const QString &) {};
        Kr::initSettings();
        Kr::settingsStore()->clear();
        m_events.clear();
    }

    void startUpRunsItsStepsInOrderForEachStart_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("phoneOk");
        QTest::addColumn<bool>("windowOk");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("settingsClosed");

        // These exist before the options take effect, so the row with a stopping option has to
        // delete exactly these three.
        const QStringList created{"new skin", "new state engine", "new xps"};
        const QStringList appUp = created + QStringList{"reload account", "new application", "new proxy list"};
        const QStringList early{"crash report TQ4 version 9.9", "thread KR TQ4 Main Thread", "listen"};
        // The exact reverse of creation: main window before phone, proxy list before application,
        // then xps, state engine and skin.
        const QStringList shutdown{"delete main window", "delete phone", "delete proxy list", "destroy application",
                                   "delete xps", "delete state engine", "delete skin"};
        const QStringList window{"new phone", "new main window", "style"};

        QTest::newRow("full run, loop result is the exit code")
            << QStringList() << QVariantMap() << false << true << true << 3
            << appUp + QStringList{"send brox 5000"} + early + window
                   + QStringList{"initialize  " + m_dir.path() + "/tq4 0", "exec"} + shutdown
            << true;
        // The message is sent and initialized with "|" turned into ":", while the argument list
        // keeps the original spelling.
        QTest::newRow("dial with options")
            << QStringList{"corvaview:4711|m"} << QVariantMap() << false << true << true << 0
            << appUp + QStringList{"send corvaview:4711:m 5000"} + early + window
                   + QStringList{"initialize corvaview:4711:m " + m_dir.path() + "/tq4 corvaview:4711|m 0", "exec"}
                   + shutdown
            << true;
        QTest::newRow("stopping option")
            << QStringList{"-version"} << QVariantMap() << false << true << true << -1
            << created + QStringList{"delete xps", "delete state engine", "delete skin"} << true;
        // A delivered message ends the run with code 0 after the application is destroyed; the
        // other objects are not deleted and the settings stay open.
        QTest::newRow("hand-off ends at once")
            << QStringList() << QVariantMap() << true << true << true << 0
            << appUp + QStringList{"send brox 5000", "destroy application"} << false;
        QTest::newRow("hand-off but several instances allowed")
            << QStringList() << QVariantMap{{"custom_singleInstanceRunning", false}} << true << true << true << 0
            << appUp + QStringList{"send brox 5000"} + early + window
                   + QStringList{"initialize  " + m_dir.path() + "/tq4 0", "exec"} + shutdown
            << true;
        // The send event carries the "test" prefix and the initialize event does not; delivery
        // succeeds, yet the start goes on.
        QTest::newRow("test marker goes on as extra instance")
            << QStringList{"testcorvaview:\tplan.krd"} << QVariantMap() << true << true << true << 0
            << appUp + QStringList{"send testcorvaview:\tplan.krd 5000"} + early + window
                   + QStringList{"initialize corvaview:\tplan.krd " + m_dir.path() + "/tq4 testcorvaview:\tplan.krd 0",
                                 "exec"}
                   + shutdown
            << true;
        QTest::newRow("runAsAdmin skips the hand-off")
            << QStringList{"-runAsAdmin"} << QVariantMap() << true << true << true << 0
            << appUp + early + window
                   + QStringList{"initialize  " + m_dir.path() + "/tq4 -runAsAdmin 1", "exec"} + shutdown
            << true;
        QTest::newRow("no crash reporter when switched off")
            << QStringList{"-runAsUser"} << QVariantMap{{"pref_crashReport2", false}} << false << true << true << 0
            << appUp + QStringList{"thread KR TQ4 Main Thread", "listen"} + window
                   + QStringList{"initialize  " + m_dir.path() + "/tq4 -runAsUser 1", "exec"} + shutdown
            << true;
        // mid(1) drops "delete main window", as none was created. The phone is deleted even though
        // its creation reported failure.
        QTest::newRow("telephony fails")
            << QStringList() << QVariantMap() << false << false << true << -1
            << appUp + QStringList{"send brox 5000"} + early + QStringList{"new phone"} + shutdown.mid(1) << true;
        QTest::newRow("main window fails")
            << QStringList() << QVariantMap() << false << true << false << -1
            << appUp + QStringList{"send brox 5000"} + early + QStringList{"new phone", "new main window"}
                   + shutdown.mid(1)
            << true;
    }
    void startUpRunsItsStepsInOrderForEachStart()
    {
        QFETCH(QStringList, args);
        QFETCH(QVariantMap, settings);
        QFETCH(bool, delivered);
        QFETCH(bool, phoneOk);
        QFETCH(bool, windowOk);
        QFETCH(int, exitCode);
        QFETCH(QStringList, events);
        QFETCH(bool, settingsClosed);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            Kr::setSetting(it.key(), it.value());
        // Closed on purpose: the sequence must open the settings itself and find the row's values
        // in the store.
        Kr::closeSettings();

        // exitCode serves twice, as the loop result fed in and as the code expected back. In rows
        // that never reach the loop, the missing "exec" event shows that the code came from
        // elsewhere.
        QCOMPARE(run(args, recorders(delivered, phoneOk, windowOk, exitCode)), exitCode);
        QCOMPARE(m_events, events);
        QCOMPARE(!Kr::isSettingsOpen(), settingsClosed);
    }

    // An exit asked for during start-up (SIGTERM while a start-up question ran its own loop) ends
    // the client there: the main loop is never entered, shutdown runs and the code is 0.
    void exitDuringStartUpSkipsTheMainLoop()
    {
        // The loop result of 7 differs from the expected 0, so a code taken from the loop would
        // show.
        KrStartupServices s = recorders(false, true, true, 7);
        s.initializeMainWindow = [this](const QString &, const QStringList &, bool) {
            m_events << QStringLiteral("initialize");
            KrState::ExitApplication(QStringLiteral("SIGTERM"));
        };
        QCOMPARE(run({}, s), 0);
        QVERIFY(!m_events.contains(QStringLiteral("exec")));
        QCOMPARE(m_events.mid(m_events.indexOf(QStringLiteral("initialize"))),
                 (QStringList{"initialize", "delete main window", "delete phone", "delete proxy list",
                              "destroy application", "delete xps", "delete state engine", "delete skin"}));
    }

    // While the client runs, the settings changed together are written by one checked write when
    // its thread next takes its events; one changed just before the end is on disk when it ends.
    void settingsChangedTogetherAreWrittenOnceAndKeptAtTheEnd()
    {
        KrStartupServices s = recorders(false, true, true, 0);
        QString path;
        bool heldBack = false, writtenTogether = false;
        const auto onDisk = [&path](const QByteArray &line) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(line + '\n');
        };
        s.exec = [&] {
            path = Kr::settingsStore()->fileName();
            Kr::setSetting(QStringLiteral("mem_a"), 1);
            Kr::setSetting(QStringLiteral("mem_b"), 2);
            // Set and removed before the write, so mem_a must not appear in the file.
            Kr::removeSetting(QStringLiteral("mem_a"));
            // Reading with true as the last argument also stores the default, hence the check for
            // "mem_c=3" on disk.
            Kr::settingInt(QStringLiteral("mem_c"), 3, true);
            heldBack = !onDisk("mem_b=2") && !onDisk("mem_c=3");
            QCoreApplication::processEvents();
            writtenTogether = onDisk("mem_b=2") && onDisk("mem_c=3") && !onDisk("mem_a=1");
            // No events are processed after this change, so the write has to come from the end of
            // the run.
            Kr::setSetting(QStringLiteral("mem_last"), 4);
            return 0;
        };
        QCOMPARE(run({}, s), 0);
        QVERIFY(heldBack);
        QVERIFY(writtenTogether);
        QVERIFY(onDisk("mem_last=4"));
        // After the end every change is written at once again.
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        Kr::setSetting(QStringLiteral("mem_after"), 5);
        QVERIFY(onDisk("mem_after=5"));
    }
};

QTEST_GUILESS_MAIN(TestKrStartup)
#include "tst_krstartup.moc"
