/*
 * Builds the tree bottom-up in one array, the leaves in the first slots and each joined node in
 * the next free one. A pass back from the root then turns parent links into depths, and the limit
 * is applied to the counts per length alone, so depths keeps the unlimited values.
 */
#include "corvaview/capture/huffmancodelengths.h"

#include <algorithm>

namespace KR {

int huffmanCodeLengths(const quint64 *weights, int leaves, int limit, int *depths, int *bitsOf)
{
    Q_ASSERT(leaves >= 2 && leaves <= kHuffmanMaxLeaves);
    // Leaves, then the nodes as they are made: two queues, both in order of weight.
    quint64 weight[2 * kHuffmanMaxLeaves];
    int parent[2 * kHuffmanMaxLeaves];
    std::copy(weights, weights + leaves, weight);
    int nextLeaf = 0, nextNode = leaves, made = leaves;
    const auto smallest = [&]() {
        if (nextLeaf < leaves && (nextNode >= made || weight[nextLeaf] <= weight[nextNode]))
            return nextLeaf++;
        return nextNode++;
    };
    while (made < 2 * leaves - 1) {
        const int a = smallest();
        const int b = smallest();
        weight[made] = weight[a] + weight[b];
        parent[a] = parent[b] = made;
        ++made;
    }
    int depth[2 * kHuffmanMaxLeaves];
    depth[made - 1] = 0;
    std::fill(bitsOf, bitsOf + qMax(leaves, limit + 1), 0); // a depth is below the number of leaves
    int longest = 0;
    // A parent is made after its children and so has the higher index: going down, its depth is
    // known first.
    for (int node = made - 2; node >= 0; --node) {
        depth[node] = depth[parent[node]] + 1;
        if (node < leaves) {
            depths[node] = depth[node];
            ++bitsOf[depth[node]];
            longest = qMax(longest, depth[node]);
        }
    }
    // Weights 1, 1, 2, 4 give depths 3, 3, 2, 1; with limit 2 the pair at 3 and the leaf at 1
    // become four codes of length 2.
    for (int length = longest; length > limit; --length) {
        while (bitsOf[length] > 0) {
            int shorter = length - 2;
            while (bitsOf[shorter] == 0)
                --shorter;
            bitsOf[length] -= 2;
            bitsOf[length - 1] += 1;
            bitsOf[shorter + 1] += 2;
            bitsOf[shorter] -= 1;
        }
    }
    return longest;
}

} // namespace KR
