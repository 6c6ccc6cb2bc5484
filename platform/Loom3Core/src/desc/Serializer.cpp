/*
 * Saves and loads binary data through one set of transfer functions, so each type states its
 * layout once for both directions. Saving appends to mWritten, while loading takes bytes off the
 * front of mUnread and throws when too few are left. Compound types break down into simpler
 * transfers, and the order of those calls is the layout.
 */
#include "Loom/Serializer.h"

#include "Loom/Exception.h"

#include <bit>

namespace Loom {

// The result is a view into the data being loaded, not a copy. The size is checked first because
// remove_prefix past the end is undefined.
std::string_view Serializer::take(std::size_t size) {
    if (size > mUnread.size())
        throw Exception("the data ends early");
    const std::string_view bytes = mUnread.substr(0, size);
    mUnread.remove_prefix(size);
    return bytes;
}

unsigned Serializer::requireNextDepth() const {
    if (mDepth == kMaxDepth)
        throw Exception("the data is nested too deeply");
    return mDepth + 1;
}

std::uint32_t Serializer::serializeCount(std::size_t count) {
    auto number = static_cast<std::uint32_t>(count);
    transfer(number);
    // Stops a damaged count before a caller acts on it. It relies on every counted item taking at
    // least one byte.
    if (isLoading() && number > mUnread.size())
        throw Exception("the data holds a count larger than itself");
    return number;
}

void Serializer::transfer(bool& value) {
    if (isLoading())
        value = take(1)[0] != 0;
    else
        mWritten += static_cast<char>(value);
}

void Serializer::transfer(std::uint32_t& value) {
    if (isLoading()) {
        const std::string_view bytes = take(sizeof value);
        value = 0;
        for (unsigned i = 0; i < sizeof value; ++i)
            value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    } else {
        // Lowest byte first on any machine: 0x01020304 is written as 04 03 02 01.
        for (unsigned i = 0; i < sizeof value; ++i)
            mWritten += static_cast<char>(value >> 8 * i);
    }
}

void Serializer::transfer(std::int32_t& value) {
    auto bits = static_cast<std::uint32_t>(value);
    transfer(bits);
    // Negative values survive the round trip: -1 travels as 0xFFFFFFFF.
    value = static_cast<std::int32_t>(bits);
}

void Serializer::transfer(float& value) {
    auto bits = std::bit_cast<std::uint32_t>(value);
    transfer(bits);
    value = std::bit_cast<float>(bits);
}

void Serializer::transfer(std::string& value) {
    const std::uint32_t size = serializeCount(value.size());
    if (isLoading())
        value = take(size);
    else
        mWritten += value;
}

// The text lets another process show the name; the id is for names that have no text of their own.
void Serializer::transfer(ObjectName& value) {
    std::uint32_t id = value.getName();
    std::string text = value.toString();
    transfer(id, text);
    const ObjectName fromText(text);
    // The text is kept only if it yields the same id; otherwise the id wins. Saving passes here
    // too.
    value = fromText.getName() == id ? fromText : ObjectName(id);
}

void Serializer::transfer(Ogre::Vector2& value) {
    transfer(value.x, value.y);
}
void Serializer::transfer(Ogre::Vector3& value) {
    transfer(value.x, value.y, value.z);
}
void Serializer::transfer(Ogre::Vector4& value) {
    transfer(value.x, value.y, value.z, value.w);
}
void Serializer::transfer(Ogre::ColourValue& value) {
    transfer(value.r, value.g, value.b, value.a);
}

void Serializer::transfer(Ogre::Radian& value) {
    float radians = value.valueRadians();
    transfer(radians);
    value = Ogre::Radian(radians);
}

void Serializer::transfer(UDim& value) {
    transfer(value.scale, value.offset);
}
void Serializer::transfer(UVector2& value) {
    transfer(value.x, value.y);
}
void Serializer::transfer(URect& value) {
    transfer(value.left, value.top, value.size);
}

} // namespace Loom
