/*
 * Runs the main loop. A frame polls input, takes its length from the Timer, moves the
 * interpolations, calls the game's hook and then updates the tasks by priority. The hooks, the
 * interpolations and each task are guarded separately, so a standard exception in one leaves the
 * rest of the frame to run.
 */
#include "Loom/TaskManager.h"

#include "Loom/InputSystem.h"
#include "Loom/Interpolator.h"
#include "Loom/Timer.h"
#include "tasks/ExceptionGuard.h"

#include <algorithm>
#include <array>
#include <memory_resource>

namespace Loom {
namespace {

constexpr const char* kSource = "Loom::TaskManager::runFrame";
constexpr float kFPSPeriod = 0.5f;
constexpr float kRacingFrameTime = 1;

} // namespace

void TaskManager::startUpdatingTasks() {
    while (!mStopRequested)
        runFrame();
}

void TaskManager::runFrame() {
    ExceptionGuard::run(kSource, mHooks.pollInput);

    Timer& timer = Timer::getInstance();
    timer.startFrame();
    const float frameTime = timer.getFrameTime();
    countFrame(frameTime);

    ExceptionGuard::run(kSource, [=] { Interpolator::updateAll(frameTime); });
    ExceptionGuard::run(kSource, [&] { mHooks.updateGame(frameTime); });
    updateTasks(frameTime);
}

void TaskManager::updateTasksOnce() {
    const InputSystem::Suspension suspension(InputSystem::getInstance());
    // Once a stop is requested the frame counts as one second, and the Timer does not sleep for
    // it.
    if (mStopRequested)
        Timer::getInstance().setNextFrameTime(kRacingFrameTime);
    runFrame();
}

void TaskManager::updateTasks(float frameTime) {
    // A copy, as a task may add or destroy others; on the stack, so that a frame does not allocate.
    std::array<std::byte, 2048> buffer;
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    std::pmr::vector<WeakRef<Task>> tasks(&memory);
    tasks.reserve(getObjectCount());
    const auto priorityOf = [](const WeakRef<Task>& task) { return task->getPriority(); };
    // Lower numbers come first, and equal ones keep the order of iteration: priorities 5, 1, 5
    // give 1, 5, 5.
    for (Task* task : getObjectIterator())
        tasks.insert(std::ranges::upper_bound(tasks, task->getPriority(), {}, priorityOf), task);

    // A reference that has become null belongs to a task destroyed earlier in this frame. Tasks
    // added meanwhile wait for the next one.
    for (const WeakRef<Task>& task : tasks) {
        if (task)
            ExceptionGuard::run(kSource, [&] { task->update(frameTime); });
    }
}

void TaskManager::countFrame(float frameTime) {
    ++mCountedFrames;
    mCountedSeconds += frameTime;
    // Averaged over at least half a second: 32 frames in 0.5 s give 64.
    if (mCountedSeconds >= kFPSPeriod) {
        mFPS = static_cast<float>(mCountedFrames) / mCountedSeconds;
        mCountedFrames = 0;
        mCountedSeconds = 0;
    }
}

} // namespace Loom
