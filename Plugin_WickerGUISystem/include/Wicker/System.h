#pragma once

#include "Loom/FixedArray.h"
#include "Loom/ObjectName.h"
#include "Loom/Singleton.h"
#include "Loom/Units.h"
#include "Wicker/GUIRenderOperationData.h"
#include "Wicker/MaterialData.h"
#include "Wicker/MaterialPass.h"

#include <memory>
#include <optional>
#include <span>

namespace Wicker::GUI {

class BatchRenderer;
class Shape;
class DragNDropSupport;
class Font;
class GUIRQListener;
class ImageSetManager;
class ShapeManager;

/// The root of the GUI. It owns the other singletons, the fonts and the common materials, collects the
/// quads of the visible shapes into batches, and draws those.
class System : public Loom::Singleton<System> {
public:
    using FontList = Loom::FixedArray32<std::unique_ptr<Font>, 64>;

    static constexpr unsigned kMaxBatches = 512;
    /// An open end of renderGUI's depth window.
    static constexpr int kAnyDepth = -1;

    enum class UpdateShapes { No, Yes };

    /// Loads the image sets and fonts of the default resource group.
    System();
    ~System();

    /// One frame: advances the shapes, rebuilds the batches if the GUI is dirty, and draws them if there is
    /// a render system. Of the sheets' children it shows those whose depth lies in the window.
    void renderGUI(float timeStep, UpdateShapes updateShapes = UpdateShapes::Yes, int minDepth = kAnyDepth,
                   int maxDepth = kAnyDepth);
    /// What is drawn has changed: the next frame rebuilds the batches. A frame without a change draws
    /// those of the last one again.
    void _markGUIDirty() { mDirty = true; }
    /// The update of its tree gave the shape a new place. When that update is the one at the start of a
    /// frame and nothing else has changed since the last rebuild, the shape writes the new places of its
    /// vertices into those of the last frame at once; otherwise, or when it cannot, the frame rebuilds them.
    /// So hit tests between frames find the corners of the last frame.
    void _noteMovedShape(Shape& shape); // defined beside the update of a shape's tree, its caller
    /// The same for all children of the parent that have no children of their own.
    void _noteMovedLeaves(Shape& parent);
    /// Counts the rebuilds, so that a shape that keeps where its vertices went knows whether that is of the
    /// last one. Between two rebuilds, no shape changes its parent.
    std::uint32_t _getRebuildCount() const { return mRebuildCount; }
    /// Those of the last rebuild, for a moved shape to write its new places into.
    std::span<Vertex> _getVerticesToReplace() {
        if (!mRoomOpen)
            openRoom(/*anew=*/false);
        return mRoom.first(mVertexCount);
    }

    /// While on, a frame that would draw the last batches again rebuilds them all the same and throws
    /// at the first difference: a change that failed to mark the GUI dirty. For tests and debugging; the
    /// environment variable WICKER_CHECK_CACHED_FRAMES=1 turns it on at the start. It keeps the vertices
    /// in main memory, which with a display costs a copy of them each frame that writes them.
    void setCheckCachedFrames(bool check);
    bool getCheckCachedFrames() const { return mCheckCachedFrames; }

    /// What a game may choose for the whole GUI. Each System begins with these values.
    struct Settings {
        /// For the images of frames, and for the glyphs and inline images of texts, where they shrink.
        Ogre::FilterOptions frameMinFilter = Ogre::FO_LINEAR;
        Ogre::FilterOptions textFrameMinFilter = Ogre::FO_LINEAR;

        bool operator==(const Settings&) const = default;
    };
    const Settings& getSettings() const { return mSettings; }
    void setSettings(const Settings& settings);

    /// The part of the screen that the GUI fills, in pixels.
    const Loom::Rect2D& getArea() const { return mArea; }
    void setArea(const Loom::Rect2D& area);

    /// Null unless the GUI is drawn from OGRE's render queue.
    GUIRQListener* getRenderQueueListener() const { return mRenderQueueListener; }
    void setRenderQueueListener(GUIRQListener* listener) { mRenderQueueListener = listener; }

    // Writing quads, for Shape::queueForRendering

    /// Room for `count` quads, to be drawn over all before them: the caller fills in kVerticesPerQuad
    /// vertices for each. The room directly follows that of the last call, whose pointer is no longer good.
    ///
    /// The last batch is continued when it has this state and the scissor has not changed since; otherwise
    /// a new one is opened and its texture loaded. Throws when that fails or the batches are used up.
    Vertex* addQuads(const BatchState& state, unsigned count = 1);
    /// Gives back the unused end of the room that addQuads has just handed out.
    void removeLastQuads(unsigned count);
    /// Draws the last quads a second time, with another state.
    void repeatLastQuads(const BatchState& state, unsigned count);

    /// What later quads are clipped to: left, top, right, bottom, in pixels. Shapes use a ScissorScope.
    const Ogre::Vector4& getScissorRect() const { return mScissorRect; }
    void setScissorRect(const Ogre::Vector4& rect);
    bool getScissorRectEnabled() const { return mScissorEnabled; }
    void setScissorRectEnabled(bool enabled);

    // What has been written since the last rebuild began

    unsigned getCurrentVertexCount() const { return mVertexCount; }
    /// As the shapes wrote them, in pixels. Empty when they went straight to video memory, as they do with a
    /// display unless cached frames are checked.
    std::span<const Vertex> getVertices() const;
    /// In drawing order.
    std::span<const GUIRenderOperationData> getBatches() const { return {mBatches.begin(), mBatches.size()}; }
    /// Holds the same vertices for the render system.
    Ogre::VertexData* getVertexData();

    // Materials, made on first use

    MaterialData* getDefaultMaterialData();
    /// For quads without an image.
    MaterialData* getBaseWhiteMaterialData();
    /// Without GPU programs.
    MaterialPass* getDefaultMaterialPass() { return &mDefaultPass; }
    MaterialPass* getMaterialPassTextNoOutline();
    MaterialPass* getMaterialPassTextOutlineOnly();
    MaterialPass* getMaterialPassTextShadow();

    // Fonts

    const FontList& getFontList() const { return mFonts; }
    /// Null when no font has the name.
    Font* getFontByName(const Loom::ObjectName& name) const;
    bool hasFont(const Loom::ObjectName& name) const { return getFontByName(name) != nullptr; }
    /// At first the font whose file sorts first; null when there is no font at all.
    Font* getDefaultFont() const { return mDefaultFont; }
    /// For the texts that have no font of their own. An unknown name changes nothing.
    void setDefaultFontName(const Loom::ObjectName& name);

private:
    void initImageSets();
    void initFonts();
    void initShapeManager();

    struct DepthWindow {
        int minDepth;
        int maxDepth;
        bool operator==(const DepthWindow&) const = default;
    };

    void rebuild(float timeStep, const DepthWindow& window);
    /// Where vertices are written, until closeRoom hands them to the renderer. Unless anew, the room holds
    /// those of the last rebuild.
    void openRoom(bool anew);
    void closeRoom();
    /// The places are written, or else the next frame rebuilds.
    template <class Place>
    void noteMove(Place&& place);
    /// A texture of the last batches went, with its resource group or by an unload.
    bool hasLostATexture() const;
    /// Rebuilds what was built for the last frame, and throws unless that is what it held.
    void checkCachedFrame(float timeStep);
    /// For the report of the check.
    std::string describeBatch(const GUIRenderOperationData& batch) const;
    std::string describePass(const MaterialPass* pass) const;
    void clearRenderOperationDataList();
    /// Opens a batch at the current vertex count.
    void requestRenderOperationData(const BatchState& state);
    void growVertices(unsigned vertexCount);

    Settings mSettings;
    Loom::Rect2D mArea;
    GUIRQListener* mRenderQueueListener = nullptr;
    bool mDirty = false;
    bool mCheckCachedFrames = false;
    bool mUpdatingShapes = false;                   // at the start of a frame
    bool mRoomOpen = false;                         // vertices may be written since they went to the renderer
    std::uint32_t mRebuildCount = 1;                // a shape that has never been drawn keeps 0
    DepthWindow mBuiltWindow{kAnyDepth, kAnyDepth}; // of the batches that stand
    std::vector<Vertex> mCachedVertices;            // only while checking
    std::vector<GUIRenderOperationData> mCachedBatches;

    unsigned mVertexCount = 0;
    Loom::FixedArray32<GUIRenderOperationData, kMaxBatches> mBatches;
    GUIRenderOperationData* mOpenBatch = nullptr; // the last one, while it may be continued
    Ogre::Vector4 mScissorRect{0, 0, 0, 0};
    bool mScissorEnabled = false;
    std::unique_ptr<BatchRenderer> mRenderer;
    std::span<Vertex> mRoom; // the renderer's, all there is; mVertexCount of them are written

    std::optional<MaterialData> mDefaultMaterialData;
    std::optional<MaterialData> mBaseWhiteMaterialData;
    MaterialPass mDefaultPass;
    std::optional<MaterialPass> mTextNoOutlinePass;
    std::optional<MaterialPass> mTextOutlineOnlyPass;
    std::optional<MaterialPass> mTextShadowPass;

    FontList mFonts;
    Font* mDefaultFont = nullptr;

    // Last, so that the shapes go before all that they use.
    std::unique_ptr<ImageSetManager> mImageSetManager;
    std::unique_ptr<DragNDropSupport> mDragNDropSupport;
    std::unique_ptr<ShapeManager> mShapeManager;
};

inline Vertex* System::addQuads(const BatchState& state, unsigned count) {
    if (!mOpenBatch || state != *mOpenBatch)
        requestRenderOperationData(state);

    const unsigned first = mVertexCount;
    const unsigned end = first + count * kVerticesPerQuad;
    if (end > mRoom.size())
        growVertices(end);
    mVertexCount = end;
    mOpenBatch->primitiveCount += count * kTrianglesPerQuad;
    return mRoom.data() + first;
}

} // namespace Wicker::GUI
