#pragma once
// huffmanCodeLengths: the code lengths of an optimal prefix code with none longer than a limit,
// as the deflate blocks and the JPEG tables both make them.
//
// The leaves come in ascending order of weight; among equal weights the earlier leaf ends no
// higher in the tree. Huffman's tree is built from two queues (leaves, then the nodes as they are
// made, a leaf taken before a node of equal weight), so the same weights always give the same
// tree: the encoders' output depends on it byte for byte.
//
// depths[i] is leaf i's depth in that tree (before the limit). bitsOf[n] is the number of codes of
// length n once none is longer than limit: codes over it are shortened two by two, each pair's
// sibling taking the place of a shorter leaf that moves down a level (the JPEG standard's K.3),
// which keeps the code complete. Which leaf takes which length is the caller's choice.
//
// Thread-safe: no state.

#include <QtCore/QtGlobal>

namespace KR {

constexpr int kHuffmanMaxLeaves = 288;

// leaves: 2 to kHuffmanMaxLeaves; depths: one per leaf; bitsOf: qMax(leaves, limit + 1) entries,
// all written. Returns the longest depth before the limit.
int huffmanCodeLengths(const quint64 *weights, int leaves, int limit, int *depths, int *bitsOf);

} // namespace KR
