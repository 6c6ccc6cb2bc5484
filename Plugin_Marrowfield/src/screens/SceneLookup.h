#pragma once

#include "Loom/ObjectName.h"
#include "Loom/Units.h"

namespace Loom {
class GameObject;
}

namespace Mfd {

/// Null when there is no such object, or no main level.
Loom::GameObject* findInMainLevel(const Loom::ObjectName& name);

/// The position that puts a child of the root sheet at that pixel of the screen.
Loom::UVector2 toRootSheetPosition(const Ogre::Vector2& screenPixels);

} // namespace Mfd
