#pragma once

#include "Loom/Units.h"
#include "Wicker/GUIRenderOperationData.h"

#include <OgreHardwareVertexBuffer.h>
#include <OgreTextureUnitState.h>
#include <OgreVertexIndexData.h>

#include <span>
#include <vector>

namespace Wicker::GUI {

/// The System's side towards OGRE: the hardware vertex buffer and the draw calls.
class BatchRenderer {
public:
    using Batches = std::span<const GUIRenderOperationData>;

    /// The buffer grows when a frame needs more.
    explicit BatchRenderer(unsigned maxVertices);

    /// Where a rebuild writes its vertices, as the draw calls take them: they project pixels to clip space
    /// and take out the texel shift. A buffer in system memory (as without a display) is this room itself,
    /// so that each vertex is written once; a buffer in video memory is filled from an array by upload.
    std::span<Vertex> getRoom() const { return mRoom; }
    /// Room for at least `count` vertices that keeps those already written; the last room is no longer good.
    std::span<Vertex> growRoom(std::size_t count);
    /// Hands the first `count` vertices of the room to the render system.
    void upload(std::size_t count);
    /// Into the main viewport. Without a render system it does nothing.
    void draw(Batches batches, const Loom::Rect2D& area);

    Ogre::VertexData* getVertexData() { return &mVertexData; }

private:
    void initVertexData(unsigned maxVertices);
    void createBuffer(std::size_t maxVertices);
    void drawBatch(Ogre::RenderSystem& renderSystem, const GUIRenderOperationData& batch);

    Ogre::VertexData mVertexData;
    Ogre::HardwareVertexBufferSharedPtr mBuffer;
    std::vector<Vertex> mArray; // the room, unless the buffer is in system memory
    std::span<Vertex> mRoom;
    Ogre::Sampler mSampler;
};

} // namespace Wicker::GUI
