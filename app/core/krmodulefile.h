#pragma once
// KrModuleFile: what the loader checks of a module's file before the dynamic loader maps it
// (krmodule.h). The dynamic loader maps a module's segments as the file's headers describe them:
// a file cut short (a copy or an update that stopped half way) maps pages past its end, and the
// first touch of one kills the process with SIGBUS, before any error can be returned. A module of
// another build of the client (same version, other layout) loads cleanly and crashes in its first
// call. So the file is read, never mapped, and refused unless
// - it is a 64-bit ELF shared object of this machine,
// - every segment, section and the tables that describe them lie within the file, and
// - it carries the build note (krmodulenote.h) with this build's id.
//
// The file is outside data: every offset, size and count is checked against the file's size
// before it is read, and the walks are bounded by those counts (the fuzz target tests/fuzz/modulefile
// drives check() with any bytes).

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

namespace KrModuleFile {

enum class Refusal {
    None,
    Missing, // no file there, or not a regular file
    Unreadable, // it cannot be opened or read
    NotAModule, // not a shared object of this machine's kind
    Truncated, // its headers describe more than the file holds
    ForeignBuild, // no build note, or one of another build
};

struct Verdict
{
    Refusal refusal = Refusal::None;
    // For the log: what was wrong, in the file's terms (empty when accepted).
    QString reason;
    bool accepted() const { return refusal == Refusal::None; }
};

// Reads length bytes at offset into out; false when it cannot (past the end, a read error).
using Reader = std::function<bool(quint64 offset, quint64 length, char *out)>;

// Checks an image of size bytes, read through read, against the build id.
Verdict check(quint64 size, const Reader &read, const QByteArray &buildId);

// Checks the file at path (read with plain reads, never mapped).
Verdict checkFile(const QString &path, const QByteArray &buildId);

// The note's name and type (krmodulenote.h writes them).
constexpr char kNoteName[] = "KR";
constexpr quint32 kNoteType = 0x4b52;

} // namespace KrModuleFile
