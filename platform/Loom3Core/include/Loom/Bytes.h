#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

/// Comparing and copying the few bytes of a key, a name or a short text without a call: most are shorter
/// than 33 bytes, and those take two overlapping loads of a word.
namespace Loom::Bytes {

template <class Word>
Word load(const char* from) {
    Word word;
    std::memcpy(&word, from, sizeof(Word));
    return word;
}

/// The most that equalShort compares.
inline constexpr std::size_t kShort = 32;

/// For at most kShort bytes; it makes no call.
inline bool equalShort(const char* one, const char* other, std::size_t size) {
    if (size >= 8 && size <= 16)
        return ((load<std::uint64_t>(one) ^ load<std::uint64_t>(other)) |
                (load<std::uint64_t>(one + size - 8) ^ load<std::uint64_t>(other + size - 8))) == 0;
    if (size > 16)
        return equalShort(one, other, 16) && equalShort(one + size - 16, other + size - 16, 16);
    if (size >= 4)
        return ((load<std::uint32_t>(one) ^ load<std::uint32_t>(other)) |
                (load<std::uint32_t>(one + size - 4) ^ load<std::uint32_t>(other + size - 4))) == 0;
    for (std::size_t index = 0; index < size; ++index) {
        if (one[index] != other[index])
            return false;
    }
    return true;
}

inline bool equal(const char* one, const char* other, std::size_t size) {
    return size <= kShort ? equalShort(one, other, size) : std::memcmp(one, other, size) == 0;
}

inline void copy(char* to, const char* from, std::size_t size) {
    if (size >= 8 && size <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size > 16 && size <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
    } else if (size >= 4 && size < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size < 4) {
        for (std::size_t index = 0; index < size; ++index)
            to[index] = from[index];
    } else {
        std::memcpy(to, from, size);
    }
}

} // namespace Loom::Bytes
