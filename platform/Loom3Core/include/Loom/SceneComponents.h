#pragma once

// The parts of a 3D scene. The engine draws none: they keep, and save, the values that they are given.

#include "Loom/PropertyComponent.h"

#include <any>
#include <map>

namespace Loom {

/// A component whose properties are listed by type in SceneComponents.cpp.
class SceneComponent : public PropertyComponent {
public:
    using PropertyComponent::PropertyComponent;

    PropertyList getPropertyList() const override;

    template <class Value, int kSlot>
    void setValue(const Value& value) {
        mValues[kSlot] = value;
    }

    template <class Value, int kSlot>
    Value getValue() const {
        return mValues.contains(kSlot) ? std::any_cast<Value>(mValues.at(kSlot)) : defaultValue<Value>();
    }

    unsigned getVisibilityFlags() const { return mVisibilityFlags; }
    void setVisibilityFlags(unsigned flags) { mVisibilityFlags = flags; }

private:
    std::map<int, std::any> mValues;
    unsigned mVisibilityFlags = 1;
};

class EntityComponent : public BuiltInComponent<ComponentType::Entity, SceneComponent> {
public:
    static Property& EntityVisibilityFlags;

    using BuiltInComponent::BuiltInComponent;

    void setMaterialName(const std::string& name) { set("MaterialName", name); }
};

class LightComponent : public BuiltInComponent<ComponentType::Light, SceneComponent> {
public:
    static Property& LightVisibilityFlags;

    using BuiltInComponent::BuiltInComponent;
};

class ParticleSystemComponent : public BuiltInComponent<ComponentType::ParticleSystem, SceneComponent> {
public:
    static Property& ParticleSystemVisibilityFlags;

    using BuiltInComponent::BuiltInComponent;
};

struct WorldGeometry {
    static inline int ms_WorldGeometryType = 0;
    static inline bool ms_CreateStaticActors = true;
};

} // namespace Loom
