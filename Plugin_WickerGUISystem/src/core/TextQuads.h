#pragma once
// The two ways in which the quads of a text are written: corner by corner, for any four corners, and four
// floats at a time for an upright rectangle in one colour, which each glyph of most texts is. The second
// nearly halves the cost of writing a text.

#include "Wicker/GUIRenderOperationData.h"

#include <OgreVector.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Wicker::GUI {

/// Top left, top right, bottom right, bottom left.
using Corners = std::array<Ogre::Vector2, 4>;

inline Corners cornersBetween(Ogre::Vector2 topLeft, Ogre::Vector2 bottomRight) {
    return {topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}};
}

/// Two triangles: top left, top right, bottom right, and bottom left, top left, bottom right.
inline void writeQuad(Vertex* out, const Corners& points, const Corners& uvs, std::uint32_t colour) {
    const auto write = [&](std::size_t corner) {
        *out++ = {points[corner].x, points[corner].y, kVertexDepth, colour, uvs[corner].x, uvs[corner].y};
    };
    write(0), write(1), write(2);
    write(3), write(0), write(2);
}

/// Floats of this size hold whole numbers only: adding it and taking it away again rounds to one.
inline constexpr float kWithoutFraction = 3 << 22;
/// Lifts a half above the even number that rounding goes to.
inline constexpr float kTieBreaker = 1.0f / 512;

/// To the nearest pixel, where a glyph is sharp; halves go up. Several times faster than std::floor.
inline float snap(float coordinate) {
    return coordinate + kTieBreaker + kWithoutFraction - kWithoutFraction;
}

inline Ogre::Vector2 snap(Ogre::Vector2 point) {
    return {snap(point.x), snap(point.y)};
}

/// Four floats, which the compiler keeps in one register: a rectangle as left, top, right and bottom.
using Float4 [[gnu::vector_size(16)]] = float;

/// snap() for each of the four.
inline Float4 snap(Float4 edges) {
    constexpr Float4 kTieBreakers{kTieBreaker, kTieBreaker, kTieBreaker, kTieBreaker};
    constexpr Float4 kWithoutFractions{kWithoutFraction, kWithoutFraction, kWithoutFraction,
                                       kWithoutFraction};
    return edges + kTieBreakers + kWithoutFractions - kWithoutFractions;
}

/// The z and the colour of a vertex, twice, as writeRectangle() takes them.
inline Float4 depthAndColour(std::uint32_t colour) {
    float bits;
    std::memcpy(&bits, &colour, sizeof bits);
    return Float4{kVertexDepth, bits, kVertexDepth, bits};
}

/// What writeQuad() writes for the corners of an upright rectangle, in nine stores of four floats. The
/// edges and the texture coordinates come as left, top, right and bottom.
inline void writeRectangle(Vertex* out, Float4 edges, Float4 uvs, Float4 depthAndColour) {
    static_assert(sizeof(Vertex) == 6 * sizeof(float) && offsetof(Vertex, colour) == 3 * sizeof(float));
    const auto put = [bytes = reinterpret_cast<unsigned char*>(out)](std::size_t index, Float4 floats) {
        std::memcpy(bytes + index * sizeof(Float4), &floats, sizeof(Float4));
    };
    // Top left, top right, bottom right, bottom left, top left, bottom right.
    const Float4 topLeft = __builtin_shufflevector(edges, depthAndColour, 0, 1, 4, 5);
    put(0, topLeft);
    put(1, __builtin_shufflevector(uvs, edges, 0, 1, 6, 5));
    put(2, __builtin_shufflevector(depthAndColour, uvs, 0, 1, 6, 5));
    put(3, __builtin_shufflevector(edges, depthAndColour, 2, 3, 4, 5));
    put(4, __builtin_shufflevector(uvs, edges, 2, 3, 4, 7));
    put(5, __builtin_shufflevector(depthAndColour, uvs, 0, 1, 4, 7));
    put(6, topLeft);
    put(7, __builtin_shufflevector(uvs, edges, 0, 1, 6, 7));
    put(8, __builtin_shufflevector(depthAndColour, uvs, 0, 1, 6, 7));
}

} // namespace Wicker::GUI
