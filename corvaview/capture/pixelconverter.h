#pragma once
// PixelConverter: converts rows of pixels between the frame depths (4, 8, 16, 24 and 32 bits
// per pixel) and finds the nearest entry of the 16- and 256-colour system palettes.
//
// Pixel layouts: 32 bits blue, green, red, one ignored byte; 24 bits blue, green, red; 16 bits
// a little-endian word 0RRRRRGGGGGBBBBB; 8 and 4 bits an index into SystemPalette256 and
// SystemPalette16 (4 bits: two pixels a byte, the left one in the high nibble), whose entries
// are read as red, green, blue.

#include <QtCore/QtGlobal>

namespace KR {

class PixelConverter
{
public:
    // Converts height rows of width pixels; strides in bytes. Equal depths copy. Towards 32 and
    // 24 bits from every depth, towards 16 bits from 24 and 32, towards 8 and 4
    // bits from 16, 24 and 32 bits. Zero arguments or
    // another pair of depths: E_FAIL.
    static long ConvertPixels(quint32 width, quint32 height, const uchar *source, int sourceBits,
                              quint32 sourceStride, uchar *destination, int destinationBits,
                              quint32 destinationStride);
    // The first entry with the least (|d0| + |d1| + |d2|) / 3; an exact enough one ends the scan.
    static int NearestColor16(int c0, int c1, int c2);
    static int NearestColor256(int c0, int c1, int c2);
    // Bytes of a row of width pixels at the given depth; a 4-bit row of odd width keeps its last
    // pixel in the high nibble of a last byte.
    static quint32 RowBytes(quint32 width, int bits) { return quint32((quint64(width) * quint32(bits) + 7) / 8); }
};

} // namespace KR
