// Feeds arbitrary bytes to the uninstaller as its install record and lets it remove what the
// record names, in a private folder standing in for the user's home and the system's folders:
// an installation folder with a few files, the folders desktop entries go to with entries of the
// client's and of others, and files outside all of them. "@F@" in the input becomes the
// installation folder and "@H@" the home folder, so inputs can name real places. After each
// input, whatever lies outside the installation folder and is not a desktop entry of the client
// must still be there; anything else aborts.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

#include "app/core/krwin.h"
#include "uninstall/uninstaller.h"

namespace {

class NoPrompts : public UninstallPrompts
{
public:
    Answer askTerminate() override { return Cancel; }
    Answer askRemovePreferences() override { return No; }
};

QTemporaryDir *g_root = nullptr;
QString g_folder;
QStringList g_kept;
qint64 g_runs = 0;

QString rootPath(const QString &name) { return g_root->filePath(name); }

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write("x");
}

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_uninstallrecord";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    const QString parent = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir root(parent + QStringLiteral("/fuzz_uninstallrecord-XXXXXX"));
    g_root = &root;
    // Every folder the uninstaller may reach lies in the private one, the system-wide ones too.
    qputenv("HOME", QFile::encodeName(rootPath(QStringLiteral("home"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(rootPath(QStringLiteral("home/.local/share"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(rootPath(QStringLiteral("home/.config"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(rootPath(QStringLiteral("usr/share"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(rootPath(QStringLiteral("etc/xdg"))));
    qputenv("PATH", QFile::encodeName(rootPath(QStringLiteral("bin"))));
    g_folder = rootPath(QStringLiteral("install"));
    for (const char *dir : {"Programs", "Startup", "Desktop"}) {
        for (const bool allUsers : {false, true}) {
            const QString folder = KrWin::shellFolder(QLatin1String(dir), QString(), allUsers);
            if (!folder.isEmpty())
                g_kept << folder + QStringLiteral("/vendor/other.desktop") << folder + QStringLiteral("/notes.txt");
        }
    }
    g_kept << rootPath(QStringLiteral("home/notes.desktop")) << rootPath(QStringLiteral("outside/keep.desktop"))
           << rootPath(QStringLiteral("outside/keep.txt")) << rootPath(QStringLiteral("install-other/tq4.desktop"));
}

// The same starting state for every input.
void prepare()
{
    QDir(g_folder).removeRecursively();
    for (const char *f : {"tq4agent", "lib/libcore.so", "lib/plugins/p.so", "Uninstall", "log-install.txt"})
        touch(g_folder + QLatin1Char('/') + QLatin1String(f));
    for (const QString &f : qAsConst(g_kept))
        if (!QFileInfo::exists(f))
            touch(f);
    KrWin::setProgramsLink(QStringLiteral("CorvaView"), g_folder + QStringLiteral("/tq4"), true);
    KrWin::setStartupLink(QStringLiteral("CorvaView"), g_folder + QStringLiteral("/tq4agent"), true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!g_root)
        setUp();
    prepare();
    QByteArray record(reinterpret_cast<const char *>(data), int(size));
    record.replace("@F@", QFile::encodeName(g_folder));
    record.replace("@H@", QFile::encodeName(rootPath(QStringLiteral("home"))));
    const QString recordPath = KrWin::installRecordPath(QStringLiteral("corvaview"));
    QDir().mkpath(QFileInfo(recordPath).absolutePath());
    {
        QFile f(recordPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(record);
    }
    // A new time for every input: settings files are cached by time and size.
    const QByteArray name = QFile::encodeName(recordPath);
    const timespec times[2] = {{++g_runs, 0}, {g_runs, 0}};
    ::utimensat(AT_FDCWD, name.constData(), times, 0);

    NoPrompts prompts;
    Uninstaller uninstaller(g_folder, &prompts);
    uninstaller.readInstallRecord();
    uninstaller.cleanRegistry(false);
    uninstaller.cleanInstallFolder();
    for (const QString &f : qAsConst(g_kept))
        if (!QFileInfo::exists(f))
            std::abort();
    QFile::remove(recordPath);
    return 0;
}
