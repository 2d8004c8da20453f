#pragma once
// PaletteBuilder: the exact colours of a tile (tolerance 0) and, per pixel in order, the
// palette index of its colour.

#include "corvaview/capture/bytebuffer.h"
#include "corvaview/capture/palette.h"

namespace KR {

class PaletteBuilder : public Palette
{
public:
    // Indexes a tile of 24 or 32 bits, keeping the given number of significant bits of each
    // byte. E_ABORT when the tile has more colours than a palette holds.
    long IndexTile(const uchar *pixels, int bitsPerPixel, quint32 width, quint32 height, quint32 bytesPerLine,
                   int significantBits);
    const quint16 *Indices() const { return reinterpret_cast<const quint16 *>(m_indices.Data()); }
    quint32 PixelCount() const { return m_indices.Length() / 2; }

private:
    ByteBuffer m_indices;
};

} // namespace KR
