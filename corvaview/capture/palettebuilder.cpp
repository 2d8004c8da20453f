/*
 * Turns a tile into a palette of its exact colours and a 16-bit index for each pixel, row by row
 * without line padding. IndexTile starts afresh on each call, and the inherited AddColour supplies
 * the indices.
 */
#include "corvaview/capture/palettebuilder.h"
#include "platform/krhresult.h"

namespace KR {

long PaletteBuilder::IndexTile(const uchar *pixels, int bitsPerPixel, quint32 width, quint32 height,
                               quint32 bytesPerLine, int significantBits)
{
    Clear(0);
    m_indices.Reset();
    if (!pixels || !width || !height || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return KR_E_INVALIDARG;
    const quint64 pixelCount = quint64(width) * height;
    if (pixelCount * 2 > 0x7FFFFFFFu)
        return KR_E_INVALIDARG;
    const long hr = m_indices.Reserve(quint32(pixelCount * 2));
    if (KR_FAILED(hr))
        return hr;
    // Keeps the high bits of each byte: 5 significant bits give F8, while 0 or fewer give 0 and
    // turn the tile into one colour.
    const int mask = significantBits >= 8 ? 0xFF : (0xFF << (8 - qMax(0, significantBits))) & 0xFF;
    const int step = bitsPerPixel / 8;
    quint16 *out = reinterpret_cast<quint16 *>(m_indices.Data());
    // Neighbouring pixels mostly share their colour: the previous one's index is reused.
    quint32 previous = 0xFFFFFFFFu;
    int previousIndex = 0;
    for (quint32 y = 0; y < height; ++y) {
        const uchar *p = pixels + quint64(y) * bytesPerLine;
        for (quint32 x = 0; x < width; ++x, p += step) {
            const int c0 = p[0] & mask, c1 = p[1] & mask, c2 = p[2] & mask;
            const quint32 key = quint32(c0) << 16 | quint32(c1) << 8 | quint32(c2);
            // Keys have 24 bits, so the starting value matches none and the first pixel is looked
            // up.
            if (key != previous) {
                previousIndex = AddColour(c0, c1, c2);
                if (previousIndex < 0)
                    return Status() ? Status() : KR_E_ABORT;
                previous = key;
            }
            *out++ = quint16(previousIndex);
        }
    }
    // Reached only when every pixel has its index.
    m_indices.SetLength(quint32(pixelCount * 2));
    return KR_S_OK;
}

} // namespace KR
