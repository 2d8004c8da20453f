#include <QtCore/QScopeGuard>
#include <QtTest/QtTest>
#include "tests/support/localservers.h"
#include "tests/support/shortruntime.h"
#include "app/core/krwin.h"

#include <sys/inotify.h>
#include <unistd.h>

// The informational start options of the real program: what they print and how it ends.
class TestTq4Program : public QObject
{
    Q_OBJECT

    static QString program() { return qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin/tq4"); }

    // An Exec value read as the desktop does: the string escapes first, then the quoted arguments
    // (inside quotes a backslash takes the next character literally); "%%" is a literal percent.
    static QStringList execArguments(const QString &value)
    {
        QString text;
        for (int i = 0; i < value.size(); ++i) {
            if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size()) {
                const QChar next = value.at(++i);
                text += next == QLatin1Char('s') ? QChar(' ') : next == QLatin1Char('n') ? QChar('\n') : next;
            } else {
                text += value.at(i);
            }
        }
        QStringList args;
        QString arg;
        bool quoted = false, any = false;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (quoted && c == QLatin1Char('\\') && i + 1 < text.size()) {
                arg += text.at(++i);
            } else if (c == QLatin1Char('"')) {
                quoted = !quoted;
                any = true;
            } else if (c == QLatin1Char(' ') && !quoted) {
                if (any || !arg.isEmpty())
                    args << arg;
                arg.clear();
                any = false;
            } else if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('%')) {
                arg += c;
                ++i;
            } else {
                arg += c;
            }
        }
        if (any || !arg.isEmpty())
            args << arg;
        return args;
    }

    static QSettings *store()
    {
        static QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                           QStringLiteral("CorvaView"));
        s.sync();
        return &s;
    }

    // The started clients' channel stays apart from other tests' (see shortruntime.h).
    std::unique_ptr<QTemporaryDir> m_runtime = keepRuntimeFolderShort();

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(program()), qPrintable(program()));
        // The client's start looks for its servers: here they are on this machine, and closed.
        KrTest::keepServersLocal(*store());
    }

    void cleanup()
    {
        qunsetenv("KR_SAVE_LOGS");
        store()->remove(QStringLiteral("custom_singleInstanceRunning"));
        store()->remove(QStringLiteral("custom_dataIp"));
        store()->sync();
    }

    void stoppingOption_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output"); // a regular expression for the whole standard output
        QTest::addColumn<QString>("dataIp"); // "-" when not set
        QTest::addColumn<bool>("deadDisplay"); // a display is named that cannot be opened

        const QString help = QRegularExpression::escape(QStringLiteral(
            "corvaview:<number>|<options>\n\nWhere options are:\n"
            "  v-\tVoice disabled for this call\n"
            "  s\tAuto-accept Support, remote-control and presentation requests\n"
            "  m\tMinimize TQ4 on startup\n"
            "  d/d+\tAuto-share Desktop if you are the host (keeps setting)\n"
            "  d-\tDo not auto-share Desktop (keeps setting)\n"
            "  r\tReconnect on disconnect even if good disconnect\n"));
        QTest::newRow("version") << QStringList{"-version"} << "TQ\\d+(\\.\\d+)+ on [^\\n]+\\n" << "-" << false;
        QTest::newRow("VERSION") << QStringList{"-VERSION"} << "TQ\\d+(\\.\\d+)+ on [^\\n]+\\n" << "-" << false;
        QTest::newRow("help") << QStringList{"-help"} << help << "-" << false;
        QTest::newRow("help with a dial") << QStringList{"-help", "corvaview:4711"} << help << "-" << false;
        QTest::newRow("force data server") << QStringList{"-dataip|10.1.2.3"}
                                           << "Forcing all data calls to: 10\\.1\\.2\\.3\\n" << "10.1.2.3" << false;
        QTest::newRow("clear data server") << QStringList{"-dataip|"} << "Clearing forced data server\\n" << "-" << false;
        QTest::newRow("unknown option") << QStringList{"-bogus"} << "" << "-" << false;
        QTest::newRow("blank arguments ignored") << QStringList{"  ", "-version", ""}
                                                 << "TQ\\d+(\\.\\d+)+ on [^\\n]+\\n" << "-" << false;
        // Without a usable display the option still prints, stores and ends with its own code.
        QTest::newRow("version, dead display") << QStringList{"-version"} << "TQ\\d+(\\.\\d+)+ on [^\\n]+\\n"
                                               << "-" << true;
        QTest::newRow("force data server, dead display") << QStringList{"-dataip|10.4.5.6"}
                                                         << "Forcing all data calls to: 10\\.4\\.5\\.6\\n"
                                                         << "10.4.5.6" << true;
    }

    void stoppingOption()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        QFETCH(QString, dataIp);
        QFETCH(bool, deadDisplay);
        QProcess p;
        if (deadDisplay) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9731"));
            p.setProcessEnvironment(env);
        }
        p.start(program(), args);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 255); // -1
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        QVERIFY2(QRegularExpression(QStringLiteral("\\A") + output + QStringLiteral("\\z")).match(out).hasMatch(),
                 qPrintable(out));
        const QVariant ip = store()->value(QStringLiteral("custom_dataIp"));
        QCOMPARE(ip.isValid() ? ip.toString() : QStringLiteral("-"), dataIp);
    }

    // An option nobody knows names itself and the usage on standard error, and ends the start.
    void unknownOptionPrintsUsage_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("bogus") << "-bogus";
        QTest::newRow("double dash help") << "--help";
        QTest::newRow("h") << "-h";
    }
    void unknownOptionPrintsUsage()
    {
        QFETCH(QString, option);
        QProcess p;
        p.start(program(), {option});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 255);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("tq4: unknown option '%1'\nusage: tq4 ").arg(option)), qPrintable(err));
        QVERIFY2(err.contains(QLatin1String("-version")), qPrintable(err));
    }

    // With an option that answers true the informational one is shown and start-up goes on.
    void openAndVersionGoesOn()
    {
        QProcess p;
        p.start(program(), {QStringLiteral("-open"), QStringLiteral("-version")});
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(p.canReadLine(), 30000);
        QVERIFY(p.readLine().startsWith("TQ"));
        QVERIFY(!p.waitForFinished(1000));
        QCOMPARE(p.state(), QProcess::Running);
        p.kill();
        p.waitForFinished();
    }

    // A full run: the client starts, logs to its file and, asked to end, shuts down with exit code 0.
    void runsLogsAndEnds()
    {
        qputenv("KR_SAVE_LOGS", "1"); // the stored choice is reset at each start
        const QDir logs(QDir::homePath() + QStringLiteral("/Documents/tq5/logs"));
        const QStringList before = logs.entryList(QDir::Files);
        const QString entry = KrWin::protocolDesktopFile(QStringLiteral("corvaview"));
        const QString record = KrWin::installRecordPath(QStringLiteral("corvaview"));
        QFile::remove(entry);
        QFile::remove(record);

        QProcess p;
        p.start(program(), {QStringLiteral("corvaview:4711|m")});
        QVERIFY(p.waitForStarted());
        QString logFile;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QString &f : logs.entryList(QDir::Files))
                    if (!before.contains(f))
                        logFile = logs.filePath(f);
                return !logFile.isEmpty();
            }(),
            30000);
        // The registrations follow the first window; the end waits for them, as a user's would.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(entry) && QFile::exists(record), 30000);
        p.terminate();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        QFile f(logFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray log = f.readAll();
        // The system information heads the log: its first section is the general one.
        QVERIFY2(log.trimmed().startsWith("- General ---"), log.constData());
        QVERIFY2(log.contains("Initialize 'corvaview:4711:m' restarted false"), log.constData());
        QVERIFY2(log.contains("Exit Application: SIGTERM"), log.constData());

        // Every start registers the link handler and the install record that Uninstall reads.
        QFile desktop(entry);
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        QVERIFY(desktop.readAll().contains("Exec=\"" + QFile::encodeName(program()) + "\" -link %u\n"));
        QSettings installed(record, QSettings::IniFormat);
        const QString folder = QFileInfo(program()).absolutePath() + QLatin1Char('/');
        QCOMPARE(installed.value(QStringLiteral("DisplayName")).toString(), QStringLiteral("TQ5 Web Conferencing"));
        QCOMPARE(installed.value(QStringLiteral("InstallLocation")).toString(), folder);
        QCOMPARE(installed.value(QStringLiteral("DisplayIcon")).toString(), folder + QStringLiteral("tq4"));
        QCOMPARE(installed.value(QStringLiteral("UninstallString")).toString(), folder + QStringLiteral("Uninstall"));
        QVERIFY(installed.value(QStringLiteral("Files")).toStringList().contains(entry));
    }

    // A start sets and writes back many settings at once: they reach the file in a few checked
    // writes, not one rewrite of the whole file each.
    void startWritesTheSettingsTogether()
    {
        qputenv("KR_SAVE_LOGS", "1");
        const QString file = store()->fileName();
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        // The file is replaced whole (written beside it, then renamed over it).
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                                  IN_MOVED_TO | IN_CLOSE_WRITE) >= 0);
        int writes = 0;
        const auto count = [&] {
            alignas(inotify_event) char buffer[4096];
            ssize_t n;
            while ((n = ::read(watch, buffer, sizeof buffer)) > 0) {
                for (char *at = buffer; at < buffer + n;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(at);
                    if (event->len > 0 && QFile::decodeName(event->name) == QFileInfo(file).fileName())
                        ++writes;
                    at += sizeof(inotify_event) + event->len;
                }
            }
        };
        const QDir logs(QDir::homePath() + QStringLiteral("/Documents/tq5/logs"));
        const auto started = [&logs] {
            int n = 0;
            for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files)) {
                QFile log(logs.filePath(name));
                if (log.open(QIODevice::ReadOnly))
                    n += log.readAll().count("tq4: Initialize");
            }
            return n;
        };
        const int before = started();
        QProcess p;
        p.start(program(), QStringList());
        QVERIFY(p.waitForStarted());
        // Its first window, and the first seconds after it.
        QTRY_VERIFY_WITH_TIMEOUT(started() > before, 30000);
        QTest::qWait(2000);
        count();
        p.terminate();
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(writes <= 4, qPrintable(QStringLiteral("%1 writes of the settings file").arg(writes)));
    }

    // A home the client cannot write (a read-only file system): it says which folders cannot be
    // written and runs on with what it has; asked to end, it ends normally. The file system is a
    // read-only tmpfs in a mount namespace of the client's own (skipped where none can be made).
    void readOnlyHomeIsNamedAndTheClientRunsOn()
    {
        QStringList unshare;
        for (const QStringList &options : {QStringList{QStringLiteral("-m")}, QStringList{QStringLiteral("-rm")}}) {
            if (QProcess::execute(QStringLiteral("unshare"), options + QStringList{QStringLiteral("true")}) == 0) {
                unshare = options;
                break;
            }
        }
        if (unshare.isEmpty())
            QSKIP("no mount namespace can be made here");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral("unshare"),
                unshare + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                      QStringLiteral("mount -t tmpfs -o ro,size=1m none \"$0\" && exec \"$1\""), home, program()});
        QVERIFY(p.waitForStarted());
        QByteArray err;
        const QByteArray told = "The folder " + QFile::encodeName(home) + "/.config/Quillmark cannot be written";
        QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains(told) || p.state() != QProcess::Running, 30000);
        QVERIFY2(err.contains(told), err.constData());
        QVERIFY2(err.contains("The folder " + QFile::encodeName(home) + "/Documents/tq5 cannot be written"), err.constData());
        // It runs on.
        QVERIFY(!p.waitForFinished(3000));
        p.terminate();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

    // The link handler of a client in a folder whose name holds the characters the desktop entry
    // quotes: the desktop reads its Exec line back to the program's own path.
    void linkHandlerOfFolderWithSpecialCharacters()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/odd \\ \"$x`%1");
        QVERIFY(QDir().mkpath(folder));
        const QString link = folder + QStringLiteral("/tq4");
        QFile::remove(link);
        QVERIFY(QFile::link(program(), link));
        const QString entry = KrWin::protocolDesktopFile(QStringLiteral("corvaview"));
        QFile::remove(entry);

        QProcess p;
        p.start(link, {QStringLiteral("-open")});
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(entry).size() > 0, 30000);
        p.terminate();
        QVERIFY(p.waitForFinished(30000));

        QFile f(entry);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString exec;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("Exec=")))
                exec = line.mid(5);
        QCOMPARE(execArguments(exec), (QStringList{link, QStringLiteral("-link"), QStringLiteral("%u")}));
    }

    // The options install and uninstall register and remove the "corvaview" link handler, then stop.
    void installAndUninstall()
    {
        const QString entry = KrWin::protocolDesktopFile(QStringLiteral("corvaview"));
        QFile::remove(entry);
        for (const char *option : {"-install", "-uninstall"}) {
            QProcess p;
            p.start(program(), {QString::fromLatin1(option)});
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), 255);
            QCOMPARE(QFile::exists(entry), option == QByteArray("-install"));
            if (QFile::exists(entry)) {
                QFile f(entry);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QVERIFY(f.readAll().contains(QFileInfo(program()).canonicalFilePath().toUtf8()));
            }
        }
    }

    // A second start hands its dial to the running client and ends with 0, unless several
    // instances are allowed.
    void secondStart_data()
    {
        QTest::addColumn<QVariant>("singleInstance");
        QTest::addColumn<bool>("handedOff");
        QTest::newRow("default") << QVariant() << true;
        QTest::newRow("several instances allowed") << QVariant(false) << false;
    }
    void secondStart()
    {
        QFETCH(QVariant, singleInstance);
        QFETCH(bool, handedOff);
        if (singleInstance.isValid())
            store()->setValue(QStringLiteral("custom_singleInstanceRunning"), singleInstance);
        else
            store()->remove(QStringLiteral("custom_singleInstanceRunning"));
        store()->sync();

        // The running client is known by its socket in the runtime folder; one a killed client
        // left behind is cleared first, so the wait below sees the new one.
        QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        const QStringList socketPattern{QStringLiteral("qtsingleapp-*")};
        for (const QString &stale : runtime.entryList(socketPattern, QDir::System | QDir::Files))
            runtime.remove(stale);
        QProcess first;
        first.start(program(), QStringList());
        QVERIFY(first.waitForStarted());
        // Until it listens (a slow start, under load or a sanitizer, takes many seconds).
        QTRY_VERIFY_WITH_TIMEOUT(!runtime.entryList(socketPattern, QDir::System).isEmpty(), 60000);
        QTest::qWait(200);
        QCOMPARE(first.state(), QProcess::Running);

        QProcess second;
        second.start(program(), {QStringLiteral("corvaview:4711")});
        QVERIFY(second.waitForStarted());
        // The hand-over's wait grows with the machine's load; a second client that stays is seen
        // in the short wait.
        const bool ended = second.waitForFinished(handedOff ? int(15000 * krLoadStretch()) : 1500);
        QCOMPARE(ended, handedOff);
        if (ended)
            QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        for (QProcess *p : {&second, &first}) {
            p->kill();
            p->waitForFinished();
        }
    }
};

QTEST_GUILESS_MAIN(TestTq4Program)
#include "tst_tq4program.moc"
