// A frame's properties and its description.

#include "Wicker/Frame.h"

#include "Loom/PropertyTable.h"
#include "Wicker/FrameDesc.h"

#include <typeinfo>

namespace Wicker::GUI {

// The table is built once, on the first call, and holds only pointers to members and editor
// details, so all frames share it. Each call appends it to the list that the shape returns.
Loom::PropertyList Frame::getPropertyList() const {
    using Loom::makeProperty;
    // The four edges are listed one by one here, whereas the description carries them as a single
    // rectangle. The play direction is saved in the description but has no entry in this table.
    static const Loom::PropertyTable table = {
        makeProperty("Left", &Frame::setLeft, &Frame::getLeft, {"Rect", "UDimEditor"}),
        makeProperty("Right", &Frame::setRight, &Frame::getRight, {"Rect", "UDimEditor"}),
        makeProperty("Top", &Frame::setTop, &Frame::getTop, {"Rect", "UDimEditor"}),
        makeProperty("Bottom", &Frame::setBottom, &Frame::getBottom, {"Rect", "UDimEditor"}),
        makeProperty("Size", &Frame::setSize, &Frame::getSize, {"Frame", "UVector2Editor"}),
        makeProperty("BackgroundImageName", &Frame::setBackgroundImageName, &Frame::getBackgroundImageName,
                     {"Imagery", "ImageSelector"}),
        makeProperty("BackgroundEnabled", &Frame::setBackgroundEnabled, &Frame::getBackgroundEnabled,
                     {"Frame", "Checkbox"}),
        makeProperty("BackgroundImageEnabled", &Frame::setBackgroundImageEnabled,
                     &Frame::getBackgroundImageEnabled, {"Frame", "Checkbox"}),
        makeProperty("AlphaMaskCollisionEnabled", &Frame::setAlphaMaskCollisionEnabled,
                     &Frame::getAlphaMaskCollisionEnabled, {"Imagery", "Checkbox"}),
        Loom::makeEnumProperty("PivotAlignment", &Frame::setPivotAlignment, &Frame::getPivotAlignment,
                               kAlignmentNames, {"Frame", "Combobox"}),
        makeProperty("ImageSetAnimationSequenceFPS", &Frame::setImageSetAnimationSequenceFPS,
                     &Frame::getImageSetAnimationSequenceFPS, {"Imagery", "FloatSpinbox"}),
        Loom::makeEnumProperty("ImageAnimationCycleType", &Frame::setImageAnimationCycleType,
                               &Frame::getImageAnimationCycleType, Loom::kCycleTypeNames,
                               {"Imagery", "Combobox"}),
        makeProperty("BackgroundImageUVOffset", &Frame::setBackgroundImageUVOffset,
                     &Frame::getBackgroundImageUVOffset, {"Frame", "Vector2Editor"}),
        makeProperty("BackgroundImageUVScrollAnim", &Frame::setBackgroundImageUVScrollAnim,
                     &Frame::getBackgroundImageUVScrollAnim, {"Frame", "Vector2Editor"}),
    };
    return table.appendTo(Shape::getPropertyList());
}

// Makes the type that initFromDescription and saveToDescription look for; with any other type they
// handle the shape's part alone.
Loom::Ptr<Loom::ObjectDesc> Frame::createDescriptionObject() const {
    return Loom::makePtr<FrameDesc>();
}

bool Frame::initFromDescription(const Loom::ObjectDesc& objectDesc) {
    // A frame's description is mostly of exactly its class, which is quicker to tell than a dynamic_cast;
    // the shape's part is then given it as it is.
    const auto* desc = typeid(objectDesc) == typeid(FrameDesc) ? static_cast<const FrameDesc*>(&objectDesc)
                                                               : dynamic_cast<const FrameDesc*>(&objectDesc);
    // The shape's part comes first, and if it fails the frame's own values have not been touched
    // yet.
    if (!(desc ? initFromShapeDesc(objectDesc, desc) : Shape::initFromDescription(objectDesc)))
        return false;
    // A description of another kind is no error: the shape has been filled from it, and the frame
    // keeps the values it had.
    if (!desc)
        return true;

    // Values go in through the setters that the property table uses too, so loading a description
    // and editing a property take the same path.
    setRectangle(desc->rectangle);
    setBackgroundImageName(desc->backgroundImageName);
    setBackgroundEnabled(desc->backgroundEnabled);
    setBackgroundImageEnabled(desc->backgroundImageEnabled);
    setImageAnimationCycleType(desc->imageAnimationCycleType);
    setImageSetAnimationSequenceFPS(desc->imageSetAnimationSequenceFPS);
    // The play direction is the exception and is written straight to its member.
    mPlayingForwards = desc->isPlayingForwards;
    setAlphaMaskCollisionEnabled(desc->alphaMaskCollisionEnabled);
    setPivotAlignment(desc->pivotAlignment);
    setBackgroundImageUVOffset(desc->backgroundImageUVOffset);
    setBackgroundImageUVScrollAnim(desc->backgroundImageUVScrollAnim);
    return true;
}

// Counterpart of initFromDescription: the eleven values written here are the ones read there. A
// new value has to be added to both, or it is lost between saving and loading.
void Frame::saveToDescription(Loom::ObjectDesc& objectDesc) const {
    Shape::saveToDescription(objectDesc);
    // The cast gives null for a description that is not a frame's, and then only the shape's part
    // is saved.
    auto* desc = dynamic_cast<FrameDesc*>(&objectDesc);
    if (!desc)
        return;

    desc->rectangle = mRectangle;
    // The image is saved by name, which is the form setBackgroundImageName takes when the
    // description is read back.
    desc->backgroundImageName = getBackgroundImageName();
    desc->backgroundEnabled = mBackgroundEnabled;
    desc->backgroundImageEnabled = mBackgroundImageEnabled;
    desc->imageAnimationCycleType = mCycleType;
    desc->imageSetAnimationSequenceFPS = mFramesPerSecond;
    desc->isPlayingForwards = mPlayingForwards;
    desc->alphaMaskCollisionEnabled = mAlphaMaskCollisionEnabled;
    desc->pivotAlignment = mPivotAlignment;
    desc->backgroundImageUVOffset = mUVOffset;
    desc->backgroundImageUVScrollAnim = mUVScrollSpeed;
}

} // namespace Wicker::GUI
