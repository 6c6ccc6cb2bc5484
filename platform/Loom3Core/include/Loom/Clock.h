#pragma once

#include "Loom/Object.h"

namespace Loom {

/// The time that a task runs on: real time, but it can be stopped.
class Clock : public Object {
public:
    using Object::Object;

    void setRunning(bool running) { mRunning = running; }
    bool isRunning() const { return mRunning; }

private:
    bool mRunning = true;
};

} // namespace Loom
