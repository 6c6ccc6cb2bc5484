/*
 * Shows a content frame through a smaller viewport and lets the user drag it. Drags move only
 * mTargetPosition; while rendering, mScrollPosition follows it in damped steps and is applied to
 * the content. Both positions are kept between minus the overhang and zero, so the content cannot
 * be pulled away from the viewport's edges. The children are queued inside a scissor rectangle,
 * which cuts off whatever sticks out.
 */
#include "Wicker/ScrollableFrame.h"

#include "Wicker/ScissorScope.h"
#include "Wicker/ScrollableFrameDesc.h"

#include <algorithm>

namespace Wicker::GUI {

namespace {

/// About how long the content takes to catch up with a drag, in seconds.
constexpr float kSmoothTime = 0.1f;

/// A polynomial stand-in for exp(-x).
float approximateDecay(float x) {
    // Close to the exponential for small steps: x = 1 gives 1 / 2.715 = 0.3683 against 0.3679. For
    // large x it still falls towards zero, so a long frame does not overshoot wildly.
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

} // namespace

ScrollableFrame::ScrollableFrame(const Loom::ObjectName& name) : Frame(name) {
    // Keeps the children out of the ordinary search, because queueForRendering() looks for them
    // itself under the scissor.
    setFindVisibleChildShapes(false);
}

ScrollableFrame::ScrollableFrame(const Loom::ObjectDesc& desc) : ScrollableFrame(desc.name) {
    Frame::initFromDescription(desc);
}

Loom::ObjectName ScrollableFrame::_getTypeName() const {
    return ScrollableFrameDesc::TypeName;
}

Loom::Ptr<Loom::ObjectDesc> ScrollableFrame::createDescriptionObject() const {
    return Loom::makePtr<ScrollableFrameDesc>();
}

void ScrollableFrame::setContentFrame(Frame* frame) {
    mContent = frame;
    if (frame) {
        // Content that took over the viewport's size would have no overhang to scroll. Passing
        // null only ends the scrolling; the former content is not removed from the children here.
        frame->removeInheritFlags(InheritSize);
        addChild(frame);
    }
}

void ScrollableFrame::setScrollPosition(const Ogre::Vector2& position) {
    if (!mContent)
        return;
    updateTransformIfDirty(); // the overhang is measured in up-to-date reference sizes
    mScrollPosition = clampToOverhang(position);
    mContent->setPosition(Loom::UVector2::pixels(mScrollPosition));
}

Ogre::Vector2 ScrollableFrame::clampToOverhang(const Ogre::Vector2& position) const {
    const auto clamp = [](float offset, int contentEdge, int viewportEdge) {
        const float overhang = static_cast<float>(contentEdge) - static_cast<float>(viewportEdge);
        // With edges at 900 and 400 the overhang is 500, so -600 becomes -500 and 50 becomes 0.
        // Content smaller than the viewport is held at 0.
        return Loom::Math::clamp(offset, -std::max(overhang, 0.0f), 0);
    };
    const Loom::URect& content = mContent->getRectangle();
    const Loom::URect& viewport = getRectangle();
    return {clamp(position.x, content.absRight(), viewport.absRight()),
            clamp(position.y, content.absBottom(), viewport.absBottom())};
}

void ScrollableFrame::onPressed(unsigned virtualKey) {
    // The first key pressed owns the drag. Further keys neither take it over nor end it when they
    // are released.
    if (!mHeldKey)
        mHeldKey = virtualKey;
    Frame::onPressed(virtualKey);
}

void ScrollableFrame::onReleased(unsigned virtualKey) {
    if (mHeldKey == virtualKey)
        mHeldKey.reset();
    Frame::onReleased(virtualKey);
}

void ScrollableFrame::_onDragged(const Ogre::Vector2& delta) {
    if (mHeldKey && mContent) {
        // Clamping the sum keeps excess from building up. At a limit of -500, another -100 changes
        // nothing, and dragging back by 20 leads to -480 at once.
        mTargetPosition = clampToOverhang(mTargetPosition + delta);
        markGUIDirty(); // the content eases towards it while it is drawn
    }
}

/// One step of a critically damped spring.
void ScrollableFrame::easeTowardsTarget(float timeStep) {
    constexpr float kOmega = 2 / kSmoothTime;
    const float decay = approximateDecay(kOmega * timeStep);
    const Ogre::Vector2 change = mScrollPosition - mTargetPosition;
    // With 100 to go, no velocity and a step of 0.05 seconds, omega is 20 and push is 100. That
    // leaves 200 * 0.368, about 74, to go, at a velocity of about -737.
    const Ogre::Vector2 push = (mVelocity + kOmega * change) * timeStep;
    mVelocity = (mVelocity - kOmega * push) * decay;
    setScrollPosition(mTargetPosition + (change + push) * decay);
    updateTransformIfDirty(); // the content is drawn next
}

void ScrollableFrame::queueForRendering(float timeStep, unsigned visibilityMask) {
    debugRender(timeStep, visibilityMask);
    if (mContent && !Loom::Math::roughlyEquals(mScrollPosition, mTargetPosition))
        easeTowardsTarget(timeStep);

    const Corners corners = transformRectangle(getRectangle());
    // The scissor lasts until the end of the method and so covers the children queued below.
    // Corners 0 and 2 lie opposite each other and span the rectangle.
    const ScissorScope scissor(corners[0], corners[2]);
    findVisibleChildShapes(timeStep, visibilityMask);
}

} // namespace Wicker::GUI
