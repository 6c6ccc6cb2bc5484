#include "Loom/EventHandler.h"

#include "Loom/FixedArray.h"

#include <sanitizer/asan_interface.h>

namespace Loom {
namespace {

using Pool = EventHandlerBase::EventHandlerMemoryPool;

constexpr unsigned kBlockCount = 131072;

// Zeroed statics cost nothing until they are touched, so blocks join the free list on their first return.
alignas(std::max_align_t) unsigned char blocks[kBlockCount][Pool::kBlockSize];
unsigned blocksEverTaken = 0;
constinit FixedArray<unsigned char*, unsigned, kBlockCount> freeBlocks;

} // namespace

void* Pool::take() {
    if (freeBlocks.empty() && blocksEverTaken < kBlockCount)
        return blocks[blocksEverTaken++];

    unsigned char* block = freeBlocks.back();
    freeBlocks.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(block, kBlockSize);
    return block;
}

void Pool::giveBack(void* block) {
    ASAN_POISON_MEMORY_REGION(block, kBlockSize);
    freeBlocks.push_back(static_cast<unsigned char*>(block));
}

std::size_t Pool::getBlocksInUse() {
    return blocksEverTaken - freeBlocks.size();
}

} // namespace Loom
