// A frame's three animations: the scrolling texture, the image set and the image sequence.

#include "Wicker/Frame.h"

#include "Wicker/ImageSet.h"
#include "Wicker/ShapeManager.h"

namespace Wicker::GUI {
namespace {

constexpr float kScrollInterval = 1.0f / 30;

} // namespace

void Frame::setBackgroundImageUVScrollAnim(const Ogre::Vector2& speed) {
    if (holdsOtherBits(speed, mUVScrollSpeed)) {
        mUVScrollSpeed = speed;
        // A speed of zero ends the scrolling. The frame isn't taken off the ticking shapes here;
        // tick returns false once nothing else is running.
        mScrolling = speed != Ogre::Vector2(0, 0);
        markGUIDirty();
    }
    // Even at the same speed, the scroll takes back the tick interval of the frame's animations.
    if (isScrolling())
        ShapeManager::getInstance().addTickingShape(this, kScrollInterval);
}

void Frame::setImageSetAnimationSequenceFPS(float framesPerSecond) {
    mFramesPerSecond = framesPerSecond;
    // 25 frames per second give an interval of 0.04 seconds.
    if (framesPerSecond > 0)
        ShapeManager::getInstance().addTickingShape(this, 1 / framesPerSecond);
    else if (!mSequence)
        ShapeManager::getInstance().removeTickingShape(this);
}

void Frame::setBackgroundImageSequence(const ImageSequence* sequence, Loom::eCycleType cycleType) {
    if (!getImageSet())
        return;
    if (!sequence || sequence->empty()) {
        mSequence.reset();
        return;
    }

    // The frame keeps its own copy, so the caller's sequence may change or go away. Playing starts
    // over at the first image, which is shown at once and whose duration is the first interval.
    if (!mSequence)
        mSequence = std::make_unique<ImageSequence>();
    *mSequence = *sequence;
    mSequenceIndex = 0;
    mCycleType = cycleType;
    mPlayingForwards = true;
    setBackgroundImageName(mSequence->front().imageName);
    ShapeManager::getInstance().addTickingShape(this, mSequence->front().duration);
}

bool Frame::tick(float, float& interval) {
    // Has to come before stepThroughSequence, which replaces the interval with the duration of the
    // next image.
    if (isScrolling())
        setBackgroundImageUVOffset(mUVOffset + mUVScrollSpeed * interval);
    // A frame rate takes precedence over a sequence, which rests meanwhile.
    if (mFramesPerSecond > 0)
        return stepThroughImageSet();
    return (mSequence && stepThroughSequence(interval)) || isScrolling();
}

bool Frame::stepThroughImageSet() {
    ImageSet* imageSet = getImageSet();
    if (!imageSet || imageSet->getImageArray().empty() || mCycleType > Loom::eCycleType::Once)
        return false;

    const auto wrap = mCycleType == Loom::eCycleType::Loop ? ImageSet::Wrap::Yes : ImageSet::Wrap::No;
    const auto findNext = [&] {
        return mPlayingForwards ? imageSet->getNextImage(mBackgroundImage, wrap)
                                : imageSet->getPreviousImage(mBackgroundImage, wrap);
    };

    const Image* next = findNext();
    // At either end the direction turns and the search is repeated: A, B, C is followed by B, A. A
    // set with one image finds nothing either way and stops.
    if (!next && mCycleType == Loom::eCycleType::PingPong) {
        mPlayingForwards = !mPlayingForwards;
        next = findNext();
    }
    if (next)
        setBackgroundImage(next);
    return next != nullptr;
}

bool Frame::stepThroughSequence(float& interval) {
    const auto count = static_cast<int>(mSequence->size());
    const int step = mPlayingForwards ? 1 : -1;

    if (const int next = mSequenceIndex + step; next >= 0 && next < count) {
        mSequenceIndex = next;
    } else if (mCycleType == Loom::eCycleType::Loop) {
        // Adding count keeps the remainder from being negative: with 3 images, 3 becomes 0 and -1
        // becomes 2.
        mSequenceIndex = (next + count) % count;
    } else if (mCycleType == Loom::eCycleType::PingPong && count > 1) {
        // Steps back from the end, so that the last image isn't shown twice in a row.
        mSequenceIndex -= step;
        mPlayingForwards = !mPlayingForwards;
    } else {
        // The sequence is over and is dropped, while its last image stays as the background.
        mSequence.reset();
        return false;
    }

    const ImageSequenceEntry& entry = (*mSequence)[static_cast<unsigned>(mSequenceIndex)];
    setBackgroundImageName(entry.imageName);
    // Each entry sets how long it is shown, through the caller's interval.
    interval = entry.duration;
    return true;
}

} // namespace Wicker::GUI
