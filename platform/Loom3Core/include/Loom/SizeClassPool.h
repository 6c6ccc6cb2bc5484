#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace Loom {

/// Keeps the blocks of up to kMaxSize bytes that were given back, in lists by size in steps of kStep, for
/// the next requests of a size in that step. Larger blocks come from the heap and go back to it. The lists
/// lie outside the blocks. For one thread.
class SizeClassPool {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kMaxSize = 2048;

    SizeClassPool() = default;
    SizeClassPool(const SizeClassPool&) = delete;
    SizeClassPool& operator=(const SizeClassPool&) = delete;
    ~SizeClassPool() { releaseKept(); }

    void* allocate(std::size_t size) {
        if (size - 1 >= kMaxSize) // also for none
            return ::operator new(size);
        std::vector<void*>& kept = mKept[(size - 1) / kStep];
        if (kept.empty())
            return ::operator new(roundUp(size));
        void* block = kept.back();
        kept.pop_back();
        return block;
    }

    /// With the size that it was allocated with.
    void deallocate(void* memory, std::size_t size) noexcept {
        if (size - 1 >= kMaxSize) {
            ::operator delete(memory, size);
            return;
        }
        try {
            mKept[(size - 1) / kStep].push_back(memory);
        } catch (const std::bad_alloc&) {
            ::operator delete(memory, roundUp(size));
        }
    }

    /// Gives the heap all that the pool keeps.
    void releaseKept() noexcept;

private:
    static constexpr std::size_t roundUp(std::size_t size) { return (size + kStep - 1) / kStep * kStep; }

    std::array<std::vector<void*>, kMaxSize / kStep> mKept;
};

} // namespace Loom
