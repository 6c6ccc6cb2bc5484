// The System's frame: collecting quads into batches.

#include "Wicker/System.h"

#include "Wicker/ShapeManager.h"
#include "core/BatchRenderer.h"

#include <OgreTexture.h>

#include "Loom/Logging.h"
#include "Loom/ScopedValue.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace Wicker::GUI {

// Draws the cached batches unless something was marked dirty, the depth window changed or a
// texture needs loading again. On either path the room is closed before the renderer draws from
// it.
void System::renderGUI(float timeStep, UpdateShapes updateShapes, int minDepth, int maxDepth) {
    if (updateShapes == UpdateShapes::Yes) {
        // The flag is reset at the end of the block, also when an update throws.
        const Loom::ScopedValue updating(mUpdatingShapes, true);
        mShapeManager->updateShapes(timeStep);
    }
    if (const DepthWindow window{minDepth, maxDepth}; mDirty || window != mBuiltWindow || hasLostATexture()) {
        rebuild(timeStep, window);
    } else {
        closeRoom(); // after moved shapes wrote their new places
        if (mCheckCachedFrames)
            checkCachedFrame(timeStep);
    }
    mRenderer->draw(getBatches(), mArea);
}

void System::rebuild(float timeStep, const DepthWindow& window) {
    // What the shapes mark while they draw counts for the next frame.
    mDirty = false;
    mBuiltWindow = window;
    openRoom(/*anew=*/true);
    try {
        // A room that outgrew the video memory lost what it held, and the shapes write it all again.
        do {
            // Each round starts from empty lists, otherwise the quads of the failed round would be
            // drawn as well.
            ++mRebuildCount;
            clearRenderOperationDataList();
            mShapeManager->findVisibleShapes(timeStep, window.minDepth, window.maxDepth);
        } while (mRenderer->takeOutgrown());
    } catch (...) {
        // Without this the next frame would take the half-made batches for a finished cache, since
        // mDirty was cleared above.
        mDirty = true; // the batches are half made
        closeRoom();
        throw;
    }
    closeRoom();
}

void System::openRoom(bool anew) {
    // Anew is for a rebuild, which writes every vertex again; Over is for shapes that change some
    // vertices of the cached frame. Each opening replaces mRoom.
    mRoom = mRenderer->open(anew ? BatchRenderer::Writing::Anew : BatchRenderer::Writing::Over);
    mRoomOpen = true;
}

void System::closeRoom() {
    // The exchange makes a second call do nothing, so renderGUI can close without knowing whether
    // a moved shape had opened the room.
    if (std::exchange(mRoomOpen, false))
        mRenderer->close(mVertexCount);
}

void System::setCheckCachedFrames(bool check) {
    mCheckCachedFrames = check;
    // checkCachedFrame reads vertices back after the room is closed, which getVertices allows only
    // while the renderer holds them. Marking the GUI dirty makes the next frame write them all
    // under the new setting.
    if (mRenderer->setKeepsVertices(check))
        _markGUIDirty();
}

std::span<const Vertex> System::getVertices() const {
    // With the room closed and no vertices held, there is nothing to read, and the span is empty.
    if (!mRoomOpen && !mRenderer->holdsVertices())
        return {};
    return mRoom.first(mVertexCount);
}

bool System::hasLostATexture() const {
    // A rebuild cures this, since requestRenderOperationData loads the material of each batch it
    // starts.
    return std::ranges::any_of(
        mBatches, [](const GUIRenderOperationData& batch) { return batch.materialData->needsLoading(); });
}

namespace {

std::string describe(const Vertex& vertex) {
    return "(" + std::to_string(vertex.x) + ", " + std::to_string(vertex.y) + ", " +
           std::to_string(vertex.z) + ") colour " + std::to_string(vertex.colour) + " uv (" +
           std::to_string(vertex.u) + ", " + std::to_string(vertex.v) + ")";
}

const char* describe(Ogre::TextureAddressingMode mode) {
    switch (mode) {
    case Ogre::TAM_WRAP:
        return "wrap";
    case Ogre::TAM_MIRROR:
        return "mirror";
    case Ogre::TAM_CLAMP:
        return "clamp";
    default:
        return "border";
    }
}

const char* describe(Ogre::FilterOptions filter) {
    switch (filter) {
    case Ogre::FO_NONE:
        return "none";
    case Ogre::FO_POINT:
        return "point";
    case Ogre::FO_LINEAR:
        return "linear";
    default:
        return "anisotropic";
    }
}

bool operator==(const GUIRenderOperationData& a, const GUIRenderOperationData& b) {
    // The cast picks the comparison of the base; without it this operator would call itself
    // without end. The clip rectangle counts only where clipping is on, as it has no effect on the
    // other batches.
    return static_cast<const BatchState&>(a) == b && a.vertexStart == b.vertexStart &&
           a.primitiveCount == b.primitiveCount && a.scissorEnabled == b.scissorEnabled &&
           (!a.scissorEnabled || a.scissorRect == b.scissorRect);
}

/// What two batches that are not equal differ in.
std::string listDifferences(const GUIRenderOperationData& a, const GUIRenderOperationData& b) {
    const std::pair<const char*, bool> parts[] = {
        {"texture", a.materialData != b.materialData},
        {"pass", a.materialPass != b.materialPass},
        {"address mode", a.addressingMode != b.addressingMode},
        {"filter", a.minFilter != b.minFilter},
        {"vertices", a.vertexStart != b.vertexStart || a.primitiveCount != b.primitiveCount},
        {"clipping", a.scissorEnabled != b.scissorEnabled || a.scissorRect != b.scissorRect},
    };
    std::string list;
    for (const auto& [name, differs] : parts) {
        if (differs)
            list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

bool sameBits(const Vertex& a, const Vertex& b) {
    // Stricter than comparing the floats: 0.0 and -0.0 differ here, while two NaNs with the same
    // bits are equal.
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
}

// Logs and throws, so the comparison stops at the first difference.
[[noreturn]] void reportStaleFrame(const std::string& difference) {
    const std::string message = "The frame drawn from the cache differs from a full rebuild: " + difference +
                                ". A change of what is drawn did not mark the GUI dirty.";
    Loom::logError("Wicker::GUI::System::checkCachedFrame", message);
    throw Loom::Exception(message);
}

} // namespace

// Draws the frame a second time from scratch and compares it with the cache. Batches come first,
// then their number, then the vertices, so that the report names the broadest difference found.
void System::checkCachedFrame(float timeStep) {
    // Copies are needed because the rebuild writes over both lists.
    mCachedVertices.assign(getVertices().begin(), getVertices().end());
    mCachedBatches.assign(getBatches().begin(), getBatches().end());
    rebuild(timeStep, mBuiltWindow);

    const std::span<const GUIRenderOperationData> batches = getBatches();
    // Only the batches present in both lists are compared here; a surplus on either side shows in
    // the sizes below.
    for (std::size_t i = 0; i < std::min(batches.size(), mCachedBatches.size()); ++i) {
        if (!(batches[i] == mCachedBatches[i]))
            reportStaleFrame("batch " + std::to_string(i) + " differs in its " +
                             listDifferences(mCachedBatches[i], batches[i]) + ": was " +
                             describeBatch(mCachedBatches[i]) + ", is " + describeBatch(batches[i]));
    }
    if (batches.size() != mCachedBatches.size())
        reportStaleFrame(std::to_string(mCachedBatches.size()) + " batches were cached, a rebuild makes " +
                         std::to_string(batches.size()));

    const std::span<const Vertex> vertices = getVertices();
    // By now the batches agree in their vertex ranges, so one index serves both lists.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (!sameBits(vertices[i], mCachedVertices[i]))
            reportStaleFrame("vertex " + std::to_string(i) + " was " + describe(mCachedVertices[i]) +
                             ", is " + describe(vertices[i]));
    }
}

std::string System::describeBatch(const GUIRenderOperationData& batch) const {
    const Ogre::TexturePtr& texture = batch.materialData->getTexture();
    // The second vertex number is one past the last: a start of 8 and a count of 4 read as "8 to
    // 12".
    return "texture '" + (texture ? texture->getName() : std::string()) + "', pass " +
           describePass(batch.materialPass) + ", address mode " + describe(batch.addressingMode) +
           ", filter " + describe(batch.minFilter) + ", vertices " + std::to_string(batch.vertexStart) +
           " to " + std::to_string(batch.vertexStart + batch.getVertexCount()) +
           (batch.scissorEnabled ? ", clipped" : "");
}

std::string System::describePass(const MaterialPass* pass) const {
    // Passes are recognised by address. One that has not been made yet matches nothing and is not
    // dereferenced.
    const auto isPass = [pass](const std::optional<MaterialPass>& made) { return made && &*made == pass; };
    if (pass == &mDefaultPass)
        return "'default'";
    if (isPass(mTextNoOutlinePass))
        return "'text without outline'";
    if (isPass(mTextOutlineOnlyPass))
        return "'text outline'";
    if (isPass(mTextShadowPass))
        return "'text shadow'";
    return "of its own";
}

void System::clearRenderOperationDataList() {
    mBatches.clear();
    // The pointer leads into the list just emptied, so it must be dropped with it.
    mOpenBatch = nullptr;
    mVertexCount = 0;
}

void System::requestRenderOperationData(const BatchState& state) {
    if (mBatches.full())
        throw Loom::Exception("Array is empty"); // that of the free batches
    state.materialData->load();

    // The batch begins at the next free vertex with no primitives and takes the clipping in force
    // now. A later change of clipping therefore needs another batch.
    mBatches.push_back({state, mVertexCount, /*primitiveCount=*/0, mScissorRect, mScissorEnabled});
    mOpenBatch = &mBatches.back();
}

void System::growVertices(unsigned vertexCount) {
    // The renderer may hand back a different span, so places taken from the old mRoom must be
    // fetched again.
    mRoom = mRenderer->growRoom(vertexCount);
}

void System::removeLastQuads(unsigned count) {
    // The quads must all belong to the last batch, so `count` may not exceed what it holds.
    // Removing 2 quads of 5 leaves 3, and the next quad is written over the first one removed.
    mVertexCount -= count * kVerticesPerQuad;
    mBatches.back().primitiveCount -= count * kTrianglesPerQuad;
}

void System::repeatLastQuads(const BatchState& state, unsigned count) {
    requestRenderOperationData(state);
    // The new batch is moved back over vertices already written, to draw them again in another
    // state without copying. After 100 quads, repeating 4 starts at quad 96. It still ends at
    // mVertexCount, so further quads can follow on in it.
    mOpenBatch->vertexStart -= count * kVerticesPerQuad;
    mOpenBatch->primitiveCount = count * kTrianglesPerQuad;
}

void System::setScissorRect(const Ogre::Vector4& rect) {
    // A batch has a single clip rectangle, so dropping the open one makes the next quads start
    // another. While clipping is off, the rectangle is merely stored and the batch goes on.
    if (std::exchange(mScissorRect, rect) != rect && mScissorEnabled)
        mOpenBatch = nullptr;
}

void System::setScissorRectEnabled(bool enabled) {
    // Setting the value already in force keeps the open batch and so avoids a needless split.
    if (std::exchange(mScissorEnabled, enabled) != enabled)
        mOpenBatch = nullptr;
}

Ogre::VertexData* System::getVertexData() {
    return mRenderer->getVertexData();
}

} // namespace Wicker::GUI
