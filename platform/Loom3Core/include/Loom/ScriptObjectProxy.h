#pragma once

#include "Loom/ObjectName.h"

namespace Loom {

/// Stands for a table of the scripts whose methods handle events.
struct ScriptObjectProxy {
    /// A global, or a path with dots.
    ObjectName name;
};

} // namespace Loom
