#pragma once
// The four constant colour tables shared by the palette codec, the pixel converter and the
// region fill. An entry holds the colour bytes c0, c1, c2 and a zero byte.

#include <QtCore/QtGlobal>

namespace KR {

struct PaletteColour {
    uchar c0, c1, c2, zero;
};

// Every combination of c0, c1, c2 in {0, 51, ..., 255}; index (c0/51)*36 + (c1/51)*6 + c2/51.
extern const PaletteColour WebPalette216[216];
extern const PaletteColour SystemPalette256[256];
// The sixteen VGA colours.
extern const PaletteColour SystemPalette16[16];
// n, n, n for n = 0, 17, ..., 255.
extern const PaletteColour GreyPalette16[16];

// Fixed palette by number: 0 web 216, 1 system 256, 2 system 16, 3 grey 16; none beyond.
const PaletteColour *FixedPalette(int number, int *count);

} // namespace KR
