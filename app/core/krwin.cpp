// KrWin: OS probes, thread names, programs and environment values.

#include "app/core/krwin.h"
#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/krlog.h"
#include "app/core/threadexec.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusInterface>
#include <QtDBus/QDBusReply>

#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

namespace {

QString g_osName;
qint64 g_lastTick = -1;

qint64 tickCount()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

void logPrevented(int error)
{
    KrLog::log(QStringLiteral("Win: Application execution prevented by Antivirus Application (error:%1)").arg(error),
                   0);
}

// Seconds since the user's last input as logind tracks it for this session; 0 when unknown.
int sessionIdleSeconds()
{
    QDBusInterface session(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1/session/auto"),
                           QStringLiteral("org.freedesktop.login1.Session"), QDBusConnection::systemBus());
    if (!session.isValid() || !session.property("IdleHint").toBool())
        return 0;
    const qint64 sinceUs = session.property("IdleSinceHint").toLongLong();
    const qint64 nowUs = QDateTime::currentMSecsSinceEpoch() * 1000;
    return sinceUs > 0 && sinceUs < nowUs ? int((nowUs - sinceUs) / 1000000) : 0;
}

// Start a sound or system tool when it is installed; logs when it is not (false).
bool startTool(const QString &program, const QStringList &args)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (!path.isEmpty() && QProcess::startDetached(path, args))
        return true;
    KrLog::log(QStringLiteral("Win: '%1' is not available").arg(program), 0);
    return false;
}

} // namespace

KrWin::KrWin() = default;

KrWin *KrWin::instance()
{
    static KrWin win;
    return &win;
}

// Objects are often made on one thread and kept or freed on another: a workbook's shapes are
// built on its reader thread and live on the GUI thread. With an arena per thread, every such
// allocation grows the reader's arena a page range at a time and every free crosses arenas;
// opening a large workbook then takes about twice as long. The client's threads allocate little
// at the same time (the screen encoders reuse their buffers), so one heap costs them nothing
// measurable.
void KrWin::useOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
    // A whiteboard slide sent whole, a held block of messages or a workbook being read makes and
    // frees buffers of several megabytes many times over. glibc hands such blocks to the kernel
    // (mmap below its moving threshold, trimming of the heap's top), so each new one starts as
    // fresh pages, and on a virtual machine touching a fresh page costs far more than copying
    // it. Fixed thresholds keep them in the heap for reuse; only the largest blocks (decoded
    // pictures) still get mappings of their own.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

QString KrWin::osName()
{
    if (g_osName.isEmpty())
        g_osName = Kr::windowsVersionName();
    return g_osName;
}

long KrWin::setThreadName(const char *name)
{
    if (!name || !*name)
        return KR_E_FAIL;
    // The kernel keeps at most 15 bytes of a thread name.
    const QByteArray shortName = QByteArray(name).left(15);
    pthread_setname_np(pthread_self(), shortName.constData());
    return KR_S_OK;
}

int KrWin::checkUserAdmin() { return geteuid() == 0 ? 0 : 1; }

int KrWin::isUserAdmin(bool &admin)
{
    const int r = checkUserAdmin();
    admin = r == 0;
    return r;
}

int KrWin::idleSeconds()
{
    const qint64 now = tickCount();
    if (g_lastTick < 0) {
        g_lastTick = now;
        return 0;
    }
    if (now > g_lastTick) {
        g_lastTick = now;
        return sessionIdleSeconds();
    }
    return 0;
}

QString KrWin::memoryText()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Unknown RAM");
    qint64 totalKb = -1;
    qint64 availKb = -1;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "MemTotal:")
            totalKb = parts[1].toLongLong();
        else if (parts[0] == "MemAvailable:")
            availKb = parts[1].toLongLong();
    }
    if (totalKb <= 0 || availKb < 0)
        return QStringLiteral("Unknown RAM");
    const qint64 load = (totalKb - availKb) * 100 / totalKb;
    return QStringLiteral("Load: %1% (%2 MB free of %3 MB)").arg(load).arg(availKb >> 10).arg(totalKb >> 10);
}

long KrWin::launchProgram(WId, const QString &folder, const QString &fileName, const QStringList &args, bool elevate,
                          bool wait)
{
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    QString program = dir + fileName;
    QStringList arguments = args;
    if (elevate && geteuid() != 0) {
        const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
        if (!pkexec.isEmpty()) {
            arguments.prepend(program);
            program = pkexec;
        } else {
            KrLog::log(QStringLiteral("Win: no way to elevate here; starting '%1' as this user").arg(program), 0);
        }
    }
    if (!wait) {
        if (QProcess::startDetached(program, arguments, dir))
            return KR_S_OK;
        logPrevented(QProcess::FailedToStart);
        return KR_E_FAIL;
    }
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) {
        logPrevented(int(process.error()));
        return KR_E_FAIL;
    }
    process.waitForFinished(-1);
    return KR_S_OK;
}

long KrWin::startProgram(WId parent, const QString &folder, const QString &fileName, const QStringList &args,
                         bool elevate)
{
    return launchProgram(parent, folder, fileName, args, elevate, false);
}

void KrWin::shellOpenInThread(const QString &target, int option)
{
    new ThreadExec(target, option != 0, instance());
}

bool KrWin::openSystemInformation() { return startTool(QStringLiteral("hardinfo"), {}); }

void KrWin::openRecordingDevices() { openSoundControlPanel(1); }

void KrWin::openSoundControlPanel(int page)
{
    // Pages as the sound panel numbers them: 0 playback, 1 recording.
    const int tab = page == 1 ? 4 : 3;
    startTool(QStringLiteral("pavucontrol"), { QStringLiteral("--tab=%1").arg(tab) });
}

QString KrWin::environmentValue(const QString &name)
{
    return QProcessEnvironment::systemEnvironment().value(name);
}

QString KrWin::systemFolder() { return QStringLiteral("/usr/bin"); }

#include "moc_krwin.cpp"
