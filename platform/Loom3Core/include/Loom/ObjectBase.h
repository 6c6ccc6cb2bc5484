#pragma once

#include "Loom/ObjectName.h"
#include "Loom/WeakRef.h"

#include <string>
#include <vector>

namespace Ogre {
class Any;
}

namespace Loom {

class ObjectBase;
class Property;

using PropertyList = std::vector<Property*>;

/// A property, and the object to read or write it on.
struct BoundProperty {
    ObjectBase* owner = nullptr;
    Property* property = nullptr;

    explicit operator bool() const { return property != nullptr; }
};

/// Something with properties that can be read and written by name.
class ObjectBase : public Trackable {
public:
    ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    virtual ~ObjectBase() = default;

    /// An override appends its class's PropertyTable to the list of its base.
    virtual PropertyList getPropertyList() const { return {}; }

    /// Searches the property list. An object that answers for its parts too overrides this.
    virtual BoundProperty findProperty(const ObjectName& name);
    bool hasObjectProperty(const ObjectName& name) { return static_cast<bool>(findProperty(name)); }

    // These throw UnknownObjectException when there is no such property.
    BoundProperty requireProperty(const ObjectName& name);
    void set(const ObjectName& name, const std::string& text);
    std::string get(const ObjectName& name);
    void setAny(const ObjectName& name, const Ogre::Any& value);
    Ogre::Any getAny(const ObjectName& name);
    void setBool(const ObjectName& name, bool value);
};

} // namespace Loom
