#pragma once
// PacketHeap: the packet pool's own arena over malloc. Blocks come zero-filled, their size is
// known again when they are freed, and the whole arena can be torn down at once.

#include <cstddef>
#include <unordered_map>

namespace KR {

class PacketHeap
{
public:
    PacketHeap();
    ~PacketHeap();
    void *Alloc(size_t size);
    // The size of the block, or 0 when it is not one of this arena's.
    size_t Free(void *block);
    size_t BlockCount() const { return m_blocks.size(); }

    PacketHeap(const PacketHeap &) = delete;
    PacketHeap &operator=(const PacketHeap &) = delete;

private:
    std::unordered_map<void *, size_t> m_blocks;
};

} // namespace KR
