/*
 * Gives the blocks that the pool keeps back to the heap.
 */
#include "Loom/SizeClassPool.h"

namespace Loom {

void SizeClassPool::releaseKept() noexcept {
    for (std::size_t index = 0; index < mKept.size(); ++index) {
        // The list's index gives its block size: one kStep for index 0, three for index 2.
        const std::size_t size = (index + 1) * kStep;
        for (void* block : mKept[index])
            ::operator delete(block, size);
        mKept[index].clear();
    }
}

} // namespace Loom
