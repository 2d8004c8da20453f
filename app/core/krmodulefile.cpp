/*
 * Judges from its ELF headers whether a file is a complete shared object of this machine and this
 * build, before anything maps it. checkFile() opens the file and gives check() a reader over it;
 * check() goes through the ELF header, the segments with their notes, then the sections, and the
 * first failed test decides the refusal. Offsets and sizes come from the file itself, so each
 * range is held against the file size before it is used. A default Verdict is the answer for a
 * file that passes.
 */
#include "app/core/krmodulefile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <elf.h>

#include <cstring>

namespace KrModuleFile {

namespace {

#if defined(__x86_64__)
constexpr quint16 kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr quint16 kMachine = EM_AARCH64;
#else
#error "the module check knows no ELF machine for this processor"
#endif

// Tables beyond these are not what a linker writes for a module: refused rather than walked.
constexpr quint32 kMaxHeaders = 4096;
// This limit also keeps the casts of note sizes to int from overflowing.
constexpr quint64 kMaxNoteBytes = 1 << 20;

Verdict refuse(Refusal refusal, const QString &reason) { return Verdict{refusal, reason}; }

// Whether [offset, offset + length) lies within size, without overflow.
bool within(quint64 offset, quint64 length, quint64 size) { return offset <= size && length <= size - offset; }

// Whether a table of count entries of entrySize at offset lies within size.
bool tableWithin(quint64 offset, quint64 count, quint64 entrySize, quint64 size)
{
    // The count is tested first, which keeps the product small: 4096 section headers of 64 bytes
    // make 262144.
    return count <= kMaxHeaders && within(offset, count * entrySize, size);
}

// Rounds up to a multiple of 4, as note names and descriptors are padded: 5 becomes 8, and 8 stays
// 8. The 64-bit argument keeps a 32-bit size near its maximum from wrapping to 0.
quint64 align4(quint64 n) { return (n + 3) & ~quint64(3); }

// Whether the notes in [0, length) of data hold the build note with the id.
bool notesHoldId(const QByteArray &data, const QByteArray &buildId, bool *sawBuildNote)
{
    // Each note is a 12-byte header, a padded name and a padded descriptor. With a name of 5 bytes
    // and a descriptor of 20, a note at 0 has its name at 12 and its descriptor at 20, and the
    // next note starts at 40.
    quint64 at = 0;
    const quint64 length = quint64(data.size());
    while (within(at, sizeof(Elf64_Nhdr), length)) {
        Elf64_Nhdr header;
        std::memcpy(&header, data.constData() + at, sizeof header);
        at += sizeof header;
        const quint64 nameAt = at;
        const quint64 nameSize = align4(header.n_namesz);
        if (!within(nameAt, nameSize, length))
            return false;
        const quint64 descAt = nameAt + nameSize;
        const quint64 descSize = align4(header.n_descsz);
        if (!within(descAt, descSize, length))
            return false;
        // The name size is compared before the bytes, so memcmp stays within the range checked
        // above.
        const bool ours = header.n_type == kNoteType && header.n_namesz == sizeof kNoteName
                          && std::memcmp(data.constData() + nameAt, kNoteName, sizeof kNoteName) == 0;
        if (ours) {
            *sawBuildNote = true;
            // The id is compared at its unpadded length. A build note with another id does not end
            // the search, as a later note may still match.
            if (QByteArray::fromRawData(data.constData() + descAt, int(header.n_descsz)) == buildId)
                return true;
        }
        at = descAt + descSize;
    }
    return false;
}

} // namespace

Verdict check(quint64 size, const Reader &read, const QByteArray &buildId)
{
    Elf64_Ehdr elf;
    if (size < sizeof elf || !read(0, sizeof elf, reinterpret_cast<char *>(&elf)))
        return refuse(Refusal::NotAModule, QStringLiteral("shorter than an ELF header"));
    if (std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0)
        return refuse(Refusal::NotAModule, QStringLiteral("not an ELF file"));
    // Class and byte order come first, since the later fields mean what the struct says only in a
    // 64-bit little-endian file. The entry size must match because the loop below steps by sizeof.
    if (elf.e_ident[EI_CLASS] != ELFCLASS64 || elf.e_ident[EI_DATA] != ELFDATA2LSB || elf.e_type != ET_DYN
        || elf.e_machine != kMachine || elf.e_phentsize != sizeof(Elf64_Phdr))
        return refuse(Refusal::NotAModule, QStringLiteral("not a 64-bit shared object of this machine"));
    if (elf.e_phnum == 0 || !tableWithin(elf.e_phoff, elf.e_phnum, sizeof(Elf64_Phdr), size))
        return refuse(Refusal::Truncated, QStringLiteral("its segment table lies past its end"));
    // The section table is written last: a file cut anywhere loses it first.
    if (elf.e_shnum == 0 || elf.e_shentsize != sizeof(Elf64_Shdr)
        || !tableWithin(elf.e_shoff, elf.e_shnum, sizeof(Elf64_Shdr), size))
        return refuse(Refusal::Truncated, QStringLiteral("its section table lies past its end"));

    bool sawBuildNote = false;
    bool idFound = false;
    for (quint32 i = 0; i < elf.e_phnum; ++i) {
        Elf64_Phdr segment;
        if (!read(elf.e_phoff + quint64(i) * sizeof segment, sizeof segment, reinterpret_cast<char *>(&segment)))
            return refuse(Refusal::Unreadable, QStringLiteral("its segment table cannot be read"));
        // The size in the file counts here, not the size in memory, which is larger for a segment
        // with zero-filled data. Segments after the matching note are still measured, as the skip
        // comes later.
        if (!within(segment.p_offset, segment.p_filesz, size))
            return refuse(Refusal::Truncated, QStringLiteral("segment %1 lies past its end").arg(i));
        if (segment.p_type != PT_NOTE || idFound)
            continue;
        if (segment.p_filesz > kMaxNoteBytes)
            return refuse(Refusal::NotAModule, QStringLiteral("note segment %1 is too large").arg(i));
        QByteArray notes(int(segment.p_filesz), Qt::Uninitialized);
        if (!read(segment.p_offset, segment.p_filesz, notes.data()))
            return refuse(Refusal::Unreadable, QStringLiteral("note segment %1 cannot be read").arg(i));
        // Reached only while no id was found, so a match is never overwritten by a later segment.
        idFound = notesHoldId(notes, buildId, &sawBuildNote);
    }
    for (quint32 i = 0; i < elf.e_shnum; ++i) {
        Elf64_Shdr section;
        if (!read(elf.e_shoff + quint64(i) * sizeof section, sizeof section, reinterpret_cast<char *>(&section)))
            return refuse(Refusal::Unreadable, QStringLiteral("its section table cannot be read"));
        // A SHT_NOBITS section such as .bss states a size but takes no bytes in the file, so its
        // range may run past the end.
        if (section.sh_type != SHT_NOBITS && !within(section.sh_offset, section.sh_size, size))
            return refuse(Refusal::Truncated, QStringLiteral("section %1 lies past its end").arg(i));
    }
    // Tested last, so that a file cut short is reported as truncated rather than as a foreign
    // build.
    if (!idFound)
        return refuse(Refusal::ForeignBuild, sawBuildNote ? QStringLiteral("it was built by another build of the client")
                                                          : QStringLiteral("it carries no build note of the client"));
    return Verdict();
}

Verdict checkFile(const QString &path, const QByteArray &buildId)
{
    const QFileInfo info(path);
    // A folder at this path counts as missing too.
    if (!info.exists() || !info.isFile())
        return refuse(Refusal::Missing, QStringLiteral("no file %1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return refuse(Refusal::Unreadable, QStringLiteral("%1: %2").arg(path, file.errorString()));
    // The size is taken once and bounds every later read. Should the file shrink meanwhile, a read
    // comes back short and the reader answers false.
    const quint64 size = quint64(file.size());
    const Reader read = [&file, size](quint64 offset, quint64 length, char *out) {
        return within(offset, length, size) && file.seek(qint64(offset))
               && file.read(out, qint64(length)) == qint64(length);
    };
    Verdict verdict = check(size, read, buildId);
    if (!verdict.accepted())
        verdict.reason = QStringLiteral("%1: %2").arg(path, verdict.reason);
    return verdict;
}

} // namespace KrModuleFile
