#include "corvaview/capture/dynamicdeflate.h"
#include "corvaview/capture/deflatebitwriter.h"
#include "corvaview/capture/huffmancodelengths.h"
#include <libdeflate.h>
#include <algorithm>
#include <cstring>

namespace KR {

// Its own namespace: the library is built as one unit, where other files' helpers have these names.
namespace dynamicdeflate {
namespace {

// RFC 1951: the match lengths' symbols (257 on) and distance codes, with their extra bits.
constexpr quint16 kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr quint8 kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr quint16 kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                       193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr quint8 kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the code-length code's lengths are sent.
constexpr quint8 kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

constexpr int kLiterals = 286, kDistances = 30, kCodeLengths = 19;
constexpr int kFixedLiterals = 288, kFixedDistances = 32;
constexpr int kEndOfBlock = 256;

// The length at which a match is taken at once.
constexpr quint32 kNiceLength = 64;
// Matches up to this long put each of their positions into the tables; of a longer one (a run,
// most often) only the last few, which later matches want most.
constexpr quint32 kInsertWhole = 16;

struct LengthCodes {
    quint8 symbol[259]; // length -> its symbol - 257
    constexpr LengthCodes() : symbol()
    {
        for (int s = 0; s < 29; ++s) {
            const int last = s == 28 ? 258 : (s == 27 ? 257 : kLengthBase[s] + (1 << kLengthExtra[s]) - 1);
            for (int n = kLengthBase[s]; n <= last; ++n)
                symbol[n] = quint8(s);
        }
    }
};
constexpr LengthCodes kLengthCodes;

inline int distanceCode(quint32 distance)
{
    const quint32 x = distance - 1;
    if (x < 4)
        return int(x);
    const int high = 31 - __builtin_clz(x);
    return 2 * high + int((x >> (high - 1)) & 1u);
}

inline quint32 load32(const uchar *p)
{
    quint32 v;
    std::memcpy(&v, p, 4);
    return v;
}

inline quint64 load64(const uchar *p)
{
    quint64 v;
    std::memcpy(&v, p, 8);
    return v;
}

struct ByteReversal {
    quint8 of[256];
    constexpr ByteReversal() : of()
    {
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 8; ++i)
                of[b] |= quint8(((b >> i) & 1) << (7 - i));
    }
};
constexpr ByteReversal kByteReversal;

// A code of up to 16 bits, its bits in reverse order.
inline quint32 reversed(quint32 code, int length)
{
    return (quint32(kByteReversal.of[code & 255]) << 8 | kByteReversal.of[(code >> 8) & 255]) >> (16 - length);
}

// Lengths of an optimal prefix code for the counts of n symbols, none longer than limit (symbols
// of count 0 get 0). At least two counts must be above 0; the code is then complete.
void codeLengths(const quint32 *counts, int n, int limit, quint8 *lengths)
{
    // The symbols in order of count, and of symbol among equal counts: a stable radix sort of
    // six bits a pass, as many passes as the largest count needs (two for a tile), since a
    // comparison sort of a few hundred keys costs more than the rest of a literal-only tile.
    quint32 keys[kLiterals], spare[kLiterals]; // count << 9 | symbol
    int leaves = 0;
    quint32 largest = 0;
    for (int s = 0; s < n; ++s) {
        lengths[s] = 0;
        if (counts[s]) {
            keys[leaves++] = counts[s] << 9 | quint32(s);
            largest = qMax(largest, counts[s]);
        }
    }
    quint32 *from = keys, *to = spare;
    for (int shift = 9; (largest << 9) >> shift; shift += 6) {
        int start[65] = {};
        for (int i = 0; i < leaves; ++i)
            ++start[((from[i] >> shift) & 63) + 1];
        for (int d = 1; d <= 64; ++d)
            start[d] += start[d - 1];
        for (int i = 0; i < leaves; ++i)
            to[start[(from[i] >> shift) & 63]++] = from[i];
        std::swap(from, to);
    }
    if (from != keys)
        std::memcpy(keys, from, sizeof(quint32) * size_t(leaves));
    quint64 weight[kLiterals];
    for (int i = 0; i < leaves; ++i)
        weight[i] = keys[i] >> 9;
    int depth[kLiterals];
    int bitsOf[kLiterals + 1];
    const int longest = huffmanCodeLengths(weight, leaves, limit, depth, bitsOf);
    // The least frequent symbols take the longest codes.
    int leaf = 0;
    for (int length = qMin(longest, limit); length >= 1; --length)
        for (int i = 0; i < bitsOf[length]; ++i)
            lengths[keys[leaf++] & 511] = quint8(length);
}

// Canonical codes for the lengths (RFC 1951 3.2.2), reversed for a stream filled from its
// least significant bit: code | length << 16.
void canonicalCodes(const quint8 *lengths, int n, quint32 *codes)
{
    int count[16] = {};
    for (int s = 0; s < n; ++s)
        ++count[lengths[s]];
    count[0] = 0;
    quint32 next[16];
    quint32 code = 0;
    for (int length = 1; length < 16; ++length) {
        code = (code + quint32(count[length - 1])) << 1;
        next[length] = code;
    }
    for (int s = 0; s < n; ++s) {
        const int length = lengths[s];
        codes[s] = length ? reversed(next[length]++, length) | quint32(length) << 16 : 0;
    }
}

// The fixed codes' lengths (RFC 1951 3.2.6).
inline int fixedLiteralLength(int s)
{
    return s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
}

} // namespace
} // namespace dynamicdeflate

DynamicDeflate::DynamicDeflate() : m_head(1u << HashBits, 0) {}

quint32 DynamicDeflate::Compress(const uchar *source, quint32 length, uchar *destination, quint32 room, int chainDepth)
{
    using namespace dynamicdeflate;
    if (!source || !destination || !length || length > MaxInput || room < 2 + 1 + 4)
        return 0;
    quint32 literalCounts[kLiterals] = {};
    quint32 distanceCounts[kDistances] = {};
    quint64 extraBits = 0; // of the lengths and distances
    const bool literalsOnly = chainDepth <= 0;
    quint32 *symbol = nullptr;
    if (literalsOnly) {
        // Four counts side by side, so that a byte that repeats does not wait on its own count.
        quint32 counts[4][256] = {};
        quint32 i = 0;
        for (; i + 4 <= length; i += 4) {
            ++counts[0][source[i]];
            ++counts[1][source[i + 1]];
            ++counts[2][source[i + 2]];
            ++counts[3][source[i + 3]];
        }
        for (; i < length; ++i)
            ++counts[0][source[i]];
        for (int b = 0; b < 256; ++b)
            literalCounts[b] = counts[0][b] + counts[1][b] + counts[2][b] + counts[3][b];
    } else {
        if (m_previous.size() < length)
            m_previous.resize(length);
        if (m_symbols.size() < length)
            m_symbols.resize(length);
        if (m_base > 0xFFFFFFFFu - MaxInput - 1) {
            std::fill(m_head.begin(), m_head.end(), 0u);
            m_base = 0;
        }
        const quint32 base = m_base;
        m_base += length + 1;
        quint32 *const head = m_head.data();
        quint32 *const previous = m_previous.data();
        const auto hash = [](quint32 v) { return (v * 2654435761u) >> (32 - HashBits); };
        const auto insert = [&](quint32 at) {
            const quint32 h = hash(load32(source + at));
            previous[at] = head[h];
            head[h] = base + at + 1;
        };

        // Greedy matching into symbols, counted as they go.
        symbol = m_symbols.data();
        const quint32 hashable = length >= 4 ? length - 3 : 0;
        quint32 i = 0;
        while (i < length) {
            if (i < hashable) {
                const quint32 v = load32(source + i);
                const quint32 h = hash(v);
                quint32 entry = head[h];
                previous[i] = entry;
                head[h] = base + i + 1;
                const quint32 limit = qMin<quint32>(258, length - i);
                quint32 best = 0, bestDistance = 0;
                for (int step = 0; step < chainDepth && entry > base; ++step) {
                    const quint32 at = entry - base - 1;
                    const quint32 distance = i - at;
                    if (distance > 32768)
                        break;
                    if (load32(source + at) == v) {
                        quint32 n = 4;
                        while (n + 8 <= limit) {
                            const quint64 difference = load64(source + at + n) ^ load64(source + i + n);
                            if (difference) {
                                n += quint32(__builtin_ctzll(difference)) >> 3;
                                goto measured;
                            }
                            n += 8;
                        }
                        while (n < limit && source[at + n] == source[i + n])
                            ++n;
                    measured:
                        if (n > best) {
                            best = n;
                            bestDistance = distance;
                            if (n >= kNiceLength || n == limit)
                                break;
                        }
                    }
                    entry = previous[at];
                }
                if (best) {
                    *symbol++ = best << 16 | bestDistance;
                    const int s = kLengthCodes.symbol[best];
                    ++literalCounts[257 + s];
                    const int d = distanceCode(bestDistance);
                    ++distanceCounts[d];
                    extraBits += kLengthExtra[s] + kDistanceExtra[d];
                    const quint32 end = i + best;
                    for (quint32 j = best <= kInsertWhole ? i + 1 : end - 3; j < end && j < hashable; ++j)
                        insert(j);
                    i = end;
                    continue;
                }
            }
            *symbol++ = source[i];
            ++literalCounts[source[i]];
            ++i;
        }
    }
    ++literalCounts[kEndOfBlock];
    const quint32 *const symbolsEnd = symbol;
    const quint64 symbolCount = literalsOnly ? length : quint64(symbolsEnd - m_symbols.data());

    // The block's three forms, in bits after the 3-bit block header.
    quint64 fixedBits = extraBits + (symbolCount + 1) * 8;
    for (int s = 144; s < 256; ++s)
        fixedBits += literalCounts[s]; // 9 bits
    for (int s = 256; s < 280; ++s)
        fixedBits -= literalCounts[s]; // 7 bits
    for (int d = 0; d < kDistances; ++d)
        fixedBits += quint64(distanceCounts[d]) * 5;

    // Own codes: every code needs two symbols at least (a single code of one bit would do for
    // the distances, but two keep every code complete); the unused ones cost only their lengths.
    quint32 distanceForCode[kDistances];
    std::memcpy(distanceForCode, distanceCounts, sizeof distanceForCode);
    for (int d = 0, used = int(std::count_if(distanceCounts, distanceCounts + kDistances, [](quint32 c) { return c; }));
         used < 2; ++d) {
        if (!distanceForCode[d]) {
            distanceForCode[d] = 1;
            ++used;
        }
    }
    quint8 lengths[kLiterals + kDistances];
    codeLengths(literalCounts, kLiterals, 15, lengths);
    codeLengths(distanceForCode, kDistances, 15, lengths + kLiterals);
    int literalsSent = kLiterals, distancesSent = kDistances;
    while (literalsSent > 257 && !lengths[literalsSent - 1])
        --literalsSent;
    while (distancesSent > 1 && !lengths[kLiterals + distancesSent - 1])
        --distancesSent;
    // The lengths sent as one sequence, runs as repeats (16: the last length 3-6 times more;
    // 17 and 18: 3-10 and 11-138 zeros): symbol | extra value << 8.
    quint8 sequence[kLiterals + kDistances];
    std::memcpy(sequence, lengths, size_t(literalsSent));
    std::memcpy(sequence + literalsSent, lengths + kLiterals, size_t(distancesSent));
    const int sequenceLength = literalsSent + distancesSent;
    quint32 runs[kLiterals + kDistances];
    int runCount = 0;
    quint32 codeLengthCounts[kCodeLengths] = {};
    for (int at = 0; at < sequenceLength;) {
        const quint8 value = sequence[at];
        int run = 1;
        while (at + run < sequenceLength && sequence[at + run] == value)
            ++run;
        at += run;
        if (value == 0) {
            while (run >= 11) {
                const int take = qMin(run, 138);
                runs[runCount++] = 18 | quint32(take - 11) << 8;
                ++codeLengthCounts[18];
                run -= take;
            }
            if (run >= 3) {
                runs[runCount++] = 17 | quint32(run - 3) << 8;
                ++codeLengthCounts[17];
                run = 0;
            }
        } else {
            runs[runCount++] = value;
            ++codeLengthCounts[value];
            --run;
            while (run >= 3) {
                const int take = qMin(run, 6);
                runs[runCount++] = 16 | quint32(take - 3) << 8;
                ++codeLengthCounts[16];
                run -= take;
            }
        }
        for (; run > 0; --run) {
            runs[runCount++] = value;
            ++codeLengthCounts[value];
        }
    }
    quint32 codeLengthForCode[kCodeLengths];
    std::memcpy(codeLengthForCode, codeLengthCounts, sizeof codeLengthForCode);
    for (int s = 0, used = int(std::count_if(codeLengthCounts, codeLengthCounts + kCodeLengths,
                                             [](quint32 c) { return c; }));
         used < 2; ++s) {
        if (!codeLengthForCode[s]) {
            codeLengthForCode[s] = 1;
            ++used;
        }
    }
    quint8 codeLengthLengths[kCodeLengths];
    codeLengths(codeLengthForCode, kCodeLengths, 7, codeLengthLengths);
    int codeLengthsSent = kCodeLengths;
    while (codeLengthsSent > 4 && !codeLengthLengths[kCodeLengthOrder[codeLengthsSent - 1]])
        --codeLengthsSent;
    quint64 dynamicBits = 5 + 5 + 4 + 3 * quint64(codeLengthsSent) + extraBits;
    for (int s = 0; s < kCodeLengths; ++s)
        dynamicBits += quint64(codeLengthCounts[s]) * codeLengthLengths[s];
    dynamicBits += quint64(codeLengthCounts[16]) * 2 + quint64(codeLengthCounts[17]) * 3 +
                   quint64(codeLengthCounts[18]) * 7;
    for (int s = 0; s < kLiterals; ++s)
        dynamicBits += quint64(literalCounts[s]) * lengths[s];
    for (int d = 0; d < kDistances; ++d)
        dynamicBits += quint64(distanceCounts[d]) * lengths[kLiterals + d];

    // zlib header, the block, Adler-32.
    const quint64 storedBytes = 2 + 1 + 4 + quint64(length) + 4;
    const quint64 fixedBytes = 2 + (3 + fixedBits + 7) / 8 + 4;
    const quint64 dynamicBytes = 2 + (3 + dynamicBits + 7) / 8 + 4;
    const quint64 least = qMin(storedBytes, qMin(fixedBytes, dynamicBytes));
    if (least > room)
        return 0;
    uchar *const end = destination + least - 4;
    destination[0] = 0x78; // deflate, 32 KB window
    destination[1] = 0x01; // no dictionary, fastest; (0x78 << 8 | 0x01) is a multiple of 31
    uchar *p;
    if (least == storedBytes) {
        destination[2] = 1; // the last block, stored; the rest of the byte is padding
        destination[3] = uchar(length);
        destination[4] = uchar(length >> 8);
        destination[5] = uchar(~length);
        destination[6] = uchar(~length >> 8);
        std::memcpy(destination + 7, source, length);
        p = destination + 7 + length;
    } else {
        // The fixed codes are those of all 288 literal and 32 distance lengths (the last two of
        // each are never sent but take their codes).
        quint32 literalCodes[kFixedLiterals], distanceCodes[kFixedDistances];
        DeflateBitWriter out(destination + 2, end);
        if (least == fixedBytes) {
            out.put(1 | 1 << 1, 3); // the last block, fixed codes
            quint8 fixed[kFixedLiterals + kFixedDistances];
            for (int s = 0; s < kFixedLiterals; ++s)
                fixed[s] = quint8(fixedLiteralLength(s));
            std::memset(fixed + kFixedLiterals, 5, kFixedDistances);
            canonicalCodes(fixed, kFixedLiterals, literalCodes);
            canonicalCodes(fixed + kFixedLiterals, kFixedDistances, distanceCodes);
        } else {
            out.put(1 | 2 << 1, 3); // the last block, own codes
            out.put(quint32(literalsSent - 257), 5);
            out.put(quint32(distancesSent - 1), 5);
            out.put(quint32(codeLengthsSent - 4), 4);
            for (int k = 0; k < codeLengthsSent; ++k)
                out.put(codeLengthLengths[kCodeLengthOrder[k]], 3);
            quint32 codeLengthCodes[kCodeLengths];
            canonicalCodes(codeLengthLengths, kCodeLengths, codeLengthCodes);
            static constexpr quint8 repeatBits[3] = {2, 3, 7};
            for (int k = 0; k < runCount; ++k) {
                const quint32 s = runs[k] & 255;
                const quint32 code = codeLengthCodes[s];
                out.put(code & 0xFFFF, int(code >> 16));
                if (s >= 16)
                    out.put(runs[k] >> 8, repeatBits[s - 16]);
            }
            canonicalCodes(lengths, kLiterals, literalCodes);
            canonicalCodes(lengths + kLiterals, kDistances, distanceCodes);
        }
        if (literalsOnly) {
            // Two codes of at most 15 bits go out together.
            quint32 i = 0;
            for (; i + 2 <= length; i += 2) {
                const quint32 a = literalCodes[source[i]], b = literalCodes[source[i + 1]];
                out.put((a & 0xFFFF) | (b & 0xFFFF) << (a >> 16), int(a >> 16) + int(b >> 16));
            }
            if (i < length)
                out.put(literalCodes[source[i]] & 0xFFFF, int(literalCodes[source[i]] >> 16));
        }
        for (const quint32 *at = literalsOnly ? symbolsEnd : m_symbols.data(); at != symbolsEnd; ++at) {
            const quint32 entry = *at;
            if (entry < 256) {
                out.put(literalCodes[entry] & 0xFFFF, int(literalCodes[entry] >> 16));
                continue;
            }
            const quint32 matchLength = entry >> 16, distance = entry & 0xFFFF;
            const int s = kLengthCodes.symbol[matchLength];
            const quint32 lengthCode = literalCodes[257 + s];
            out.put((lengthCode & 0xFFFF) | (matchLength - kLengthBase[s]) << (lengthCode >> 16),
                    int(lengthCode >> 16) + kLengthExtra[s]);
            const int d = distanceCode(distance);
            const quint32 distanceCode = distanceCodes[d];
            out.put((distanceCode & 0xFFFF) | (distance - kDistanceBase[d]) << (distanceCode >> 16),
                    int(distanceCode >> 16) + kDistanceExtra[d]);
        }
        out.put(literalCodes[kEndOfBlock] & 0xFFFF, int(literalCodes[kEndOfBlock] >> 16));
        p = out.finish();
        if (!p || p != end)
            return 0;
    }
    const quint32 adler = quint32(libdeflate_adler32(1, source, length));
    p[0] = uchar(adler >> 24);
    p[1] = uchar(adler >> 16);
    p[2] = uchar(adler >> 8);
    p[3] = uchar(adler);
    return quint32(p + 4 - destination);
}

} // namespace KR
