#pragma once

#include "Loom/Exception.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Loom {

/// A vector of fixed capacity that never allocates, so pointers to its elements stay good while it grows.
template <class T, class Index, Index kCapacity>
class FixedArray {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    static constexpr Index capacity() { return kCapacity; }
    Index size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    bool full() const { return mSize == kCapacity; }

    T* begin() { return mItems.data(); }
    T* end() { return begin() + mSize; }
    const T* begin() const { return mItems.data(); }
    const T* end() const { return begin() + mSize; }

    T& operator[](Index index) { return mItems[index]; }
    const T& operator[](Index index) const { return mItems[index]; }

    T& front() { return requireItems(), mItems[0]; }
    const T& front() const { return requireItems(), mItems[0]; }
    T& back() { return requireItems(), mItems[mSize - 1]; }
    const T& back() const { return requireItems(), mItems[mSize - 1]; }

    void push_back(T item) {
        if (full())
            throw MemoryAllocationException("Array is full");
        mItems[mSize++] = std::move(item);
    }

    void pop_back() {
        requireItems();
        mItems[--mSize] = T();
    }

    /// The later elements move up one place.
    T* erase(T* position) {
        std::move(position + 1, end(), position);
        pop_back();
        return position;
    }

    /// Erases the first element that equals the item, and tells whether there was one.
    bool remove(const T& item) {
        T* const position = std::find(begin(), end(), item);
        if (position == end())
            return false;
        erase(position);
        return true;
    }

    void clear() {
        while (!empty())
            pop_back();
    }

private:
    void requireItems() const {
        if (empty())
            throw Exception("Array is empty");
    }

    std::array<T, kCapacity> mItems{};
    Index mSize = 0;
};

template <class T, std::uint32_t kCapacity>
using FixedArray32 = FixedArray<T, std::uint32_t, kCapacity>;

} // namespace Loom
