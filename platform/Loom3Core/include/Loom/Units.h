#pragma once

#include "Loom/Math.h"

#include <OgreVector.h>

#include <cstdint>

namespace Loom {

template <class T>
struct XYPair {
    T x{};
    T y{};

    bool operator==(const XYPair&) const = default;
};

/// A size in whole pixels.
struct Rect2D {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    Ogre::Vector2 asVector2() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    auto operator<=>(const Rect2D&) const = default;
};

/// A length in unified units: a fraction of some reference length, plus pixels.
struct UDim {
    float scale = 0;
    float offset = 0;

    constexpr float asAbsolute(float base) const { return scale * base + offset; }
    constexpr float asRelative(float base) const { return base != 0 ? scale + offset / base : scale; }

    constexpr UDim operator+(const UDim& other) const { return {scale + other.scale, offset + other.offset}; }
    constexpr UDim operator-(const UDim& other) const { return {scale - other.scale, offset - other.offset}; }
    constexpr UDim operator*(float factor) const { return {scale * factor, offset * factor}; }
    bool operator==(const UDim&) const = default;
};

/// A position or size in unified units.
struct UVector2 {
    static const UVector2 ZERO;
    static const UVector2 UNIT_SCALE;

    UDim x;
    UDim y;

    static constexpr UVector2 relative(float x, float y) { return {{x, 0}, {y, 0}}; }
    static constexpr UVector2 pixels(float x, float y) { return {{0, x}, {0, y}}; }
    static UVector2 relative(const Ogre::Vector2& value) { return relative(value.x, value.y); }
    static UVector2 pixels(const Ogre::Vector2& value) { return pixels(value.x, value.y); }

    /// As a Vector4 it is (relative x, pixel x, relative y, pixel y).
    static UVector2 fromVector4(const Ogre::Vector4& value) {
        return {{value.x, value.y}, {value.z, value.w}};
    }
    Ogre::Vector4 asVector4() const { return {x.scale, x.offset, y.scale, y.offset}; }

    Ogre::Vector2 asAbsolute(const Ogre::Vector2& base) const {
        return {x.asAbsolute(base.x), y.asAbsolute(base.y)};
    }
    Ogre::Vector2 asRelative(const Ogre::Vector2& base) const {
        return {x.asRelative(base.x), y.asRelative(base.y)};
    }

    constexpr UVector2 operator+(const UVector2& other) const { return {x + other.x, y + other.y}; }
    constexpr UVector2 operator-(const UVector2& other) const { return {x - other.x, y - other.y}; }
    constexpr UVector2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const UVector2&) const = default;
};

inline constexpr UVector2 UVector2::ZERO{};
inline constexpr UVector2 UVector2::UNIT_SCALE{{1, 0}, {1, 0}};

/// A rectangle in unified units, with the size that its relative parts refer to.
struct URect {
    static const URect UNIT_SCALE;

    /// The screen's size in pixels; the application keeps it up to date.
    static inline std::uint32_t TOTAL_X = 0;
    static inline std::uint32_t TOTAL_Y = 0;

    UDim left;
    UDim top;
    UVector2 size = UVector2::UNIT_SCALE;
    /// In pixels. It belongs to where the rectangle is used: it is neither stored nor compared.
    Ogre::Vector2 referenceSize{0, 0};

    UDim right() const { return left + size.x; }
    UDim bottom() const { return top + size.y; }

    int absLeft() const { return Math::round(left.asAbsolute(referenceSize.x)); }
    int absTop() const { return Math::round(top.asAbsolute(referenceSize.y)); }
    int absWidth() const { return Math::round(size.x.asAbsolute(referenceSize.x)); }
    int absHeight() const { return Math::round(size.y.asAbsolute(referenceSize.y)); }
    int absRight() const { return absLeft() + absWidth(); }
    int absBottom() const { return absTop() + absHeight(); }

    bool operator==(const URect& other) const {
        return left == other.left && top == other.top && size == other.size;
    }
};

inline const URect URect::UNIT_SCALE{};

/// A position or movement on the screen, in pixels and as a fraction of the screen.
class USize {
public:
    USize() = default;
    explicit USize(const Ogre::Vector2& pixels) : mPixels(pixels) {}

    const Ogre::Vector2& abs() const { return mPixels; }
    float absX() const { return mPixels.x; }
    float absY() const { return mPixels.y; }

    Ogre::Vector2 rel() const {
        return UVector2::pixels(mPixels).asRelative(Rect2D{URect::TOTAL_X, URect::TOTAL_Y}.asVector2());
    }

private:
    Ogre::Vector2 mPixels{0, 0};
};

} // namespace Loom
