#pragma once
// A test that starts the real client from a build folder with a long path: the client's channel
// to its later starts is a socket in the runtime folder only while the socket's path fits in a
// socket address. The test's runtime folder lies in the build tree; from a longer one the started
// clients would meet in the shared fallback folder of the temporary folder, and so meet the
// clients of other tests and of another copy of the suite. Such a test runs with a short private
// runtime folder instead.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <sys/un.h>

// The room a socket address has for its path.
constexpr int kSocketPathRoom = int(sizeof(sockaddr_un::sun_path)) - 1;

// A template for a new private folder whose path leaves room for a socket address in a folder
// below it ("<folder>/qtsingleapp-<uid>/qtsingleapp-<letters>-<crc>"): in the temporary folder
// where its path is short enough, in /tmp otherwise.
inline QString shortFolderTemplate()
{
    const int room = kSocketPathRoom - int(sizeof "/kr-XXXXXX/qtsingleapp-4294967295/qtsingleapp-CorvaV-ffff");
    const QString temp = QDir::tempPath();
    return (QFile::encodeName(temp).size() <= room ? temp : QStringLiteral("/tmp")) + QStringLiteral("/kr-XXXXXX");
}

// Points XDG_RUNTIME_DIR of this process (and so of the clients it starts) at a new short private
// folder when the one it has is too long for the client's socket; the folder lives as long as
// what is returned. Null when the runtime folder is short enough or none could be made.
inline std::unique_ptr<QTemporaryDir> keepRuntimeFolderShort()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.size() + int(sizeof "/qtsingleapp-CorvaV-ffff") - 1 <= kSocketPathRoom)
        return nullptr;
    std::unique_ptr<QTemporaryDir> folder(new QTemporaryDir(shortFolderTemplate()));
    if (!folder->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}
