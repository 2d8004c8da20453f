// Where the client meets the limits of the machine it runs on: settings it cannot use, a log
// folder that is a file, a full disk, a folder it cannot write. For each: what the user is told
// (once) and what is kept on disk. The full and read-only file systems are small tmpfs mounts in a
// private mount namespace, entered at the start where the kernel allows it (the cases that need
// them are skipped otherwise).

#include <QtCore/QDirIterator>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtCore/QStorageInfo>
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/core/krstoragenotices.h"
#include "app/core/krwin.h"
#include "app/core/logwindow.h"
#include "app/diagnostics/crashreport.h"

#include <QtWidgets/QMessageBox>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool g_privateMounts = false;

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// A user and mount namespace of the test's own, in which it may mount tmpfs; before any thread.
bool enterPrivateMounts()
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    writeProcFile("/proc/self/setgroups", "deny");
    if (!writeProcFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uint(uid)) + " 1")
        || !writeProcFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(uint(gid)) + " 1"))
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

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

// Writes into folder until the file system has no room left.
void fillUp(const QString &folder)
{
    QFile f(folder + QStringLiteral("/filler"));
    if (!f.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    while (f.write(block) == block.size() && f.flush()) {
    }
}

} // namespace

class TestStorageEdge : public QObject
{
    Q_OBJECT

    ShownBoxes m_boxes;
    QStringList m_mounts;

    bool mountTmpfs(const QString &folder, const char *options)
    {
        if (!QDir().mkpath(folder) || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0)
            return false;
        m_mounts.prepend(folder);
        return true;
    }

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
        for (const QString &folder : qAsConst(m_mounts))
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        m_mounts.clear();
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
            if (!g_privateMounts)
                QSKIP("no private mount namespace here");
            QVERIFY(mountTmpfs(QFileInfo(settings).absolutePath(), "size=1m"));
            QVERIFY(writeAll(settings, original));
            QCOMPARE(::mount(nullptr, QFile::encodeName(QFileInfo(settings).absolutePath()).constData(), nullptr,
                             MS_REMOUNT | MS_RDONLY, nullptr),
                     0);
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
            if (!g_privateMounts)
                QSKIP("no private mount namespace here");
            // The documents (log) and the desktop integration on one small file system, full.
            const QString disk = home + QStringLiteral("/full");
            QVERIFY(mountTmpfs(disk, "size=128k"));
            QVERIFY(QDir().mkpath(disk + QStringLiteral("/Documents/tq5/logs")));
            QVERIFY(QDir().mkpath(disk + QStringLiteral("/share/mime/packages")));
            fillUp(disk);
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
            if (!g_privateMounts)
                QSKIP("no private mount namespace here");
            const QString folder = home + QStringLiteral("/readonly");
            QVERIFY(mountTmpfs(folder, "size=64k,mode=755"));
            QCOMPARE(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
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
    g_privateMounts = enterPrivateMounts();
    QApplication app(argc, argv);
    TestStorageEdge test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storageedge.moc"
