#include "Loom/Task.h"

#include "Loom/ClockManager.h"

namespace Loom {
namespace {

/// Frame times that add up to an interval must reach it, however they were rounded.
constexpr double kIntervalTolerance = 1e-5;

} // namespace

const ObjectName Task::EventUpdated = "EventUpdated";

Task::Task(const ObjectName& name) : Object(name), mClockName(ClockManager::DefaultClockName) {}

Task::Task(const ObjectDesc& desc) : Object(desc), mClockName(ClockManager::DefaultClockName) {}

void Task::update(float frameTime) {
    if (mPaused || mUpdating || !isClockRunning())
        return;

    if (mInterval <= 0) {
        runUpdate(frameTime);
        return;
    }
    mSinceLastUpdate += frameTime;
    while (mSinceLastUpdate + kIntervalTolerance >= mInterval) {
        mSinceLastUpdate -= mInterval;
        if (!runUpdate(mInterval))
            return;
    }
}

bool Task::isClockRunning() const {
    const ClockManager* clocks = ClockManager::getInstancePtr();
    const Clock* clock = clocks ? clocks->getByName(mClockName) : nullptr;
    return !clock || clock->isRunning();
}

bool Task::runUpdate(float seconds) {
    // Not a ScopedValue, as the flag may go with the task.
    const struct Running {
        WeakRef<Task> task;
        ~Running() {
            if (task)
                task->mUpdating = false;
        }
    } running{this};

    mUpdating = true;
    onUpdate(seconds);
    if (running.task)
        fire(EventUpdated, FloatEventArgs(this, seconds));
    return running.task != nullptr;
}

} // namespace Loom
