#pragma once

#include "Loom/CutsceneDesc.h"
#include "Loom/Object.h"

namespace Loom {

/// A timed list of script calls, and where it stands. The CutsceneManager plays it.
class Cutscene : public Object {
public:
    /// The cutscene has run to its end, and its game state has left the stack.
    static const ObjectName EventCutsceneFinishedGameStatePopped;

    explicit Cutscene(const CutsceneDesc& desc);

    // In seconds.
    float getTime() const { return static_cast<float>(mTime); }
    float getDuration() const { return mDesc.duration; }

    void rewind();
    void advance(float seconds);
    /// The next call whose time has come, each once; null when there is none.
    const CutsceneDesc::Call* takeDueCall();
    bool isOver() const { return mNextCall == mDesc.calls.size() && mTime >= mDesc.duration; }

private:
    CutsceneDesc mDesc;
    double mTime = 0; // a float would stop growing at small steps long before a day
    std::size_t mNextCall = 0;
};

} // namespace Loom
