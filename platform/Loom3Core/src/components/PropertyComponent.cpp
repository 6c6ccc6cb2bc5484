/*
 * Loads and saves a component's properties as the text pairs of its description.
 */
#include "Loom/PropertyComponent.h"

#include "Loom/GameObject.h"
#include "components/PropertyTexts.h"

namespace Loom {

void PropertyComponent::initFromObjectDesc(const ObjectDesc& desc) {
    // Errors are logged under the game object's name, or the component's own while it has no game
    // object.
    applyProperties(*this, desc.properties, getGameObject() ? getGameObject()->getName() : getName());
}

void PropertyComponent::saveToObjectDesc(ObjectDesc& desc) const {
    Component::saveToObjectDesc(desc);
    storeProperties(*this, desc.properties);
}

} // namespace Loom
