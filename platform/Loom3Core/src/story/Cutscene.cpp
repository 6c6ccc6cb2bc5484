/*
 * Keeps a cutscene's clock, which stops at the duration, and hands out the scripted calls one by
 * one as they come due.
 */
#include "Loom/Cutscene.h"

namespace Loom {

const ObjectName Cutscene::EventCutsceneFinishedGameStatePopped("EventCutsceneFinishedGameStatePopped");

Cutscene::Cutscene(const CutsceneDesc& desc) : Object(desc), mDesc(desc) {}

void Cutscene::rewind() {
    mTime = 0;
    mNextCall = 0;
}

void Cutscene::advance(float seconds) {
    mTime = std::min(mTime + seconds, double(mDesc.duration));
}

// Looks at the next call only, so the calls must be sorted by time. One at exactly the duration is
// still reached.
const CutsceneDesc::Call* Cutscene::takeDueCall() {
    if (mNextCall == mDesc.calls.size() || mDesc.calls[mNextCall].time > mTime)
        return nullptr;
    return &mDesc.calls[mNextCall++];
}

} // namespace Loom
