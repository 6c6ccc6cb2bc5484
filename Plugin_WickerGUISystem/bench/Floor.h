#pragma once

#include "bench/Cases.h"

namespace Bench {

/// The yardstick: the least that anything has to do to put quads on the screen, in parents of fifty
/// that each have their own transform. It uses nothing of the GUI.
std::unique_ptr<Workload> makeFloor(unsigned quadCount);

} // namespace Bench
