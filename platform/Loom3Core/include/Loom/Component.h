#pragma once

#include "Loom/ComponentDesc.h"
#include "Loom/ComponentType.h"
#include "Loom/Object.h"

namespace Loom {

class GameObject;
class Level;

/// One aspect of a game object, which owns it.
///
/// A concrete class has a constructor from a `const ComponentDesc&` that reads the description, and the
/// static functions getComponentTypeID() and getComponentTypeName().
class Component : public Object {
public:
    explicit Component(const ComponentDesc& desc);

    GameObject* getGameObject() const { return mOwner; }
    virtual ComponentType getID() const = 0;

    virtual void load() { mLoaded = true; }
    virtual void unload() { mLoaded = false; }
    bool isLoaded() const { return mLoaded; }

    /// The description class of the factory that is registered for getID().
    Ptr<ObjectDesc> createDesc() const override;
    /// Here: the name and the type name.
    void saveToObjectDesc(ObjectDesc& desc) const override;

    /// An object enters a level before its children do. Once a child has entered, its parent's components
    /// get onChildAdded again, so the child's parts end up under the parent's.
    virtual void onOwnerAddedToLevel(Level*) {}
    /// Also called for the children of an object that leaves, which stay its children.
    virtual void onOwnerRemovedFromLevel(Level*) {}
    virtual void onChildAdded(GameObject* /*child*/) {}
    /// Not called for a child that is being destroyed.
    virtual void onChildRemoved(GameObject* /*child*/, bool /*keepScreenPosition*/) {}

private:
    GameObject* mOwner;
    bool mLoaded = false;
};

} // namespace Loom
