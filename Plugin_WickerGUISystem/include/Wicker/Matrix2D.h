#pragma once

#include <OgreVector.h>

#include <array>
#include <cstring>
#include <optional>

namespace Wicker::GUI {

/// A 3x3 affine transform, row-major, for points taken as columns (x, y, 1).
/// With y pointing down, a positive angle turns counter-clockwise on the screen.
class Matrix2D {
public:
    static const Matrix2D IDENTITY;
    static const Matrix2D ZERO;

    /// Leaves the elements uninitialised.
    Matrix2D() = default;
    constexpr Matrix2D(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7,
                       float m8)
        : mElements{m0, m1, m2, m3, m4, m5, m6, m7, m8} {}

    bool operator==(const Matrix2D&) const = default;
    Matrix2D operator*(const Matrix2D& other) const;

    Ogre::Vector2 transform(const Ogre::Vector2& point) const {
        const auto& m = mElements;
        return {m[0] * point.x + m[1] * point.y + m[2], m[3] * point.x + m[4] * point.y + m[5]};
    }

    /// Writes two floats.
    void transform(float x, float y, float* out) const {
        const Ogre::Vector2 point = transform({x, y});
        out[0] = point.x;
        out[1] = point.y;
    }

    /// The corners of an upright rectangle, from its edges: top left, top right, bottom right and bottom
    /// left, each as transform() gives it.
    std::array<Ogre::Vector2, 4> transformRectangle(float left, float top, float right, float bottom) const;

    /// The point that transform() takes to this one; none when the matrix flattens the plane.
    std::optional<Ogre::Vector2> inverseTransform(const Ogre::Vector2& point) const;

    void makeRotationMatrix(const Ogre::Radian& angle);
    void makeScaleMatrix(float x, float y) { *this = {x, 0, 0, 0, y, 0, 0, 0, 1}; }
    void makeScaleMatrix(const Ogre::Vector2& scale) { makeScaleMatrix(scale.x, scale.y); }
    void makeShearMatrix(float x, float y) { *this = {1, x, 0, y, 1, 0, 0, 0, 1}; }
    void makeShearMatrix(const Ogre::Vector2& shear) { makeShearMatrix(shear.x, shear.y); }

    /// A point is sheared first, then scaled, rotated and translated.
    void makeTransform(const Ogre::Vector2& translation, const Ogre::Vector2& scale,
                       const Ogre::Radian& rotation, const Ogre::Vector2& shear = {0, 0});

    void setTranslation(float x, float y) {
        mElements[2] = x;
        mElements[5] = y;
    }
    void setTranslation(const Ogre::Vector2& translation) { setTranslation(translation.x, translation.y); }
    Ogre::Vector2 getTranslation() const { return {mElements[2], mElements[5]}; }

    /// The diagonal as it stands: rotation and shear are not taken out.
    Ogre::Vector2 getScale() const { return {mElements[0], mElements[4]}; }

private:
    std::array<float, 9> mElements;
};

inline constexpr Matrix2D Matrix2D::IDENTITY{1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr Matrix2D Matrix2D::ZERO{0, 0, 0, 0, 0, 0, 0, 0, 0};

inline std::array<Ogre::Vector2, 4> Matrix2D::transformRectangle(float left, float top, float right,
                                                                 float bottom) const {
    // Two corners at a time, in the order of transform()'s sums.
    using Float4 [[gnu::vector_size(16)]] = float;
    const auto& m = mElements;
    const Float4 xFactors{m[0], m[3], m[0], m[3]};
    const Float4 yFactors{m[1], m[4], m[1], m[4]};
    const Float4 shifts{m[2], m[5], m[2], m[5]};
    const Float4 upper =
        xFactors * Float4{left, left, right, right} + yFactors * Float4{top, top, top, top} + shifts;
    const Float4 lower = xFactors * Float4{right, right, left, left} +
                         yFactors * Float4{bottom, bottom, bottom, bottom} + shifts;
    std::array<Ogre::Vector2, 4> corners;
    static_assert(sizeof corners == 2 * sizeof(Float4));
    std::memcpy(static_cast<void*>(corners.data()), &upper, sizeof upper);
    std::memcpy(static_cast<void*>(corners.data() + 2), &lower, sizeof lower);
    return corners;
}

inline Matrix2D Matrix2D::operator*(const Matrix2D& other) const {
    const auto at = [&a = mElements, &b = other.mElements](unsigned row, unsigned column) {
        return a[3 * row] * b[column] + a[3 * row + 1] * b[3 + column] + a[3 * row + 2] * b[6 + column];
    };
    return {at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1), at(2, 2)};
}

} // namespace Wicker::GUI
