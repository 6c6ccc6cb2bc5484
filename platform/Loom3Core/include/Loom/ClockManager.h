#pragma once

#include "Loom/Clock.h"
#include "Loom/ObjectManager.h"
#include "Loom/Singleton.h"

namespace Loom {

/// Owns the clocks. The two that it starts with are always there.
class ClockManager : public ObjectManager<Clock, ObjectDesc>, public Singleton<ClockManager> {
public:
    /// "DefaultClock", which nothing stops.
    static const ObjectName DefaultClockName;
    /// "DefaultGameClock", which stands still while the game is paused.
    static const ObjectName GameClockName;

    ClockManager();

    Clock& getGameClock() const { return *getByName(GameClockName, IfMissing::Throw); }
};

} // namespace Loom
