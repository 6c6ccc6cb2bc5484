// The System's frame: collecting quads into batches.

#include "Wicker/System.h"

#include "Wicker/ShapeManager.h"
#include "core/BatchRenderer.h"

#include <utility>

namespace Wicker::GUI {

void System::renderGUI(float timeStep, UpdateShapes updateShapes, int minDepth, int maxDepth) {
    if (updateShapes == UpdateShapes::Yes)
        mShapeManager->updateShapes(timeStep);
    if (mDirty)
        rebuild(timeStep, minDepth, maxDepth);
    mRenderer->draw(getBatches(), mArea);
}

void System::rebuild(float timeStep, int minDepth, int maxDepth) {
    clearRenderOperationDataList();
    mShapeManager->findVisibleShapes(timeStep, minDepth, maxDepth);
    mRenderer->upload(getVertices(), getBatches(), mArea);
}

void System::clearRenderOperationDataList() {
    mBatches.clear();
    mOpenBatch = nullptr;
    mVertexCount = 0;
}

void System::requestRenderOperationData(const BatchState& state) {
    if (mBatches.full())
        throw Loom::Exception("Array is empty"); // that of the free batches
    state.materialData->load();

    mBatches.push_back({state, mVertexCount, /*primitiveCount=*/0, mScissorRect, mScissorEnabled});
    mOpenBatch = &mBatches.back();
}

void System::growVertices(unsigned vertexCount) {
    mVertices.resize(std::max<std::size_t>(vertexCount, 2 * mVertices.size()));
}

void System::removeLastQuads(unsigned count) {
    mVertexCount -= count * kVerticesPerQuad;
    mBatches.back().primitiveCount -= count * kTrianglesPerQuad;
}

void System::repeatLastQuads(const BatchState& state, unsigned count) {
    requestRenderOperationData(state);
    mOpenBatch->vertexStart -= count * kVerticesPerQuad;
    mOpenBatch->primitiveCount = count * kTrianglesPerQuad;
}

void System::setScissorRect(const Ogre::Vector4& rect) {
    if (std::exchange(mScissorRect, rect) != rect && mScissorEnabled)
        mOpenBatch = nullptr;
}

void System::setScissorRectEnabled(bool enabled) {
    if (std::exchange(mScissorEnabled, enabled) != enabled)
        mOpenBatch = nullptr;
}

Ogre::VertexData* System::getVertexData() {
    return mRenderer->getVertexData();
}

} // namespace Wicker::GUI
