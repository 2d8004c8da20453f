// The crash reporter. Everything the signal handler reaches uses only async-signal-safe calls
// (open, read, write, lseek, rename, close, getpid, time, sigaction, raise) and libunwind's local
// unwinding; every buffer it needs is static and set up before a fault can happen.

#include "crashreport.h"

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// C linkage and default visibility keep the plain function names in the library's symbol table,
// where a caller loading it at run time can look them up.
#define KR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The order matters to nobody but previous in Reporter, whose entries go by the same index.
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr int kMaxFiles = 8;
// Counts the closing zero: Install and AddFile refuse paths of 1024 characters or more, so a
// stored path is not cut short.
constexpr int kMaxPath = 1024;
// Also bounds the walk when a damaged stack would lead the unwinder round in circles.
constexpr int kMaxFrames = 64;

struct AddedFile
{
    char path[kMaxPath];
    char name[256]; // the base name it has inside the report
};

struct Entry // one member of the archive, for the central directory
{
    char name[256];
    uint32_t crc;
    uint32_t size;
    uint32_t offset;
};

// All that a report needs, filled in ahead of a fault. The address of the single instance doubles
// as the handle given to the caller.
struct Reporter
{
    char folder[kMaxPath];
    char subject[512];
    char reporter[256];
    AddedFile files[kMaxFiles];
    int fileCount;
    struct sigaction previous[kSignalCount];
};

Reporter g_reporter;
std::atomic<bool> g_installed{false};
std::atomic<bool> g_writing{false}; // one report at a time; a fault while writing ends the process
uint32_t g_crcTable[256];
alignas(16) char g_altStack[64 * 1024]; // the handler still runs when the stack has overflowed
char g_copyBuffer[16 * 1024];
// One entry for crash.txt and one for each file that can be added.
Entry g_entries[kMaxFiles + 1];

size_t length(const char *s) { return s ? strlen(s) : 0; }

// Cuts to size - 1 characters and ends with a zero; a null text becomes an empty one. The size
// must be at least 1.
void copyText(char *to, size_t size, const char *from)
{
    size_t n = length(from);
    if (n >= size)
        n = size - 1;
    if (n)
        memcpy(to, from, n);
    to[n] = '\0';
}

// The table for the CRC-32 that zip uses, bits reversed. Install fills it before any handler is
// set, because the checksums depend on it.
void initCrcTable()
{
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        g_crcTable[i] = c;
    }
}

// Inverts on the way in and again on the way out, so a result can be passed back in to continue:
// starting at 0, block after block gives the checksum of the whole.
uint32_t crcUpdate(uint32_t crc, const char *data, size_t n)
{
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
        crc = g_crcTable[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// A write may take only part of the data or be interrupted by a signal; both continue with the
// rest. A result of 0 counts as failure, since it would otherwise loop for ever.
bool writeAll(int fd, const char *data, size_t n)
{
    while (n > 0) {
        const ssize_t w = write(fd, data, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Text built into a fixed buffer without allocation or locale.
struct Text
{
    // Holds 511 characters and a closing zero; what goes beyond is dropped.
    char buf[512];
    size_t len = 0;
    Text &add(const char *s)
    {
        const size_t n = length(s);
        for (size_t i = 0; i < n && len < sizeof(buf) - 1; ++i)
            buf[len++] = s[i];
        buf[len] = '\0';
        return *this;
    }
    // Digits are collected from the lowest up and then written backwards: 42 with width 4 collects
    // 2, 4, 0, 0 and gives "0042". The do loop makes zero come out as "0".
    Text &num(unsigned long long v, unsigned base = 10, int width = 0)
    {
        char digits[32];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[v % base];
            v /= base;
        } while (v && n < 32);
        while (n < width && n < 32)
            digits[n++] = '0';
        while (n > 0 && len < sizeof(buf) - 1)
            buf[len++] = digits[--n];
        buf[len] = '\0';
        return *this;
    }
    Text &hex(unsigned long long v) { return add("0x").num(v, 16); }
};

// UTC calendar date from seconds since 1970, without gmtime (not async-signal-safe).
void civil(long long t, int &year, int &month, int &day, int &hour, int &minute, int &second)
{
    long long days = t / 86400;
    long long rest = t % 86400;
    // Division rounds towards zero, so times before 1970 need a step back: t = -1 gives rest 86399
    // on day -1, 23:59:59 on 31 December 1969.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    hour = static_cast<int>(rest / 3600);
    minute = static_cast<int>(rest / 60 % 60);
    second = static_cast<int>(rest % 60);
    // Counts from 1 March of year 0 instead. With years starting in March, the leap day is the
    // last day of its year and disturbs no month before it.
    days += 719468;
    // 400 years always have 146097 days. For 29 February 2000, days is 11016 + 719468 = 730484, so
    // era = 4, doe = 146096, yoe = 399 and doy = 365, the leap day.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months from March on follow a pattern of 153 days in five months. With doy = 365, mp is 1827
    // / 153 = 11, day is 365 - 337 + 1 = 29 and month is 11 - 9 = 2. January and February belong
    // to the next calendar year, hence the 1 added below: 399 + 1600 + 1 = 2000.
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Low byte first, as zip wants it, whatever the machine's own order: 0x1234 becomes 34 12.
void put16(char *p, uint16_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}
void put32(char *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A zip archive of stored members, written front to back; each member's header is completed with
// its size and checksum once its data is written.
struct Archive
{
    int fd = -1;
    // Where the next byte goes, counted here instead of asked from the file; the directory and the
    // seeks in end() are built on it.
    uint32_t offset = 0;
    int count = 0;
    uint16_t dosTime = 0, dosDate = 0;
    uint32_t memberStart = 0, crc = 0, size = 0;
    bool ok = true;

    // After the first failure nothing more is written and ok stays false, so callers need not
    // check each step: writeReport looks once at the end.
    void raw(const char *data, size_t n)
    {
        if (ok && !writeAll(fd, data, n))
            ok = false;
        offset += static_cast<uint32_t>(n);
    }

    void begin(const char *name)
    {
        if (count > kMaxFiles)
            return;
        Entry &e = g_entries[count];
        copyText(e.name, sizeof(e.name), name);
        e.offset = offset;
        memberStart = offset;
        crc = 0;
        size = 0;
        // The local header. Bytes left at zero mean no flags, the stored method and no extra
        // field; checksum and sizes, at 14 to 25, stay zero until end() fills them in.
        char h[30] = {};
        put32(h, 0x04034b50);
        put16(h + 4, 20);
        put16(h + 10, dosTime);
        put16(h + 12, dosDate);
        put16(h + 26, static_cast<uint16_t>(length(e.name)));
        raw(h, sizeof(h));
        raw(e.name, length(e.name));
    }

    void data(const char *p, size_t n)
    {
        crc = crcUpdate(crc, p, n);
        size += static_cast<uint32_t>(n);
        raw(p, n);
    }

    // Goes back to byte 14 of the member's header, writes the checksum and the size twice, as
    // stored data is as long packed as unpacked, then returns to the end for the next member.
    void end()
    {
        if (count > kMaxFiles)
            return;
        Entry &e = g_entries[count++];
        e.crc = crc;
        e.size = size;
        char sizes[12];
        put32(sizes, crc);
        put32(sizes + 4, size);
        put32(sizes + 8, size);
        if (ok && (lseek(fd, memberStart + 14, SEEK_SET) < 0 || !writeAll(fd, sizes, sizeof(sizes))
                   || lseek(fd, offset, SEEK_SET) < 0))
            ok = false;
    }

    void finish()
    {
        // Kept before the directory is written, because raw moves offset on: the difference is the
        // directory's length. With crash.txt alone that is 46 + 9 = 55 bytes.
        const uint32_t directory = offset;
        for (int i = 0; i < count; ++i) {
            const Entry &e = g_entries[i];
            char h[46] = {};
            put32(h, 0x02014b50);
            put16(h + 4, 20);
            put16(h + 6, 20);
            put16(h + 12, dosTime);
            put16(h + 14, dosDate);
            put32(h + 16, e.crc);
            put32(h + 20, e.size);
            put32(h + 24, e.size);
            put16(h + 28, static_cast<uint16_t>(length(e.name)));
            put32(h + 42, e.offset);
            raw(h, sizeof(h));
            raw(e.name, length(e.name));
        }
        char end[22] = {};
        put32(end, 0x06054b50);
        put16(end + 8, static_cast<uint16_t>(count));
        put16(end + 10, static_cast<uint16_t>(count));
        put32(end + 12, offset - directory);
        put32(end + 16, directory);
        raw(end, sizeof(end));
    }
};

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "none";
    }
}

void writeBacktrace(Archive &zip, unw_context_t *context, bool signalFrame)
{
    unw_cursor_t cursor;
    int init;
#if defined(UNW_INIT_SIGNAL_FRAME)
    // In a signal's context the instruction pointer is the faulting instruction itself, not a
    // return address, and the unwinder must know this to look up the right function.
    init = unw_init_local2(&cursor, context, signalFrame ? UNW_INIT_SIGNAL_FRAME : 0);
#else
    init = unw_init_local(&cursor, context);
#endif
    Text line;
    line.add("Backtrace:\n");
    zip.data(line.buf, line.len);
    // The member then keeps its heading without frames, and the rest of the report is still
    // written.
    if (init < 0)
        return;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        unw_word_t ip = 0, offset = 0;
        unw_get_reg(&cursor, UNW_REG_IP, &ip);
        char name[256];
        Text out;
        out.add("#").num(static_cast<unsigned>(frame), 10, 2).add(" ").hex(ip).add(" ");
        if (unw_get_proc_name(&cursor, name, sizeof(name), &offset) == 0)
            out.add(name).add("+").hex(offset);
        else
            out.add("??");
        out.add("\n");
        zip.data(out.buf, out.len);
        // Zero means the outermost frame was reached, a negative value that unwinding failed.
        // Stepping after writing keeps the current frame in the report either way.
        if (unw_step(&cursor) <= 0)
            break;
    }
}

void copyFile(Archive &zip, const AddedFile &file)
{
    const int in = open(file.path, O_RDONLY | O_CLOEXEC);
    // Left before begin(), so a file that cannot be opened leaves no empty member behind.
    if (in < 0)
        return;
    zip.begin(file.name);
    for (;;) {
        const ssize_t n = read(in, g_copyBuffer, sizeof(g_copyBuffer));
        if (n < 0 && errno == EINTR)
            continue;
        // A read error ends the member like the end of the file does; its size and checksum match
        // what was copied until then.
        if (n <= 0)
            break;
        zip.data(g_copyBuffer, static_cast<size_t>(n));
    }
    zip.end();
    close(in);
}

// Writes one report; the archive appears under its final name only once complete.
bool writeReport(int sig, const siginfo_t *info, unw_context_t *context, bool signalFrame)
{
    const long long now = static_cast<long long>(time(nullptr));
    int year, month, day, hour, minute, second;
    civil(now, year, month, day, hour, minute, second);
    const unsigned pid = static_cast<unsigned>(getpid());

    Text name;
    // Process 1234 on 6 May 2024 at 07:08:09 UTC gives TQ5_20240506_070809_1234.zip.
    name.add("TQ5_").num(static_cast<unsigned>(year), 10, 4).num(static_cast<unsigned>(month), 10, 2)
        .num(static_cast<unsigned>(day), 10, 2).add("_").num(static_cast<unsigned>(hour), 10, 2)
        .num(static_cast<unsigned>(minute), 10, 2).num(static_cast<unsigned>(second), 10, 2).add("_").num(pid)
        .add(".zip");
    // Static to spare the alternate stack, which has only 64 KB; g_writing lets one report at a
    // time use them.
    static char finalPath[kMaxPath + 300];
    static char partPath[kMaxPath + 310];
    size_t n = 0;
    auto append = [](char *to, size_t &at, size_t cap, const char *s) {
        for (size_t i = 0; s[i] && at < cap - 1; ++i)
            to[at++] = s[i];
        to[at] = '\0';
    };
    append(finalPath, n, sizeof(finalPath), g_reporter.folder);
    append(finalPath, n, sizeof(finalPath), "/");
    append(finalPath, n, sizeof(finalPath), name.buf);
    n = 0;
    // The unfinished file lies in the same folder, so the rename stays within one file system and
    // swaps the name in one step.
    append(partPath, n, sizeof(partPath), g_reporter.folder);
    append(partPath, n, sizeof(partPath), "/.");
    append(partPath, n, sizeof(partPath), name.buf);
    append(partPath, n, sizeof(partPath), ".part");

    Archive zip;
    zip.fd = open(partPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (zip.fd < 0)
        return false;
    // DOS time counts seconds in twos: 07:08:09 is 14336 + 256 + 4 = 14596. Years count from 1980,
    // so 6 May 2024 is 22528 + 160 + 6 = 22694.
    zip.dosTime = static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
    zip.dosDate = static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);

    zip.begin("crash.txt");
    Text head;
    head.add(g_reporter.subject).add("\n");
    if (g_reporter.reporter[0])
        head.add("Reporter: ").add(g_reporter.reporter).add("\n");
    head.add("Process: ").num(pid).add("\nTime: ").num(static_cast<unsigned long long>(now)).add(" (UTC ")
        .num(static_cast<unsigned>(year), 10, 4).add("-").num(static_cast<unsigned>(month), 10, 2).add("-")
        .num(static_cast<unsigned>(day), 10, 2).add(" ").num(static_cast<unsigned>(hour), 10, 2).add(":")
        .num(static_cast<unsigned>(minute), 10, 2).add(":").num(static_cast<unsigned>(second), 10, 2).add(")\n");
    if (sig) {
        head.add("Signal: ").add(signalName(sig)).add(" (").num(static_cast<unsigned>(sig)).add(")");
        if (info)
            head.add(" code ").num(static_cast<unsigned>(info->si_code)).add(" address ")
                .hex(reinterpret_cast<uintptr_t>(info->si_addr));
        head.add("\n");
    } else {
        head.add("Signal: none (report requested by the program)\n");
    }
    zip.data(head.buf, head.len);
    writeBacktrace(zip, context, signalFrame);
    zip.end();
    for (int i = 0; i < g_reporter.fileCount; ++i)
        copyFile(zip, g_reporter.files[i]);
    zip.finish();
    const bool ok = zip.ok;
    close(zip.fd);
    // An archive with any failed write is deleted rather than left under either name.
    if (!ok || rename(partPath, finalPath) != 0) {
        unlink(partPath);
        return false;
    }
    return true;
}

void restoreHandlers()
{
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &g_reporter.previous[i], nullptr);
}

// Writes at most one report and then lets the signal end the process. abort() sends SIGABRT with a
// code not above zero, so it is raised again below; the signal is blocked while its handler runs
// and strikes on return.
void onFault(int sig, siginfo_t *info, void *ucontext)
{
    // Whatever follows, this signal now takes its default course when raised again.
    struct sigaction dfl;
    memset(&dfl, 0, sizeof(dfl));
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);

    bool expected = false;
    // The flag is not released here, so a second fault, in this thread or another, goes straight
    // to its default course.
    if (g_installed.load() && g_writing.compare_exchange_strong(expected, true)) {
        // Relies on libunwind's context being the ucontext_t that the system passes to a handler,
        // as on x86-64 Linux.
        unw_context_t *context = static_cast<unw_context_t *>(ucontext);
        unw_context_t here;
        bool signalFrame = context != nullptr;
        if (!context) {
            unw_getcontext(&here);
            context = &here;
        }
        writeReport(sig, info, context, signalFrame);
    }
    // A fault re-runs its instruction on return and now ends the process; a raised signal is
    // raised again.
    if (!info || info->si_code <= 0)
        raise(sig);
}

// Compares addresses only, so a stray pointer is not read; after Uninstall the old handle gives
// null.
Reporter *handleOf(void *handle)
{
    return handle == &g_reporter && g_installed.load() ? &g_reporter : nullptr;
}

} // namespace

KR_EXPORT void *Install(void *callback, const char *reportFolder, const char *reporter, const char *caption,
                        const char *subject)
{
    (void)callback;
    (void)caption;
    // Null means nothing was changed: a reporter is installed already, or the folder is empty, too
    // long or, as checked next, not an existing directory.
    if (g_installed.load() || !reportFolder || !*reportFolder || length(reportFolder) >= kMaxPath)
        return nullptr;
    struct stat st;
    if (stat(reportFolder, &st) != 0 || !S_ISDIR(st.st_mode))
        return nullptr;
    // Also forgets the files added to an earlier installation.
    memset(&g_reporter, 0, sizeof(g_reporter));
    copyText(g_reporter.folder, sizeof(g_reporter.folder), reportFolder);
    copyText(g_reporter.subject, sizeof(g_reporter.subject), subject && *subject ? subject : "Crash Report");
    copyText(g_reporter.reporter, sizeof(g_reporter.reporter), reporter);
    initCrcTable();

    stack_t stack;
    memset(&stack, 0, sizeof(stack));
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof(g_altStack);
    // The alternate stack belongs to the calling thread alone; in other threads without one the
    // handler runs on their normal stack.
    sigaltstack(&stack, nullptr);

    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &action, &g_reporter.previous[i]);
    g_writing.store(false);
    // Set last: a fault before this point finds the flag false in onFault and writes no report.
    g_installed.store(true);
    return &g_reporter;
}

// Puts back the handlers found by Install, whatever has been set since. A wrong or already used
// handle gives -1.
KR_EXPORT int Uninstall(void *handle)
{
    if (!handleOf(handle))
        return -1;
    restoreHandlers();
    g_installed.store(false);
    return 0;
}

// Records only the path; the content is read when a report is written, so the file need not exist
// yet.
KR_EXPORT int AddFile(void *handle, const char *path, const char *description)
{
    (void)description;
    Reporter *r = handleOf(handle);
    if (!r || !path || !*path || length(path) >= kMaxPath || r->fileCount >= kMaxFiles)
        return -1;
    AddedFile &f = r->files[r->fileCount];
    copyText(f.path, sizeof(f.path), path);
    // "/var/log/app.log" is stored as "app.log"; a path ending in a slash leaves no name and is
    // refused below.
    const char *slash = strrchr(path, '/');
    copyText(f.name, sizeof(f.name), slash ? slash + 1 : path);
    // crash.txt is the report's own member. The slot filled above is not counted yet, so the next
    // call reuses it.
    if (!f.name[0] || strcmp(f.name, "crash.txt") == 0)
        return -1;
    ++r->fileCount;
    return 0;
}

// Writes a report on request, with signal 0 and the backtrace of this call. It answers -1 while
// another report is being written, and frees the flag afterwards so that it can be called again.
KR_EXPORT int GenerateErrorReport(void *handle, void *exceptionInfo)
{
    (void)exceptionInfo;
    if (!handleOf(handle))
        return -1;
    bool expected = false;
    if (!g_writing.compare_exchange_strong(expected, true))
        return -1;
    unw_context_t context;
    unw_getcontext(&context);
    const bool ok = writeReport(0, nullptr, &context, false);
    g_writing.store(false);
    return ok ? 0 : -1;
}
