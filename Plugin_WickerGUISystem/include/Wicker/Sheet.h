#pragma once

#include "Wicker/Frame.h"

namespace Wicker::GUI {

/// A page of the screen: a top-level frame that lays itself out over the window and draws nothing itself.
/// The ShapeManager plays its transitions.
class Sheet : public Frame {
public:
    enum class eScaleMode : std::uint32_t {
        /// The whole window.
        AutoScale,
        /// The largest rectangle of the native aspect ratio that fits the window.
        ScaleToFit,
        /// The native resolution, in pixels.
        None,
    };

    /// They combine.
    enum TransitionType : unsigned {
        NoTransition = 0,
        Fade = 0x1,
        Shrink = 0x2,
        Grow = 0x4,
        RotateCCW = 0x8,
        RotateCW = 0x10,
        SlideLeft = 0x20,
        SlideRight = 0x40,
        SlideTop = 0x80,
        SlideBottom = 0x100,
        /// Takes its time, but the manager animates nothing.
        Custom = 0x200,
    };

    /// A shape was added to or removed from this sheet's tree.
    static const Loom::ObjectName EventSheetStateChanged;

    // For the sheets that are not made from a SheetDesc, among them the manager's first.
    static inline Ogre::Vector2 DefaultNativeResolution{0, 0};
    static inline eAlignment DefaultAlignment = eAlignment::None;
    static inline eAlignment DefaultPivotAlignment = eAlignment::None;
    static inline eScaleMode DefaultScaleMode = eScaleMode::AutoScale;

    explicit Sheet(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit Sheet(const Loom::ObjectDesc& desc);
    ~Sheet() override;

    Loom::ObjectName _getTypeName() const override;
    Loom::PropertyList getPropertyList() const override;
    bool initFromDescription(const Loom::ObjectDesc& desc) override;
    void saveToDescription(Loom::ObjectDesc& desc) const override;

    // Transitions: TransitionType bits, and seconds

    void setInTransitionType(unsigned type) { mInTransitionType = type; }
    unsigned getInTransitionType() const { return mInTransitionType; }
    void setOutTransitionType(unsigned type) { mOutTransitionType = type; }
    unsigned getOutTransitionType() const { return mOutTransitionType; }
    void setInTransitionDuration(float duration) { mInTransitionDuration = duration; }
    float getInTransitionDuration() const { return mInTransitionDuration; }
    void setOutTransitionDuration(float duration) { mOutTransitionDuration = duration; }
    float getOutTransitionDuration() const { return mOutTransitionDuration; }

    // Layout

    /// Where in the window the sheet lies.
    void setAlignment(eAlignment alignment);
    eAlignment getAlignment() const { return mAlignment; }
    void setScaleMode(eScaleMode mode);
    eScaleMode getScaleMode() const { return mScaleMode; }
    /// What the page was laid out for, in pixels. With (0, 0) it covers the window.
    void setNativeResolution(const Ogre::Vector2& resolution);
    const Ogre::Vector2& getNativeResolution() const { return mNativeResolution; }

    /// The rectangle stays in place; the position, about which transitions scale and turn, moves.
    void setPivotAlignment(eAlignment alignment) override;
    void _updatePositionFromPivotAlignment() override;

    /// Lays the sheet out for the window's present size.
    void _updateSheetTransform();

    void queueForRendering(float, unsigned) override {}

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    Sheet* asSheet() override { return this; }

private:
    static constexpr float kDefaultTransitionDuration = 0.5f;

    void keepNativeSizeInLargeWindow();
    void place(const Loom::UVector2& size, const Ogre::Vector2& shareOfWindow);

    unsigned mInTransitionType = Fade;
    unsigned mOutTransitionType = Fade;
    float mInTransitionDuration = kDefaultTransitionDuration;
    float mOutTransitionDuration = kDefaultTransitionDuration;
    eAlignment mAlignment = DefaultAlignment;
    eScaleMode mScaleMode = DefaultScaleMode;
    Ogre::Vector2 mNativeResolution = DefaultNativeResolution;
};

} // namespace Wicker::GUI
