/*
 * Creates the two standing clocks under their fixed names, once the factory that builds them is
 * registered.
 */
#include "Loom/ClockManager.h"

namespace Loom {

const ObjectName ClockManager::DefaultClockName = "DefaultClock";
const ObjectName ClockManager::GameClockName = "DefaultGameClock";

ClockManager::ClockManager() {
    registerObjectFactory<Clock>("Clock");
    create(DefaultClockName, "Clock");
    create(GameClockName, "Clock");
}

} // namespace Loom
