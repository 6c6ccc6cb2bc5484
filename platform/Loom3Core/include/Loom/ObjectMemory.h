#pragma once

#include "Loom/SizeClassPool.h"

#include <cstddef>
#include <new>

namespace Loom {

// The memory of the objects of all managers, of their descriptions and of the managers' maps, which a
// layout makes and frees by the thousand: a pool that hands a block given back to the next request of its
// size. The engine runs its objects on one thread.
//
// Under AddressSanitizer it is the heap, which holds a freed block back for a while and reports a read
// through a pointer to it; the pool would give the block to the next object at once.

namespace detail {
inline SizeClassPool* gObjectMemory = nullptr;
SizeClassPool& makeObjectMemory();
} // namespace detail

inline void* allocateObjectMemory(std::size_t size) {
#ifdef __SANITIZE_ADDRESS__
    return ::operator new(size);
#else
    return (detail::gObjectMemory ? *detail::gObjectMemory : detail::makeObjectMemory()).allocate(size);
#endif
}

/// With the size that it was allocated with.
inline void freeObjectMemory(void* memory, std::size_t size) noexcept {
#ifdef __SANITIZE_ADDRESS__
    ::operator delete(memory, size);
#else
    detail::gObjectMemory->deallocate(memory, size);
#endif
}

/// Takes a container's memory, or a description's that a factory makes, from the objects' memory.
template <class U>
struct ObjectMemoryAllocator {
    static_assert(alignof(U) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "the pool's blocks have the heap's alignment");
    using value_type = U;

    ObjectMemoryAllocator() = default;
    template <class V>
    ObjectMemoryAllocator(const ObjectMemoryAllocator<V>&) {}

    U* allocate(std::size_t count) { return static_cast<U*>(allocateObjectMemory(count * sizeof(U))); }
    void deallocate(U* memory, std::size_t count) noexcept { freeObjectMemory(memory, count * sizeof(U)); }

    template <class V>
    bool operator==(const ObjectMemoryAllocator<V>&) const {
        return true;
    }
};

} // namespace Loom
