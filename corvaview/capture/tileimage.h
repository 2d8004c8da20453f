#pragma once
// TileImage: one tile as the capture engine hands it to the codecs: its depth, size, bytes per
// line, CRC-32 and pixel rows top to bottom in the frame buffer's layout. The rows are either
// packed (rowLength 0: a row is bytesPerLine long) or lie in the frame itself, bytesPerLine
// apart, rowLength bytes of each being the tile's.

#include <QtCore/QtGlobal>

namespace KR {

struct TileImage {
    int bitsPerPixel = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint32 bytesPerLine = 0;
    quint32 crc = 0;
    const uchar *pixels = nullptr;
    quint32 rowLength = 0;

    quint32 RowLength() const { return rowLength ? rowLength : bytesPerLine; }
    // The tile's bytes with its rows packed.
    quint32 Bytes() const { return RowLength() * height; }
    bool Packed() const { return RowLength() == bytesPerLine; }
};

} // namespace KR
