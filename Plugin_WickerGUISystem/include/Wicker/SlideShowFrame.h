#pragma once

#include "Wicker/Frame.h"

namespace Wicker::GUI {

/// Shows the images of its set one after the other, round and round, as its background image.
/// It has neither of a plain frame's image animations, nor its scrolling.
class SlideShowFrame : public Frame {
public:
    enum class eTransitionType : std::uint32_t {
        None,
        /// One image fades out, then the next fades in; each takes the transition time.
        Fade,
        CrossFade,
    };
    static constexpr const char* kTransitionTypeNames = "None:Fade:CrossFade";

    static constexpr float kDefaultDisplayTime = 5;
    static constexpr float kDefaultTransitionTime = 0.5f;

    /// Unless it is made from a SlideShowFrameDesc, it stands still until setVisible(true).
    explicit SlideShowFrame(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit SlideShowFrame(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;
    Loom::PropertyList getPropertyList() const override;
    bool initFromDescription(const Loom::ObjectDesc& desc) override;
    void saveToDescription(Loom::ObjectDesc& desc) const override;

    /// How long an image stays before its transition begins.
    void setDisplayTime(float seconds) { mDisplayTime = seconds; }
    float getDisplayTime() const { return mDisplayTime; }
    void setTransitionTime(float seconds) { mTransitionTime = seconds; }
    float getTransitionTime() const { return mTransitionTime; }
    void setTransitionType(eTransitionType type) { mTransitionType = type; }
    eTransitionType getTransitionType() const { return mTransitionType; }

    /// The next tick begins with the set's first image.
    void setImageSetName(const Loom::ObjectName& name) override;
    /// The show runs while it is visible.
    void setVisible(bool visible) override;

    bool tick(float elapsed, float& interval) override;
    void queueForRendering(float timeStep, unsigned visibilityMask) override;
    Frame* _asFrameDrawnOnItsCorners() override { return nullptr; }

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;

private:
    enum class Phase { Showing, FadingOut, FadingIn };
    /// What the show draws.
    struct Look {
        const Image* current;
        const Image* next;
        float currentStrength;
        float nextStrength;
        bool operator==(const Look&) const = default;
    };
    Look getLook() const;

    void updateTicking();
    const Image* findNextImage() const;
    void show(float elapsed);
    void fadeOut(float elapsed);
    void fadeIn(float elapsed);
    /// Returns how far the fade has come, from 0 to 1.
    float advanceTransition(float elapsed);
    void queueImage(const Image* image, float strength);

    float mDisplayTime = kDefaultDisplayTime;
    float mTransitionTime = kDefaultTransitionTime;
    eTransitionType mTransitionType = eTransitionType::CrossFade;

    Phase mPhase = Phase::Showing;
    float mDisplayTimer = 0;
    float mTransitionTimer = 0;
    ImageRef mNextImage;
    // Factors of all four colour components.
    float mCurrentStrength = 1;
    float mNextStrength = 0;
};

} // namespace Wicker::GUI
