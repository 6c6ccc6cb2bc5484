/*
 * Animates a sheet's entrance and exit. beginIn or beginOut picks the direction and its duration,
 * advance then moves the time on and poses the sheet through animate, and prepareEntrance and
 * settle give the poses before and after. The transition types are bits, so a fade can run
 * together with a slide or a rotation.
 */
#include "Wicker/SheetTransition.h"

#include "Loom/Interpolator.h"

namespace Wicker::GUI {
namespace {

/// What a sheet shrinks in from and grows out to.
constexpr float kLargestScale = 5;
// A whole number, so that a rotating sheet ends upright.
constexpr float kTurns = 2;

struct Slide {
    Sheet::TransitionType type;
    /// Toward the edge that the sheet comes in from and goes out to.
    float x;
    float y;
};

/// A later one overrides an earlier.
constexpr Slide kSlides[] = {
    {Sheet::SlideLeft, -1, 0},
    {Sheet::SlideRight, 1, 0},
    {Sheet::SlideTop, 0, -1},
    {Sheet::SlideBottom, 0, 1},
};

/// `away` runs from 0, for a sheet in its place, to 1, for one that is gone.
void fadeAndSlide(Sheet& sheet, unsigned type, float away) {
    if (type & Sheet::Fade)
        sheet.setAlpha(1 - away);
    // 0.5 is the middle: a sheet sliding left goes from x = 0.5 to -0.5 as `away` goes from 0 to
    // 1.
    for (const Slide& slide : kSlides) {
        if (type & slide.type)
            sheet.setPosition(Loom::UVector2::relative(0.5f + slide.x * away, 0.5f + slide.y * away));
    }
}

// Runs from 1 in place to 5 when gone, with 3 half way.
float enlarged(float away) {
    return std::lerp(1.0f, kLargestScale, away);
}

float diminished(float away) {
    return Loom::Interpolator::getInterpolationFactor(Loom::Easing::InOut, 1 - away);
}

void animate(Sheet& sheet, SheetTransition::State state, float progress) {
    const bool comingIn = state == SheetTransition::State::In;
    const unsigned type = comingIn ? sheet.getInTransitionType() : sheet.getOutTransitionType();
    const float away = comingIn ? 1 - progress : progress;

    // The type is read anew at each step, while the duration was fixed when the transition began.
    fadeAndSlide(sheet, type, away);
    if (type & Sheet::Shrink)
        sheet.setScale(comingIn ? enlarged(away) : diminished(away));
    if (type & Sheet::Grow)
        sheet.setScale(comingIn ? diminished(away) : enlarged(away));

    const Ogre::Radian angle(kTurns * Loom::Math::_2Pi * progress);
    if (type & Sheet::RotateCCW)
        sheet.setRotation(angle);
    if (type & Sheet::RotateCW)
        sheet.setRotation(-angle);
}

} // namespace

void SheetTransition::beginOut(const Sheet& sheet) {
    mState = State::Out;
    mDuration = sheet.getOutTransitionDuration();
}

void SheetTransition::beginIn(const Sheet& sheet) {
    mState = State::In;
    mDuration = sheet.getInTransitionDuration();
}

bool SheetTransition::advance(float timeStep, Sheet* sheet) {
    if (mState == State::Idle)
        return false;

    // The step that reaches the duration poses the sheet at exactly 1 and returns true. With a
    // duration of 0.5 and steps of 0.2, progress is 0.4, 0.8, then 1. A duration of zero ends at
    // the first step without being divided by.
    mTime += timeStep;
    const bool isRunning = mTime < mDuration;
    if (sheet)
        animate(*sheet, mState, isRunning ? Loom::Math::clamp(mTime / mDuration, 0, 1) : 1);
    if (!isRunning)
        mTime = 0;
    return !isRunning;
}

void SheetTransition::prepareEntrance(Sheet& sheet) {
    const unsigned type = sheet.getInTransitionType();
    // Alpha is reset first, because fadeAndSlide touches it only for a fade.
    sheet.setAlpha(1);
    sheet.setScale(type & Sheet::Shrink ? kLargestScale : type & Sheet::Grow ? 0 : 1);
    fadeAndSlide(sheet, type, 1);
}

void SheetTransition::settle(Sheet& sheet) {
    sheet.setAlpha(1);
    sheet.setRotation(Ogre::Radian(0));
    // Position and size are left to the sheet's own layout rules.
    sheet._updateSheetTransform();
}

} // namespace Wicker::GUI
