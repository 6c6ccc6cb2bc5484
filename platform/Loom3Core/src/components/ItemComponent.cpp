/*
 * Adds the item's GFXName to the properties inherited from the base class.
 */
#include "Loom/ItemComponent.h"

#include "Loom/PropertyTable.h"

namespace Loom {

PropertyList ItemComponent::getPropertyList() const {
    // Built on the first call, then shared by all items.
    static const PropertyTable table = {
        makeProperty("GFXName", &ItemComponent::setGFXName, &ItemComponent::getGFXName),
    };
    return table.appendTo(BuiltInComponent::getPropertyList());
}

} // namespace Loom
