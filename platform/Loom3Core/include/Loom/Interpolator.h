#pragma once

#include "Loom/Object.h"

#include <functional>

namespace Loom {

/// One running animation of a property, started by Object::animate. The engine owns it, and destroys it
/// when it has ended, was replaced or has lost its object: EventAboutToBeDestroyed tells of that.
class Interpolator : public Object {
public:
    /// Applies the state at a factor from 0 (the start) to 1 (the target).
    using Step = std::function<void(float factor)>;

    /// Maps 0 to 0 and 1 to 1.
    static float getInterpolationFactor(Easing easing, float progress);

    static Interpolator& start(const BoundProperty& target, Step step, float seconds, Easing easing);

    /// Advances every animation by a step of real time. The task manager calls it once a frame.
    static void updateAll(float seconds);
    /// Ends every animation where it stands.
    static void stopAll();
    /// Takes every animation of the object to its target at once.
    static void finishAll(const ObjectBase& object);

private:
    Interpolator(const BoundProperty& target, Step step, float seconds, Easing easing);

    void advance(float seconds);
    bool isOver() const { return mEnded || !mOwner; }
    static void discardEnded();

    WeakRef<ObjectBase> mOwner;
    const Property* mProperty;
    Step mStep;
    float mDuration;
    float mElapsed = 0;
    Easing mEasing;
    bool mEnded = false;
};

} // namespace Loom
