#include <QtTest/QtTest>

#include <unistd.h>

#include "app/core/krwin.h"
#include "tests/support/loadstretch.h"
#include "uninstall/uninstaller.h"

namespace {

// Answers the two questions from a script and counts them; a question the script has no answer
// for fails the test.
class ScriptedPrompts : public UninstallPrompts
{
public:
    QList<Answer> terminate;
    Answer preferences = No;
    int terminateAsked = 0;
    int preferencesAsked = 0;

    Answer askTerminate() override
    {
        ++terminateAsked;
        if (terminate.isEmpty()) {
            qWarning("unexpected question to terminate");
            return Cancel;
        }
        return terminate.takeFirst();
    }
    Answer askRemovePreferences() override
    {
        ++preferencesAsked;
        return preferences;
    }
};

QSettings *preferencesStore(const QString &application = QStringLiteral("CorvaView"))
{
    auto *s = new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"), application);
    s->sync();
    return s;
}

bool touch(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// A temporary installation folder with a client program in it (a link to a real program) and the
// install record that names it.
struct InstallRoot
{
    QTemporaryDir dir{ QDir::homePath() + QStringLiteral("/install-XXXXXX") };

    QString path(const QString &name = QString()) const { return name.isEmpty() ? dir.path() : dir.filePath(name); }

    bool placeClient(const QString &program)
    {
        const QString target = path(QStringLiteral("tq4"));
        return ::link(QFile::encodeName(program).constData(), QFile::encodeName(target).constData()) == 0
            || QFile::copy(program, target);
    }

    void writeRecord(const QStringList &installed, const QString &location = QString())
    {
        QSettings record(KrWin::installRecordPath(QStringLiteral("corvaview")), QSettings::IniFormat);
        record.setValue(QStringLiteral("InstallLocation"), location.isEmpty() ? path() + QLatin1Char('/') : location);
        record.setValue(QStringLiteral("InstalledFiles"), installed);
        record.sync();
    }
};

QString logOf(const InstallRoot &root)
{
    QFile f(root.path(UninstallLog::logFileName()));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

} // namespace

class TestUninstaller : public QObject
{
    Q_OBJECT

    static QString tq4() { return qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin/tq4"); }

private slots:
    void initTestCase() { QVERIFY2(QFileInfo::exists(tq4()), qPrintable(tq4())); }

    void cleanup()
    {
        QFile::remove(KrWin::installRecordPath(QStringLiteral("corvaview")));
        QScopedPointer<QSettings>(preferencesStore())->clear();
    }

    // The main road: a running client is asked through its channel and quits by itself; the
    // desktop integration, the record and the listed files go; the preferences keep the two
    // identifiers; unlisted files, the installer's log and other stores stay.
    void stopsClientThroughChannelAndRemovesTheInstallation()
    {
        InstallRoot root;
        QVERIFY(root.placeClient(tq4()));
        QVERIFY(touch(root.path(QStringLiteral("lib/libcore.so"))));
        QVERIFY(touch(root.path(QStringLiteral("lib/plugins/p.so"))));
        QVERIFY(touch(root.path(QStringLiteral("Uninstall"))));
        QVERIFY(touch(root.path(QStringLiteral("notes.txt")), "mine"));
        QVERIFY(touch(root.path(QStringLiteral("log-install.txt"))));
        {
            QScopedPointer<QSettings> prefs(preferencesStore());
            prefs->setValue(QStringLiteral("pref_loginGuid"), QStringLiteral("guid-1"));
            prefs->setValue(QStringLiteral("pref_loginKey"), 4711);
            prefs->setValue(QStringLiteral("pref_acctUser"), QStringLiteral("someone"));
            prefs->setValue(QStringLiteral("mem_wasRunBefore"), true);
            QScopedPointer<QSettings> profile(preferencesStore(QStringLiteral("CorvaView-work")));
            profile->setValue(QStringLiteral("pref_acctUser"), QStringLiteral("other"));
        }

        QProcess client;
        client.setProcessChannelMode(QProcess::ForwardedChannels);
        client.start(root.path(QStringLiteral("tq4")), QStringList());
        QVERIFY(client.waitForStarted());
        // Once its main window is up the client has registered its link handler and record.
        const QString entry = KrWin::protocolDesktopFile(QStringLiteral("corvaview"));
        // The record is written last: the client adds each file to it after writing the file, and a
        // record written in between would be replaced by the client's.
        const auto recorded = [&] {
            const QStringList files = QSettings(KrWin::installRecordPath(QStringLiteral("corvaview")), QSettings::IniFormat)
                                          .value(QStringLiteral("Files"))
                                          .toStringList();
            return files.contains(entry) && files.contains(KrWin::krdMimeFile());
        };
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(entry) && QFileInfo::exists(KrWin::krdMimeFile()) && recorded(), 90000);
        root.writeRecord({ QStringLiteral("tq4"), QStringLiteral("lib"), QStringLiteral("Uninstall"),
                           QStringLiteral("log-install.txt"), QStringLiteral("gone-already.bin") });
        // (A child forked to start a desktop tool runs the same program for a moment, longer on a
        // loaded machine: once just over 30 s with two test runs and a build beside it.)
        // Latched: QTRY looks at its condition once more after the wait, and a child starting just
        // then would fail a wait that had already succeeded.
        bool alone = false;
        QTRY_VERIFY_WITH_TIMEOUT(alone
                                     || (alone = Uninstaller::findProcessesByPath(root.path(QStringLiteral("tq4")))
                                                 == QList<qint64>{ client.processId() }),
                                 90000);

        ScriptedPrompts prompts;
        prompts.preferences = UninstallPrompts::Yes;
        Uninstaller uninstaller(root.path(), &prompts);
        // The client quits by itself, however busy the machine: seen to need more than the two
        // polite waits of 5 s at three times the cores' load.
        const double stretch = krLoadStretch();
        uninstaller.setWaits(int(5000 * stretch), int(3000 * stretch));
        QCOMPARE(uninstaller.run({ QStringLiteral("Uninstall") }), 0);

        QVERIFY(client.waitForFinished(10000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        QCOMPARE(prompts.terminateAsked, 0);
        QCOMPARE(prompts.preferencesAsked, 1);

        for (const char *gone : { "tq4", "lib", "Uninstall" })
            QVERIFY2(!QFileInfo::exists(root.path(QLatin1String(gone))), gone);
        QVERIFY(QFileInfo::exists(root.path(QStringLiteral("notes.txt"))));
        QVERIFY(QFileInfo::exists(root.path(QStringLiteral("log-install.txt"))));
        QVERIFY(!QFileInfo::exists(entry));
        QVERIFY(!QFileInfo::exists(KrWin::krdMimeFile()));
        QVERIFY(!QFileInfo::exists(KrWin::installRecordPath(QStringLiteral("corvaview"))));
        QFile mimeApps(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                       + QStringLiteral("/mimeapps.list"));
        if (mimeApps.open(QIODevice::ReadOnly))
            QVERIFY(!mimeApps.readAll().contains("corvaview.desktop"));

        QScopedPointer<QSettings> prefs(preferencesStore());
        QStringList keys = prefs->allKeys();
        keys.sort();
        QCOMPARE(keys, QStringList({ QStringLiteral("pref_loginGuid"), QStringLiteral("pref_loginKey") }));
        QCOMPARE(prefs->value(QStringLiteral("pref_loginGuid")).toString(), QStringLiteral("guid-1"));
        QCOMPARE(prefs->value(QStringLiteral("pref_loginKey")).toInt(), 4711);
        QScopedPointer<QSettings> profile(preferencesStore(QStringLiteral("CorvaView-work")));
        QCOMPARE(profile->value(QStringLiteral("pref_acctUser")).toString(), QStringLiteral("other"));

        const QString log = logOf(root);
        QVERIFY2(log.contains(QStringLiteral("c:exit : corvaviewMainApplicationWindowTitle")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral(" -uninstall")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Total Deleted : 3")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("Force Application Exit")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("      TQ4 : Done!")), qPrintable(log));
    }

    // A client that does not answer the channel is terminated once the user agrees; one that
    // ignores SIGTERM is killed. No asks again after more polite rounds; Cancel gives up.
    void terminatesAClientThatWillNotQuit_data()
    {
        QTest::addColumn<bool>("ignoreTerm");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("killed");

        const int yes = UninstallPrompts::Yes, no = UninstallPrompts::No, cancel = UninstallPrompts::Cancel;
        QTest::newRow("terminated on yes") << false << QList<int>{ yes } << 0 << false;
        QTest::newRow("killed when it ignores SIGTERM") << true << QList<int>{ yes } << 0 << true;
        QTest::newRow("no, then yes") << false << QList<int>{ no, yes } << 0 << false;
        QTest::newRow("cancel") << false << QList<int>{ cancel } << int(Uninstaller::WouldNotQuit) << false;
    }

    void terminatesAClientThatWillNotQuit()
    {
        QFETCH(bool, ignoreTerm);
        QFETCH(QList<int>, answers);
        QFETCH(int, exitCode);
        QFETCH(bool, killed);

        InstallRoot root;
        QVERIFY(root.placeClient(QStringLiteral(KR_STUB_CLIENT)));
        root.writeRecord({ QStringLiteral("tq4") });
        QProcess client;
        client.start(root.path(QStringLiteral("tq4")),
                     ignoreTerm ? QStringList{ QStringLiteral("ignore-term") } : QStringList());
        QVERIFY(client.waitForReadyRead(10000));

        ScriptedPrompts prompts;
        for (int a : answers)
            prompts.terminate.append(UninstallPrompts::Answer(a));
        Uninstaller uninstaller(root.path(), &prompts);
        uninstaller.setWaits(300, 500);
        QCOMPARE(uninstaller.run({ QStringLiteral("Uninstall") }), exitCode);
        QCOMPARE(prompts.terminateAsked, answers.size());

        const QString log = logOf(root);
        if (exitCode == Uninstaller::WouldNotQuit) {
            QCOMPARE(client.state(), QProcess::Running);
            QCOMPARE(prompts.preferencesAsked, 0);
            QVERIFY(QFileInfo::exists(root.path(QStringLiteral("tq4"))));
            QVERIFY2(log.contains(QStringLiteral("NOTE                        TQ4 : Would NOT Quit!")), qPrintable(log));
            client.kill();
            client.waitForFinished();
            return;
        }
        QVERIFY(client.waitForFinished(5000));
        QCOMPARE(client.exitStatus(), QProcess::CrashExit);
        QVERIFY2(log.contains(QStringLiteral("Force Application Exit")), qPrintable(log));
        QCOMPARE(log.contains(QStringLiteral("Killing Process")), killed);
        QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("tq4"))));
    }

    // What ends the run early or without a client, and a record that belongs elsewhere.
    void endsWithItsExitCode_data()
    {
        QTest::addColumn<bool>("clientInstalled");
        QTest::addColumn<int>("preferences");
        QTest::addColumn<bool>("recordHere");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("filesRemoved");

        QTest::newRow("no client program") << false << int(UninstallPrompts::No) << true
                                           << int(Uninstaller::ClientNotFound) << true;
        QTest::newRow("cancelled at the preferences") << true << int(UninstallPrompts::Cancel) << true
                                                      << int(Uninstaller::Cancelled) << false;
        QTest::newRow("record of another folder") << true << int(UninstallPrompts::No) << false << 0 << false;
    }

    void endsWithItsExitCode()
    {
        QFETCH(bool, clientInstalled);
        QFETCH(int, preferences);
        QFETCH(bool, recordHere);
        QFETCH(int, exitCode);
        QFETCH(bool, filesRemoved);

        InstallRoot root;
        QTemporaryDir elsewhere;
        if (clientInstalled)
            QVERIFY(root.placeClient(QStringLiteral(KR_STUB_CLIENT)));
        QVERIFY(touch(root.path(QStringLiteral("data.bin"))));
        root.writeRecord({ QStringLiteral("data.bin") }, recordHere ? QString() : elsewhere.path());
        QScopedPointer<QSettings>(preferencesStore())->setValue(QStringLiteral("pref_acctUser"), QStringLiteral("me"));

        ScriptedPrompts prompts;
        prompts.preferences = UninstallPrompts::Answer(preferences);
        Uninstaller uninstaller(root.path(), &prompts);
        QCOMPARE(uninstaller.run({ QStringLiteral("Uninstall") }), exitCode);
        QCOMPARE(prompts.terminateAsked, 0);
        QCOMPARE(!QFileInfo::exists(root.path(QStringLiteral("data.bin"))), filesRemoved);
        QCOMPARE(!QFileInfo::exists(KrWin::installRecordPath(QStringLiteral("corvaview"))), filesRemoved);
        // Kept preferences are kept whole.
        QCOMPARE(QScopedPointer<QSettings>(preferencesStore())->value(QStringLiteral("pref_acctUser")).toString(),
                 QStringLiteral("me"));
        QVERIFY(logOf(root).contains(QStringLiteral("No Running Components")));
    }

    // Entries of the record never reach outside the installation folder: not by "..", not as
    // absolute paths and not through links, which are removed themselves and never followed.
    void listedEntriesStayInsideTheFolder()
    {
        InstallRoot root;
        QTemporaryDir outside;
        QVERIFY(touch(outside.filePath(QStringLiteral("keep.txt"))));
        QVERIFY(touch(outside.filePath(QStringLiteral("sub/keep2.txt"))));
        QVERIFY(QFile::link(outside.path(), root.path(QStringLiteral("linkdir"))));
        QVERIFY(QDir().mkpath(root.path(QStringLiteral("real"))));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("sub")), root.path(QStringLiteral("real/inner"))));
        QVERIFY(touch(root.path(QStringLiteral("real/file"))));
        root.writeRecord({ QStringLiteral("../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/keep.txt"),
                           outside.filePath(QStringLiteral("keep.txt")), QStringLiteral("linkdir/keep.txt"),
                           QStringLiteral("linkdir/sub"), QStringLiteral("real/../.."), QStringLiteral("real"),
                           QStringLiteral("linkdir") });

        ScriptedPrompts prompts;
        Uninstaller uninstaller(root.path(), &prompts);
        QCOMPARE(uninstaller.run({ QStringLiteral("Uninstall") }), int(Uninstaller::ClientNotFound));

        QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
        QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("sub/keep2.txt"))));
        QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("real"))));
        QVERIFY(!QFileInfo(root.path(QStringLiteral("linkdir"))).isSymLink());
        QVERIFY(QFileInfo::exists(root.path())); // the log keeps the folder
        QCOMPARE(logOf(root).count(QStringLiteral("Not In Install Folder")), 5);
    }

    // The record's desktop entries go only where the client writes its own: the menu, autostart
    // and the desktop. Other ".desktop" files the record names stay wherever they are.
    void removesOnlyTheClientsOwnDesktopEntries()
    {
        InstallRoot root;
        root.writeRecord({});
        const QString target = root.path(QStringLiteral("tq4"));
        QCOMPARE(KrWin::setProgramsLink(QStringLiteral("CorvaView"), target, true), 0L);
        QCOMPARE(KrWin::setStartupLink(QStringLiteral("CorvaView Tray"), target, true), 0L);
        QCOMPARE(KrWin::setDesktopLink(QStringLiteral("CorvaView"), target, true, false), 0L);
        const QStringList ours{ KrWin::shellFolder(QStringLiteral("Programs"), QStringLiteral("/CorvaView.desktop"), false),
                                KrWin::shellFolder(QStringLiteral("Startup"), QStringLiteral("/CorvaView Tray.desktop"), false),
                                KrWin::shellFolder(QStringLiteral("Desktop"), QStringLiteral("/CorvaView.desktop"), false) };
        const QString apps = KrWin::shellFolder(QStringLiteral("Programs"), QString(), false);
        QTemporaryDir outside;
        const QStringList others{ QDir::homePath() + QStringLiteral("/notes.desktop"),
                                  outside.filePath(QStringLiteral("other.desktop")),
                                  apps + QStringLiteral("/vendor/tool.desktop"),
                                  apps + QStringLiteral("/../other.desktop"),
                                  apps + QStringLiteral("/.hidden.desktop") };
        for (const QString &f : others)
            QVERIFY2(touch(f), qPrintable(f));
        {
            QSettings record(KrWin::installRecordPath(QStringLiteral("corvaview")), QSettings::IniFormat);
            QStringList files = record.value(QStringLiteral("Files")).toStringList();
            for (const QString &f : ours)
                QVERIFY2(files.contains(f), qPrintable(f));
            record.setValue(QStringLiteral("Files"), files + others);
        }

        ScriptedPrompts prompts;
        Uninstaller uninstaller(root.path(), &prompts);
        QCOMPARE(uninstaller.run({ QStringLiteral("Uninstall") }), int(Uninstaller::ClientNotFound));
        for (const QString &f : ours)
            QVERIFY2(!QFileInfo::exists(f), qPrintable(f));
        for (const QString &f : others)
            QVERIFY2(QFileInfo::exists(f), qPrintable(f));
        QCOMPARE(logOf(root).count(QStringLiteral("Not A Desktop Entry Of Ours")), others.size());
        for (const QString &f : others)
            QFile::remove(f);
    }
};

QTEST_GUILESS_MAIN(TestUninstaller)
#include "tst_uninstaller.moc"
