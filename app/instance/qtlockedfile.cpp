#include "app/instance/qtlockedfile.h"

#include <QtCore/QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QtLP_Private {

QtLockedFile::QtLockedFile() = default;

QtLockedFile::QtLockedFile(const QString &name) : QFile(name) {}

QtLockedFile::~QtLockedFile()
{
    if (isOpen())
        unlock();
}

bool QtLockedFile::open(OpenMode mode)
{
    if (mode & QIODevice::Truncate) {
        qWarning("QtLockedFile::open(): Truncate mode not allowed.");
        return false;
    }
    // A link in the lock file's place is never followed, and a new file is its user's alone from
    // the start (it tells others only that an instance runs).
    const QByteArray path = QFile::encodeName(fileName());
    if (mode & QIODevice::WriteOnly) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0) {
            setErrorString(qt_error_string(errno));
            return false;
        }
        ::close(fd);
    }
    if (!QFile::open(mode))
        return false;
    if (!isCurrent()) {
        QFile::close();
        setErrorString(QStringLiteral("the lock file was replaced while it was opened"));
        return false;
    }
    if (mode & QIODevice::WriteOnly)
        ::fchmod(handle(), S_IRUSR | S_IWUSR); // also one an older version left readable by others
    return true;
}

bool QtLockedFile::isCurrent() const
{
    struct stat byName = {};
    struct stat opened = {};
    return isOpen() && ::lstat(QFile::encodeName(fileName()).constData(), &byName) == 0
        && ::fstat(handle(), &opened) == 0 && byName.st_dev == opened.st_dev && byName.st_ino == opened.st_ino;
}

bool QtLockedFile::isLocked() const
{
    return m_lockMode != NoLock;
}

// Open-file-description locks: owned by this open file, not by the process, so two opens inside
// one process exclude each other too, and the kernel drops them when the file is closed.
bool QtLockedFile::lock(LockMode mode, bool block)
{
    if (!isOpen()) {
        qWarning("QtLockedFile::lock(): file is not opened");
        return false;
    }
    if (mode == NoLock)
        return unlock();
    if (mode == m_lockMode)
        return true;
    if (m_lockMode != NoLock)
        unlock();

    struct flock fl = {};
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    fl.l_type = (mode == ReadLock) ? F_RDLCK : F_WRLCK;
    const int cmd = block ? F_OFD_SETLKW : F_OFD_SETLK;
    int rc;
    do {
        rc = ::fcntl(handle(), cmd, &fl);
    } while (rc == -1 && errno == EINTR);
    if (rc == -1) {
        if (errno != EAGAIN && errno != EACCES)
            qWarning("QtLockedFile::lock(): fcntl: %s", qPrintable(qt_error_string(errno)));
        return false;
    }
    m_lockMode = mode;
    return true;
}

bool QtLockedFile::unlock()
{
    if (!isOpen()) {
        qWarning("QtLockedFile::unlock(): file is not opened");
        return false;
    }
    if (!isLocked())
        return true;
    struct flock fl = {};
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    fl.l_type = F_UNLCK;
    if (::fcntl(handle(), F_OFD_SETLK, &fl) == -1) {
        qWarning("QtLockedFile::unlock(): fcntl: %s", qPrintable(qt_error_string(errno)));
        return false;
    }
    m_lockMode = NoLock;
    return true;
}

} // namespace QtLP_Private
