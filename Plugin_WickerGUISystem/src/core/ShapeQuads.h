/*
 * Writes a shape's rectangle into a vertex buffer as two triangles of three vertices each. One
 * writer fills whole vertices; the other overwrites only the places in vertices that the first has
 * written, so both must be given the same indices.
 */
#pragma once
// Included where the shapes write their quads, so that each loop that writes one can have the writer inline.

#include "Wicker/GUIRenderOperationData.h"
#include "Wicker/ImageSet.h"
#include "Wicker/Shape.h"

namespace Wicker::GUI {

// The buffer needs room for kVerticesPerQuad vertices. The result points behind them, where the
// next quad can go.
inline Vertex* Shape::writeQuadToBuffer(Vertex* vertices, const Ogre::Vector2* points, const Image* image,
                                        std::uint32_t colour, const QuadIndices& indices,
                                        const Ogre::Vector2& uvOffset) {
    // Without an image the coordinates span 0 to 1, and the offset is ignored.
    const float left = image ? image->leftU + uvOffset.x : 0;
    const float top = image ? image->topV + uvOffset.y : 0;
    const float right = image ? image->rightU + uvOffset.x : 1;
    const float bottom = image ? image->bottomV + uvOffset.y : 1;
    const auto write = [&](unsigned vertex, float u, float v) {
        const Ogre::Vector2& point = points[indices[vertex]];
        vertices[vertex] = {point.x, point.y, kVertexDepth, colour, u, v};
    };
    write(0, left, top);
    write(1, right, top);
    write(2, left, bottom);
    // The second triangle repeats the corners of vertices 2 and 1, the diagonal that both
    // triangles share.
    write(3, left, bottom);
    write(4, right, top);
    write(5, right, bottom);
    return vertices + kVerticesPerQuad;
}

inline void Shape::writeQuadPlaces(Vertex* vertices, const Ogre::Vector2* points,
                                   const QuadIndices& indices) {
    const auto write = [&](unsigned vertex) {
        const Ogre::Vector2& point = points[indices[vertex]];
        // Depth, colour and texture coordinates keep their values, so this suits a shape that only
        // moved.
        vertices[vertex].x = point.x;
        vertices[vertex].y = point.y;
    };
    write(0);
    write(1);
    write(2);
    write(3);
    write(4);
    write(5);
}

} // namespace Wicker::GUI
