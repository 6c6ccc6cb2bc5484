#pragma once

#include <cstddef>
#include <vector>

namespace Loom {

/// A fixed number of bits, all clear at first.
class BitArray {
public:
    explicit BitArray(std::size_t bitCount) : mBits(bitCount) {}

    std::size_t getBitCount() const { return mBits.size(); }
    void setBit(std::size_t index) { mBits[index] = true; }
    bool isBitset(std::size_t index) const { return mBits[index]; }

private:
    std::vector<bool> mBits;
};

} // namespace Loom
