// Feeds arbitrary bytes to the module file check as a file's whole content. The check must end
// without reading outside the bytes, and accept only an image that carries the build note.

#include "app/core/krmodulefile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const KrModuleFile::Reader read = [data, size](quint64 offset, quint64 length, char *out) {
        if (offset > size || length > size - offset)
            std::abort(); // the check reads only what it checked to be there
        std::memcpy(out, data + offset, length);
        return true;
    };
    const QByteArray id = QByteArrayLiteral("0123456789abcdef0123456789abcdef");
    const KrModuleFile::Verdict verdict = KrModuleFile::check(size, read, id);
    if (verdict.accepted() != verdict.reason.isEmpty())
        std::abort();
    if (verdict.accepted() && !QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)).contains(id))
        std::abort();
    return 0;
}
