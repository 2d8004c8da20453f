/*
 * Reads and writes zip archives of stored members and demangles the backtrace inside a crash
 * report. demangleReport drives the rest: it reads the file whole, passes the report text through
 * demangleBacktrace and, only if that changed something, writes the archive anew. read accepts
 * just the plain layout that write produces, apart from extra fields and member comments, which it
 * skips and a rewrite drops.
 */
#include "app/diagnostics/crashreportarchive.h"
#include "app/core/krfilewriter.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QtEndian>

#include <array>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kDirectoryHeader = 0x02014b50;
constexpr quint32 kDirectoryEnd = 0x06054b50;
constexpr int kLocalHeaderBytes = 30;
constexpr int kDirectoryHeaderBytes = 46;
constexpr int kDirectoryEndBytes = 22;
const char kReportText[] = "crash.txt";

// The usual zip checksum, taken a byte at a time through a table that is built on the first call.
// The register starts with all bits set and is inverted at the end, so empty data gives 0.
quint32 crc32(const QByteArray &data)
{
    static const auto table = [] {
        std::array<quint32, 256> t {};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Little-endian fields at an offset the caller has checked against the size.
quint16 u16(const QByteArray &b, qint64 at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray &b, qint64 at) { return qFromLittleEndian<quint32>(b.constData() + at); }

void put16(QByteArray &b, quint16 v)
{
    char p[2];
    qToLittleEndian(v, p);
    b.append(p, 2);
}
void put32(QByteArray &b, quint32 v)
{
    char p[4];
    qToLittleEndian(v, p);
    b.append(p, 4);
}

QString demangled(const QString &name)
{
    // The demangler also takes bare type codes, and would turn a C function named "i" into "int";
    // the prefix test keeps such names as they are.
    if (!name.startsWith(QLatin1String("_Z")))
        return name;
    int status = -1;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(name.toLatin1().constData(), nullptr, nullptr, &status), &std::free);
    return status == 0 && text ? QString::fromLatin1(text.get()) : name;
}

} // namespace

// Works back from the end record to the directory, and from each directory entry to its local
// header and data. One mismatch rejects the whole archive. The size limit also keeps each checked
// offset within int, which the casts for mid() rely on.
std::optional<QList<CrashReportArchive::Member>> CrashReportArchive::read(const QByteArray &archive)
{
    const qint64 size = archive.size();
    if (size < kDirectoryEndBytes || size > MaxArchiveBytes)
        return std::nullopt;
    // The directory's end record closes the file; a comment after it is not ours.
    const qint64 end = size - kDirectoryEndBytes;
    if (u32(archive, end) != kDirectoryEnd)
        return std::nullopt;
    const int count = u16(archive, end + 10);
    const qint64 directory = u32(archive, end + 16);
    const qint64 directoryBytes = u32(archive, end + 12);
    // The directory must end exactly where the end record starts. One member "a" of 3 bytes takes
    // 30 + 1 + 3 = 34 bytes, its directory entry 46 + 1 = 47, so the end record is at 81. The sum
    // is made in 64 bits and cannot wrap. An archive with no members passes and gives an empty
    // list, not nullopt.
    if (count > MaxMembers || u16(archive, end + 8) != count || directory + directoryBytes != end)
        return std::nullopt;

    QList<Member> members;
    qint64 at = directory;
    for (int i = 0; i < count; ++i) {
        if (at + kDirectoryHeaderBytes > end || u32(archive, at) != kDirectoryHeader)
            return std::nullopt;
        const quint16 method = u16(archive, at + 10);
        const quint32 crc = u32(archive, at + 16);
        const qint64 stored = u32(archive, at + 20);
        const qint64 length = u32(archive, at + 24);
        const qint64 nameBytes = u16(archive, at + 28);
        const qint64 extraBytes = u16(archive, at + 30);
        const qint64 commentBytes = u16(archive, at + 32);
        const qint64 local = u32(archive, at + 42);
        const qint64 next = at + kDirectoryHeaderBytes + nameBytes + extraBytes + commentBytes;
        // Checking next against end here is what allows the name to be cut out below without a
        // further test.
        if (method != 0 || stored != length || nameBytes == 0 || next > end)
            return std::nullopt;
        const QByteArray name = archive.mid(int(at + kDirectoryHeaderBytes), int(nameBytes));

        if (local + kLocalHeaderBytes > directory || u32(archive, local) != kLocalHeader)
            return std::nullopt;
        const qint64 localName = u16(archive, local + 26);
        const qint64 localExtra = u16(archive, local + 28);
        // The local header has its own extra field, whose length may differ from the directory's,
        // so the data's place is worked out from the local lengths.
        const qint64 data = local + kLocalHeaderBytes + localName + localExtra;
        if (localName != nameBytes || data + length > directory
            || archive.mid(int(local + kLocalHeaderBytes), int(localName)) != name)
            return std::nullopt;
        Member member { QString::fromUtf8(name), archive.mid(int(data), int(length)) };
        if (crc32(member.data) != crc)
            return std::nullopt;
        members << member;
        at = next;
    }
    // Bytes left over after the last counted entry mean that count and directory size disagree.
    if (at != end)
        return std::nullopt;
    return members;
}

// Builds the directory beside the members in one pass, since each entry needs the offset its local
// header got, then appends it and the end record. Sizes are known beforehand, so they stand in the
// local headers directly.
QByteArray CrashReportArchive::write(const QList<Member> &members)
{
    QByteArray out;
    QByteArray directory;
    for (const Member &m : members) {
        const QByteArray name = m.name.toUtf8();
        const quint32 crc = crc32(m.data);
        const quint32 offset = quint32(out.size());
        put32(out, kLocalHeader);
        put16(out, 20); // version needed
        put16(out, 0);  // flags
        put16(out, 0);  // stored
        put16(out, 0);  // time
        put16(out, 0x21); // date: 1980-01-01
        put32(out, crc);
        put32(out, quint32(m.data.size()));
        put32(out, quint32(m.data.size()));
        put16(out, quint16(name.size()));
        put16(out, 0);
        out += name;
        out += m.data;

        put32(directory, kDirectoryHeader);
        put16(directory, 20); // made by
        put16(directory, 20); // needed
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0x21);
        put32(directory, crc);
        put32(directory, quint32(m.data.size()));
        put32(directory, quint32(m.data.size()));
        put16(directory, quint16(name.size()));
        put16(directory, 0); // extra
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += name;
    }
    const quint32 start = quint32(out.size());
    out += directory;
    put32(out, kDirectoryEnd);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(members.size()));
    put16(out, quint16(members.size()));
    put32(out, quint32(directory.size()));
    put32(out, start);
    // No archive comment: read looks for the end record in exactly the last 22 bytes.
    put16(out, 0);
    return out;
}

// Only the name, the second group, is replaced. "#03 0x1234 _Z3foov+0x1a" becomes "#03 0x1234
// foo()+0x1a". The last variable marks how far the text has been copied, so everything between two
// names goes over unchanged, and a text without matches comes back whole.
QString CrashReportArchive::demangleBacktrace(const QString &text)
{
    static const QRegularExpression frame(QStringLiteral("^(#\\d+ \\S+ )(_Z\\S+)(\\+0x[0-9a-fA-F]+)$"),
                                          QRegularExpression::MultilineOption);
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = frame.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.midRef(last, m.capturedStart(2) - last);
        out += demangled(m.captured(2));
        last = m.capturedEnd(2);
    }
    out += text.midRef(last);
    return out;
}

bool CrashReportArchive::demangleReport(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxArchiveBytes)
        return false;
    std::optional<QList<Member>> members = read(file.readAll());
    file.close();
    if (!members)
        return false;
    bool changed = false;
    for (Member &m : *members) {
        if (m.name != QLatin1String(kReportText))
            continue;
        const QString text = QString::fromUtf8(m.data);
        const QString readable = demangleBacktrace(text);
        if (readable != text) {
            m.data = readable.toUtf8();
            changed = true;
        }
    }
    // A report demangled by an earlier call ends here too, so repeated calls do not rewrite it.
    if (!changed)
        return false;
    return KrFileWriter::writeWhole(path, write(*members), KrFileWriter::TellUser,
                                    QFile::ReadOwner | QFile::WriteOwner)
        .ok();
}
