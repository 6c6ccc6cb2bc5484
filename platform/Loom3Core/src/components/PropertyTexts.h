#pragma once

#include "Loom/ObjectBase.h"
#include "Loom/ObjectDesc.h"

namespace Loom {

/// Sets a property from its text form. Throws when there is no such property or the text is not a value of
/// it.
void setPropertyText(ObjectBase& object, const std::string& name, const std::string& text);

/// Sets the property of each key. What cannot be set is logged as a fault of the named game object.
void applyProperties(ObjectBase& object, const PropertyMap& map, const ObjectName& gameObjectName);
void storeProperties(const ObjectBase& object, PropertyMap& map);

/// Names for all bits of a mask, until a game gives its own: "None:Group1:...:Group32".
std::string getDefaultFlagNames();

} // namespace Loom
