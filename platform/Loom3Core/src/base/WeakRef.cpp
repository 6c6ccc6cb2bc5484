#include "Loom/WeakRef.h"

namespace Loom {

void Trackable::expireWeakRefs() {
    while (mFirstWatcher)
        mFirstWatcher->watch(nullptr);
}

void WeakRefBase::watch(const Trackable* target) {
    if (target == mTarget)
        return;

    if (mTarget) {
        (mPrevious ? mPrevious->mNext : mTarget->mFirstWatcher) = mNext;
        if (mNext)
            mNext->mPrevious = mPrevious;
    }

    mTarget = target;
    mPrevious = nullptr;
    mNext = target ? target->mFirstWatcher : nullptr;
    if (mNext)
        mNext->mPrevious = this;
    if (target)
        target->mFirstWatcher = this;
}

} // namespace Loom
