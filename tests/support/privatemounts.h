#pragma once
// Small file systems of a test's own: a user and mount namespace entered at the start (before Qt
// starts a thread), in which the test mounts tmpfs folders it can fill up or make read-only. The
// cases that need them skip where the kernel does not allow it.
//
// Usage:
//   int main(int argc, char *argv[])
//   {
//       PrivateMounts::enter();          // first of all: one thread only
//       QApplication app(argc, argv);
//       ...
//   }
//   PrivateMounts mounts;                // unmounts what it mounted when it goes
//   if (!PrivateMounts::available()) QSKIP("no private mount namespace here");
//   QVERIFY(mounts.mountTmpfs(folder, "size=128k"));
//   PrivateMounts::leaveRoom(folder, 0); // full

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class PrivateMounts
{
public:
    PrivateMounts() = default;
    PrivateMounts(const PrivateMounts &) = delete;
    PrivateMounts &operator=(const PrivateMounts &) = delete;
    ~PrivateMounts() { unmountAll(); }

    // Enters a namespace of the process's own; before any thread.
    static bool enter()
    {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uint(uid)) + " 1")
            || !writeProcFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(uint(gid)) + " 1"))
            return false;
        entered() = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return entered();
    }
    static bool available() { return entered(); }

    bool mountTmpfs(const QString &folder, const char *options)
    {
        if (!QDir().mkpath(folder) || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0)
            return false;
        m_mounts.prepend(folder);
        return true;
    }
    static bool makeReadOnly(const QString &folder)
    {
        return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    void unmountAll()
    {
        for (const QString &folder : qAsConst(m_mounts))
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        m_mounts.clear();
    }

    // Fills the file system holding folder until room bytes (whole pages) are left; 0: full.
    static void leaveRoom(const QString &folder, qint64 room)
    {
        QFile filler(folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        struct statvfs info = {};
        if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
            return;
        qint64 fill = qint64(info.f_bavail) * qint64(info.f_frsize) - room;
        const QByteArray block(4096, 'x');
        while ((room == 0 || fill >= block.size()) && filler.write(block) == block.size() && filler.flush())
            fill -= block.size();
    }

private:
    static bool &entered()
    {
        static bool in = false;
        return in;
    }
    static bool writeProcFile(const char *path, const QByteArray &text)
    {
        const int fd = ::open(path, O_WRONLY);
        if (fd < 0)
            return false;
        const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
        ::close(fd);
        return ok;
    }

    QStringList m_mounts;
};
