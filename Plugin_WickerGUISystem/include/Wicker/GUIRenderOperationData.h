#pragma once

#include <OgreCommon.h>
#include <OgreVector.h>

#include <cstdint>

namespace Wicker::GUI {

class MaterialData;
class MaterialPass;

/// A corner of a triangle, as shapes write it.
struct Vertex {
    /// Pixels from the top left of the screen.
    float x;
    float y;
    float z;
    /// In memory the bytes red, green, blue, alpha, as the render system reads them: see toVertexColour.
    std::uint32_t colour;
    /// Shifted by kTexelShift, like an Image's; the draw calls take the shift out again.
    float u;
    float v;
};

/// Between packed ARGB and the order of a vertex colour, either way: red and blue change places.
inline constexpr std::uint32_t toVertexColour(std::uint32_t colour) {
    return (colour & 0xFF00FF00u) | (colour >> 16 & 0xFFu) | (colour & 0xFFu) << 16;
}

/// The z that shapes write. The order of writing alone decides what covers what.
inline constexpr float kVertexDepth = 1.0f;
/// How far right and down the texture coordinates of images and glyphs are shifted, in texels.
inline constexpr float kTexelShift = 0.5f;
/// There is no index buffer.
inline constexpr unsigned kTrianglesPerQuad = 2;
inline constexpr unsigned kVerticesPerQuad = 6;

/// What quads must agree in to be drawn with one call.
struct BatchState {
    MaterialData* materialData = nullptr;
    MaterialPass* materialPass = nullptr;
    Ogre::TextureAddressingMode addressingMode = Ogre::TAM_CLAMP;
    Ogre::FilterOptions minFilter = Ogre::FO_LINEAR;

    bool operator==(const BatchState&) const = default;
};

/// A batch: a run of triangles in the vertex buffer, drawn with one call.
struct GUIRenderOperationData : BatchState {
    unsigned vertexStart = 0;
    /// Triangles.
    unsigned primitiveCount = 0;
    /// Left, top, right, bottom, in pixels.
    Ogre::Vector4 scissorRect{0, 0, 0, 0};
    bool scissorEnabled = false;

    unsigned getVertexCount() const { return 3 * primitiveCount; }
};

} // namespace Wicker::GUI
