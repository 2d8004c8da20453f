#pragma once
// The tile a tile-decoder fuzz input is decoded into: depth, width and height from its first
// three bytes, the encoded tile after them.

#include "corvaview/capture/pixelconverter.h"
#include <QtCore/QByteArray>
#include <cstdint>

struct FuzzTile {
    int bits = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint32 bytesPerLine = 0;
    QByteArray pixels;
    const uint8_t *data = nullptr;
    quint32 size = 0;

    bool Read(const uint8_t *input, size_t length)
    {
        if (length < 3)
            return false;
        static const int depths[] = {4, 8, 16, 24, 32};
        bits = depths[input[0] % 5];
        width = input[1] % 80 + 1;
        height = input[2] % 80 + 1;
        bytesPerLine = KR::PixelConverter::RowBytes(width, bits);
        // A guard byte past the tile shows writes beyond it.
        pixels = QByteArray(int(bytesPerLine * height) + 1, '\x5A');
        data = input + 3;
        size = quint32(length - 3);
        return true;
    }
    bool GuardIntact() const { return pixels.at(pixels.size() - 1) == '\x5A'; }
};
