// A frame's rectangle, background and hit test, and how it is drawn.

#include "Wicker/Frame.h"

#include "Wicker/FrameDesc.h"
#include "Wicker/ImageSet.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/Sheet.h"
#include "Wicker/System.h"
#include "core/ShapeQuads.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Wicker::GUI {
namespace {

constexpr float kLeastVisibleAlpha = 0.01f;
constexpr float kDebugAlpha = 0.25f;

// Brings an offset into the range from -1 to 1, so that a scroll that adds up tick after tick
// doesn't lose precision. 2.25 becomes 0.25 and -3.5 becomes -0.5, while a whole number beyond the
// range becomes 1 or -1 by its sign, not 0. Infinity and NaN become 0.
float wrapTextureOffset(float offset) {
    if (std::abs(offset) <= 1)
        return offset;
    if (!std::isfinite(offset))
        return 0;
    const float fraction = std::fmod(offset, 1.0f);
    return fraction != 0 ? fraction : std::copysign(1.0f, offset);
}

/// Rounding may lead to just beyond the image, where the atlas holds another.
unsigned toTexel(float position, int size) {
    // The inner max keeps the upper bound from falling below the lower one for an image without
    // size, which std::clamp doesn't allow.
    return static_cast<unsigned>(std::clamp(Loom::Math::truncate(position), 0, std::max(size - 1, 0)));
}

// Walks the shapes until one matches, so its cost grows with their number.
bool isUsedByAnotherShape(const ImageSet* imageSet, const Shape* user) {
    return std::ranges::any_of(ShapeManager::getInstance().getObjectIterator(), [&](const Shape* shape) {
        return shape != user && shape->getImageSet() == imageSet;
    });
}

} // namespace

Frame::Frame(const Loom::ObjectName& name) : Shape(name) {}

Frame::Frame(const Loom::ObjectDesc& desc) : Frame(desc.name) {
    Frame::initFromDescription(desc);
}

Loom::ObjectName Frame::_getTypeName() const {
    return FrameDesc::TypeName;
}

// The rectangle

void Frame::setRectangle(const Loom::URect& rectangle) {
    // Only the edges and the size are taken over. The reference size stays the frame's own, which
    // updateRectangleBase sets.
    editRectangle() = {rectangle.left, rectangle.top, rectangle.size, mRectangle.referenceSize};
    _markTransformDirty();
}

void Frame::setSize(const Loom::UVector2& size) {
    editRectangle().size = size;
    // An aligned position depends on the size, so it is worked out after the new size is in.
    _updatePositionFromPivotAlignment();
    _markTransformDirty();
}

void Frame::setLeft(const Loom::UDim& left) {
    // Read before the left edge moves, so that the right one can stay where it is: with edges at
    // 10 and 110, a new left of 30 leaves a width of 80.
    const Loom::UDim right = getRight();
    editRectangle().left = left;
    setRight(right);
}

void Frame::setTop(const Loom::UDim& top) {
    // As in setLeft, the opposite edge is kept and the height changes.
    const Loom::UDim bottom = getBottom();
    editRectangle().top = top;
    setBottom(bottom);
}

void Frame::setRight(const Loom::UDim& right) {
    // Moves the edge by the width alone. A right edge before the left one gives a negative width.
    // Unlike setSize, this doesn't apply the pivot alignment again.
    editRectangle().size.x = right - mRectangle.left;
    _markTransformDirty();
}

void Frame::setBottom(const Loom::UDim& bottom) {
    editRectangle().size.y = bottom - mRectangle.top;
    _markTransformDirty();
}

void Frame::setPivot(const Loom::UVector2& pivot) {
    Loom::URect& edited = editRectangle();
    // Only the offsets change, not the relative parts of left and top. A pivot that comes to 100
    // pixels gives a left offset of -100. With a pivot alignment set, the next applyPivotAlignment
    // overwrites both offsets.
    edited.left.offset = -pivot.x.asAbsolute(static_cast<float>(edited.absWidth()));
    edited.top.offset = -pivot.y.asAbsolute(static_cast<float>(edited.absHeight()));
    _markTransformDirty();
}

void Frame::setPivotAlignment(eAlignment alignment) {
    mPivotAlignment = alignment;
    _updatePositionFromPivotAlignment();
    _markTransformDirty();
}

void Frame::_updatePositionFromPivotAlignment() {
    applyPivotAlignment();
    markGUIDirty();
}

// Puts the aligned point of the frame on its position: a fraction of 0.5 and a width of 200 give a
// left offset of -100. It doesn't mark the GUI dirty itself, which
// _updatePositionFromPivotAlignment adds for the setters; updateRectangleBase calls it directly.
void Frame::applyPivotAlignment() {
    if (mPivotAlignment == eAlignment::None)
        return;
    const Ogre::Vector2 fractions = getAlignmentFractions(mPivotAlignment);
    Loom::URect& edited = editRectangle();
    edited.left.offset = static_cast<float>(-edited.absWidth()) * fractions.x;
    edited.top.offset = static_cast<float>(-edited.absHeight()) * fractions.y;
}

// Chooses what relative lengths refer to: the parent if the size is inherited, else the sheet,
// else the whole area of the system, which also serves the sheet itself and a frame without one.
// The sheet's size is resolved against its own reference size, so that has to be up to date first.
// The alignment follows the reference size, because the frame's pixel size depends on it.
Ogre::Vector2 Frame::updateRectangleBase(const Ogre::Vector2& parentSize) {
    if (getInheritFlags() & InheritSize)
        setReferenceSize(parentSize);
    else if (const Sheet* sheet = getSheet(); sheet && sheet != this)
        setReferenceSize(sheet->getSize().asAbsolute(sheet->getRectangle().referenceSize));
    else
        setReferenceSize(System::getInstance().getArea().asVector2());

    // A sheet's pivot is a part of its layout.
    if (mPivotAlignment != eAlignment::None && !asSheet())
        applyPivotAlignment();
    return mRectangle.size.asAbsolute(mRectangle.referenceSize);
}

// The corners run from the top left over the top right and bottom right to the bottom left. Thus 0
// and 2 lie opposite each other, which getTransformedCenter needs.
Frame::Corners Frame::transformRectangle(const Loom::URect& rectangle) const {
    const auto left = static_cast<float>(rectangle.absLeft());
    const auto top = static_cast<float>(rectangle.absTop());
    const auto right = static_cast<float>(rectangle.absRight());
    const auto bottom = static_cast<float>(rectangle.absBottom());
    const Matrix2D& matrix = _getTransform();
    return {matrix.transform({left, top}), matrix.transform({right, top}), matrix.transform({right, bottom}),
            matrix.transform({left, bottom})};
}

// Inlined into the walks that draw and move frames.
[[gnu::always_inline]] inline void Frame::refreshCornerPoints() {
    // The corners depend on the rectangle's edges and on the transform, and each is checked by
    // itself. An edit that leaves all four edges at the same pixels costs no new transform.
    if (mMemo.rectangleEdited) {
        mMemo.rectangleEdited = false;
        const std::array<float, 4> edges{
            static_cast<float>(mRectangle.absLeft()), static_cast<float>(mRectangle.absTop()),
            static_cast<float>(mRectangle.absRight()), static_cast<float>(mRectangle.absBottom())};
        if (edges != mMemo.cornersEdges) {
            mMemo.cornersEdges = edges;
            // Makes the comparison below fail, so that the corners are computed even though the
            // transform is unchanged.
            mMemo.cornersVersion = kStaleCorners;
        }
    }
    if (mMemo.cornersVersion == _getTransformVersion())
        return;
    mMemo.cornersVersion = _getTransformVersion();
    const auto [left, top, right, bottom] = mMemo.cornersEdges;
    mCorners = _getTransform().transformRectangle(left, top, right, bottom);
}

void Frame::updateCornerPoints() {
    refreshCornerPoints();
}

Ogre::Vector2 Frame::getTransformedCenter() const {
    // The middle of a diagonal, which holds for a rotated frame too. It reads the corners as last
    // refreshed.
    return mCorners[0].midPoint(mCorners[2]);
}

// The hit test

bool Frame::containsAbsolute(const Ogre::Vector2& point) const {
    // Tests against the corners as they were last refreshed, so a rectangle that changed since
    // then doesn't count yet.
    if (!Loom::Math::contains(mCorners, point))
        return false;
    // The mask can only decide where an image is shown; otherwise the whole rectangle counts as
    // hit.
    if (!mBackgroundImage || !mAlphaMaskCollisionEnabled || !mBackgroundImageEnabled)
        return true;

    const Ogre::Vector2 pixel = getPositionObjectSpace(point);
    return mBackgroundImage->owner->getAlphaMaskValue(mBackgroundImage,
                                                      toTexel(pixel.x, mBackgroundImage->width),
                                                      toTexel(pixel.y, mBackgroundImage->height));
}

// Takes a point on the screen back to a pixel of the background image. With a left edge at 100, a
// width of 200 and an image 64 wide, a local x of 150 is a share of 0.25 and gives pixel 16. The
// result may lie outside the image, and it is rounded, so a share of 0.995 gives 64, one past the
// last texel; containsAbsolute clamps it.
Ogre::Vector2 Frame::getPositionObjectSpace(const Ogre::Vector2& point) const {
    const std::optional<Ogre::Vector2> local = _getTransform().inverseTransform(point);
    // Without an inverse, an image or an area there is no pixel to name, and the top left one
    // stands in. The size check also keeps toPixel from dividing by zero.
    if (!local || !mBackgroundImage || mRectangle.absWidth() == 0 || mRectangle.absHeight() == 0)
        return {0, 0};

    const auto toPixel = [](float position, int edge, int size, int imageSize) {
        const float share = (position - static_cast<float>(edge)) / static_cast<float>(size);
        return static_cast<float>(Loom::Math::round(share * static_cast<float>(imageSize)));
    };
    return {toPixel(local->x, mRectangle.absLeft(), mRectangle.absWidth(), mBackgroundImage->width),
            toPixel(local->y, mRectangle.absTop(), mRectangle.absHeight(), mBackgroundImage->height)};
}

bool Frame::_getEnabledEvenIfNotVisible() const {
    return getEnabledEvenIfNotVisible() && mBackgroundImage;
}

// The background

void Frame::setBackgroundEnabled(bool enabled) {
    if (enabled == mBackgroundEnabled)
        return;
    mBackgroundEnabled = enabled;
    markGUIDirty();
}

void Frame::setBackgroundImageEnabled(bool enabled) {
    if (enabled == mBackgroundImageEnabled)
        return;
    mBackgroundImageEnabled = enabled;
    markGUIDirty();
}

void Frame::setImageSetName(const Loom::ObjectName& name) {
    Shape::setImageSetName(name);
    // A set with a single image leaves no choice, so its image becomes the background at once.
    // With other sets the present background stays until an image is named.
    if (ImageSet* imageSet = _getImageSet(); imageSet && imageSet->isSingleImageSet())
        setBackgroundImage(imageSet->getFirstImage());
}

void Frame::setBackgroundImage(const Image* image) {
    if (image)
        mBackgroundImage = image;
    else
        clearBackgroundImage();
    markGUIDirty();
}

void Frame::clearBackgroundImage() {
    if (ImageSet* imageSet = _getImageSet()) {
        // A set that another shape holds stays loaded. Asking isLoaded first saves the walk over
        // the shapes.
        if (imageSet->isLoaded() && !isUsedByAnotherShape(imageSet, this))
            imageSet->unload();
        // A set made from a texture is named like its only image.
        if (imageSet->getName() == getBackgroundImageName())
            Shape::setImageSetName(Loom::ObjectName::EMPTY);
    }
    // Comes last, because getBackgroundImageName above reads the name through this pointer.
    mBackgroundImage = nullptr;
}

void Frame::setBackgroundImageName(const Loom::ObjectName& imageName) {
    ImageSet* imageSet = getImageSet();
    Image* image = imageSet ? imageSet->getImage(imageName) : nullptr;
    // A valid name that isn't found is reported. If there is a set, the background is then
    // cleared; without one it stays as it was.
    if (imageName.isValid() && !image)
        ImageSetManager::getInstance().reportMissing(
            *this, imageName,
            imageSet ? "the image set '" + imageSet->getName().toString() + "' has no image of that name"
                     : "there is no image set to take it from");
    if (imageSet)
        setBackgroundImage(image);
}

void Frame::setBackgroundImageName(const Loom::ObjectName& imageName, const Loom::ObjectName& imageSetName) {
    if (imageName.isValid()) {
        // The set comes first, since the name is looked up in the frame's current set.
        setImageSetName(imageSetName);
        setBackgroundImageName(imageName);
    } else {
        // Here the image goes first: clearBackgroundImage needs the set still in place to unload
        // it.
        setBackgroundImage(nullptr);
        setImageSetName(Loom::ObjectName::EMPTY);
    }
}

const Loom::ObjectName& Frame::getBackgroundImageName() const {
    return mBackgroundImage ? mBackgroundImage->name : Loom::ObjectName::EMPTY;
}

void Frame::setBackgroundImageUVOffset(const Ogre::Vector2& offset) {
    const Ogre::Vector2 wrapped(wrapTextureOffset(offset.x), wrapTextureOffset(offset.y));
    if (!holdsOtherBits(wrapped, mUVOffset))
        return;
    mUVOffset = wrapped;
    markGUIDirty();
}

// Drawing

void Frame::queueForRendering(float, unsigned) {
    // The quads copy the corners, so these have to be current before anything is queued.
    refreshCornerPoints();
    System& system = System::getInstance();
    const unsigned firstVertex = system.getCurrentVertexCount();
    if (mBackgroundEnabled)
        queueQuad(getDerivedBackgroundColor(), nullptr);
    if (mBackgroundImageEnabled && mBackgroundImage)
        queueQuad(Ogre::ColourValue(1, 1, 1, getDerivedAlpha()), mBackgroundImage);

    // Drawn twice, it would have to write its places twice.
    const bool again = mMemo.drawnIn == system._getRebuildCount();
    mMemo.drawnIn = system._getRebuildCount();
    // Remembers where the quads start and how many there are, which lets placeQuadsAnew move them
    // later without queueing again. The number comes from the vertex count: 2 for colour and
    // image, 0 if both are too faint for queueQuad.
    mMemo.firstVertex = firstVertex;
    mMemo.quads =
        again ? kDrawnElsewhereToo : (system.getCurrentVertexCount() - firstVertex) / kVerticesPerQuad;
}

void Frame::debugRender(float, unsigned) {
    updateCornerPoints();
    _queueForRendering(Ogre::ColourValue(1, 0, 0, kDebugAlpha), nullptr);
    // The outline follows the corners too.
    mMemo.drawnIn = System::getInstance()._getRebuildCount();
    // Makes placeQuadsAnew refuse this frame until it is drawn in another rebuild.
    mMemo.quads = kDrawnElsewhereToo;
}

// Tries to move the quads that the last rebuild queued. False means that this way is not open,
// because the frame or an ancestor isn't a plain frame or because it was drawn more than once.
bool Frame::_placeVerticesAnew(System& system) {
    const std::uint32_t rebuild = system._getRebuildCount();
    return _asFrameDrawnOnItsCorners() && liesAmongPlainFrames(rebuild) &&
           placeQuadsAnew(rebuild, system._getVerticesToReplace());
}

// Does the same for the children without children of their own; the others are passed over. It
// stops at the first leaf that can't be moved, by which time earlier ones may already be
// rewritten.
bool Frame::_placeLeavesAnew(System& system) {
    // Their ancestors are this frame and its own, which need to be looked at only once.
    const std::uint32_t rebuild = system._getRebuildCount();
    if (!_asFrameDrawnOnItsCorners())
        return Shape::_placeLeavesAnew(system);
    if (std::exchange(mMemo.plainAncestryIn, rebuild) != rebuild && !liesAmongPlainFrames(rebuild))
        return false;
    const std::span<Vertex> vertices = system._getVerticesToReplace();
    for (Shape* child : getChildShapeList()) {
        if (!child->getChildShapeList().empty())
            continue;
        Frame* frame = child->_asFrameDrawnOnItsCorners();
        if (!frame || !frame->placeQuadsAnew(rebuild, vertices))
            return false;
    }
    return true;
}

[[gnu::always_inline]] inline bool Frame::placeQuadsAnew(std::uint32_t rebuild, std::span<Vertex> vertices) {
    // Not drawn, it is not drawn at another place either.
    if (mMemo.drawnIn != rebuild)
        return true;
    // Only the latest firstVertex is remembered, so the quads of the other drawing would stay
    // behind.
    if (mMemo.quads == kDrawnElsewhereToo)
        return false;

    refreshCornerPoints();
    // The offset may equal the size of the span if the frame queued nothing at the very end, which
    // subspan allows.
    Vertex* quads = vertices.subspan(mMemo.firstVertex).data();
    for (unsigned quad = 0; quad < mMemo.quads; ++quad)
        writeQuadPlaces(quads + quad * kVerticesPerQuad, mCorners.data(), kQuadCorners);
    return true;
}

// Climbs until it meets a shape that isn't plain, an ancestor already marked with this rebuild, or
// the top. Of several leaves under one parent, the first climbs all the way and the next stop at
// that parent.
bool Frame::liesAmongPlainFrames(std::uint32_t rebuild) {
    // Siblings share their ancestors, which are looked at once between two rebuilds.
    for (Shape* shape = getParentShape(); shape; shape = shape->getParentShape()) {
        Frame* frame = shape->_asFrameDrawnOnItsCorners();
        if (!frame)
            return false;
        if (std::exchange(frame->mMemo.plainAncestryIn, rebuild) == rebuild)
            return true;
    }
    return true;
}

void Frame::_queueForRendering(const Ogre::ColourValue& colour, const Image* image) {
    queueQuad(colour, image);
}

void Frame::queueQuad(const Ogre::ColourValue& colour, const Image* image) {
    // Returns before any vertices are requested, so a faint quad takes no room and isn't counted
    // by queueForRendering.
    if (colour.a < kLeastVisibleAlpha)
        return;

    System& system = System::getInstance();
    MaterialData* material =
        image ? image->owner->getDeclaredMaterialData() : system.getBaseWhiteMaterialData();
    // An offset moves texture coordinates past the edge, so a scrolling frame needs wrapping;
    // otherwise clamping keeps the opposite edge from showing.
    Vertex* vertices = system.addQuads({material, system.getDefaultMaterialPass(),
                                        isScrolling() ? Ogre::TAM_WRAP : Ogre::TAM_CLAMP,
                                        system.getSettings().frameMinFilter});
    // Equal bits give the same packed colour; that is all the cache needs to know.
    PackedColour& packed = mMemo.packedColours[image != nullptr];
    // The plain colour and the image have a slot each, so that drawing both doesn't make them
    // displace each other in every rebuild.
    if (std::memcmp(&packed.colour, &colour, sizeof colour) != 0)
        packed = {colour, packColour(colour)};
    writeQuadToBuffer(vertices, mCorners.data(), image, packed.packed, kQuadCorners, mUVOffset);
}

// Uses the same pass and the same choice of wrapping as queueQuad; the two have to change
// together.
BatchState Frame::getBatchState(MaterialData* material, Ogre::FilterOptions minFilter) const {
    return {material, System::getInstance().getDefaultMaterialPass(),
            isScrolling() ? Ogre::TAM_WRAP : Ogre::TAM_CLAMP, minFilter};
}

} // namespace Wicker::GUI
