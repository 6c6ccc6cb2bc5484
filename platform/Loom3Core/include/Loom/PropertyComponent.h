#pragma once

#include "Loom/Component.h"

namespace Loom {

/// A component that is described by the texts of its properties, and so needs no description class.
/// Its factory hands it the description once it is constructed.
class PropertyComponent : public Component {
public:
    using Component::Component;

    /// An unknown key or an unreadable text is logged and skipped.
    void initFromObjectDesc(const ObjectDesc& desc) override;
    void saveToObjectDesc(ObjectDesc& desc) const override;
};

/// The type name of one of the engine's own components.
ObjectName getBuiltInComponentName(ComponentType type);

/// Gives one of the engine's own components its identity.
template <ComponentType kType, class Base = PropertyComponent>
class BuiltInComponent : public Base {
public:
    explicit BuiltInComponent(const ComponentDesc& desc) : Base(desc) {}

    static constexpr ComponentType getComponentTypeID() { return kType; }
    static ObjectName getComponentTypeName() { return getBuiltInComponentName(kType); }

    ComponentType getID() const override { return kType; }
    ObjectName getTypeName() const override { return getComponentTypeName(); }
};

} // namespace Loom
