/*
 * Tests whether a polygon holds a point, draws random numbers and reads hexadecimal text.
 */
#include "Loom/Math.h"

#include <charconv>
#include <random>

namespace Loom::Math {

bool contains(std::span<const Ogre::Vector2> polygon, const Ogre::Vector2& point) {
    if (polygon.empty())
        return false;

    // Counts the edges that a ray from the point to the right crosses.
    bool inside = false;
    // Starting at the last corner makes the closing edge the first one tested.
    const Ogre::Vector2* from = &polygon.back();
    for (const Ogre::Vector2& to : polygon) {
        // Only an edge with one end above the point and the other not is counted, so the division
        // is never by zero and a corner level with the point is not counted twice.
        if ((from->y > point.y) != (to.y > point.y) &&
            point.x < from->x + (to.x - from->x) * (point.y - from->y) / (to.y - from->y))
            inside = !inside;
        from = &to;
    }
    return inside;
}

float getRandomNumber(float bound, float otherBound) {
    static std::minstd_rand generator(std::random_device{}());
    return std::lerp(bound, otherBound, std::uniform_real_distribution<float>()(generator));
}

std::uint32_t hexStringToNumeric(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    std::uint32_t value = 0;
    // Reading stops at the first other character, so "0x1Fz" gives 31; without digits, or on
    // overflow, the value stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

} // namespace Loom::Math
