/*
 * Plays a short effect from two frames laid over the same point, which scale, fade and turn in
 * opposite directions. play() creates the frames when needed, hangs them under the given parent
 * and resets them before animating, so the effect can be repeated. detach() takes them off their
 * parent, and mFrames keeps them for the next play().
 */
#include "screens/EffectFrames.h"

namespace Mfd {

using Wicker::GUI::Frame;

namespace {

/// 300 x 300 pixels at the design resolution.
constexpr Loom::UVector2 kSize = Loom::UVector2::relative(0.234375f, 0.3125f);
constexpr unsigned kDepth = 70;
// Indexed by layer, so it needs one entry for each element of Layers.
constexpr float kTurnDegrees[] = {180, -180};
constexpr float kTurnSeconds = 0.7f;

} // namespace

void EffectFrames::play(Wicker::GUI::Shape& parent, const Loom::UVector2& position) {
    for (std::size_t i = 0; i < mLayers.size(); ++i) {
        const Layer& layer = mLayers[i];
        Frame& frame = getOrCreateFrame(i);
        parent.addChild(&frame);
        frame.setPosition(position);
        frame.setDepth(kDepth);
        // The previous run left the frame scaled, transparent and turned, so each animated value
        // is put back first.
        frame.setScale(layer.startScale);
        frame.setAlpha(1);
        frame.setRotation(Ogre::Radian(0));
        frame.setVisible(true);

        frame.animate("Scale", Ogre::Vector2(layer.endScale), layer.seconds);
        frame.animate("Alpha", 0.0f, layer.seconds);
        // The turn has its own length; a layer that fades in less than 0.7 seconds is gone before
        // its turn ends.
        frame.animate("Rotation", Ogre::Radian(Ogre::Degree(kTurnDegrees[i])), kTurnSeconds);
    }
}

void EffectFrames::detach() {
    // Frames not yet created, or not under a parent, are passed over, so this may be called at any
    // time.
    for (const auto& frame : mFrames)
        if (frame && frame->getParentShape())
            frame->getParentShape()->removeChild(frame);
}

Frame& EffectFrames::getOrCreateFrame(std::size_t layer) {
    auto& frame = mFrames[layer];
    if (!frame) {
        frame.create(mLayers[layer].shapeName, "Frame");
        frame->setBackgroundImageName(mLayers[layer].image, mLayers[layer].image);
        frame->setSize(kSize);
        frame->setBackgroundEnabled(false);
        frame->setPivotAlignment(Wicker::GUI::eAlignment::Center);
        frame->setEnabledState(Frame::eEnabledState::Disabled);
        // From here on the frame's size and alpha are its own and do not follow the parent's.
        frame->removeInheritFlags(Frame::InheritSize | Frame::InheritAlpha);
    }
    return *frame;
}

} // namespace Mfd
