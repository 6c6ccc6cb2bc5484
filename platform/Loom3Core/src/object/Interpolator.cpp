#include "Loom/Interpolator.h"

#include <algorithm>
#include <array>
#include <memory_resource>

namespace Loom {
namespace {

/// Shared, because a step may call a handler that ends the very animation, or runs a whole frame.
std::vector<Ptr<Interpolator>> interpolators;

} // namespace

float Interpolator::getInterpolationFactor(Easing easing, float progress) {
    switch (easing) {
    case Easing::In:
        return progress * progress;
    case Easing::Out:
        return progress * (2 - progress);
    case Easing::InOut:
        return progress * progress * (3 - 2 * progress);
    case Easing::Linear:
        break;
    }
    return progress;
}

Interpolator::Interpolator(const BoundProperty& target, Step step, float seconds, Easing easing)
    : mOwner(target.owner), mProperty(target.property), mStep(std::move(step)), mDuration(seconds),
      mEasing(easing) {}

Interpolator& Interpolator::start(const BoundProperty& target, Step step, float seconds, Easing easing) {
    const Ptr<Interpolator> started(new Interpolator(target, std::move(step), seconds, easing));
    for (const Ptr<Interpolator>& running : interpolators) {
        if (running->mOwner == target.owner && running->mProperty == target.property)
            running->mEnded = true;
    }
    discardEnded();

    if (!(seconds > 0))
        started->advance(0);
    interpolators.push_back(started);
    return *started;
}

void Interpolator::advance(float seconds) {
    if (isOver())
        return;
    mElapsed += seconds;
    mEnded = !(mElapsed < mDuration);
    mStep(mEnded ? 1 : getInterpolationFactor(mEasing, mElapsed / mDuration));
}

void Interpolator::updateAll(float seconds) {
    {
        // A copy, as a step may start or discard others; on the stack, so that a frame does not allocate.
        std::array<std::byte, 2048> buffer;
        std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
        const std::pmr::vector<Ptr<Interpolator>> running(interpolators.begin(), interpolators.end(),
                                                          &memory);
        for (const Ptr<Interpolator>& interpolator : running)
            interpolator->advance(seconds);
    }
    discardEnded();
}

void Interpolator::stopAll() {
    for (const Ptr<Interpolator>& interpolator : interpolators)
        interpolator->mEnded = true;
    discardEnded();
}

void Interpolator::finishAll(const ObjectBase& object) {
    for (const Ptr<Interpolator>& interpolator : std::vector(interpolators)) {
        if (interpolator->mOwner == &object)
            interpolator->advance(interpolator->mDuration);
    }
}

void Interpolator::discardEnded() {
    // One at a time and outside the list, as each tells its listeners that it goes.
    const auto findEnded = [] { return std::ranges::find_if(interpolators, &Interpolator::isOver); };
    for (auto ended = findEnded(); ended != interpolators.end(); ended = findEnded()) {
        const Ptr<Interpolator> discarded = std::move(*ended);
        interpolators.erase(ended);
    }
}

} // namespace Loom
