#include "corvaview/capture/fixeddeflate.h"
#include "corvaview/capture/deflatebitwriter.h"
#include <libdeflate.h>
#include <cstring>

namespace KR {

namespace {

// A code as it goes into the stream: Huffman codes reversed (deflate sends them from their
// most significant bit into a stream filled from the least), extra bits behind them.
struct Code {
    quint16 bits;
    quint8 length;
};

quint32 reversed(quint32 code, int length)
{
    quint32 r = 0;
    for (int i = 0; i < length; ++i)
        r |= ((code >> i) & 1u) << (length - 1 - i);
    return r;
}

// The fixed codes of RFC 1951 section 3.2.6 for the literals, the end of block and each match
// length from 3 to 258 (its symbol's code with the extra bits).
struct Tables {
    Code literal[257];
    Code length[259];
    quint8 distance[30]; // the five-bit distance codes, reversed
    Tables()
    {
        for (int d = 0; d < 30; ++d)
            distance[d] = quint8(reversed(quint32(d), 5));
        for (int c = 0; c < 257; ++c) {
            if (c < 144)
                literal[c] = {quint16(reversed(0x30 + c, 8)), 8};
            else if (c < 256)
                literal[c] = {quint16(reversed(0x190 + c - 144, 9)), 9};
            else
                literal[c] = {0, 7};
        }
        static const quint16 base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const quint8 extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (int s = 0; s < 29; ++s) {
            const int symbol = 257 + s;
            const int codeLength = symbol < 280 ? 7 : 8;
            const quint32 code = symbol < 280 ? quint32(symbol - 256) : quint32(0xC0 + symbol - 280);
            const int last = s == 28 ? 258 : qMin(258, base[s] + (1 << extra[s]) - 1);
            for (int n = base[s]; n <= last; ++n) {
                if (n == 258 && s != 28)
                    continue; // 258 has its own symbol
                length[n] = {quint16(reversed(code, codeLength) | quint32(n - base[s]) << codeLength),
                             quint8(codeLength + extra[s])};
            }
        }
        length[0] = length[1] = length[2] = {0, 0};
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

// Matches up to this long put each of their positions into the hash table.
constexpr quint32 kInsertWhole = 16;

quint32 load32(const uchar *p)
{
    quint32 v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

FixedDeflate::FixedDeflate()
{
    std::memset(m_head, 0, sizeof m_head);
}

quint32 FixedDeflate::Compress(const uchar *source, quint32 length, uchar *destination, quint32 room, bool matches)
{
    if (!source || !destination || !length || length > MaxInput || room < Bound(length))
        return 0;
    const Tables &t = tables();
    destination[0] = 0x78; // deflate, 32 KB window
    destination[1] = 0x01; // no dictionary, fastest; (0x78 << 8 | 0x01) is a multiple of 31
    // Room for Bound(length) was checked: the stream never reaches the end.
    DeflateBitWriter out(destination + 2, destination + room);
    out.put(1, 1); // the last block
    out.put(1, 2); // fixed codes

    if (m_base > 0xFFFFFFFFu - MaxInput - 1) {
        std::memset(m_head, 0, sizeof m_head);
        m_base = 0;
    }
    const quint32 base = m_base;
    m_base += length + 1;
    auto hash = [](quint32 v) { return (v * 2654435761u) >> (32 - HashBits); };
    // Positions from which four bytes can be read; the table holds base + position + 1 (base
    // or less: none this call).
    const quint32 hashable = length >= 4 ? length - 3 : 0;
    quint32 i = 0;
    if (!matches) {
        // Two literals of at most nine bits each go out together.
        for (; i + 2 <= length; i += 2) {
            const Code &a = t.literal[source[i]], &b = t.literal[source[i + 1]];
            out.put(a.bits | quint32(b.bits) << a.length, a.length + b.length);
        }
    }
    while (i < length) {
        if (matches && i < hashable) {
            const quint32 v = load32(source + i);
            const quint32 h = hash(v);
            const quint32 entry = m_head[h];
            const quint32 candidate = entry > base ? entry - base : 0;
            m_head[h] = base + i + 1;
            if (candidate && i - (candidate - 1) <= 32768 && load32(source + candidate - 1) == v) {
                const uchar *match = source + candidate - 1;
                const quint32 limit = qMin<quint32>(258, length - i);
                // Eight bytes at a time while they all lie within the limit.
                quint32 n = 4;
                while (n + 8 <= limit) {
                    quint64 a, b;
                    std::memcpy(&a, match + n, 8);
                    std::memcpy(&b, source + i + n, 8);
                    if (a != b) {
                        n += quint32(__builtin_ctzll(a ^ b)) / 8;
                        break;
                    }
                    n += 8;
                }
                if (n + 8 > limit)
                    while (n < limit && match[n] == source[i + n])
                        ++n;
                const Code &c = t.length[n];
                out.put(c.bits, c.length);
                // Distance: codes 0-3 for 1-4, then two codes for each power of two with
                // (power - 1) extra bits.
                const quint32 x = i - (candidate - 1) - 1;
                if (x < 4) {
                    out.put(t.distance[x], 5);
                } else {
                    const int high = 31 - __builtin_clz(x);
                    const quint32 code = quint32(2 * high) + ((x >> (high - 1)) & 1u);
                    out.put(t.distance[code], 5);
                    out.put(x & ((1u << (high - 1)) - 1), high - 1);
                }
                // The positions inside a short match go into the table; of a long one (a run,
                // most often) only the last few, which later matches want most: hashing all of
                // a run costs more than its few bytes of better matches gain.
                const quint32 end = i + n;
                for (quint32 j = n <= kInsertWhole ? i + 1 : end - 3; j < end && j < hashable; ++j)
                    m_head[hash(load32(source + j))] = base + j + 1;
                i = end;
                continue;
            }
        }
        const Code &c = t.literal[source[i]];
        out.put(c.bits, c.length);
        ++i;
    }
    out.put(t.literal[256].bits, t.literal[256].length);
    uchar *p = out.finish();
    if (!p)
        return 0;
    const quint32 adler = quint32(libdeflate_adler32(1, source, length));
    p[0] = uchar(adler >> 24);
    p[1] = uchar(adler >> 16);
    p[2] = uchar(adler >> 8);
    p[3] = uchar(adler);
    return quint32(p + 4 - destination);
}

} // namespace KR
