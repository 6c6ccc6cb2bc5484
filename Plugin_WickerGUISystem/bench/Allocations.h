#pragma once

#include <cstddef>

namespace Bench {

/// How often this thread has taken memory from the heap, in whichever library.
std::size_t getAllocationCount();

} // namespace Bench
