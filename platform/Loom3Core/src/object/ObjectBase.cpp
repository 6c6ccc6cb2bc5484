/*
 * Gives access to an object's properties by name, as text or as Ogre::Any. Each accessor looks the
 * property up first and then hands it the owner, because a Property is not tied to one object.
 */
#include "Loom/ObjectBase.h"

#include "Loom/Exception.h"
#include "Loom/Property.h"

namespace Loom {

// Walks the list from the start, so the first property of that name wins. Without a match the
// result is empty and tests as false, which requireProperty() turns into an exception.
BoundProperty ObjectBase::findProperty(const ObjectName& name) {
    for (Property* property : getPropertyList()) {
        if (property->getName() == name)
            return {this, property};
    }
    return {};
}

BoundProperty ObjectBase::requireProperty(const ObjectName& name) {
    if (const BoundProperty bound = findProperty(name))
        return bound;
    throw UnknownObjectException("There is no property named '" + name.toString() + "'");
}

// Throws for an unknown name, as do the other accessors below.
void ObjectBase::set(const ObjectName& name, const std::string& text) {
    const auto [owner, property] = requireProperty(name);
    property->setValueFromString(owner, text);
}

std::string ObjectBase::get(const ObjectName& name) {
    const auto [owner, property] = requireProperty(name);
    return property->getValueAsString(owner);
}

void ObjectBase::setAny(const ObjectName& name, const Ogre::Any& value) {
    const auto [owner, property] = requireProperty(name);
    property->setValueFromAny(owner, value);
}

Ogre::Any ObjectBase::getAny(const ObjectName& name) {
    const auto [owner, property] = requireProperty(name);
    return property->getValueAsAny(owner);
}

void ObjectBase::setBool(const ObjectName& name, bool value) {
    setAny(name, Ogre::Any(value));
}

} // namespace Loom
