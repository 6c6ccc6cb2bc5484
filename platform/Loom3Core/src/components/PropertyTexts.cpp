/*
 * Converts between an object's properties and a map of texts. Loading goes key by key through
 * setPropertyText, while storing follows the object's property list.
 */
#include "components/PropertyTexts.h"

#include "Loom/Exception.h"
#include "Loom/Logging.h"
#include "Loom/Property.h"

#include <limits>

namespace Loom {

void setPropertyText(ObjectBase& object, const std::string& name, const std::string& text) {
    // The property comes with the object it belongs to, and the value must be set on that owner.
    const auto [owner, property] = object.requireProperty(name);
    // Checked before the set, so an unreadable text leaves the old value in place.
    if (!property->canParse(text))
        throw Exception("cannot read " + name + " from '" + text + "'");
    property->setValueFromString(owner, text);
}

void applyProperties(ObjectBase& object, const PropertyMap& map, const ObjectName& gameObjectName) {
    for (const auto& [name, text] : map) {
        // The try stands inside the loop so that one bad entry does not stop those after it.
        try {
            setPropertyText(object, std::string(name), std::string(text));
        } catch (const Exception& error) {
            logError("Loom::applyProperties", "Object '" + gameObjectName.toString() + "': " + error.what());
        }
    }
}

void storeProperties(const ObjectBase& object, PropertyMap& map) {
    // Replaces the texts of listed properties and leaves other keys in the map alone.
    for (const Property* property : object.getPropertyList())
        map.set(property->getName().toString(), property->getValueAsString(&object));
}

std::string getDefaultFlagNames() {
    std::string names = "None";
    for (int group = 1; group <= std::numeric_limits<unsigned>::digits; ++group)
        names += ":Group" + toString(group);
    return names;
}

} // namespace Loom
