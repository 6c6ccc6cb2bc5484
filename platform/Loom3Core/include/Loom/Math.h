#pragma once

#include <OgreVector.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string_view>

namespace Loom {

/// What an animation does when it reaches its end.
enum class eCycleType : std::uint32_t { Clamp, Loop, PingPong, Once };
inline constexpr const char* kCycleTypeNames = "Clamp:Loop:PingPong:Once";

namespace Math {

inline constexpr float _2Pi = 2 * std::numbers::pi_v<float>;

inline float Sin(const Ogre::Radian& angle) {
    return std::sin(angle.valueRadians());
}

inline float Cos(const Ogre::Radian& angle) {
    return std::cos(angle.valueRadians());
}

/// Not-a-number gives the lower bound.
inline float clamp(float value, float low, float high) {
    return value > high ? high : value >= low ? value : low;
}

/// Clamps in place, and tells whether the value lay outside the range.
inline bool clampRef(float& value, float low, float high) {
    const float original = value;
    value = clamp(value, low, high);
    return value != original;
}

/// Toward zero. Unlike a cast it is defined for every float: it saturates, at a value that can still be added
/// to itself.
inline int truncate(float value) {
    constexpr float kLimit = 1 << 29;
    return static_cast<int>(clamp(value, -kLimit, kLimit));
}

/// To the nearest, halves away from zero; saturates like truncate.
inline int round(float value) {
    return truncate(value + std::copysign(0.5f, value));
}

inline bool roughlyEquals(const Ogre::Vector2& a, const Ogre::Vector2& b) {
    constexpr float kTolerance = 0.001f;
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance;
}

/// Whether the point lies in the polygon. A rectangle holds its top and left edges, not the other two.
bool contains(std::span<const Ogre::Vector2> polygon, const Ogre::Vector2& point);

/// Evenly distributed between the two bounds, given in either order.
float getRandomNumber(float bound, float otherBound);

/// With or without "0x"; 0 for text that is no such number.
std::uint32_t hexStringToNumeric(std::string_view text);

} // namespace Math
} // namespace Loom
