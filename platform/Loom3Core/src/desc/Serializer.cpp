#include "Loom/Serializer.h"

#include "Loom/Exception.h"

#include <bit>

namespace Loom {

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
    *this& number;
    if (isLoading() && number > mUnread.size())
        throw Exception("the data holds a count larger than itself");
    return number;
}

Serializer& Serializer::operator&(bool& value) {
    if (isLoading())
        value = take(1)[0] != 0;
    else
        mWritten += static_cast<char>(value);
    return *this;
}

Serializer& Serializer::operator&(std::uint32_t& value) {
    if (isLoading()) {
        const std::string_view bytes = take(sizeof value);
        value = 0;
        for (unsigned i = 0; i < sizeof value; ++i)
            value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    } else {
        for (unsigned i = 0; i < sizeof value; ++i)
            mWritten += static_cast<char>(value >> 8 * i);
    }
    return *this;
}

Serializer& Serializer::operator&(std::int32_t& value) {
    auto bits = static_cast<std::uint32_t>(value);
    *this& bits;
    value = static_cast<std::int32_t>(bits);
    return *this;
}

Serializer& Serializer::operator&(float& value) {
    auto bits = std::bit_cast<std::uint32_t>(value);
    *this& bits;
    value = std::bit_cast<float>(bits);
    return *this;
}

Serializer& Serializer::operator&(std::string& value) {
    const std::uint32_t size = serializeCount(value.size());
    if (isLoading())
        value = take(size);
    else
        mWritten += value;
    return *this;
}

// The text lets another process show the name; the id is for names that have no text of their own.
Serializer& Serializer::operator&(ObjectName& value) {
    std::uint32_t id = value.getName();
    std::string text = value.toString();
    *this& id& text;
    const ObjectName fromText(text);
    value = fromText.getName() == id ? fromText : ObjectName(id);
    return *this;
}

Serializer& Serializer::operator&(Ogre::Vector2& value) {
    return *this & value.x & value.y;
}
Serializer& Serializer::operator&(Ogre::Vector3& value) {
    return *this & value.x & value.y & value.z;
}
Serializer& Serializer::operator&(Ogre::Vector4& value) {
    return *this & value.x & value.y & value.z & value.w;
}
Serializer& Serializer::operator&(Ogre::ColourValue& value) {
    return *this & value.r & value.g & value.b & value.a;
}

Serializer& Serializer::operator&(Ogre::Radian& value) {
    float radians = value.valueRadians();
    *this& radians;
    value = Ogre::Radian(radians);
    return *this;
}

Serializer& Serializer::operator&(UDim& value) {
    return *this & value.scale & value.offset;
}
Serializer& Serializer::operator&(UVector2& value) {
    return *this & value.x & value.y;
}
Serializer& Serializer::operator&(URect& value) {
    return *this & value.left & value.top & value.size;
}

} // namespace Loom
