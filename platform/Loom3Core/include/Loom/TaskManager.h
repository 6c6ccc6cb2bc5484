#pragma once

#include "Loom/ObjectManager.h"
#include "Loom/Singleton.h"
#include "Loom/Task.h"
#include "Loom/TaskDesc.h"

#include <functional>

namespace Loom {

/// The main loop. A frame takes the input, advances the timer and the animations, updates the game and
/// then the tasks by rising priority; the last of them draws. An exception out of any of these is logged,
/// once for each message, and the frame goes on.
///
/// The standing tasks are "GenericUpdater_24fps" and "QuestStopWatch_1s" on real time,
/// "QuestStopWatch_100ms" on the game clock, "ObjectPickerTask" and "RenderTask".
class TaskManager : public ObjectManager<Task, TaskDesc>, public Singleton<TaskManager> {
public:
    /// The steps of a frame that are no tasks.
    struct Hooks {
        /// Delivers what has arrived since the last frame.
        std::function<void()> pollInput;
        /// Updates the module and the active game state.
        std::function<void(float seconds)> updateGame;
    };

    explicit TaskManager(Hooks hooks) : mHooks(std::move(hooks)) {}

    /// Runs frames until stopUpdatingTasks() has been called.
    void startUpdatingTasks();
    /// Also makes time race in updateTasksOnce(), so that whatever waits in a loop of its own ends soon.
    void stopUpdatingTasks() { mStopRequested = true; }
    bool isStopRequested() const { return mStopRequested; }

    /// One frame of the main loop.
    void runFrame();

    /// One frame for code that keeps the screen alive while it blocks the main loop; it may be inside a
    /// task or an input handler. Presses that arrive during it are dropped.
    void updateTasksOnce();

    /// Frames a second, over the last half second.
    float getFPS() const { return mFPS; }

private:
    void countFrame(float frameTime);
    void updateTasks(float frameTime);

    Hooks mHooks;
    bool mStopRequested = false;
    float mFPS = 0;
    float mCountedSeconds = 0;
    unsigned mCountedFrames = 0;
};

} // namespace Loom
