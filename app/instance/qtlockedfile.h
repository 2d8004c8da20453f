#pragma once
// QtLockedFile: a file with an advisory read/write lock (fcntl record lock) that decides which
// process of a user is the listening instance. The kernel drops the lock when its process ends,
// so a crashed instance never leaves a lock behind.

#include <QtCore/QFile>

namespace QtLP_Private {

class QtLockedFile : public QFile
{
public:
    enum LockMode { NoLock = 0, ReadLock = 1, WriteLock = 2 };

    QtLockedFile();
    explicit QtLockedFile(const QString &name);
    ~QtLockedFile() override;

    bool open(OpenMode mode) override;
    bool lock(LockMode mode, bool block = true);
    bool unlock();
    bool isLocked() const;
    // Whether the file name still names the open file (not a link, not removed or replaced since).
    bool isCurrent() const;

private:
    LockMode m_lockMode = NoLock;
};

} // namespace QtLP_Private
