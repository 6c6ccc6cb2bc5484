/*
 * Draws a frame whose image follows two flags, mHovered and mPushed. The cursor and key handlers
 * only set a flag and mark the GUI dirty; queueForRendering later turns the flags into an image
 * and leaves the drawing to Frame.
 */
#include "widgets/SimpleButton.h"

#include "Wicker/ImageSet.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/SimpleButtonDesc.h"

namespace Wicker::GUI {

SimpleButton::SimpleButton(const Loom::ObjectName& name) : Frame(name) {}

SimpleButton::SimpleButton(const Loom::ObjectDesc& desc) : Frame(desc) {}

Loom::ObjectName SimpleButton::_getTypeName() const {
    return SimpleButtonDesc::TypeName;
}

Loom::Ptr<Loom::ObjectDesc> SimpleButton::createDescriptionObject() const {
    return Loom::makePtr<SimpleButtonDesc>();
}

void SimpleButton::_onCursorEntered() {
    mHovered = true;
    markGUIDirty();
}

void SimpleButton::_onCursorLeft() {
    mHovered = false;
    markGUIDirty();
}

void SimpleButton::_onPressed(unsigned virtualKey) {
    if (virtualKey == ShapeManager::getInstance().getVirtualKeyForShapeActivation()) {
        mPushed = true;
        markGUIDirty();
    }
}

void SimpleButton::_onReleased(unsigned virtualKey) {
    if (virtualKey == ShapeManager::getInstance().getVirtualKeyForShapeActivation()) {
        mPushed = false;
        markGUIDirty();
    }
}

void SimpleButton::queueForRendering(float timeStep, unsigned visibilityMask) {
    // While the normal image is missing, the look-up is repeated on each draw, so an image set
    // that arrives late is still picked up.
    if (!mNormalImage)
        updateImagery();
    // Pushed wins over hovered, and the choice must precede the Frame call that draws it.
    showImage(mPushed ? mPushedImage : mHovered ? mHoverImage : mNormalImage);
    Frame::queueForRendering(timeStep, visibilityMask);
}

void SimpleButton::updateImagery() {
    if (ImageSet* imageSet = getImageSet()) {
        mNormalImage = imageSet->getImage("CloseButtonNormal");
        mHoverImage = imageSet->getImage("CloseButtonHover");
        mPushedImage = imageSet->getImage("CloseButtonPushed");
    }
}

} // namespace Wicker::GUI
