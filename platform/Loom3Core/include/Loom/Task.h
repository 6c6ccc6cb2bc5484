#pragma once

#include "Loom/IUpdateable.h"
#include "Loom/Object.h"

namespace Loom {

/// Something that is updated every frame, or at an interval, while its clock runs.
class Task : public Object, public IUpdateable {
public:
    /// After each onUpdate, with FloatEventArgs: the seconds that the update stands for.
    static const ObjectName EventUpdated;

    explicit Task(const ObjectName& name = ObjectName::EMPTY);
    explicit Task(const ObjectDesc& desc);

    /// Lets a frame's time pass. It does nothing while the task is paused, while its clock stands still,
    /// and inside the task's own update.
    void update(float frameTime);
    void onUpdate(float /*seconds*/) override {}

    void pause() { mPaused = true; }
    void resume() { mPaused = false; }

    /// "DefaultClock" at first.
    void setClockName(const ObjectName& name) { mClockName = name; }

    /// Within a frame, lower numbers run first.
    void setPriority(int priority) { mPriority = priority; }
    int getPriority() const { return mPriority; }

    /// One update for each time that so many seconds have passed; with 0, one a frame.
    void setInterval(float seconds) { mInterval = seconds; }

private:
    bool isClockRunning() const;
    /// False when the update destroyed the task.
    bool runUpdate(float seconds);

    ObjectName mClockName;
    int mPriority = 0;
    float mInterval = 0;
    double mSinceLastUpdate = 0;
    bool mPaused = false;
    bool mUpdating = false;
};

} // namespace Loom
