#pragma once

#include "Wicker/Frame.h"
#include "Wicker/Skin.h"

namespace Wicker::GUI {

/// A horizontal slider. Its position, 0 to 1, maps linearly onto a value range.
/// The track hangs from the rectangle's vertical middle.
class Slider : public Frame {
public:
    /// The virtual keys that move the thumb by a twentieth of the track.
    enum VirtualKey : unsigned { KeyDecrease = 0xCA, KeyIncrease = 0xCB };

    /// Carries Loom::FloatEventArgs with the current value.
    static const Loom::ObjectName EventSliderValueChanged;

    explicit Slider(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit Slider(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;
    Loom::PropertyList getPropertyList() const override;
    bool initFromDescription(const Loom::ObjectDesc& desc) override;
    void saveToDescription(Loom::ObjectDesc& desc) const override;

    /// Clamps to [0, 1]. Fires EventSliderValueChanged even if nothing moved.
    void setSliderPosition(float position);
    float getSliderPosition() const { return mThumb->getPosition().x.scale; }

    // None of these moves the thumb or fires the event.
    void setMinValue(float value) { mMinValue = value; }
    float getMinValue() const { return mMinValue; }
    void setMaxValue(float value) { mMaxValue = value; }
    float getMaxValue() const { return mMaxValue; }
    /// A fraction of the track. A drag snaps down to its multiples; 0 lets it run freely.
    void setStepSize(float step) { mStepSize = step; }
    float getStepSize() const { return mStepSize; }

    float getCurrentValue() const { return mMinValue + getSliderPosition() * (mMaxValue - mMinValue); }
    int getCurrentValueInt() const { return Loom::Math::round(getCurrentValue()); }

    /// A drag lasts from a press on the thumb to the next release. The slider itself runs no script and
    /// fires no event for either.
    void onPressed(unsigned virtualKey) override;
    void onReleased(unsigned virtualKey) override;
    void onUpdate(unsigned updateFlags, float timeStep, const Ogre::Vector2& cursor) override;
    /// With the thumb, half of which overhangs at either end.
    bool containsAbsolute(const Ogre::Vector2& point) const override;
    /// Always the slider, which so gets the input that is meant for its thumb.
    Shape* getChildShapeCursorIsOver(Search) override { return this; }

    void queueForRendering(float timeStep, unsigned visibilityMask) override;
    Frame* _asFrameDrawnOnItsCorners() override { return nullptr; }

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    void _onDeactivated() override { mDragging = false; }
    void _onDragged(const Ogre::Vector2& delta) override;

private:
    Shape* findChildAt(const Ogre::Vector2& point) const;
    void moveThumb(float position);
    void updateImagery();
    void queueTrack();

    Skin mSkin;
    Frame* mThumb; // internal child
    float mMinValue = 0;
    float mMaxValue = 1;
    float mStepSize = 0;
    float mDragPosition = 0.5f; // where the cursor would have the thumb: neither snapped nor clamped
    bool mDragging = false;
};

} // namespace Wicker::GUI
