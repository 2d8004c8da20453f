#include "app/core/krfilewriter.h"
#include "app/core/krstoragenotices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

void tell(KrFileWriter::Telling telling, const QString &path, const QString &reason)
{
    if (telling == KrFileWriter::TellUser)
        KrFileWriter::tellUser(path, reason);
}

} // namespace

KrFileWriter::KrFileWriter(const QString &path, Telling telling)
    : m_path(path)
    , m_telling(telling)
{
}

// A file neither committed nor cancelled goes with its temporary file; the target stays.
KrFileWriter::~KrFileWriter() = default;

void KrFileWriter::setPermissions(QFileDevice::Permissions permissions) { m_permissions = permissions; }

bool KrFileWriter::open()
{
    if (failed() || m_done)
        return false;
    if (m_opened)
        return true;
    m_opened = true;
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly))
        return fail(m_file->errorString());
    if (m_permissions && !m_file->setPermissions(m_permissions))
        return fail(m_file->errorString());
    return true;
}

bool KrFileWriter::fail(const QString &reason)
{
    if (!failed()) {
        m_error = reason.isEmpty() ? tr("the file could not be written") : reason;
        tell(m_telling, m_path, m_error);
    }
    // Destroying the unfinished file removes the temporary one.
    m_file.reset();
    m_done = true;
    return false;
}

bool KrFileWriter::write(const QByteArray &bytes)
{
    if (!open())
        return false;
    const qint64 taken = m_file->write(bytes);
    if (taken != bytes.size())
        return fail(m_file->errorString());
    m_written += taken;
    return true;
}

QIODevice *KrFileWriter::device() { return open() ? m_file.get() : nullptr; }

bool KrFileWriter::prepare()
{
    if (m_prepared && !m_done)
        return true;
    if (!open())
        return false;
    // The buffer's own flush inside commit() would fail unheard: it is flushed and checked here.
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError)
        return fail(m_file->errorString());
    const int fd = m_file->handle();
    if (::fsync(fd) != 0)
        return fail(systemReason(errno));
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return fail(systemReason(errno));
    // A writer handed the device may seek; it wrote at least up to where it stands.
    const qint64 expected = qMax(m_written, m_file->pos());
    if (qint64(info.st_size) < expected || (m_written > 0 && qint64(info.st_size) != m_written))
        return fail(tr("only %1 of %2 bytes reached the disk").arg(qint64(info.st_size)).arg(expected));
    m_prepared = true;
    return true;
}

bool KrFileWriter::commit()
{
    if (!prepare())
        return false;
    if (!m_file->commit())
        return fail(m_file->errorString());
    m_file.reset();
    m_done = true;
    syncFolderOf(m_path);
    return true;
}

void KrFileWriter::cancel()
{
    m_file.reset();
    m_done = true;
}

KrResult<void> KrFileWriter::writeWhole(const QString &path, const QByteArray &bytes, Telling telling,
                                        QFileDevice::Permissions permissions)
{
    KrFileWriter out(path, telling);
    if (permissions)
        out.setPermissions(permissions);
    if (out.write(bytes) && out.commit())
        return KrResult<void>();
    return KrError(KrError::Failed, out.errorString());
}

KrResult<void> KrFileWriter::putInPlace(const QString &written, const QString &target, Telling telling,
                                        const QByteArray &endMark)
{
    QString reason;
    QFile file(written);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0) {
        reason = file.errorString();
    } else if (!endMark.isEmpty()) {
        // The mark is near the end: a line end may follow it.
        const qint64 tail = endMark.size() + 16;
        if (!file.seek(qMax<qint64>(0, file.size() - tail)) || !file.read(tail).contains(endMark))
            reason = tr("the file was not written whole");
    }
    file.close();
    const QByteArray from = QFile::encodeName(written);
    if (reason.isEmpty() && std::rename(from.constData(), QFile::encodeName(target).constData()) != 0)
        reason = systemReason(errno);
    if (reason.isEmpty()) {
        syncFolderOf(target);
        return KrResult<void>();
    }
    QFile::remove(written);
    tell(telling, target, reason);
    return KrError(KrError::Failed, reason);
}

bool KrFileWriter::syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a folder (EINVAL); what they hold is as durable as it gets.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

void KrFileWriter::tellUser(const QString &path, const QString &reason)
{
    // A full disk is told once for the file system, not once for every file that found no room.
    if (!KrStorageNotices::reportIfDiskFull(path))
        KrStorageNotices::report(KrStorageNotices::FileNotSaved, path, reason);
}

KrResult<void> KrFileWriter::updateSettingsFile(const QString &path, const std::function<void(QSettings &)> &change,
                                                Telling telling)
{
    const auto failed = [&path, telling](const QString &reason) -> KrResult<void> {
        tell(telling, path, reason);
        return KrError(KrError::Failed, reason);
    };
    QByteArray old;
    QFile current(path);
    const bool existed = current.exists();
    if (existed) {
        if (!current.open(QIODevice::ReadOnly))
            return failed(current.errorString());
        old = current.readAll();
        if (current.error() != QFileDevice::NoError)
            return failed(current.errorString());
        current.close();
    }
    // The copy starts as the file is; its name is the file's, made unique.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QTemporaryFile copy(path + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        return failed(copy.errorString());
    if (existed)
        copy.setPermissions(current.permissions());
    if (copy.write(old) != old.size() || !copy.flush())
        return failed(copy.errorString());
    copy.close();
    QString reason;
    bool holdsKeys = false;
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        change(settings);
        settings.sync();
        holdsKeys = !settings.allKeys().isEmpty();
        if (settings.status() != QSettings::NoError)
            reason = tr("the file could not be written");
    }
    QFile::remove(copy.fileName() + QStringLiteral(".lock"));
    if (reason.isEmpty() && !isWholeSettingsFile(copy.fileName(), holdsKeys))
        reason = tr("the file was not written whole");
    if (!reason.isEmpty())
        return failed(reason);
    // Nothing changed: the file stays as it is.
    QFile changed(copy.fileName());
    if (existed && changed.size() == old.size() && changed.open(QIODevice::ReadOnly) && changed.readAll() == old)
        return KrResult<void>();
    changed.close();
    // Named now as the file: the temporary object has nothing left to remove.
    copy.setAutoRemove(false);
    return putInPlace(copy.fileName(), path, telling);
}

bool KrFileWriter::syncSettings(QSettings &settings)
{
    // A settings file is a few kilobytes; one larger is not kept in memory to be put back.
    constexpr qint64 kMaxKeptBytes = 2 * 1024 * 1024;
    const QString path = settings.fileName();
    QByteArray before;
    QFile old(path);
    if (old.size() <= kMaxKeptBytes && old.open(QIODevice::ReadOnly))
        before = old.readAll();
    old.close();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        // The write was refused as a whole (no room for its larger part, a read-only folder): the
        // old file is as it was.
        if (settings.status() == QSettings::AccessError)
            tellUser(path, tr("the file could not be written"));
        return false;
    }
    // Looked at only when the file changed: one a person edited by hand need not end in a line end.
    QFile written(path);
    const bool unchanged = written.size() == before.size() && written.open(QIODevice::ReadOnly)
                        && written.readAll() == before;
    written.close();
    if (unchanged || isWholeSettingsFile(path, !settings.allKeys().isEmpty()))
        return true;
    if (!before.isEmpty())
        writeWhole(path, before, CallerTells);
    tellUser(path, tr("the file was not written whole"));
    return false;
}

bool KrFileWriter::isWholeSettingsFile(const QString &path, bool holdsKeys)
{
    QFile file(path);
    const qint64 size = file.size();
    if (size == 0)
        return !holdsKeys;
    return file.open(QIODevice::ReadOnly) && file.seek(size - 1) && file.read(1) == "\n";
}
