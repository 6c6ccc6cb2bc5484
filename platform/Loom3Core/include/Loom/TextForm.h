#pragma once

// The text form of every value that layouts, levels, settings and properties hold. It ignores the
// locale, and floats survive the round trip.
//
//   bool         true, false (also 1, 0)      Rect2D     1280x960 (also 1280 960)
//   unsigned     49 (also 0x31)               UDim       relative,pixels
//   Vector2/3/4  x y ...                      UVector2   0.5,-10 0,20
//   ColourValue  red green blue [alpha]       URect      left top width height, each a UDim
//   Radian       in radians                   enumerations: their number

#include "Loom/ObjectName.h"
#include "Loom/Units.h"

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace Loom {

std::string toString(bool value);
std::string toString(int value);
std::string toString(unsigned value);
std::string toString(float value);
std::string toString(const std::string& value);
std::string toString(const char* value) = delete; // it would pass for a bool
std::string toString(const ObjectName& value);
std::string toString(const Ogre::Vector2& value);
std::string toString(const Ogre::Vector3& value);
std::string toString(const Ogre::Vector4& value);
std::string toString(const Ogre::ColourValue& value);
std::string toString(const Ogre::Radian& value);
std::string toString(const Ogre::Degree& value);
std::string toString(const Rect2D& value);
std::string toString(const UDim& value);
std::string toString(const UVector2& value);
std::string toString(const URect& value);

template <class Enum>
requires std::is_enum_v<Enum> std::string toString(Enum value) {
    return toString(static_cast<unsigned>(value));
}

// Each tells whether the whole text is a value of the type; if not, the value stays as it was.
bool parse(std::string_view text, bool& value);
bool parse(std::string_view text, int& value);
bool parse(std::string_view text, unsigned& value);
bool parse(std::string_view text, float& value);
bool parse(std::string_view text, std::string& value);
bool parse(std::string_view text, ObjectName& value);
bool parse(std::string_view text, Ogre::Vector2& value);
bool parse(std::string_view text, Ogre::Vector3& value);
bool parse(std::string_view text, Ogre::Vector4& value);
bool parse(std::string_view text, Ogre::ColourValue& value);
bool parse(std::string_view text, Ogre::Radian& value);
bool parse(std::string_view text, Ogre::Degree& value);
bool parse(std::string_view text, Rect2D& value);
bool parse(std::string_view text, UDim& value);
bool parse(std::string_view text, UVector2& value);
bool parse(std::string_view text, URect& value);

/// The enumeration needs a fixed underlying type, as any number may come.
template <class Enum>
requires std::is_enum_v<Enum>
bool parse(std::string_view text, Enum& value) {
    auto number = static_cast<unsigned>(value);
    const bool isNumber = parse(text, number);
    value = static_cast<Enum>(number);
    return isNumber;
}

/// Zero, empty or, for a colour, white. OGRE's vectors do not initialise themselves.
template <class T>
T defaultValue() {
    if constexpr (requires { T::ZERO.squaredLength(); } || std::is_same_v<T, Ogre::Vector4>)
        return T::ZERO;
    else
        return T{};
}

/// Text that cannot be read gives defaultValue().
template <class T>
T fromString(std::string_view text) {
    T value = defaultValue<T>();
    parse(text, value);
    return value;
}

} // namespace Loom
