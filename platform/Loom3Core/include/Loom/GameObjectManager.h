#pragma once

#include "Loom/GameObject.h"
#include "Loom/ObjectManager.h"

namespace Loom {

class Level;

/// The objects of a level by name, children included. An object brings its children in and takes them out.
class GameObjectManager : public ObjectManager<GameObject, GameObjectDesc> {
public:
    ~GameObjectManager() override;

    /// The object leaves the level that it was in. One that had the name gets a number after its own.
    void add(const ObjectName& name, GameObject* object) override;
    /// Lets go of the object without destroying it. It leaves its parent too.
    void release(GameObject* object);
    void remove(const ObjectName& name) override;
    void destroyAll(Force force = Force::No) override;

    /// The objects without a parent, in the order in which they came.
    std::vector<GameObject*> getRootObjects() const;
    std::vector<Component*> getComponents(ComponentType type) const;

    Level& getLevel() const { return mLevel; }

protected:
    explicit GameObjectManager(Level& level) : mLevel(level) {}

    /// The others stay.
    void destroyOwnedObjects();

private:
    friend class GameObject;

    void onObjectCreated(GameObject* object) override;
    void onObjectAdded(GameObject* object) override;
    void onObjectRemoved(GameObject* object) override;

    ObjectName findFreeName(const ObjectName& taken) const;

    Level& mLevel;
    std::vector<GameObject*> mInOrder;
};

} // namespace Loom
