#pragma once

#include "Loom/ObjectDesc.h"

namespace Loom {

class GameObject;

/// The stored form of a component: <Component factory="Interaction"><Properties .../></Component>
class ComponentDesc : public ObjectDesc {
public:
    /// The object that the component is made for. Set only while a factory is making it.
    GameObject* owner = nullptr;
    /// Where it was read as XML, for messages about what it names; no file and line 0 otherwise.
    ObjectName sourceFile;
    int sourceLine = 0;

    ComponentDesc() { xmlTag = "Component"; }
};

} // namespace Loom
