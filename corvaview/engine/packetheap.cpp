/*
 * Records the address and requested size of the blocks it hands out; the destructor releases
 * whatever is still listed.
 */
#include "corvaview/engine/packetheap.h"
#include <cstdlib>

namespace KR {

PacketHeap::PacketHeap() = default;

PacketHeap::~PacketHeap()
{
    for (auto &block : m_blocks)
        std::free(block.first);
}

void *PacketHeap::Alloc(size_t size)
{
    if (size == 0)
        return nullptr;
    void *block = std::calloc(1, size);
    if (block)
        m_blocks.emplace(block, size);
    return block;
}

size_t PacketHeap::Free(void *block)
{
    auto it = m_blocks.find(block);
    // Null and foreign pointers end here, before anything is released.
    if (it == m_blocks.end())
        return 0;
    const size_t size = it->second;
    m_blocks.erase(it);
    std::free(block);
    return size;
}

} // namespace KR
