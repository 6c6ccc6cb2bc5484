/*
 * Shows the images of an image set in turn, either switching at once or fading between them. While
 * the frame is visible it is registered for ticks, and tick moves mPhase from Showing to FadingOut
 * to FadingIn and back; without a transition the phase stays Showing. The tick only updates the
 * images and their strengths, and queueForRendering draws from those. The current image is the
 * frame's background image, while mNextImage is set only for a fade-out.
 */
#include "Wicker/SlideShowFrame.h"

#include "Loom/PropertyTable.h"
#include "Wicker/ImageSet.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/SlideShowFrameDesc.h"

#include <algorithm>
#include <utility>

namespace Wicker::GUI {

namespace {

constexpr float kTickInterval = 1.0f / 24;
/// An image must be stronger than this to be drawn.
constexpr float kInvisibleStrength = 0.01f;

/// The properties of a frame that a slide show leaves to the user.
bool isOfferedFrameProperty(const Loom::Property* property) {
    static const Loom::ObjectName kOffered[] = {
        "Left", "Right", "Top", "Bottom", "Size", "BackgroundEnabled", "AlphaMaskCollisionEnabled",
    };
    return std::ranges::count(kOffered, property->getName()) != 0;
}

} // namespace

SlideShowFrame::SlideShowFrame(const Loom::ObjectName& name) : Frame(name) {}

SlideShowFrame::SlideShowFrame(const Loom::ObjectDesc& desc) : SlideShowFrame(desc.name) {
    SlideShowFrame::initFromDescription(desc);
    // After a description of another type the show is taken off the ticking list, whatever the
    // base class set up.
    if (!dynamic_cast<const SlideShowFrameDesc*>(&desc))
        ShapeManager::getInstance().removeTickingShape(this);
}

Loom::ObjectName SlideShowFrame::_getTypeName() const {
    return SlideShowFrameDesc::TypeName;
}

Loom::PropertyList SlideShowFrame::getPropertyList() const {
    using Self = SlideShowFrame;
    static const Loom::PropertyTable table = {
        Loom::makeProperty("TransitionTime", &Self::setTransitionTime, &Self::getTransitionTime,
                           {"SlideShow", "FloatSpinbox"}),
        Loom::makeEnumProperty("TransitionType", &Self::setTransitionType, &Self::getTransitionType,
                               kTransitionTypeNames, {"SlideShow", "Combobox"}),
        Loom::makeProperty("DisplayTime", &Self::setDisplayTime, &Self::getDisplayTime,
                           {"SlideShow", "FloatSpinbox"}),
    };
    // Frame's list is filtered by name, so a property added to Frame stays hidden here until
    // kOffered names it.
    Loom::PropertyList list = Shape::getPropertyList();
    std::ranges::copy_if(Frame::getPropertyList(), std::back_inserter(list), isOfferedFrameProperty);
    return table.appendTo(std::move(list));
}

Loom::Ptr<Loom::ObjectDesc> SlideShowFrame::createDescriptionObject() const {
    return Loom::makePtr<SlideShowFrameDesc>();
}

bool SlideShowFrame::initFromDescription(const Loom::ObjectDesc& desc) {
    if (!Frame::initFromDescription(desc))
        return false;
    if (const auto* show = dynamic_cast<const SlideShowFrameDesc*>(&desc)) {
        mDisplayTime = show->displayTime;
        mTransitionTime = show->transitionTime;
        mTransitionType = show->transitionType;
        updateTicking(); // the frame's animation settings have just had their say about it
    }
    return true;
}

void SlideShowFrame::saveToDescription(Loom::ObjectDesc& desc) const {
    Frame::saveToDescription(desc);
    if (auto* show = dynamic_cast<SlideShowFrameDesc*>(&desc)) {
        show->displayTime = mDisplayTime;
        show->transitionTime = mTransitionTime;
        show->transitionType = mTransitionType;
    }
}

void SlideShowFrame::setImageSetName(const Loom::ObjectName& name) {
    Frame::setImageSetName(name);
    // Both images came from the old set. Without a background image, the next tick picks one from
    // the new set.
    showImage(nullptr);
    mNextImage = nullptr;
}

void SlideShowFrame::setVisible(bool visible) {
    // The base call may end this object's life, so the weak reference is checked before the object
    // is used again.
    Loom::WeakRef self(this);
    Frame::setVisible(visible);
    if (self)
        updateTicking();
}

void SlideShowFrame::updateTicking() {
    if (getVisible())
        ShapeManager::getInstance().addTickingShape(this, kTickInterval);
    else
        ShapeManager::getInstance().removeTickingShape(this);
}

bool SlideShowFrame::tick(float elapsed, float&) {
    const Look before = getLook();
    if (!getBackgroundImage()) {
        showImage(findNextImage());
        mDisplayTimer = 0;
    } else {
        // The tick that ends a phase also counts for the one that follows.
        if (mPhase == Phase::Showing)
            show(elapsed);
        if (mPhase == Phase::FadingOut)
            fadeOut(elapsed);
        if (mPhase == Phase::FadingIn)
            fadeIn(elapsed);
    }
    // Most ticks only wait out the display time.
    if (getLook() != before)
        markGUIDirty();
    return true;
}

SlideShowFrame::Look SlideShowFrame::getLook() const {
    return {getBackgroundImage(), mNextImage, mCurrentStrength, mNextStrength};
}

const Image* SlideShowFrame::findNextImage() const {
    ImageSet* imageSet = getImageSet();
    if (!imageSet || imageSet->getImageArray().empty())
        return nullptr;
    return imageSet->getNextImage(getBackgroundImage(), ImageSet::Wrap::Yes);
}

void SlideShowFrame::show(float elapsed) {
    // The limit itself still counts as showing: with a display time of 2 and ticks of 0.5, the
    // timer reaches 2 without a change, and the fifth tick, at 2.5, ends the phase.
    mDisplayTimer += elapsed;
    if (mDisplayTimer <= mDisplayTime)
        return;

    mDisplayTimer = 0;
    if (mTransitionType == eTransitionType::None) {
        showImage(findNextImage());
    } else {
        // fadeOut runs later in the same tick and rewrites mNextStrength, so the value left by an
        // earlier cross-fade is not drawn.
        mNextImage = findNextImage();
        mPhase = Phase::FadingOut;
    }
}

void SlideShowFrame::fadeOut(float elapsed) {
    const bool crossFading = mTransitionType == eTransitionType::CrossFade;
    // A quarter of the way through, the current image is at 0.75; the next one is at 0.25 when
    // cross-fading and at 0 otherwise.
    const float progress = advanceTransition(elapsed);
    mCurrentStrength = 1 - progress;
    mNextStrength = crossFading ? progress : 0;
    if (progress < 1)
        return;

    // Can be null when setImageSetName ran during the fade; the background image chosen since then
    // stays.
    if (mNextImage)
        showImage(std::exchange(mNextImage, nullptr));
    mPhase = Phase::FadingIn;
    // A cross-fade keeps its full timer, so fadeIn finishes within the same tick; otherwise the
    // fade-in takes a transition time of its own.
    if (!crossFading) // else the image has faded in already
        mTransitionTimer = 0;
}

void SlideShowFrame::fadeIn(float elapsed) {
    mCurrentStrength = advanceTransition(elapsed);
    if (mCurrentStrength < 1)
        return;

    mTransitionTimer = 0;
    mPhase = Phase::Showing;
}

float SlideShowFrame::advanceTransition(float elapsed) {
    mTransitionTimer += elapsed;
    // The comparison also covers a transition time of 0, which yields 1 without a division. With a
    // time of 2 and the timer at 0.5 the result is 0.25.
    return mTransitionTimer < mTransitionTime ? mTransitionTimer / mTransitionTime : 1;
}

void SlideShowFrame::queueForRendering(float, unsigned) {
    updateCornerPoints();
    if (getBackgroundEnabled())
        _queueForRendering(getDerivedBackgroundColor(), nullptr);
    if (getBackgroundImageEnabled()) {
        queueImage(getBackgroundImage(), mCurrentStrength);
        queueImage(mNextImage, mNextStrength);
    }
}

void SlideShowFrame::queueImage(const Image* image, float strength) {
    // Strength scales the colour as well as the alpha: at strength 0.5 and derived alpha 0.5, the
    // colour channels get 0.5 and alpha gets 0.25.
    if (image && strength > kInvisibleStrength)
        _queueForRendering(Ogre::ColourValue(strength, strength, strength, strength * getDerivedAlpha()),
                           image);
}

} // namespace Wicker::GUI
