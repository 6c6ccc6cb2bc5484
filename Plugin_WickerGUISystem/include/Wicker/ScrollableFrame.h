#pragma once

#include "Wicker/Frame.h"

#include <optional>

namespace Wicker::GUI {

/// A viewport: it clips its children, and dragging it scrolls the one that is its content.
/// In place of a background it shows a translucent red quad.
class ScrollableFrame : public Frame {
public:
    explicit ScrollableFrame(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit ScrollableFrame(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;

    /// Makes the frame a child whose size refers to the sheet's. An earlier content frame stays a child.
    /// Where the content is Enabled, it takes the drags itself.
    void setContentFrame(Frame* frame);
    Frame* getContentFrame() const { return mContent; }

    /// Puts the content at this offset in pixels, as far as it overhangs the viewport; from there it eases
    /// back to where it was last dragged. Nothing happens without a content frame.
    void setScrollPosition(const Ogre::Vector2& position);

    void onPressed(unsigned virtualKey) override;
    void onReleased(unsigned virtualKey) override;
    void queueForRendering(float timeStep, unsigned visibilityMask) override;
    Frame* _asFrameDrawnOnItsCorners() override { return nullptr; }

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    void _onDeactivated() override { mHeldKey.reset(); }
    void _onDragged(const Ogre::Vector2& delta) override;

private:
    Ogre::Vector2 clampToOverhang(const Ogre::Vector2& position) const;
    void easeTowardsTarget(float timeStep);

    Loom::WeakRef<Frame> mContent;
    Ogre::Vector2 mScrollPosition{0, 0};
    Ogre::Vector2 mTargetPosition{0, 0};
    Ogre::Vector2 mVelocity{0, 0};
    std::optional<unsigned> mHeldKey; // the one that began the drag
};

} // namespace Wicker::GUI
