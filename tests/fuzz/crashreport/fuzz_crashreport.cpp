// Feeds arbitrary bytes as a crash report archive left in the report folder: reading must end
// with the members or a refusal, what is read must write back to an archive that reads the same,
// and the bytes taken as a report's text must demangle without fault.

#include "app/diagnostics/crashreportarchive.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (const auto members = CrashReportArchive::read(bytes)) {
        const auto again = CrashReportArchive::read(CrashReportArchive::write(*members));
        if (!again || again->size() != members->size())
            std::abort();
        for (int i = 0; i < members->size(); ++i) {
            if (again->at(i).data != members->at(i).data || again->at(i).name != members->at(i).name)
                std::abort();
        }
    }
    CrashReportArchive::demangleBacktrace(QString::fromUtf8(bytes));
    return 0;
}
