// Feeds arbitrary bytes to the version comparison: the input up to its first zero byte is the
// running version, the rest the offered one. The comparison must end, and must be antisymmetric.

#include "preferences/updater/krupdater.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const int split = bytes.indexOf('\0');
    const QString running = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString offered = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    const int forward = KrUpdater::compareVersions(running, offered);
    if (forward < -1 || forward > 1)
        std::abort();
    // Swapping the two turns newer into older, unless one side is empty (which compares equal).
    if (!running.isEmpty() && !offered.isEmpty() && KrUpdater::compareVersions(offered, running) != -forward)
        std::abort();
    return 0;
}
