#pragma once

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace Loom {

/// Keeps the blocks of one size that were given back, for the next requests. A map's entries all have one
/// size, and a freed entry costs the next one nothing. For one thread.
class BlockPool {
public:
    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    void* allocate(std::size_t size) {
        if (size != mSize || !mFree)
            return ::operator new(size);
        Block* block = mFree;
        ASAN_UNPOISON_MEMORY_REGION(block, mSize);
        mFree = block->next;
        return block;
    }

    void deallocate(void* memory, std::size_t size) {
        if (mSize == 0 && size >= sizeof(Block))
            mSize = size;
        if (size != mSize) {
            ::operator delete(memory, size);
            return;
        }
        mFree = new (memory) Block{mFree};
        ASAN_POISON_MEMORY_REGION(memory, mSize); // until it is given out again
    }

private:
    struct Block {
        Block* next;
    };

    Block* mFree = nullptr;
    std::size_t mSize = 0; // of the first block given back
};

/// Takes the memory of a container from a BlockPool, which must outlive it.
template <class U>
class PooledAllocator {
public:
    using value_type = U;

    explicit PooledAllocator(BlockPool* pool) : mPool(pool) {}
    template <class V>
    PooledAllocator(const PooledAllocator<V>& other) : mPool(other.getPool()) {}

    U* allocate(std::size_t count) { return static_cast<U*>(mPool->allocate(count * sizeof(U))); }
    void deallocate(U* memory, std::size_t count) { mPool->deallocate(memory, count * sizeof(U)); }

    BlockPool* getPool() const { return mPool; }
    template <class V>
    bool operator==(const PooledAllocator<V>& other) const {
        return mPool == other.getPool();
    }

private:
    BlockPool* mPool;
};

/// Keeps the blocks of up to kMaxSize bytes that were given back, in lists by size in steps of kStep, for
/// the next requests of a size in that step. Larger blocks come from the heap and go back to it. For one
/// thread. The lists lie outside the blocks, which stay poisoned under ASan while they are kept.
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
        ASAN_UNPOISON_MEMORY_REGION(block, roundUp(size));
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
            return;
        }
        ASAN_POISON_MEMORY_REGION(memory, roundUp(size)); // until it is given out again
    }

    /// Gives the heap all that the pool keeps.
    void releaseKept() noexcept;

private:
    static constexpr std::size_t roundUp(std::size_t size) { return (size + kStep - 1) / kStep * kStep; }

    std::array<std::vector<void*>, kMaxSize / kStep> mKept;
};

namespace detail {
inline SizeClassPool* gObjectMemory = nullptr;
SizeClassPool& makeObjectMemory();
} // namespace detail

/// The pool of the objects of all managers and of their descriptions, which a layout makes and frees by
/// the thousand. The engine runs its objects on one thread.
inline SizeClassPool& getObjectMemory() {
    return detail::gObjectMemory ? *detail::gObjectMemory : detail::makeObjectMemory();
}

/// Takes memory from getObjectMemory(), as for a description that a factory makes.
template <class U>
struct ObjectMemoryAllocator {
    static_assert(alignof(U) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "the pool's blocks have the heap's alignment");
    using value_type = U;

    ObjectMemoryAllocator() = default;
    template <class V>
    ObjectMemoryAllocator(const ObjectMemoryAllocator<V>&) {}

    U* allocate(std::size_t count) { return static_cast<U*>(getObjectMemory().allocate(count * sizeof(U))); }
    void deallocate(U* memory, std::size_t count) noexcept {
        getObjectMemory().deallocate(memory, count * sizeof(U));
    }

    template <class V>
    bool operator==(const ObjectMemoryAllocator<V>&) const {
        return true;
    }
};

} // namespace Loom
