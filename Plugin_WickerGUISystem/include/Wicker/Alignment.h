#pragma once

#include <OgreVector.h>

#include <cstdint>

namespace Wicker::GUI {

/// One of the nine points of a rectangle.
enum class eAlignment : std::uint32_t {
    None,
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

inline constexpr const char* kAlignmentNames =
    "None:TopLeft:TopCenter:TopRight:CenterLeft:Center:CenterRight:BottomLeft:BottomCenter:BottomRight";

/// The point as fractions of the width and height; the top left corner for a value that names none.
inline Ogre::Vector2 getAlignmentFractions(eAlignment alignment) {
    if (alignment < eAlignment::TopLeft || alignment > eAlignment::BottomRight)
        return {0, 0};
    const unsigned cell = static_cast<unsigned>(alignment) - static_cast<unsigned>(eAlignment::TopLeft);
    const unsigned column = cell % 3;
    const unsigned row = cell / 3;
    return {0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row)};
}

} // namespace Wicker::GUI
