// Kr: file and folder deletion with logging, the shell open call, the wait cursor and the cache
// of 16-bit sound samples.

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/threadexec.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>

#include <map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SampleRecord
{
    qint64 count = 0;
    std::vector<qint16> samples;
    int users = 0; // loads that returned these samples and were not unloaded yet
};

std::map<QString, SampleRecord> g_samples;

} // namespace

int Kr::deleteFile(const QString &path)
{
    KrLog::log(QStringLiteral("Deleting File: %1").arg(path), 0);
    QFileInfo info(path);
    // Removing needs the folder's write right, not the file's; the owner's right is added so a
    // read-only file goes too, and nobody else ever gets write access to it.
    if (!info.isSymLink() && info.exists() && !info.isWritable())
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    return QFile::remove(path) ? 0 : 1;
}

bool Kr::makePrivateDir(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    // The mode is set on the folder itself, never through a link planted in its place: such a
    // link is refused before anything touches what it points at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, S_IRWXU) == 0;
    ::close(fd);
    return ok;
}

bool Kr::makePrivateFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

int Kr::deleteDirTree(const QString &dirPath)
{
    const QFileInfo self(dirPath);
    if (!self.isDir() || self.isSymLink())
        return 1;
    KrLog::log(QStringLiteral("Deleting Dir Contents: %1").arg(dirPath), 0);
    QDir dir(dirPath);
    // Hidden entries and "system" ones (dangling links, FIFOs, sockets) are contents too.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    bool complete = true;
    for (const QFileInfo &e : entries) {
        // A link is removed itself; what it points to is never entered or touched.
        if (e.isDir() && !e.isSymLink())
            complete = deleteDirTree(e.filePath()) == 0 && complete;
        else
            complete = deleteFile(e.filePath()) == 0 && complete;
    }
    KrLog::log(QStringLiteral("Deleting Dir: %1").arg(dirPath), 0);
    return QDir().rmdir(dirPath) && complete ? 0 : 1;
}

qintptr Kr::shellOpen(const QString &target)
{
    // The same rule as the shell-open thread: web and mail addresses and existing files only.
    const QUrl url = ThreadExec::target(target);
    // Like the shell's result: above 32 when the handler started, small numbers for failures.
    return url.isValid() && QDesktopServices::openUrl(url) ? 42 : 2;
}

void Kr::setWaitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Kr::setBusyCursor(bool on) { setWaitCursor(on); }

void Kr::logMin(const QString &text) { KrLog::log(text, 0); }

const qint16 *Kr::loadSampleFile(const QString &path, qint64 &count, int volumePercent)
{
    auto cached = g_samples.find(path);
    if (cached != g_samples.end()) {
        count = cached->second.count;
        const qint16 *samples = cached->second.samples.data();
        if (samples)
            ++cached->second.users;
        return samples;
    }
    count = 0;
    // QFile reads resource paths and plain files alike, so no temporary copy is needed.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    SampleRecord rec;
    const qint64 n = file.size() / 2;
    rec.samples.resize(size_t(n));
    const qint64 bytes = n * 2;
    if (n > 0 && file.read(reinterpret_cast<char *>(rec.samples.data()), bytes) == bytes)
        rec.count = n;
    else
        rec.samples.clear();
    if (volumePercent != 100) {
        for (qint16 &s : rec.samples)
            s = qint16(int(s) * volumePercent / 100);
    }
    count = rec.count;
    rec.users = rec.samples.data() ? 1 : 0;
    auto &stored = g_samples[path] = std::move(rec);
    return stored.samples.data();
}

void Kr::unloadSampleFile(const QString &path)
{
    // Samples another player still reads stay until it lets them go too.
    auto cached = g_samples.find(path);
    if (cached != g_samples.end() && --cached->second.users <= 0)
        g_samples.erase(cached);
}
