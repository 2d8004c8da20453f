#pragma once
// DynamicDeflate: a zlib stream (RFC 1950, 32 KB window, no dictionary) of one deflate block
// with Huffman codes made for the data, or with the fixed codes, or stored, whichever is
// shortest. Matches are found greedily through a hash of four bytes and a short chain of the
// earlier positions with the same hash.
//
// Meant for raw tiles of a few colours (text, window furniture): a general compressor clears
// tables of a few hundred kilobytes on every call and puts every position of a long run into
// its match finder, which costs several times the rest of such a tile's encoding; here a
// table of the positions seen is kept between calls (numbered on, never cleared) and only the
// last positions of a long match are put into it. Inputs of up to 64 KB.

#include <QtCore/QtGlobal>
#include <vector>

namespace KR {

class DynamicDeflate
{
public:
    enum : quint32 { MaxInput = 0xFFFF };
    // Earlier positions tried for each match by default: on tiles of text and window furniture
    // eight make a few per cent fewer bytes than libdeflate's level 2 for a few per cent more
    // time than four (which make a few per cent more bytes than it).
    enum : int { DefaultChain = 8 };

    // The stream's size at most, for n bytes of input (the stored form).
    static quint32 Bound(quint32 n) { return 2 + 5 + n + 4; }

    // Writes the stream of source into destination; returns its length, or 0 when source is
    // empty or longer than MaxInput, or the stream would be longer than room. chainDepth is
    // the number of earlier positions tried for each match; 0 or below looks for no matches
    // at all and codes the bytes as literals only (for data such as noise, where a match
    // search finds nothing and its unpredictable branches cost several times the coding).
    quint32 Compress(const uchar *source, quint32 length, uchar *destination, quint32 room,
                     int chainDepth = DefaultChain);

    DynamicDeflate();

private:
    enum : int { HashBits = 13 };
    // Positions are numbered from m_base + 1 on in each call, so the entries of earlier calls
    // (at most m_base) count as empty without clearing the tables.
    std::vector<quint32> m_head;
    std::vector<quint32> m_previous; // by position: the position before it with the same hash
    std::vector<quint32> m_symbols;  // literals, and matches as length << 16 | distance
    quint32 m_base = 0;
};

} // namespace KR
