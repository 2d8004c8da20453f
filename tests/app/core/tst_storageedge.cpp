// Where the client meets the limits of the machine it runs on: settings it cannot use, a log
// folder that is a file, a full disk, a folder it cannot write. For each: what the user is told
// (once) and what is kept on disk. The full and read-only file systems are small tmpfs mounts in a
// private mount namespace, entered at the start where the kernel allows it (the cases that need
// them are skipped otherwise).

#include <QtCore/QDirIterator>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QStorageInfo>
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krfilewriter.h"
#include "app/core/krlog.h"
#include "app/core/krstoragenotices.h"
#include "app/core/krwin.h"
#include "app/core/logwindow.h"
#include "app/diagnostics/crashreport.h"
#include "app/diagnostics/crashreportarchive.h"
#include "service/krconnection.h"
#include "service/krproxylist.h"
#include "tests/support/privatemounts.h"
#include "tests/support/webservicesim.h"

#include <QtWidgets/QMessageBox>

#include <functional>

namespace {

// The user's box shows nothing here; what was shown is kept.
struct ShownBoxes : KrDialogSeam
{
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *box) override
    {
        texts << box->text();
        boxes << box;
    }
    // The boxes left open, as a user leaves them; deleted with the test.
    QList<QPointer<QMessageBox>> boxes;
    ~ShownBoxes() override { qDeleteAll(boxes); }
};

QString settingsPath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Quillmark/CorvaView.conf");
}

QStringList asideFiles()
{
    return QDir(QFileInfo(settingsPath()).absolutePath())
        .entryList({QStringLiteral("CorvaView.conf.reset-*")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The names in folder, but the filler that took its room.
QStringList namesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

// Keeps what downloads answered.
class DownloadOwner : public QObject
{
    Q_OBJECT
public:
    QStringList bodies;

public slots:
    void SlotConnectionResponse(const KrConnection *, const QString &, const int, const QString &body, const int,
                                QObject *, const QVariant &)
    {
        bodies << body;
    }
};

} // namespace

class TestStorageEdge : public QObject
{
    Q_OBJECT

    ShownBoxes m_boxes;
    PrivateMounts m_mounts;

private slots:
    void initTestCase()
    {
        Kr::setDialogSeam(&m_boxes);
        LogWindow::setInfoProvider([](const QString &) { return QStringLiteral("Header\r\n"); });
    }

    void init()
    {
        Kr::closeSettings();
        KrStorageNotices::resetForTest();
        m_boxes.texts.clear();
        QDir(QFileInfo(settingsPath()).absolutePath()).removeRecursively();
        QDir(QDir::homePath() + QStringLiteral("/Documents/tq5")).removeRecursively();
    }

    void cleanup()
    {
        delete LogWindow::existing();
        Kr::closeSettings();
        m_mounts.unmountAll();
    }

    // A file replaced on a disk that fills up, by every writer of this library: the old file
    // stays byte for byte, no temporary file is left, the user is told, and once there is room
    // the same write succeeds. Used to be: a file under Qt's 16 KB write buffer was renamed over
    // the old one empty, and the write reported success.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("midway"); // room for half the new bytes, not none
        const int sizes[] = {1, 4096, 16 * 1024 - 1, 16 * 1024 + 1, 2 * 1024 * 1024};
        // "scene settings": a settings object of its own over the same file, as the scene and the
        // whiteboard's defaults keep (its destructor writes again what a refused write left).
        for (const char *kind : {"file", "settings", "scene settings", "crash archive"}) {
            for (int size : sizes) {
                // Settings that large are refused when read (put aside as too large).
                if (size > 1024 * 1024 && QByteArray(kind).endsWith("settings"))
                    continue;
                QTest::addRow("%s, %d bytes, full before", kind, size) << kind << size << false;
                // Half of a page or less is no room at all on a file system of pages.
                if (size / 2 >= 4096)
                    QTest::addRow("%s, %d bytes, full midway", kind, size) << kind << size << true;
            }
        }
        QTest::newRow("desktop entry, file type and install record") << "desktop" << 0 << false;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, size);
        QFETCH(bool, midway);
        if (!PrivateMounts::available())
            QSKIP("no private mount namespace here");
        const QString home = QDir::homePath();
        const bool settings = kind.endsWith(QLatin1String("settings"));
        const QString disk = settings ? QFileInfo(settingsPath()).absolutePath() : home + QStringLiteral("/disk");
        QVERIFY(m_mounts.mountTmpfs(disk, "size=6m"));
        const QByteArray bytes(size, 'n');
        QStringList files; // what the write replaces
        std::function<bool()> write;
        if (kind == QLatin1String("file")) {
            files << disk + QStringLiteral("/kept.dat");
            QVERIFY(writeAll(files.first(), QByteArray(3000, 'o')));
            write = [&] { return KrFileWriter::writeWhole(files.first(), bytes).ok(); };
        } else if (kind == QLatin1String("crash archive")) {
            // The next start rewrites a report with its backtrace's names made readable.
            files << disk + QStringLiteral("/TQ5_1.zip");
            QVERIFY(writeAll(files.first(), CrashReportArchive::write({
                                                {QStringLiteral("crash.txt"), "Backtrace:\n#00 0x1 _ZN1a1bEv+0x1\n"},
                                                {QStringLiteral("tq5.log"), bytes},
                                            })));
            write = [&] { return CrashReportArchive::demangleReport(files.first()); };
        } else if (kind == QLatin1String("settings")) {
            files << settingsPath();
            Kr::initSettings();
            QCOMPARE(Kr::setSetting(QStringLiteral("pref_old"), QString(3000, QLatin1Char('o'))), 0L);
            write = [&] { return Kr::setSetting(QStringLiteral("pref_new"), QString::fromLatin1(bytes)) == 0; };
        } else if (kind == QLatin1String("scene settings")) {
            files << settingsPath();
            Kr::initSettings();
            QCOMPARE(Kr::setSetting(QStringLiteral("pref_old"), QString(3000, QLatin1Char('o'))), 0L);
            write = [&] {
                QSettings scene(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                                QStringLiteral("CorvaView"));
                scene.setValue(QStringLiteral("pref_new"), QString::fromLatin1(bytes));
                return KrFileWriter::syncSettings(scene);
            };
        } else {
            qputenv("XDG_DATA_HOME", QFile::encodeName(disk));
            const QString record = KrWin::installRecordPath(QStringLiteral("corvaview"));
            files << KrWin::protocolDesktopFile(QStringLiteral("corvaview")) << KrWin::krdMimeFile() << record;
            QCOMPARE(KrWin::registerProtocol(QStringLiteral("corvaview"), QStringLiteral("CorvaView"),
                                             QStringLiteral("/opt/old/tq4")),
                     0);
            QCOMPARE(KrWin::registerUninstall(QStringLiteral("corvaview"), QStringLiteral("/opt/old/"),
                                              QStringLiteral("icon.png"), QStringLiteral("Uninstall"),
                                              QStringLiteral("Old")),
                     0);
            write = [&] {
                const bool entry = KrWin::registerProtocol(QStringLiteral("corvaview"), QStringLiteral("CorvaView"),
                                                           QStringLiteral("/opt/new/tq4"))
                                == 0;
                const bool uninstall = KrWin::registerUninstall(QStringLiteral("corvaview"), QStringLiteral("/opt/new/"),
                                                                QStringLiteral("icon.png"),
                                                                QStringLiteral("Uninstall"), QStringLiteral("New"))
                                    == 0;
                return entry && uninstall && readAll(files.first()).contains("/opt/new/tq4");
            };
        }
        QList<QByteArray> before;
        for (const QString &file : qAsConst(files))
            before << readAll(file);
        QVERIFY(!before.contains(QByteArray()));
        const QStringList namesBefore = namesIn(QFileInfo(files.first()).absolutePath());
        KrStorageNotices::resetForTest();

        PrivateMounts::leaveRoom(disk, midway ? (size / 2) / 4096 * 4096 : 0);
        QVERIFY(!write());
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(readAll(files.at(i)) == before.at(i), qPrintable(files.at(i)));
        QCOMPARE(namesIn(QFileInfo(files.first()).absolutePath()), namesBefore);
        // Told, naming the file (a full disk once for all of its files).
        const QStringList told = KrStorageNotices::toldTexts();
        QVERIFY2(!told.isEmpty() && told.first().contains(disk), qPrintable(told.join(QLatin1Char('\n'))));
        QVERIFY(!told.join(QLatin1Char('\n')).contains(QStringLiteral("saved successfully")));
        QCOMPARE(told.size(), 1);

        // With room again the same write goes through.
        QVERIFY(QFile::remove(disk + QStringLiteral("/filler")));
        QVERIFY(write());
        if (kind == QLatin1String("file"))
            QCOMPARE(readAll(files.first()), bytes);
        if (settings) {
            Kr::closeSettings();
            Kr::initSettings();
            QCOMPARE(Kr::settingString(QStringLiteral("pref_new")).size(), size);
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    }

    // Settings that parse but are not whole: put aside byte for byte, the user told, and what can
    // be read of them kept. Used to be: read as no settings and rewritten with the defaults.
    void damagedSettingsKeepWhatCanBeRead_data()
    {
        const QByteArray good = "[General]\ncustom_webserver_url=https://meet.example.test\npref_count=3\n"
                                "; a note of the user's\n\n[Proxy]\nhost=proxy.test\n";
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("kept"); // key=value still read
        QTest::addColumn<QString>("told"); // empty: nothing is wrong
        QTest::newRow("whole, with a comment and a group")
            << good << QStringList{"custom_webserver_url=https://meet.example.test", "Proxy/host=proxy.test"}
            << QString();
        QTest::newRow("NUL bytes") << QByteArray(4096, '\0') << QStringList()
                                   << "Your settings could not be used (the file is not a settings file)";
        QTest::newRow("plain text") << QByteArray("Remember to call Anna.\nThe code is in the drawer.\n")
                                    << QStringList() << "Your settings could not be used (the file is not a settings file)";
        QTest::newRow("valid start padded with NULs")
            << good + QByteArray(8192, '\0')
            << QStringList{"custom_webserver_url=https://meet.example.test", "pref_count=3", "Proxy/host=proxy.test"}
            << "Your settings file was damaged";
        QTest::newRow("cut short in a value")
            << QByteArray("[General]\ncustom_webserver_url=https://meet.example.test\npref_count=3\npref_name=Ann")
            << QStringList{"custom_webserver_url=https://meet.example.test", "pref_count=3", "pref_name="}
            << "Your settings file was damaged";
        QTest::newRow("a stray line among settings")
            << QByteArray("[General]\npref_count=3\nthis line is no setting\npref_name=Ann\n")
            << QStringList{"pref_count=3", "pref_name=Ann"} << "Your settings file was damaged";
        // A group line that cannot be read costs the keys below it (their group is unknown; "=" with
        // nothing after it: not read in the group before either), not the other groups. Used to be:
        // Qt read such a file as no settings at all, and every key was reset.
        QTest::newRow("a group line of brackets among groups")
            << QByteArray("[General]\npref_count=3\n[[[\nlost=1\n[Proxy]\nhost=proxy.test\n")
            << QStringList{"pref_count=3", "lost=", "Proxy/host=proxy.test"} << "Your settings file was damaged";
        QTest::newRow("a group line without its closing bracket")
            << QByteArray("[General]\npref_count=3\n[Proxy\nhost=proxy.test\n\n[Audio]\nvolume=5\n")
            << QStringList{"pref_count=3", "host=", "Proxy/host=", "Audio/volume=5"}
            << "Your settings file was damaged";
        QTest::newRow("a broken group line first")
            << QByteArray("[[[\npref_count=3\n[Proxy]\nhost=proxy.test\n")
            << QStringList{"pref_count=", "Proxy/host=proxy.test"} << "Your settings file was damaged";
        QTest::newRow("a value in UTF-8, edited by hand") << QByteArray("[General]\npref_count=3\npref_name=J\xc3\xb6rg\n")
                                                          << QStringList{"pref_count=3"} << QString();
        QTest::newRow("nothing but a broken group line")
            << QByteArray("[[[\n") << QStringList()
            << "Your settings could not be used (the file is not a settings file)";
    }
    void damagedSettingsKeepWhatCanBeRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, kept);
        QFETCH(QString, told);
        const QString settings = settingsPath();
        QVERIFY(writeAll(settings, file));
        Kr::initSettings();
        for (const QString &pair : qAsConst(kept)) {
            const int eq = pair.indexOf(QLatin1Char('='));
            QCOMPARE(Kr::settingString(pair.left(eq)), pair.mid(eq + 1));
        }
        // Still a working store.
        QCOMPARE(Kr::setSetting(QStringLiteral("pref_later"), 9), 0L);
        QCOMPARE(Kr::settingInt(QStringLiteral("pref_later")), 9);
        const QStringList texts = KrStorageNotices::toldTexts();
        const QStringList aside = asideFiles();
        if (told.isEmpty()) {
            QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('\n'))));
            QVERIFY(aside.isEmpty());
            return;
        }
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(told), qPrintable(texts.first()));
        QCOMPARE(aside.size(), 1);
        const QString asidePath = QFileInfo(settings).absolutePath() + QLatin1Char('/') + aside.first();
        QCOMPARE(readAll(asidePath), file);
        QVERIFY(texts.first().endsWith(asidePath + QLatin1Char('.')));
        // The copy is as private as the store.
        QCOMPARE(QFileInfo(asidePath).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // A download over an earlier copy on a full disk is answered failed and leaves the earlier
    // copy. Used to be: one under Qt's write buffer put an empty file in its place, answered ok.
    void downloadOnAFullDiskKeepsTheEarlierCopy_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("under the write buffer") << 3000;
        QTest::newRow("over the write buffer") << 100000;
    }
    void downloadOnAFullDiskKeepsTheEarlierCopy()
    {
        QFETCH(int, size);
        if (!PrivateMounts::available())
            QSKIP("no private mount namespace here");
        KrProxyList::clear();
        WebServiceSim sim;
        QVERIFY(sim.start(QJsonArray{QJsonObject{
            {"match", QJsonObject{{"path", "/file"}}},
            {"reply", QJsonObject{{"body_pattern", size}, {"content_type", "application/octet-stream"}}}}}));
        const QString disk = QDir::homePath() + QStringLiteral("/disk");
        QVERIFY(m_mounts.mountTmpfs(disk, "size=1m"));
        const QString earlier = disk + QStringLiteral("/earlier.bin");
        QVERIFY(writeAll(earlier, "the earlier copy"));
        PrivateMounts::leaveRoom(disk, 0);
        DownloadOwner owner;
        KrConnection::create(&owner, QStringLiteral("127.0.0.1"), sim.port(), false, false, nullptr, QVariant())
            ->downloadFile(QStringLiteral("/file"), 28, earlier, nullptr, nullptr, QVariant());
        QVERIFY(QTest::qWaitFor([&] { return !owner.bodies.isEmpty(); }, 20000));
        QCOMPARE(owner.bodies.first(), QStringLiteral("<error>error</error>"));
        QCOMPARE(readAll(earlier), QByteArray("the earlier copy"));
        QCOMPARE(namesIn(disk), QStringList{QStringLiteral("earlier.bin")});
    }

    void edge_data()
    {
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QString>("told");
        QTest::newRow("settings too large") << "large" << "Your settings could not be used (the file is too large) and were reset";
        QTest::newRow("settings of random bytes") << "random" << "Your settings could not be used (the file is not a settings file)";
        QTest::newRow("settings unreadable") << "unreadable" << "Your settings could not be used (the file cannot be read)";
        QTest::newRow("settings unreadable, not to be moved") << "stuck" << "could not be used (the file is not a settings file); the client runs with the default settings";
        QTest::newRow("log folder is a file") << "logfile" << "No log is kept: ";
        QTest::newRow("full disk") << "full" << "The disk is full: ";
        QTest::newRow("read-only folder") << "readonly" << " cannot be written (";
    }
    void edge()
    {
        QFETCH(QString, edge);
        QFETCH(QString, told);
        const QString home = QDir::homePath();
        const QString settings = settingsPath();
        QByteArray original;
        if (edge == QLatin1String("large")) {
            original = "[General]\nbig=" + QByteArray(3 * 1024 * 1024, 'a') + "\n";
        } else if (edge == QLatin1String("random") || edge == QLatin1String("stuck")) {
            original.resize(200 * 1024);
            QRandomGenerator random(72);
            random.fillRange(reinterpret_cast<quint32 *>(original.data()), original.size() / 4);
        }
        if (!original.isEmpty())
            QVERIFY(writeAll(settings, original));
        if (edge == QLatin1String("unreadable"))
            QVERIFY(QDir().mkpath(settings)); // a folder in its place
        if (edge == QLatin1String("stuck")) {
            // Its folder cannot be written: the file cannot be put aside.
            if (!PrivateMounts::available())
                QSKIP("no private mount namespace here");
            QVERIFY(m_mounts.mountTmpfs(QFileInfo(settings).absolutePath(), "size=1m"));
            QVERIFY(writeAll(settings, original));
            QVERIFY(PrivateMounts::makeReadOnly(QFileInfo(settings).absolutePath()));
        }

        if (edge == QLatin1String("large") || edge == QLatin1String("random") || edge == QLatin1String("unreadable")
            || edge == QLatin1String("stuck")) {
            const QFile::Permissions tempMode = QFileInfo(QDir::tempPath()).permissions();
            QElapsedTimer clock;
            clock.start();
            Kr::initSettings();
            QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
            // The client runs with the defaults, and its settings work.
            QCOMPARE(Kr::settingString(QStringLiteral("big")), QString());
            QCOMPARE(Kr::setSetting(QStringLiteral("pref_kept"), 7), 0L);
            QCOMPARE(Kr::settingInt(QStringLiteral("pref_kept")), 7);
            if (edge == QLatin1String("stuck")) {
                // Left as it was, never rewritten.
                QCOMPARE(readAll(settings), original);
                QVERIFY(asideFiles().isEmpty());
                // Kept in a private folder of its own; the shared temporary folder keeps its mode.
                const QFileInfo substitute(Kr::settingsStore()->fileName());
                QCOMPARE(substitute.absoluteDir().absolutePath() == QDir(QDir::tempPath()).absolutePath(), false);
                const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
                QCOMPARE(QFileInfo(substitute.absolutePath()).permissions() & others, QFile::Permissions());
                QCOMPARE(QFileInfo(QDir::tempPath()).permissions(), tempMode);
                Kr::closeSettings();
                QVERIFY(!substitute.absoluteDir().exists());
            } else {
                // The old file is kept aside whole; the new one holds only what was set since.
                const QStringList aside = asideFiles();
                QCOMPARE(aside.size(), 1);
                const QString asidePath = QFileInfo(settings).absolutePath() + QLatin1Char('/') + aside.first();
                if (!original.isEmpty())
                    QCOMPARE(readAll(asidePath), original);
                QVERIFY(QFileInfo(settings).isFile());
                QVERIFY(QFileInfo(settings).size() < 1024);
                QVERIFY(KrStorageNotices::toldTexts().value(0).endsWith(asidePath + QLatin1Char('.')));
            }
        } else {
            Kr::initSettings();
        }

        if (edge == QLatin1String("logfile")) {
            QVERIFY(writeAll(home + QStringLiteral("/Documents/tq5/logs"), "not a folder"));
            Kr::setSetting(QStringLiteral("pref_saveLogs"), true);
            LogWindow *log = LogWindow::instance();
            log->SlotRefreshInfo();
            log->SlotRefreshInfo(); // tried again: told once
            QVERIFY(log->logFileName().isEmpty());
            QVERIFY(KrStorageNotices::toldTexts().value(0).contains(QStringLiteral("/Documents/tq5/logs is a file")));
        }

        if (edge == QLatin1String("full")) {
            if (!PrivateMounts::available())
                QSKIP("no private mount namespace here");
            // The documents (log) and the desktop integration on one small file system, full.
            const QString disk = home + QStringLiteral("/full");
            QVERIFY(m_mounts.mountTmpfs(disk, "size=128k"));
            QVERIFY(QDir().mkpath(disk + QStringLiteral("/Documents/tq5/logs")));
            QVERIFY(QDir().mkpath(disk + QStringLiteral("/share/mime/packages")));
            PrivateMounts::leaveRoom(disk, 0);
            QVERIFY(KrStorageNotices::isDiskFull(disk));
            qputenv("HOME", QFile::encodeName(disk));
            qputenv("XDG_DATA_HOME", QFile::encodeName(disk + QStringLiteral("/share")));
            Kr::setSetting(QStringLiteral("pref_saveLogs"), true);
            LogWindow *log = LogWindow::instance();
            log->SlotRefreshInfo();
            KrLog::log(QStringLiteral("a line that finds no room"), 0);
            QCoreApplication::processEvents();
            KrWin::registerProtocol(QStringLiteral("corvaview"), QStringLiteral("CorvaView"), QStringLiteral("/usr/bin/tq4"));
            qputenv("HOME", QFile::encodeName(home));
            qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
            // No file-type description is left half written.
            const QString mime = disk + QStringLiteral("/share/mime/packages/quillmark-krd.xml");
            QVERIFY2(!QFileInfo::exists(mime) || QFileInfo(mime).size() > 0, qPrintable(mime));
        }

        if (edge == QLatin1String("readonly")) {
            if (!PrivateMounts::available())
                QSKIP("no private mount namespace here");
            const QString folder = home + QStringLiteral("/readonly");
            QVERIFY(m_mounts.mountTmpfs(folder, "size=64k,mode=755"));
            QVERIFY(PrivateMounts::makeReadOnly(folder));
            QString reason;
            QVERIFY(!KrStorageNotices::canWriteIn(folder, &reason));
            QVERIFY(!reason.isEmpty());
            // The crash reporter's folder: the folder is named, not a library that failed to load.
            CrashReport reporter(CrashReport::defaultLibraryName());
            QVERIFY(!reporter.install(folder, QStringLiteral("TQ4 version 1"), QString()));
            QVERIFY(KrStorageNotices::toldTexts().value(0).startsWith(QStringLiteral("The folder ") + folder));
        }

        // Told once, and shown once boxes may show (at start-up: once the window is built).
        const QStringList shown = KrStorageNotices::toldTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(told), qPrintable(shown.first()));
        QVERIFY(m_boxes.texts.isEmpty());
        KrStorageNotices::showPending();
        QCoreApplication::processEvents();
        QCOMPARE(m_boxes.texts, shown);
        QVERIFY(!m_boxes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("E3010010")));
    }
};

int main(int argc, char *argv[])
{
    // Before Qt starts a thread: a namespace is entered by a process of one thread only.
    PrivateMounts::enter();
    QApplication app(argc, argv);
    TestStorageEdge test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storageedge.moc"
