#pragma once
// Figures of interleaved rounds: the median round of each side, so that a busy spell of a shared
// machine, which falls on both sides of a round alike, moves neither side's figure alone.

#include <algorithm>
#include <vector>

namespace BenchStats {

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

} // namespace BenchStats
