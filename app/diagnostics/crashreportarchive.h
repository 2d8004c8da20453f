#pragma once
// CrashReportArchive: reads and writes the crash reporter's archives (zip files of stored, not
// compressed, members) and turns the mangled function names of a report's backtrace into readable
// ones. The signal handler writes names as the linker knows them; they are demangled here, when
// the next start reads the report, never while the faulting process is still running.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

class CrashReportArchive
{
public:
    struct Member
    {
        QString name;
        QByteArray data;
    };

    // Limits of what is read back: a report holds its text and a few added files.
    static constexpr int MaxMembers = 64;
    static constexpr qint64 MaxArchiveBytes = 256 * 1024 * 1024;

    // The members of an archive in the order of its directory; nothing when the bytes are not an
    // archive of stored members whose sizes, places and checksums agree.
    static std::optional<QList<Member>> read(const QByteArray &archive);
    static QByteArray write(const QList<Member> &members);

    // Each backtrace line "#NN <address> <name>+<offset>" with the name demangled where it is a
    // mangled C++ name; every other line stays as it is.
    static QString demangleBacktrace(const QString &text);

    // Rewrites the report at path with its "crash.txt" demangled, keeping it for its owner alone.
    // False (the file untouched) when it is not a readable report or has nothing to demangle.
    static bool demangleReport(const QString &path);
};
