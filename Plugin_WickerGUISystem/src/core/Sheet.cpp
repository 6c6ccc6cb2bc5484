/*
 * Lays a sheet out in the window, carries its values to and from a description and publishes its
 * properties. The setters for alignment, scale mode, native resolution and pivot end in
 * _updateSheetTransform, which chooses size and position by scale mode and leaves the fixed-size
 * cases to place. Loading a description copies the values first and lays the sheet out after them.
 * System and Application must exist before a sheet is made, since the layout asks them for the
 * area and the window size.
 */
#include "Wicker/Sheet.h"

#include "Loom/Application.h"
#include "Loom/PropertyTable.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/SheetDesc.h"
#include "Wicker/System.h"

#include <algorithm>

namespace Wicker::GUI {
namespace {

/// In an area that exceeds it both ways, a new sheet is not scaled.
constexpr Loom::Rect2D kLargestScaledArea{1280, 960};

constexpr const char* kScaleModeNames = "AutoScale:ScaleToFit:None";
constexpr const char* kTransitionNames =
    "None:Fade:Shrink:Grow:RotateCCW:RotateCW:SlideLeft:SlideRight:SlideTop:SlideBottom:Custom";

/// Those of a frame's properties that mean something for a shape that draws nothing.
Loom::PropertyList selectSheetProperties(const Loom::PropertyList& frameProperties) {
    // Each name must be among the frame's properties, since the search result is dereferenced
    // unchecked.
    Loom::PropertyList selected;
    for (const Loom::ObjectName name :
         {"Visible", "VisibilityFlags", "EnabledState", "Position", "Shear", "Scale", "Rotation", "Alpha",
          "Left", "Right", "Top", "Bottom", "Size"})
        selected.push_back(*std::ranges::find(frameProperties, name, &Loom::Property::getName));
    return selected;
}

} // namespace

// Fired by Shape::_notifySheetChanged on the sheet at the top of a tree when a child is added or
// removed; the arguments carry the sheet and the parent whose children changed.
const Loom::ObjectName Sheet::EventSheetStateChanged = "EventSheetStateChanged";

// The scale mode is settled before the pivot, because setting the pivot already lays the sheet out
// by it.
Sheet::Sheet(const Loom::ObjectName& name) : Frame(name) {
    keepNativeSizeInLargeWindow();
    Sheet::setPivotAlignment(DefaultPivotAlignment);
}

Sheet::Sheet(const Loom::ObjectDesc& desc) : Sheet(desc.name) {
    Sheet::initFromDescription(desc);
}

// The manager may be gone before the last sheet, hence the pointer that can be null.
Sheet::~Sheet() {
    if (ShapeManager* manager = ShapeManager::getInstancePtr())
        manager->removeSheet(this);
}

Loom::ObjectName Sheet::_getTypeName() const {
    return SheetDesc::TypeName;
}

Loom::PropertyList Sheet::getPropertyList() const {
    using Loom::makeProperty;
    // Built once, on the first call, from the frame's own list; the qualified call keeps it from
    // coming back here.
    static const Loom::PropertyList inherited = selectSheetProperties(Frame::getPropertyList());
    static const Loom::PropertyTable table = {
        Loom::makeBitMaskProperty("InTransitionType", &Sheet::setInTransitionType,
                                  &Sheet::getInTransitionType, kTransitionNames,
                                  {"Transition", "BitMaskEditor"}),
        Loom::makeBitMaskProperty("OutTransitionType", &Sheet::setOutTransitionType,
                                  &Sheet::getOutTransitionType, kTransitionNames,
                                  {"Transition", "BitMaskEditor"}),
        makeProperty("InTransitionDuration", &Sheet::setInTransitionDuration, &Sheet::getInTransitionDuration,
                     {"Transition", "Slider", 0, 2}),
        makeProperty("OutTransitionDuration", &Sheet::setOutTransitionDuration,
                     &Sheet::getOutTransitionDuration, {"Transition", "Slider", 0, 2}),
        Loom::makeEnumProperty("Alignment", &Sheet::setAlignment, &Sheet::getAlignment, kAlignmentNames,
                               {"Sheet", "Combobox"}),
        Loom::makeEnumProperty("ScaleMode", &Sheet::setScaleMode, &Sheet::getScaleMode, kScaleModeNames,
                               {"Sheet", "Combobox"}),
        makeProperty("NativeResolution", &Sheet::setNativeResolution, &Sheet::getNativeResolution,
                     {"Sheet", "Vector2Editor"}),
    };
    return table.appendTo(inherited);
}

Loom::Ptr<Loom::ObjectDesc> Sheet::createDescriptionObject() const {
    return Loom::makePtr<SheetDesc>();
}

bool Sheet::initFromDescription(const Loom::ObjectDesc& objectDesc) {
    if (!Frame::initFromDescription(objectDesc))
        return false;

    if (const auto* desc = dynamic_cast<const SheetDesc*>(&objectDesc)) {
        // The fields are written directly, since each setter would lay the sheet out with the
        // others still at their old values.
        mInTransitionType = desc->inTransitionType;
        mOutTransitionType = desc->outTransitionType;
        mInTransitionDuration = desc->inTransitionDuration;
        mOutTransitionDuration = desc->outTransitionDuration;
        mAlignment = desc->alignment;
        mScaleMode = desc->scaleMode;
        mNativeResolution = desc->nativeResolution;
        // The frame's pivot has laid the sheet out by the old values; an unaligned one would stay there.
        setPosition(desc->position);
    }
    // Comes after the copy, so that a large area overrides the scale mode of the description too.
    keepNativeSizeInLargeWindow();
    _updateSheetTransform();
    return true;
}

void Sheet::saveToDescription(Loom::ObjectDesc& objectDesc) const {
    Frame::saveToDescription(objectDesc);
    // Any other kind of description receives the frame's fields alone.
    auto* desc = dynamic_cast<SheetDesc*>(&objectDesc);
    if (!desc)
        return;

    desc->inTransitionType = mInTransitionType;
    desc->outTransitionType = mOutTransitionType;
    desc->inTransitionDuration = mInTransitionDuration;
    desc->outTransitionDuration = mOutTransitionDuration;
    desc->alignment = mAlignment;
    desc->scaleMode = mScaleMode;
    desc->nativeResolution = mNativeResolution;
}

void Sheet::setAlignment(eAlignment alignment) {
    mAlignment = alignment;
    _updateSheetTransform();
}

void Sheet::setScaleMode(eScaleMode mode) {
    mScaleMode = mode;
    _updateSheetTransform();
}

void Sheet::setNativeResolution(const Ogre::Vector2& resolution) {
    mNativeResolution = resolution;
    _updateSheetTransform();
}

void Sheet::setPivotAlignment(eAlignment alignment) {
    Frame::setPivotAlignment(alignment);
    _updateSheetTransform();
}

// Takes the frame's result and shifts it by the left and top edges, so that the sheet's top left
// corner comes to lie at zero whatever the pivot.
void Sheet::_updatePositionFromPivotAlignment() {
    Frame::_updatePositionFromPivotAlignment();
    setPosition(getPosition() - Loom::UVector2{getLeft(), getTop()});
}

// Both sides must exceed the limit: 1920 x 1080 turns scaling off, while 2560 x 900 and exactly
// 1280 x 960 leave the mode alone.
void Sheet::keepNativeSizeInLargeWindow() {
    const Loom::Rect2D& area = System::getInstance().getArea();
    if (area.width > kLargestScaledArea.width && area.height > kLargestScaledArea.height)
        mScaleMode = eScaleMode::None;
}

void Sheet::_updateSheetTransform() {
    // A sheet inside another shape keeps the reference size it has; one at the top measures
    // against the whole area.
    if (!getParentShape())
        setReferenceSize(System::getInstance().getArea().asVector2());

    const Ogre::Vector2 window = Loom::Application::getInstance().getWindowSize().asVector2();
    // A native resolution of zero fills the parent like AutoScale, which also keeps the zero out
    // of the aspect division below.
    if (mNativeResolution == Ogre::Vector2(0, 0) || mScaleMode == eScaleMode::AutoScale) {
        setPosition(Loom::UVector2::ZERO);
        setSize(Loom::UVector2::UNIT_SCALE);
    } else if (mScaleMode == eScaleMode::ScaleToFit) {
        // The side that would overflow gets the full window and the other shrinks to keep the
        // aspect. A native 1024 x 768 (1.33) in a 1920 x 1080 window (1.78) gets a share of 0.75
        // by 1.
        const float nativeAspect = mNativeResolution.x / mNativeResolution.y;
        const float windowAspect = window.x / window.y;
        const Ogre::Vector2 share = nativeAspect < windowAspect
                                        ? Ogre::Vector2(nativeAspect / windowAspect, 1)
                                        : Ogre::Vector2(1, windowAspect / nativeAspect);
        place(Loom::UVector2::relative(share), share);
    } else if (mScaleMode == eScaleMode::None) {
        place(Loom::UVector2::pixels(mNativeResolution), mNativeResolution / window);
    } else {
        _updatePositionFromPivotAlignment();
    }
}

void Sheet::place(const Loom::UVector2& size, const Ogre::Vector2& shareOfWindow) {
    // setSize moves the position from the top left corner to the pivot.
    if (mAlignment == eAlignment::None) {
        // An unaligned sheet stays where it was put, so the position that setSize shifts is
        // restored.
        const Loom::UVector2 position = getPosition();
        setSize(size);
        setPosition(position);
    } else {
        // The free part of the window is divided by the alignment. With fractions of 0.5 and a
        // share of 0.75, the corner lies at 0.5 * 0.25 = 0.125; a share above 1 gives a negative
        // corner, and the sheet overhangs on both sides. The position must be set first, as
        // setSize then carries it from the corner to the pivot.
        setPosition(Loom::UVector2::relative(getAlignmentFractions(mAlignment) * (1 - shareOfWindow)));
        setSize(size);
    }
}

} // namespace Wicker::GUI
