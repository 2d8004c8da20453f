#pragma once
// FixedDeflate: a zlib stream (RFC 1950, 32 KB window, no dictionary) of one deflate block with
// the fixed Huffman codes, matches found greedily through a small hash of four bytes.
//
// Meant for small, repetitive payloads (palette tiles of a few colours): a general compressor
// spends several microseconds a call on setting up its tables and on building Huffman codes,
// which is more than such a tile's whole encoding takes here. Inputs of up to 64 KB.

#include <QtCore/QtGlobal>

namespace KR {

class FixedDeflate
{
public:
    enum : quint32 { MaxInput = 0xFFFF };

    // The stream's size at most, for n bytes of input.
    static quint32 Bound(quint32 n) { return 2 + (9 * n + 7) / 8 + 2 + 4 + 8; }

    // Writes the stream of source into destination; returns its length, or 0 when source is
    // empty or longer than MaxInput or the room is under Bound(length).
    // Without matches every byte goes out as a literal (no search): for payloads that repeat
    // nothing, where the search finds nothing and costs most of the time.
    quint32 Compress(const uchar *source, quint32 length, uchar *destination, quint32 room, bool matches = true);

    FixedDeflate();

private:
    enum : int { HashBits = 12 };
    // Each call numbers its positions from m_base + 1 on, so the entries of earlier calls (at
    // most m_base) count as empty without clearing the table every call.
    quint32 m_head[1 << HashBits];
    quint32 m_base = 0;
};

} // namespace KR
