#include "Loom/BlockPool.h"

namespace Loom {

BlockPool::~BlockPool() {
    while (Block* block = mFree) {
        ASAN_UNPOISON_MEMORY_REGION(block, mSize);
        mFree = block->next;
        ::operator delete(block, mSize);
    }
}

void SizeClassPool::releaseKept() noexcept {
    for (std::size_t index = 0; index < mKept.size(); ++index) {
        const std::size_t size = (index + 1) * kStep;
        for (void* block : mKept[index]) {
            ASAN_UNPOISON_MEMORY_REGION(block, size);
            ::operator delete(block, size);
        }
        mKept[index].clear();
    }
}

// Never destroyed: objects that statics own may go after it. Made on first use, as statics of any library
// may make objects before this file's own statics are made.
SizeClassPool& detail::makeObjectMemory() {
    if (!gObjectMemory)
        gObjectMemory = new SizeClassPool;
    return *gObjectMemory;
}

} // namespace Loom
