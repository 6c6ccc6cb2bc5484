#pragma once

#include "Loom/PropertyComponent.h"

namespace Loom {

/// "Item": how its owner looks while it is carried.
class ItemComponent : public BuiltInComponent<ComponentType::Item> {
public:
    using BuiltInComponent::BuiltInComponent;

    PropertyList getPropertyList() const override;

    /// The file name of a texture.
    const std::string& getGFXName() const { return mGFXName; }
    void setGFXName(const std::string& name) { mGFXName = name; }

private:
    std::string mGFXName;
};

} // namespace Loom
