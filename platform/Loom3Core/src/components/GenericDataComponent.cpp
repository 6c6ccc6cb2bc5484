/*
 * Holds free key and text pairs, copied whole from the description and back, with no property
 * table to check them against.
 */
#include "Loom/GenericDataComponent.h"

namespace Loom {

// A missing variable gives an empty string, just like one that is stored empty.
std::string GenericDataComponent::getVariable(std::string_view name) const {
    const std::string_view* text = mVariables.find(name);
    return text ? std::string(*text) : std::string();
}

Ogre::Vector2 GenericDataComponent::getVector2Variable(std::string_view name) const {
    return fromString<Ogre::Vector2>(getVariable(name));
}

void GenericDataComponent::initFromObjectDesc(const ObjectDesc& desc) {
    mVariables = desc.properties;
}

void GenericDataComponent::saveToObjectDesc(ObjectDesc& desc) const {
    BuiltInComponent::saveToObjectDesc(desc);
    desc.properties = mVariables;
}

} // namespace Loom
