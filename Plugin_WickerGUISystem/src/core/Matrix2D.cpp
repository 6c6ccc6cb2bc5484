/*
 * Builds 2D transforms from translation, scale, rotation and shear, and takes points back through
 * them.
 */
#include "Wicker/Matrix2D.h"

#include "Loom/Math.h"

namespace Wicker::GUI {

std::optional<Ogre::Vector2> Matrix2D::inverseTransform(const Ogre::Vector2& point) const {
    const auto& m = mElements;
    const float determinant = m[0] * m[4] - m[1] * m[3];
    // Refuses zero, denormal, infinite and NaN determinants; a scale of 0 on one axis, for
    // instance, has no inverse.
    if (!std::isnormal(determinant))
        return std::nullopt;

    // With m[0] = 2, m[4] = 4, no shear and an offset of (6, 8), the determinant is 8 and the
    // result (3, 2).
    const Ogre::Vector2 offset = point - getTranslation();
    return Ogre::Vector2((m[4] * offset.x - m[1] * offset.y) / determinant,
                         (m[0] * offset.y - m[3] * offset.x) / determinant);
}

void Matrix2D::makeRotationMatrix(const Ogre::Radian& angle) {
    const float sine = Loom::Math::Sin(angle);
    const float cosine = Loom::Math::Cos(angle);
    *this = {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

void Matrix2D::makeTransform(const Ogre::Vector2& translation, const Ogre::Vector2& scale,
                             const Ogre::Radian& rotation, const Ogre::Vector2& shear) {
    *this = {scale.x, scale.x * shear.x, 0, scale.y * shear.y, scale.y, 0, 0, 0, 1};
    if (rotation != Ogre::Radian(0)) {
        Matrix2D turn;
        turn.makeRotationMatrix(rotation);
        *this = turn * *this;
    }
    // Set last, so that the rotation does not turn the translation as well.
    setTranslation(translation);
}

} // namespace Wicker::GUI
