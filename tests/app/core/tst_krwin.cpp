/*
 * Runs KrWin's desktop integration against real files below the home folder and compares what it
 * writes, mostly as whole texts. Protocol registration, desktop links and the install record share
 * that folder, so initTestCase first deletes Desktop, .config and .local/share there: run it with
 * a throwaway home. The remaining tests cover thread names, program starts, the opening of
 * addresses and simple system probes. Log output is checked through the one LogWindow, which is
 * created before the first test and deleted after the last.
 */
#include "platform/krhresult.h"
#include "app/core/krwin.h"
#include "app/core/logwindow.h"
#include "app/core/threadexec.h"

#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// for a missing file too.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Missing parent folders are created and old contents are cut off. QVERIFY leaves this function
// alone on failure: the calling test is marked as failed but runs on.
void writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

QString home() { return QDir::homePath(); }

// Reads the record kept under "corvaview". Desktop links are listed there as well as the protocol
// files, although their own name is different. A missing record or key gives an empty list.
QStringList installedFiles()
{
    QSettings record(KrWin::installRecordPath(QStringLiteral("corvaview")), QSettings::IniFormat);
    return record.value(QStringLiteral("Files")).toStringList();
}

} // namespace

class TestKrWin : public QObject
{
    Q_OBJECT

    QString logText()
    {
        // Log lines come to the window through the event queue, so pending events run first;
        // otherwise a line written just before could be missing from the text.
        QCoreApplication::processEvents();
        return LogWindow::instance()->messages();
    }

private slots:
    void initTestCase()
    {
        // Start from an empty home: earlier runs leave their files behind.
        for (const char *dir : { "Desktop", ".local/share", ".config", "system" })
            QDir(home() + QLatin1Char('/') + QLatin1String(dir)).removeRecursively();
        // Lines logged while no window exists are dropped, so it has to be there before a test
        // looks for a "Win:" line.
        LogWindow::instance();
    }
    // existing() does not create a window just to delete it, and deleting a null pointer does
    // nothing.
    void cleanupTestCase() { delete LogWindow::existing(); }

    // The desktop entry quotes the program path so that it stays one argument whatever it holds.
    void protocolDesktopEntry_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << QStringLiteral("/opt/tq/tq4") << QStringLiteral("Exec=\"/opt/tq/tq4\" -link %u");
        QTest::newRow("blank") << QStringLiteral("/opt/my tq/tq4") << QStringLiteral("Exec=\"/opt/my tq/tq4\" -link %u");
        // A quote, dollar or backtick ends up with two backslashes before it: quoting the Exec
        // argument adds one, and the escaping of strings in desktop files doubles that one.
        QTest::newRow("reserved") << QStringLiteral("/o/a\"b$c`d/tq4")
                                  << QStringLiteral("Exec=\"/o/a\\\\\"b\\\\$c\\\\`d/tq4\" -link %u");
        // One backslash becomes four in the file: quoting makes it two, and string escaping
        // doubles both.
        QTest::newRow("backslash") << QStringLiteral("/o/a\\b/tq4") << QStringLiteral("Exec=\"/o/a\\\\\\\\b/tq4\" -link %u");
        // A percent sign starts a field code in Exec, so the one in the path is doubled. The %u at
        // the end stays single because it is the real field code, replaced by the link that was
        // opened.
        QTest::newRow("percent") << QStringLiteral("/o/100%u/tq4") << QStringLiteral("Exec=\"/o/100%%u/tq4\" -link %u");
    }
    void protocolDesktopEntry()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        // Each row registers the same protocol and so replaces the file of the row before;
        // comparing the whole file shows that nothing of it is left.
        QCOMPARE(KrWin::registerProtocol(QStringLiteral("corvaview"), QStringLiteral("CorvaView Dialer"), program), 0);
        const QString file = home() + QStringLiteral("/.local/share/applications/quillmark-corvaview.desktop");
        QCOMPARE(KrWin::protocolDesktopFile(QStringLiteral("corvaview")), file);
        QCOMPARE(readText(file), QStringLiteral("[Desktop Entry]\n"
                                                "Type=Application\n"
                                                "Name=CorvaView Dialer\n")
                                     + exec
                                     + QStringLiteral("\n"
                                                      "MimeType=x-scheme-handler/corvaview;application/x-krd;\n"
                                                      "NoDisplay=true\n"
                                                      "Terminal=false\n"));
    }

    // Names that become file names and texts that become lines of a file are refused. A line break
    // in the program or description would add a line of its own, such as a second Exec, and "../"
    // would lead out of the target folder. The register functions answer 1 here, setDesktopLink
    // answers KR_E_FAIL.
    void refusesUnsafeInput()
    {
        const QString file = KrWin::protocolDesktopFile(QStringLiteral("evil"));
        QCOMPARE(KrWin::registerProtocol(QStringLiteral("evil"), QStringLiteral("d"), QStringLiteral("/x\nExec=rm")), 1);
        QCOMPARE(KrWin::registerProtocol(QStringLiteral("../evil"), QStringLiteral("d"), QStringLiteral("/x")), 1);
        QCOMPARE(KrWin::registerProtocol(QStringLiteral("evil"), QStringLiteral("d\nX=1"), QStringLiteral("/x")), 1);
        // Two of the refused calls use the valid name "evil" with a bad program or description;
        // the missing file shows that nothing was written before they were turned down.
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(KrWin::setDesktopLink(QStringLiteral("../TQ5"), QStringLiteral("/x"), true, false), KR_E_FAIL);
        QCOMPARE(KrWin::registerUninstall(QStringLiteral("../x"), QStringLiteral("/"), QStringLiteral("a"),
                                          QStringLiteral("b"), QStringLiteral("c")),
                 1);
    }

    // The MIME type, the default handlers and the install record follow registration and removal;
    // the user's other associations stay as they were.
    void registrationAndRemoval()
    {
        const QString mimeapps = home() + QStringLiteral("/.config/mimeapps.list");
        // The starting file holds an older handler for the same scheme beside entries that have
        // nothing to do with it, one of them in another section.
        writeText(mimeapps, QStringLiteral("[Added Associations]\n"
                                           "text/plain=editor.desktop;\n"
                                           "\n"
                                           "[Default Applications]\n"
                                           "x-scheme-handler/corvaview=old.desktop\n"
                                           "image/png=viewer.desktop\n"));
        // Registered at every start: the second time changes nothing.
        for (int start = 0; start < 2; ++start)
            QCOMPARE(KrWin::registerProtocol(QStringLiteral("corvaview"), QStringLiteral("CorvaView Dialer"),
                                             QStringLiteral("/opt/tq/tq4")),
                     0);
        // The old.desktop line is gone and the two new defaults stand at the end of their section,
        // once each in spite of two registrations. The unrelated lines keep their place.
        QCOMPARE(readText(mimeapps), QStringLiteral("[Added Associations]\n"
                                                    "text/plain=editor.desktop;\n"
                                                    "\n"
                                                    "[Default Applications]\n"
                                                    "image/png=viewer.desktop\n"
                                                    "x-scheme-handler/corvaview=quillmark-corvaview.desktop\n"
                                                    "application/x-krd=quillmark-corvaview.desktop\n"));
        const QString mime = readText(KrWin::krdMimeFile());
        QCOMPARE(KrWin::krdMimeFile(), home() + QStringLiteral("/.local/share/mime/packages/quillmark-krd.xml"));
        QVERIFY(mime.contains(QStringLiteral("<mime-type type=\"application/x-krd\">")));
        QVERIFY(mime.contains(QStringLiteral("<glob pattern=\"*.krd\"/>")));
        QVERIFY(installedFiles().contains(KrWin::protocolDesktopFile(QStringLiteral("corvaview"))));
        QVERIFY(installedFiles().contains(KrWin::krdMimeFile()));

        QCOMPARE(KrWin::registerUninstall(QStringLiteral("corvaview"), QStringLiteral("/opt/tq/"), QStringLiteral("tq4"),
                                          QStringLiteral("Uninstall"), QStringLiteral("TQ5 Web Conferencing")),
                 0);
        QSettings record(KrWin::installRecordPath(QStringLiteral("corvaview")), QSettings::IniFormat);
        // Icon and uninstall command are the folder joined with the given names: "/opt/tq/" and
        // "tq4" give "/opt/tq/tq4".
        QCOMPARE(record.value(QStringLiteral("DisplayIcon")).toString(), QStringLiteral("/opt/tq/tq4"));
        QCOMPARE(record.value(QStringLiteral("DisplayName")).toString(), QStringLiteral("TQ5 Web Conferencing"));
        QCOMPARE(record.value(QStringLiteral("UninstallString")).toString(), QStringLiteral("/opt/tq/Uninstall"));
        QCOMPARE(record.value(QStringLiteral("InstallLocation")).toString(), QStringLiteral("/opt/tq/"));

        // The user chose another handler for workbooks meanwhile: removal leaves that choice alone.
        QString text = readText(mimeapps);
        text.replace(QStringLiteral("application/x-krd=quillmark-corvaview.desktop"),
                     QStringLiteral("application/x-krd=other.desktop"));
        writeText(mimeapps, text);
        QCOMPARE(KrWin::unregisterProtocol(QStringLiteral("corvaview")), 0);
        // The scheme's line still named our desktop file and is removed; the workbook line now
        // names other.desktop and stays. The old.desktop handler replaced at registration does not
        // come back.
        QCOMPARE(readText(mimeapps), QStringLiteral("[Added Associations]\n"
                                                    "text/plain=editor.desktop;\n"
                                                    "\n"
                                                    "[Default Applications]\n"
                                                    "image/png=viewer.desktop\n"
                                                    "application/x-krd=other.desktop\n"));
        QVERIFY(!QFileInfo::exists(KrWin::protocolDesktopFile(QStringLiteral("corvaview"))));
        QVERIFY(!QFileInfo::exists(KrWin::krdMimeFile()));
        QVERIFY(!installedFiles().contains(KrWin::krdMimeFile()));
        // Without a mimeapps.list, removal creates none.
        QFile::remove(mimeapps);
        // The files are already gone by now, and a repeated removal still answers 0.
        QCOMPARE(KrWin::unregisterProtocol(QStringLiteral("corvaview")), 0);
        QVERIFY(!QFileInfo::exists(mimeapps));
    }

    void shellFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("allUsers");
        QTest::addColumn<QString>("path");
        QTest::newRow("desktop") << QStringLiteral("Desktop") << false << QStringLiteral("Desktop/x");
        // An empty path stands for a folder that does not exist in this form: there is no desktop
        // shared by all users.
        QTest::newRow("desktop all") << QStringLiteral("Desktop") << true << QString();
        QTest::newRow("programs") << QStringLiteral("Programs") << false << QStringLiteral(".local/share/applications/x");
        // The rows for all users expect their folders below "system" in the home folder, which
        // initTestCase clears along with the others.
        QTest::newRow("start menu all") << QStringLiteral("Start Menu") << true
                                        << QStringLiteral("system/share/applications/x");
        QTest::newRow("startup") << QStringLiteral("Startup") << false << QStringLiteral(".config/autostart/x");
        QTest::newRow("startup all") << QStringLiteral("Startup") << true << QStringLiteral("system/xdg/autostart/x");
        QTest::newRow("unknown") << QStringLiteral("Favorites") << false << QString();
    }
    void shellFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, allUsers);
        QFETCH(QString, path);
        // Rows without a path expect an empty answer; putting the home folder in front of them
        // would turn that into a real path.
        const QString expected = path.isEmpty() ? QString() : home() + QLatin1Char('/') + path;
        QCOMPARE(KrWin::shellFolder(folder, QStringLiteral("/x"), allUsers), expected);
    }

    // The first flag adds or removes the link, the second asks for the one of all users. The
    // answer is 0 when something was done and 1 when there was no link to remove. The steps build
    // on each other: the file left by one call decides what the next call does and logs.
    void desktopLinksAreAddedUpdatedAndRemoved()
    {
        const QString link = home() + QStringLiteral("/Desktop/TQ5.desktop");
        QCOMPARE(KrWin::setDesktopLink(QStringLiteral("TQ5"), QStringLiteral("/opt/tq/tq4"), true, false), 0L);
        QCOMPARE(readText(link), QStringLiteral("[Desktop Entry]\nType=Application\nName=TQ5\n"
                                                "Exec=\"/opt/tq/tq4\"\nTerminal=false\n"));
        QVERIFY(QFileInfo(link).isExecutable());
        QVERIFY(logText().contains(QStringLiteral("Win: Adding Link: '%1'").arg(link)));
        // The same call again finds the link in place, so it is logged as an update instead of an
        // addition.
        QCOMPARE(KrWin::setDesktopLink(QStringLiteral("TQ5"), QStringLiteral("/opt/tq/tq4"), true, false), 0L);
        QVERIFY(logText().contains(QStringLiteral("Win: Updating Link: '%1'").arg(link)));
        QVERIFY(installedFiles().contains(link));
        QCOMPARE(KrWin::setDesktopLink(QStringLiteral("TQ5"), QString(), false, false), 0L);
        QVERIFY(!QFileInfo::exists(link));
        QVERIFY(!installedFiles().contains(link));
        // Taken before the second removal, which finds no link and must leave the log as it was.
        const QString before = logText();
        QCOMPARE(KrWin::setDesktopLink(QStringLiteral("TQ5"), QString(), false, false), 1L);
        QCOMPARE(logText(), before);
        // No desktop for all users: adding there falls back to the user's own.
        QCOMPARE(KrWin::setDesktopLink(QStringLiteral("TQ5"), QStringLiteral("/opt/tq/tq4"), true, true), 0L);
        QVERIFY(QFileInfo::exists(link));

        QCOMPARE(KrWin::setProgramsLink(QStringLiteral("TQ5"), QStringLiteral("/opt/tq/tq4"), true), 0L);
        QVERIFY(QFileInfo::exists(home() + QStringLiteral("/.local/share/applications/TQ5.desktop")));
        QCOMPARE(KrWin::setStartupLink(QStringLiteral("TQ5"), QStringLiteral("/opt/tq/tq4"), true), 0L);
        QVERIFY(QFileInfo::exists(home() + QStringLiteral("/.config/autostart/TQ5.desktop")));
    }

    void threadNames()
    {
        QCOMPARE(KrWin::setThreadName(nullptr), KR_E_FAIL);
        QCOMPARE(KrWin::setThreadName(""), KR_E_FAIL);
        QString comm;
        long result = 0;
        // The name is set on a thread of its own, so the thread running the tests keeps its name.
        QThread *t = QThread::create([&] {
            result = KrWin::setThreadName("KR Network Monitor Thread");
            // The kernel's view of the name is read from inside the thread, since its entry under
            // /proc/self/task goes when the thread ends.
            comm = readText(QStringLiteral("/proc/self/task/%1/comm").arg(syscall(SYS_gettid))).trimmed();
        });
        t->start();
        // result and comm are written by the thread through references, so they are read after it
        // has ended.
        QVERIFY(t->wait(5000));
        delete t;
        QCOMPARE(result, KR_S_OK);
        // Linux keeps 15 characters of a thread name: "KR Network Monitor Thread" is cut after
        // "Moni".
        QCOMPARE(comm, QStringLiteral("KR Network Moni"));
    }

    void programsStartInTheirFolderAndMissingOnesFail()
    {
        QTemporaryDir tmp;
        const QString out = tmp.path() + QStringLiteral("/out");
        // The folder gets its separator and becomes the working folder.
        const QString script = tmp.path() + QStringLiteral("/run.sh");
        // The script writes its working folder into the file named by its first argument, which
        // makes that folder visible to the test.
        writeText(script, QStringLiteral("#!/bin/sh\npwd > \"$1\"\n"));
        // writeText creates a plain file; without the execute bit the script could not be started.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(KrWin::launchProgram(0, tmp.path(), QStringLiteral("run.sh"), { out }, false, true), KR_S_OK);
        // The output is read straight after the call, which relies on launchProgram coming back
        // after the script has ended.
        QCOMPARE(readText(out).trimmed(), tmp.path());
        QCOMPARE(KrWin::startProgram(0, tmp.path(), QStringLiteral("missing"), {}, false), KR_E_FAIL);
        QCOMPARE(KrWin::launchProgram(0, tmp.path(), QStringLiteral("missing"), {}, false, true), KR_E_FAIL);
        QVERIFY(logText().contains(QStringLiteral("Win: Application execution prevented by Antivirus Application")));
    }

    void shellOpen()
    {
        QStringList opened;
        // The replacement opener records the address, so no browser starts during the test.
        ThreadExec::setOpenerForTest([&](const QUrl &url) {
            opened << url.toString();
            return true;
        });
        KrWin::shellOpenInThread(QStringLiteral("https://example.org/a?b=1"), 0);
        // The opening runs apart from this call, so the list is polled until the address turns up.
        QTRY_COMPARE(opened, QStringList { QStringLiteral("https://example.org/a?b=1") });
        // The opener refers to the local list and is taken out before that list goes.
        ThreadExec::setOpenerForTest(nullptr);
    }

    // What the shell is given to open: web and mail addresses and existing files; a mail address
    // keeps only its subject and body.
    void shellTargets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::newRow("web") << "https://example.org/a?b=1" << "https://example.org/a?b=1";
        QTest::newRow("mail") << "mailto:ann@example.org" << "mailto:ann@example.org";
        // %26 has to stay encoded: as a plain "&" it would end the body and start another field.
        QTest::newRow("mail with subject and body") << "mailto:ann@example.org?subject=Hi%20there&body=a%26b"
                                                    << "mailto:ann@example.org?subject=Hi%20there&body=a%26b";
        QTest::newRow("mail with attachment") << "mailto:ann@example.org?subject=Hi&attach=/home/u/.ssh/id_rsa&body=x"
                                              << "mailto:ann@example.org?subject=Hi&body=x";
        // Field names are matched whatever their case, and cc is dropped like the attachment. With
        // no field left, the question mark goes as well.
        QTest::newRow("mail with other fields only") << "mailto:ann@example.org?ATTACH=/etc/shadow&cc=b@example.org"
                                                     << "mailto:ann@example.org";
        // A field that is kept gets its name in lower case, while its value "S" is unchanged.
        QTest::newRow("mail, field names in capitals") << "mailto:ann@example.org?Subject=S&Attachment=f"
                                                       << "mailto:ann@example.org?subject=S";
        // An empty target means that there is nothing to open.
        QTest::newRow("no host") << "https:///x" << "";
        QTest::newRow("missing file") << "/nonexistent/file.txt" << "";
        QTest::newRow("other scheme") << "ftp://example.org/x" << "";
    }
    void shellTargets()
    {
        QFETCH(QString, path);
        QFETCH(QString, target);
        // Compared in encoded form, so that a change in the percent encoding shows up.
        QCOMPARE(QString::fromUtf8(ThreadExec::target(path).toEncoded()), target);
    }

    void systemProbesAnswerForLinux()
    {
        QCOMPARE(KrWin::idleSeconds(), 0);
        QVERIFY(KrWin::idleSeconds() >= 0);
        QVERIFY(QRegularExpression(QStringLiteral("^Load: \\d+% \\(\\d+ MB free of \\d+ MB\\)$"))
                    .match(KrWin::memoryText())
                    .hasMatch());
        // Starts as true so that an ordinary user's run shows that the call really writes false.
        bool admin = true;
        // The answer is 0 for root and 1 for others, the reverse of the flag.
        QCOMPARE(KrWin::isUserAdmin(admin), geteuid() == 0 ? 0 : 1);
        QCOMPARE(admin, geteuid() == 0);
        QCOMPARE(KrWin::environmentValue(QStringLiteral("HOME")), home());
        // "HOM" is the beginning of HOME: a lookup that compared prefixes would find a value here.
        QCOMPARE(KrWin::environmentValue(QStringLiteral("HOM")), QString());
        QCOMPARE(KrWin::osName(), QStringLiteral("Linux"));
    }
};

// LogWindow is a widget, so the tests need a full application object and not the GUI-less main.
QTEST_MAIN(TestKrWin)
#include "tst_krwin.moc"
