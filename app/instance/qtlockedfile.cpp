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
    if (!QFile::open(mode))
        return false;
    // The lock file tells others only that an instance runs: keep it to its user.
    ::fchmod(handle(), S_IRUSR | S_IWUSR);
    return true;
}

bool QtLockedFile::isLocked() const
{
    return m_lockMode != NoLock;
}

QtLockedFile::LockMode QtLockedFile::lockMode() const
{
    return m_lockMode;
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
