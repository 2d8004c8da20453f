// Reads arbitrary _NET_WM_ICON values (32-bit items) into icon images.

#include "platform/paneward/paneward.h"
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *input, size_t length)
{
    QVector<unsigned long> data;
    for (size_t i = 0; i + 4 <= length; i += 4) {
        quint32 item;
        std::memcpy(&item, input + i, 4);
        data << item;
    }
    qint64 pixels = 0;
    for (const QImage &image : paneward::IconsFromProperty(data))
        pixels += qint64(image.width()) * image.height();
    // Every pixel handed out came from the data.
    if (pixels > data.size())
        __builtin_trap();
    return 0;
}
