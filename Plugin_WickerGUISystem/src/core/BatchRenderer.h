#pragma once

#include "Loom/Units.h"
#include "Wicker/GUIRenderOperationData.h"

#include <OgreHardwareVertexBuffer.h>
#include <OgreTextureUnitState.h>
#include <OgreVertexIndexData.h>

#include <span>

namespace Wicker::GUI {

/// The System's side towards OGRE: the hardware vertex buffer and the draw calls.
class BatchRenderer {
public:
    using Batches = std::span<const GUIRenderOperationData>;

    /// The buffer grows when a frame needs more.
    explicit BatchRenderer(unsigned maxVertices);

    /// Copies the vertices into the buffer as they are: the draw calls project pixels to clip space and
    /// take out the texel shift.
    void upload(std::span<const Vertex> vertices);
    /// Into the main viewport. Without a render system it does nothing.
    void draw(Batches batches, const Loom::Rect2D& area);

    Ogre::VertexData* getVertexData() { return &mVertexData; }

private:
    void initVertexData(unsigned maxVertices);
    void createBuffer(std::size_t maxVertices);
    void drawBatch(Ogre::RenderSystem& renderSystem, const GUIRenderOperationData& batch);

    Ogre::VertexData mVertexData;
    Ogre::HardwareVertexBufferSharedPtr mBuffer;
    Ogre::Sampler mSampler;
};

} // namespace Wicker::GUI
