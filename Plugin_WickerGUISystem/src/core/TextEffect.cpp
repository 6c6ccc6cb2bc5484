/*
 * Moves a corner of a text's quad, or replaces its colour, according to the effect's type. Fixed
 * offsets depend on the stored values alone, waves also on the clock and on the corner's own x,
 * and noise is random with each call.
 */
#include "Wicker/TextEffect.h"

#include "Loom/Math.h"
#include "Loom/Timer.h"
#include "Wicker/GUIRenderOperationData.h"

namespace Wicker::GUI {

// A text frame that shows an animated effect marks the GUI dirty each time it draws.
void TextEffect::apply(Ogre::Vector2& corner, std::uint32_t& colour) const {
    // The two lambdas below run only in the cases that call them, so a fixed offset asks for
    // neither the time nor a random number.
    const auto pixels = static_cast<float>(value);
    const auto wave = [&] {
        return pixels *
               std::sin(Loom::Timer::getInstance().getSeconds() * frequency + offsetFactor * corner.x);
    };
    const auto noise = [&] { return Loom::Math::getRandomNumber(-pixels, pixels); };

    switch (type) {
    case Type::OffsetX:
        corner.x += pixels;
        break;
    case Type::OffsetXY:
        corner += {pixels, static_cast<float>(secondValue)};
        break;
    case Type::OffsetY:
        corner.y += pixels;
        break;
    case Type::AnimX:
        corner.x += wave();
        break;
    case Type::AnimY:
        corner.y += wave();
        break;
    case Type::AnimXJump:
        // With a value of 4 the wave runs from -4 to 4 and its absolute value from 0 to 4, so the
        // corner bounces to one side of its place.
        corner.x += std::abs(wave());
        break;
    case Type::AnimYJump:
        corner.y += std::abs(wave());
        break;
    case Type::AnimXJumpNeg:
        corner.x -= std::abs(wave());
        break;
    case Type::AnimYJumpNeg:
        corner.y -= std::abs(wave());
        break;
    case Type::AnimNoise:
        corner += {noise(), noise()};
        break;
    case Type::Color:
        // Taken from value itself, as a float cannot hold each 32-bit number exactly.
        colour = toVertexColour(static_cast<std::uint32_t>(value));
        break;
    }
}

} // namespace Wicker::GUI
