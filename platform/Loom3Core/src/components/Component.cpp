/*
 * Links a component to its description: the description's type comes from the factory registered
 * for the component's ID, and saving adds the type name.
 */
#include "Loom/Component.h"

#include "Loom/ComponentProvider.h"

namespace Loom {

Component::Component(const ComponentDesc& desc) : Object(desc), mOwner(desc.owner) {}

Ptr<ObjectDesc> Component::createDesc() const {
    return ComponentProvider::getInstance().getFactory(getID()).createDesc();
}

void Component::saveToObjectDesc(ObjectDesc& desc) const {
    Object::saveToObjectDesc(desc);
    // A type name that the description already has is kept.
    if (!desc.typeName.isValid())
        desc.typeName = getTypeName();
}

} // namespace Loom
