#pragma once
// Included where the shapes write their quads, so that the compiler can build the quad's layout into
// each loop that writes one.

#include "Wicker/GUIRenderOperationData.h"
#include "Wicker/ImageSet.h"
#include "Wicker/Shape.h"

#include <cstddef>
#include <cstring>

namespace Wicker::GUI {

[[gnu::always_inline]] inline Vertex* Shape::writeQuadToBuffer(Vertex* vertices, const Ogre::Vector2* points,
                                                               const Image* image, std::uint32_t colour,
                                                               const QuadIndices& indices,
                                                               const Ogre::Vector2& uvOffset) {
    // A vertex is written as three pairs of four-byte fields, each with one store.
    struct Pair {
        float first;
        float second;
    };
    struct DepthAndColour {
        float depth;
        std::uint32_t colour;
    };
    static_assert(offsetof(Vertex, y) == offsetof(Vertex, x) + 4 &&
                  offsetof(Vertex, colour) == offsetof(Vertex, z) + 4 &&
                  offsetof(Vertex, v) == offsetof(Vertex, u) + 4);

    const float left = image ? image->leftU + uvOffset.x : 0;
    const float top = image ? image->topV + uvOffset.y : 0;
    const float right = image ? image->rightU + uvOffset.x : 1;
    const float bottom = image ? image->bottomV + uvOffset.y : 1;
    const DepthAndColour depthAndColour{kVertexDepth, colour};

    const auto write = [&](unsigned vertex, float u, float v) {
        const Ogre::Vector2& point = points[indices[vertex]];
        const Pair position{point.x, point.y};
        const Pair uv{u, v};
        Vertex& out = vertices[vertex];
        std::memcpy(&out.x, &position, sizeof position);
        std::memcpy(&out.z, &depthAndColour, sizeof depthAndColour);
        std::memcpy(&out.u, &uv, sizeof uv);
    };
    write(0, left, top);
    write(1, right, top);
    write(2, left, bottom);
    write(3, left, bottom);
    write(4, right, top);
    write(5, right, bottom);
    return vertices + kVerticesPerQuad;
}

[[gnu::always_inline]] inline void Shape::writeQuadPlaces(Vertex* vertices, const Ogre::Vector2* points,
                                                          const QuadIndices& indices) {
    const auto write = [&](unsigned vertex) {
        const Ogre::Vector2& point = points[indices[vertex]];
        const float place[2] = {point.x, point.y};
        std::memcpy(&vertices[vertex].x, place, sizeof place);
    };
    write(0);
    write(1);
    write(2);
    write(3);
    write(4);
    write(5);
}

} // namespace Wicker::GUI
