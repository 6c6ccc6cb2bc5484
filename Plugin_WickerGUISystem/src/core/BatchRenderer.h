#pragma once

#include "Loom/Units.h"
#include "Wicker/GUIRenderOperationData.h"

#include <OgreHardwareVertexBuffer.h>
#include <OgreTextureUnitState.h>
#include <OgreVertexIndexData.h>

#include <span>
#include <utility>
#include <vector>

namespace Wicker::GUI {

/// The System's side towards OGRE: the hardware vertex buffer and the draw calls.
///
/// Vertices are written into a room, as the draw calls take them: they project pixels to clip space and take
/// out the texel shift. A buffer in main memory (as without a display) is that room itself. A buffer in video
/// memory is locked and written straight, unless the vertices are to be kept readable: then they are written
/// into an array, which is copied into the buffer.
class BatchRenderer {
public:
    using Batches = std::span<const GUIRenderOperationData>;

    /// Whether a writing starts afresh or writes over some of the vertices of the last one.
    enum class Writing { Anew, Over };

    /// The buffer grows when a frame needs more.
    explicit BatchRenderer(unsigned maxVertices);
    ~BatchRenderer();

    /// Whether the vertices stay readable in main memory once they went to the render system, at the cost
    /// of a copy in video memory. Returns whether the next vertices go elsewhere than the last ones, which
    /// then have to be written anew.
    bool setKeepsVertices(bool keep);
    /// Whether the room holds the vertices between writings too.
    bool holdsVertices() const { return mMode != Mode::Straight; }

    /// The room, until close. Over keeps the vertices of the last writing, for writing new places into.
    std::span<Vertex> open(Writing writing);
    /// While open: room for at least `count` vertices; the last room is no longer good. It keeps those
    /// written, except in video memory written straight: there takeOutgrown() tells that they are lost.
    std::span<Vertex> growRoom(std::size_t count);
    /// Whether the room outgrew the buffer and lost what it held since the last call.
    bool takeOutgrown() { return std::exchange(mOutgrown, false); }
    /// Hands the first `count` vertices of the room to the render system.
    void close(std::size_t count);

    /// Into the main viewport. Without a render system it does nothing.
    void draw(Batches batches, const Loom::Rect2D& area);

    Ogre::VertexData* getVertexData() { return &mVertexData; }

private:
    enum class Mode { MainMemory, Copied, Straight };

    void initVertexData(unsigned maxVertices);
    void createBuffer(std::size_t maxVertices);
    std::span<Vertex> lockBuffer(Ogre::HardwareBuffer::LockOptions options);
    void drawBatch(Ogre::RenderSystem& renderSystem, const GUIRenderOperationData& batch);

    Ogre::VertexData mVertexData;
    Ogre::HardwareVertexBufferSharedPtr mBuffer;
    Mode mMode = Mode::MainMemory;
    bool mOpen = false;
    bool mOutgrown = false;
    std::vector<Vertex> mArray; // the room of Copied
    std::span<Vertex> mRoom;
    Ogre::Sampler mSampler;
};

} // namespace Wicker::GUI
