/*
 * Builds components and their descriptions through one interface, so a caller needs no knowledge
 * of the concrete class. The base keeps a type name and id, which the template takes from static
 * functions of the class it makes.
 */
#pragma once

#include "Loom/Component.h"

#include <memory>

namespace Loom {

// The declaration is enough here: std::is_base_of_v accepts an incomplete base, though Concrete
// must be complete.
class PropertyComponent;

/// Makes one class of components, and its descriptions.
class ComponentFactoryBase {
public:
    ComponentFactoryBase(const ObjectName& typeName, ComponentType type) : mTypeName(typeName), mType(type) {}
    virtual ~ComponentFactoryBase() = default;

    const ObjectName& getComponentTypeName() const { return mTypeName; }
    ComponentType getComponentTypeID() const { return mType; }

    virtual std::unique_ptr<Component> create(const ComponentDesc& desc) const = 0;
    /// A default description that carries the type name.
    virtual Ptr<ComponentDesc> createDesc() const = 0;

private:
    ObjectName mTypeName;
    ComponentType mType;
};

template <class Concrete, class Desc = ComponentDesc>
class ComponentFactory : public ComponentFactoryBase {
public:
    ComponentFactory()
        : ComponentFactoryBase(Concrete::getComponentTypeName(), Concrete::getComponentTypeID()) {}

    std::unique_ptr<Component> create(const ComponentDesc& desc) const override {
        auto component = std::make_unique<Concrete>(desc);
        // Runs after the constructor, when Concrete's own members exist. For other classes the
        // call is not instantiated, so they need no such method.
        if constexpr (std::is_base_of_v<PropertyComponent, Concrete>)
            component->initFromObjectDesc(desc);
        return component;
    }

    Ptr<ComponentDesc> createDesc() const override {
        Ptr<ComponentDesc> desc = makePtr<Desc>();
        // Replaces any type name that Desc's constructor has set.
        desc->typeName = getComponentTypeName();
        return desc;
    }
};

} // namespace Loom
