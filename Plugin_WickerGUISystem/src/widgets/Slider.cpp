/*
 * Lets the user choose a position from 0 to 1 by dragging a thumb, which is a child frame, along a
 * track, or with two keys. A drag starts in onPressed, moves the thumb in _onDragged and ends in
 * onReleased, with mDragging as the shared flag. New positions go through moveThumb, which fires
 * EventSliderValueChanged; a handler may destroy the slider, so code that goes on using it holds a
 * weak reference. Before a draw the skin is resolved, and a fresh look-up resizes the thumb.
 */
#include "Wicker/Slider.h"

#include "Loom/Cursor.h"
#include "Loom/PropertyTable.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/SliderDesc.h"

#include <algorithm>
#include <cmath>

namespace Wicker::GUI {

namespace {

// These values index kPieceNames and mSkin, so the order must match. The track pieces must stay
// together ahead of ThumbNormal, because queueTrack takes ThumbNormal - TrackLeft, that is 3,
// images.
enum Piece { TrackLeft, TrackMiddle, TrackRight, ThumbNormal, ThumbHover };
constexpr const char* kPieceNames[] = {
    "SliderTrackLeft", "SliderTrackMiddle", "SliderTrackRight", "SliderThumbNormal", "SliderThumbHover",
};

// Half the slider's height less 5 pixels, so the thumb starts 5 pixels above the track, which
// queueTrack puts at half height.
constexpr Loom::UDim kThumbTop{0.5f, -5};
// Fractions of the track.
constexpr float kKeyStep = 0.05f;
// A smaller step size means no steps at all, which also keeps zero out of std::fmod.
constexpr float kSmallestStep = 0.001f;

} // namespace

const Loom::ObjectName Slider::EventSliderValueChanged = "EventSliderValueChanged";

Slider::Slider(const Loom::ObjectName& name)
    : Frame(name), mSkin(kPieceNames), mThumb(addInternalChild<Frame>("slider_thumb")) {
    mThumb->setPosition({{0, 0}, kThumbTop});
    mThumb->setTabIndex(kNoTabIndex);
    mThumb->setBackgroundEnabled(false);
}

Slider::Slider(const Loom::ObjectDesc& desc) : Slider(desc.name) {
    Slider::initFromDescription(desc);
}

Loom::ObjectName Slider::_getTypeName() const {
    return SliderDesc::TypeName;
}

Loom::PropertyList Slider::getPropertyList() const {
    static const Loom::PropertyInfo number{"Slider", "FloatSpinbox"};
    static const Loom::PropertyTable table = {
        Loom::makeProperty("SliderPosition", &Slider::setSliderPosition, &Slider::getSliderPosition,
                           {"Slider", "Slider", 0, 1}),
        Loom::makeProperty("MinValue", &Slider::setMinValue, &Slider::getMinValue, number),
        Loom::makeProperty("MaxValue", &Slider::setMaxValue, &Slider::getMaxValue, number),
        Loom::makeProperty("StepSize", &Slider::setStepSize, &Slider::getStepSize, number),
    };
    return table.appendTo(Frame::getPropertyList());
}

Loom::Ptr<Loom::ObjectDesc> Slider::createDescriptionObject() const {
    return Loom::makePtr<SliderDesc>();
}

bool Slider::initFromDescription(const Loom::ObjectDesc& desc) {
    if (!Frame::initFromDescription(desc))
        return false;
    const auto* slider = dynamic_cast<const SliderDesc*>(&desc);
    if (!slider)
        return true;

    Loom::WeakRef self(this);
    setSliderPosition(slider->sliderPosition);
    // A false result tells the caller that the slider is gone.
    if (!self)
        return false;
    mMinValue = slider->minValue;
    mMaxValue = slider->maxValue;
    mStepSize = slider->stepSize;
    return true;
}

void Slider::saveToDescription(Loom::ObjectDesc& desc) const {
    Frame::saveToDescription(desc);
    if (auto* slider = dynamic_cast<SliderDesc*>(&desc)) {
        slider->sliderPosition = getSliderPosition();
        slider->minValue = mMinValue;
        slider->maxValue = mMaxValue;
        slider->stepSize = mStepSize;
    }
}

void Slider::setSliderPosition(float position) {
    // Stored so that a later stepped drag starts from here; 1.3 becomes 1.
    mDragPosition = Loom::Math::clamp(position, 0, 1);
    moveThumb(mDragPosition);
}

void Slider::moveThumb(float position) {
    Loom::UVector2 thumbPosition = mThumb->getPosition();
    // Only the relative part changes; the pixel offset that centres the thumb stays.
    thumbPosition.x.scale = Loom::Math::clamp(position, 0, 1);
    mThumb->setPosition(thumbPosition);
    fire(EventSliderValueChanged, Loom::FloatEventArgs(this, getCurrentValue()));
}

void Slider::onUpdate(unsigned, float, const Ogre::Vector2& cursor) {
    // During a drag the thumb stays the child under the cursor, even if the cursor runs ahead of
    // it.
    if (mDragging)
        return;
    if (getEnabledState() == eEnabledState::Disabled ||
        ShapeManager::getInstance().getTransformModeActive()) {
        setChildUnderCursor(nullptr);
        return;
    }

    Shape* child = findChildAt(cursor);
    setChildUnderCursor(child);
    if (child)
        child->onUpdate(UpdateHovered, 0, cursor);
}

bool Slider::containsAbsolute(const Ogre::Vector2& point) const {
    // The thumb can stick out of the slider: at position 0, half of its width lies left of the
    // frame.
    return Frame::containsAbsolute(point) || mThumb->containsAbsolute(point);
}

Shape* Slider::findChildAt(const Ogre::Vector2& point) const {
    const unsigned mask = ShapeManager::getInstance().getVisibilityMask();
    const std::vector<Shape*>& children = getChildShapeList();
    // Searched from the back, so where children overlap the later one wins.
    const auto found = std::find_if(children.rbegin(), children.rend(), [&](const Shape* child) {
        return (child->_getVisible(mask) || child->_getEnabledEvenIfNotVisible()) &&
               child->containsAbsolute(point);
    });
    return found != children.rend() ? *found : nullptr;
}

void Slider::onPressed(unsigned virtualKey) {
    Loom::WeakRef self(this);
    // Brings the child under the cursor up to date, since the cursor may have moved after the last
    // update.
    onUpdate(UpdateHovered, 0, Loom::Cursor::getInstance().getPosition().abs());
    if (self && (virtualKey == KeyDecrease || virtualKey == KeyIncrease))
        setSliderPosition(getSliderPosition() + (virtualKey == KeyIncrease ? kKeyStep : -kKeyStep));
    if (!self)
        return;

    if (Shape* child = getChildUnderCursor()) {
        mDragging = child == mThumb;
        child->onPressed(virtualKey);
    }
}

void Slider::onReleased(unsigned virtualKey) {
    // A dragged thumb gets the release even when the cursor is no longer over it.
    Shape* child = mDragging ? mThumb : getChildUnderCursor();
    mDragging = false;
    if (child)
        child->onReleased(virtualKey);
}

void Slider::_onDragged(const Ogre::Vector2& delta) {
    if (!mDragging)
        return;
    const float scale = mThumb->getTransform().getScale().x;
    // The width that the thumb's relative x refers to, with the transform's scale applied; a move
    // of 10 on a length of 200 changes the position by 0.05.
    const float trackLength = mThumb->getRectangle().referenceSize.x * scale;
    if (trackLength == 0)
        return;

    const float distance = delta.x / trackLength;
    // mDragPosition adds up moves too small for a step. With a step of 0.25, two moves of 0.125
    // from 0.5 give 0.625, rounded down to 0.5, and then 0.75; starting from the rounded position
    // each time would stay at 0.5.
    mDragPosition += distance;
    if (mStepSize < kSmallestStep)
        moveThumb(getSliderPosition() + distance);
    else
        moveThumb(mDragPosition - std::fmod(mDragPosition, mStepSize));
}

void Slider::queueForRendering(float timeStep, unsigned visibilityMask) {
    if (mSkin.resolve(*this))
        updateImagery();
    const bool thumbHovered = mDragging || getChildUnderCursor() == mThumb;
    if (const Image* image = mSkin[thumbHovered ? ThumbHover : ThumbNormal];
        image != mThumb->getBackgroundImage())
        mThumb->setBackgroundImage(image);

    Frame::queueForRendering(timeStep, visibilityMask);
    queueTrack();
}

void Slider::updateImagery() {
    // The thumb keeps the normal image's size when hovered. A width of 20 gives an offset of -10,
    // so its middle sits on the position.
    const Ogre::Vector2 size = mSkin.getSize(ThumbNormal);
    mThumb->setSize(Loom::UVector2::pixels(size));
    mThumb->setPosition({{getSliderPosition(), -size.x / 2}, kThumbTop});
    updateTransformIfDirty(); // the thumb is drawn next
}

void Slider::queueTrack() {
    const Loom::URect& rectangle = getRectangle();
    const float left = mSkin.getWidth(TrackLeft);
    const float right = mSkin.getWidth(TrackRight);
    const float middle = static_cast<float>(rectangle.absWidth()) - 2 * right;
    const float top = static_cast<float>(rectangle.absHeight()) / 2;
    // The two lines are the upper and lower edges of one row, as tall as the left piece.
    const GridLine lines[] = {
        {top, left, middle, right},
        {top + mSkin.getHeight(TrackLeft), left, middle, right},
    };
    queuePieceGrid(lines, mSkin.getImages(TrackLeft, ThumbNormal - TrackLeft));
}

} // namespace Wicker::GUI
