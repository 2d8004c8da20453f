#pragma once
// RepeatShare: how much of a payload repeats the unit just before it, the cheap measure by which
// the tile encoders choose how hard a deflate searches for matches.

#include <QtCore/QtGlobal>

#include <cstring>

namespace KR {

// Shares (in 1/64) at and above which a payload is flat enough for a match search to pay well
// (text, window furniture: over a half), and below which a search finds too little to pay for
// itself (noise: next to none). Between them lie photos (about a third).
enum : quint32 { FlatRepeats = 32, NoiseRepeats = 2 };

// The units equal to the one before them, in 1/64 of all: units of two bytes (16-bit pixels) as
// words, else a byte at a time. Fewer than two units count as flat.
inline quint32 RepeatShare(const uchar *raw, quint32 bytes, int unitBytes)
{
    const quint32 step = unitBytes == 2 ? 2 : 1;
    const quint32 units = bytes / step;
    if (units < 2)
        return 64;
    quint32 repeats = 0;
    if (step == 2) {
        quint16 last, next;
        std::memcpy(&last, raw, 2);
        for (quint32 i = 1; i < units; ++i, last = next) {
            std::memcpy(&next, raw + 2 * i, 2);
            repeats += next == last;
        }
    } else {
        for (quint32 i = 1; i < units; ++i)
            repeats += raw[i] == raw[i - 1];
    }
    return quint32(quint64(repeats) * 64 / (units - 1));
}

} // namespace KR
