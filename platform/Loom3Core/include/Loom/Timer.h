#pragma once

#include "Loom/Singleton.h"

#include <chrono>
#include <optional>

namespace Loom {

/// Real time, cut into frames.
class Timer : public Singleton<Timer> {
public:
    /// The sum of all frame times. It stands still within a frame.
    float getSeconds() const { return static_cast<float>(mSeconds); }
    /// The length of the current frame, in seconds.
    float getFrameTime() const { return mFrameTime; }

    /// With a fixed step every frame counts as that many seconds, and none waits for the wall clock.
    void setFixedStep(std::optional<float> seconds) { mFixedStep = seconds; }
    /// The same for the next frame alone.
    void setNextFrameTime(float seconds) { mNextFrameTime = seconds; }

    /// Begins the next frame, after waiting as long as it takes to keep to 60 frames a second.
    void startFrame();

private:
    float waitForNextFrame();

    std::optional<float> mFixedStep;
    std::optional<float> mNextFrameTime;
    std::optional<std::chrono::steady_clock::time_point> mFrameStart;
    double mSeconds = 0;
    float mFrameTime = 0;
};

} // namespace Loom
