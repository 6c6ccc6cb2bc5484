#pragma once

#include "Loom/ComponentFactory.h"
#include "Loom/Singleton.h"

#include <map>

namespace Loom {

/// Keeps the component factories; at first those of the engine's own components.
class ComponentProvider : public Singleton<ComponentProvider> {
public:
    ComponentProvider();

    /// Replaces a factory of the same type id.
    void registerFactory(std::unique_ptr<ComponentFactoryBase> factory);

    /// Null for an unknown name.
    const ComponentFactoryBase* findFactory(const ObjectName& typeName) const;
    // These throw UnknownObjectException.
    const ComponentFactoryBase& getFactory(const ObjectName& typeName) const;
    const ComponentFactoryBase& getFactory(ComponentType type) const;

private:
    std::map<ComponentType, std::unique_ptr<ComponentFactoryBase>> mFactories;
};

} // namespace Loom
