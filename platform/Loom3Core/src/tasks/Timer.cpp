#include "Loom/Timer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Loom {
namespace {

constexpr std::chrono::microseconds kShortestFrame{16'667};

/// A longer gap is a stall or a suspended machine, not time that the game should catch up on.
constexpr float kLongestFrameSeconds = 0.25f;

} // namespace

void Timer::startFrame() {
    const std::optional<float> given = mNextFrameTime ? std::exchange(mNextFrameTime, {}) : mFixedStep;
    mFrameTime = given ? *given : waitForNextFrame();
    mSeconds += mFrameTime;
}

float Timer::waitForNextFrame() {
    const auto previous = mFrameStart.value_or(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(previous + kShortestFrame);
    mFrameStart = std::chrono::steady_clock::now();
    return std::min(std::chrono::duration<float>(*mFrameStart - previous).count(), kLongestFrameSeconds);
}

} // namespace Loom
