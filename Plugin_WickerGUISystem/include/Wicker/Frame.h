#pragma once

#include "Loom/FixedArray.h"
#include "Wicker/Alignment.h"
#include "Wicker/ImageSet.h"
#include "Wicker/Shape.h"

#include <OgreCommon.h>

#include <memory>

namespace Wicker::GUI {

struct BatchState;

struct ImageSequenceEntry {
    /// An image of the frame's set.
    Loom::ObjectName imageName;
    /// In seconds.
    float duration = 0;
};

using ImageSequence = Loom::FixedArray32<ImageSequenceEntry, 255>;

/// A rectangle that shows a colour and, over it, an image. The base of the sheets and the widgets.
class Frame : public Shape {
public:
    /// Top left, top right, bottom right, bottom left.
    using Corners = std::array<Ogre::Vector2, 4>;

    explicit Frame(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit Frame(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;
    Loom::PropertyList getPropertyList() const override;
    bool initFromDescription(const Loom::ObjectDesc& desc) override;
    void saveToDescription(Loom::ObjectDesc& desc) const override;

    // The rectangle, measured from the shape's position. Unless the pivot alignment is None, it decides the
    // pixel parts of the left and top edge at the next update.

    /// The reference size stays the frame's own.
    void setRectangle(const Loom::URect& rectangle);
    const Loom::URect& getRectangle() const final { return mRectangle; }
    void setSize(const Loom::UVector2& size) override;
    const Loom::UVector2& getSize() const final { return mRectangle.size; }

    // Each moves one edge and leaves the opposite one where it is.
    void setLeft(const Loom::UDim& left);
    void setTop(const Loom::UDim& top);
    void setRight(const Loom::UDim& right);
    void setBottom(const Loom::UDim& bottom);
    Loom::UDim getLeft() const { return mRectangle.left; }
    Loom::UDim getTop() const { return mRectangle.top; }
    Loom::UDim getRight() const { return mRectangle.right(); }
    Loom::UDim getBottom() const { return mRectangle.bottom(); }

    /// Shifts the rectangle so that this point of it lies on the shape's position.
    void setPivot(const Loom::UVector2& pivot);
    virtual void setPivotAlignment(eAlignment alignment);
    eAlignment getPivotAlignment() const { return mPivotAlignment; }
    virtual void _updatePositionFromPivotAlignment();

    /// In screen pixels.
    Corners transformRectangle(const Loom::URect& rectangle) const;
    Ogre::Vector2 getTransformedCenter() const override;

    // Hit test

    bool containsAbsolute(const Ogre::Vector2& point) const override;
    /// The pixel of the background image at a point of the screen; (0, 0) without an image or an area.
    Ogre::Vector2 getPositionObjectSpace(const Ogre::Vector2& point) const;
    /// Whether the cursor goes through the image's clear pixels.
    void setAlphaMaskCollisionEnabled(bool enabled) { mAlphaMaskCollisionEnabled = enabled; }
    bool getAlphaMaskCollisionEnabled() const { return mAlphaMaskCollisionEnabled; }
    /// Only a frame with an image.
    bool _getEnabledEvenIfNotVisible() const override;

    // Background

    void setBackgroundEnabled(bool enabled);
    bool getBackgroundEnabled() const { return mBackgroundEnabled; }
    void setBackgroundImageEnabled(bool enabled);
    bool getBackgroundImageEnabled() const { return mBackgroundImageEnabled; }

    /// The image of a single-image set becomes the background image.
    void setImageSetName(const Loom::ObjectName& name) override;

    /// Null also gives up a set that was made for this image, and unloads a set that no other shape uses.
    void setBackgroundImage(const Image* image);
    const Image* getBackgroundImage() const { return mBackgroundImage; }
    /// A name that the set lacks clears the image.
    void setBackgroundImageName(const Loom::ObjectName& imageName);
    void setBackgroundImageName(const Loom::ObjectName& imageName, const Loom::ObjectName& imageSetName);
    const Loom::ObjectName& getBackgroundImageName() const;

    /// Whole units are taken off until it lies in [-1, 1].
    void setBackgroundImageUVOffset(const Ogre::Vector2& offset);
    const Ogre::Vector2& getBackgroundImageUVOffset() const { return mUVOffset; }

    // Animation. The three kinds share one tick interval, which the last to start sets.

    /// In texture units a second.
    void setBackgroundImageUVScrollAnim(const Ogre::Vector2& speed);
    const Ogre::Vector2& getBackgroundImageUVScrollAnim() const { return mUVScrollSpeed; }

    /// Above 0 it steps through the images of the set, and a sequence stands still.
    void setImageSetAnimationSequenceFPS(float framesPerSecond);
    float getImageSetAnimationSequenceFPS() const { return mFramesPerSecond; }
    void setImageAnimationCycleType(Loom::eCycleType type) { mCycleType = type; }
    Loom::eCycleType getImageAnimationCycleType() const { return mCycleType; }

    /// Plays a copy of the sequence. Null or an empty one ends the one that is playing.
    void setBackgroundImageSequence(const ImageSequence* sequence, Loom::eCycleType cycleType);

    bool tick(float elapsed, float& interval) override;

    // Drawing

    void queueForRendering(float timeStep, unsigned visibilityMask) override;
    /// A translucent red quad.
    void debugRender(float timeStep, unsigned visibilityMask) override;
    bool _placeVerticesAnew(System& system) override;
    bool _placeLeavesAnew(System& system) override;
    /// A class of its own that draws more than the frame does, or otherwise, answers null.
    Frame* _asFrameDrawnOnItsCorners() override { return this; }

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    Ogre::Vector2 updateRectangleBase(const Ogre::Vector2& parentSize) override;
    void setReferenceSize(const Ogre::Vector2& size) { editRectangle().referenceSize = size; }

    /// The corner points are what is drawn and hit. They are kept until the rectangle or the transform
    /// changes.
    void updateCornerPoints();
    void setCornerPoints(const Corners& corners) {
        mCorners = corners;
        mMemo.cornersVersion = kStaleCorners;
    }
    std::span<const Ogre::Vector2> getShapeCornerPoints() const override { return mCorners; }

    /// One quad on the corner points; the image may be null. Nothing when the colour is all but clear.
    void _queueForRendering(const Ogre::ColourValue& colour, const Image* image);

    /// A line across a grid of three columns: how far it lies below the rectangle's top edge, and how wide
    /// the columns are there, counted from the rectangle's left edge. In pixels.
    struct GridLine {
        float y;
        float left;
        float middle;
        float right;
    };

    /// Stretches pieces of a skin over the grid's cells, row by row, tinted by the background colour.
    /// A null piece leaves its cell empty. Returns the grid's outer corners on the screen.
    Corners queuePieceGrid(std::span<const GridLine> lines, std::span<const Image* const> pieces);

    /// What System::addQuads needs for this frame's quads of that material.
    BatchState getBatchState(MaterialData* material, Ogre::FilterOptions minFilter) const;
    bool isScrolling() const { return mScrolling; }

    /// Without what setBackgroundImage(nullptr) does to the image set.
    void showImage(const Image* image) { mBackgroundImage = image; }

private:
    void applyPivotAlignment();
    void refreshCornerPoints();
    /// All ancestors are frames drawn on their corners, as they have been since that rebuild.
    bool liesAmongPlainFrames(std::uint32_t rebuild);
    /// Where that rebuild drew the frame, among those vertices, it writes the places of its corners.
    bool placeQuadsAnew(std::uint32_t rebuild, std::span<Vertex> vertices);
    void queueQuad(const Ogre::ColourValue& colour, const Image* image);
    /// Every change of the rectangle goes through here, so that the corners know to look at it again.
    Loom::URect& editRectangle() {
        mMemo.rectangleEdited = true;
        return mRectangle;
    }
    void clearBackgroundImage();
    bool stepThroughImageSet();
    bool stepThroughSequence(float& interval);

    static constexpr std::uint32_t kStaleCorners = ~0u;
    /// For each of a quad's vertices, the corner that it lies on.
    static constexpr QuadIndices kQuadCorners = {0, 1, 3, 3, 1, 2};
    static constexpr unsigned kDrawnElsewhereToo = ~0u;

    Loom::URect mRectangle;
    Corners mCorners{Ogre::Vector2(0, 0), Ogre::Vector2(0, 0), Ogre::Vector2(0, 0), Ogre::Vector2(0, 0)};

    struct PackedColour {
        Ogre::ColourValue colour{0, 0, 0, 0};
        std::uint32_t packed = 0;
    };
    /// What the frame keeps so as not to work out again what has not changed. The corners and colours hold
    /// across rebuilds; the parts that name a rebuild (System::_getRebuildCount) hold only until the next.
    struct Memo {
        /// What the corners were last computed from: the rectangle's edges in pixels, which are looked
        /// at again once the rectangle has been edited, and the version of the transform.
        bool rectangleEdited = true;
        std::array<float, 4> cornersEdges{0, 0, 0, 0}; // left, top, right, bottom
        std::uint32_t cornersVersion = kStaleCorners;
        /// The last colour of either kind of quad, untextured and textured, and its vertex colour.
        std::array<PackedColour, 2> packedColours;
        /// Where the rebuild `drawnIn` put the frame's quads, which lie on the corners: kDrawnElsewhereToo
        /// when it drew them twice. A frame moved after that rebuild writes their new places there.
        std::uint32_t drawnIn = 0;
        unsigned firstVertex = 0;
        unsigned quads = 0;
        /// The rebuild since which all the frame's ancestors are known to be drawn on their corners, so
        /// that siblings moved together ask that only once.
        std::uint32_t plainAncestryIn = 0;
    };
    Memo mMemo;
    ImageRef mBackgroundImage;
    Ogre::Vector2 mUVOffset{0, 0};
    Ogre::Vector2 mUVScrollSpeed{0, 0};
    bool mScrolling = false; // the speed is not zero
    eAlignment mPivotAlignment = eAlignment::TopLeft;
    bool mBackgroundEnabled = true;
    bool mBackgroundImageEnabled = true;
    bool mAlphaMaskCollisionEnabled = false;

    bool mPlayingForwards = true;
    Loom::eCycleType mCycleType = Loom::eCycleType::Loop;
    float mFramesPerSecond = 0;
    int mSequenceIndex = 0;
    std::unique_ptr<ImageSequence> mSequence;
};

} // namespace Wicker::GUI
