#pragma once

#include "Loom/ObjectDesc.h"

namespace Loom {

/// What a task or a game state is made from.
class TaskDesc : public ObjectDesc {
public:
    using ObjectDesc::ObjectDesc;
};

} // namespace Loom
