#pragma once

#include "Loom/PropertyComponent.h"

namespace Loom {

/// "GenericData": variables of any name, kept in their text form. Each key of its description is one.
class GenericDataComponent : public BuiltInComponent<ComponentType::GenericData> {
public:
    using BuiltInComponent::BuiltInComponent;

    bool hasVariable(std::string_view name) const { return mVariables.find(name) != nullptr; }
    /// Empty for an unknown name.
    std::string getVariable(std::string_view name) const;
    Ogre::Vector2 getVector2Variable(std::string_view name) const;
    void setVariable(std::string_view name, std::string text) { mVariables.set(name, std::move(text)); }

    void initFromObjectDesc(const ObjectDesc& desc) override;
    void saveToObjectDesc(ObjectDesc& desc) const override;

private:
    PropertyMap mVariables;
};

} // namespace Loom
