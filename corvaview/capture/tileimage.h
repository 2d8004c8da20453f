#pragma once
// TileImage: one tile as the capture engine hands it to the codecs: its depth, size, bytes per
// line, CRC-32 and pixel rows packed top to bottom in the frame buffer's layout.

#include <QtCore/QtGlobal>

namespace KR {

struct TileImage {
    int bitsPerPixel = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint32 bytesPerLine = 0;
    quint32 crc = 0;
    const uchar *pixels = nullptr;

    quint32 Bytes() const { return bytesPerLine * height; }
};

} // namespace KR
