#pragma once

#include "Loom/Component.h"
#include "Loom/GameObjectDesc.h"
#include "Loom/Task.h"

#include <OgreQuaternion.h>

#include <memory>
#include <vector>

namespace Loom {

class GameObjectManager;

/// A thing in a level, made of components. Their properties can be read, written and animated through it.
///
/// It destroys its children with itself, except those that are not isOwnedByManager(). It may be deleted
/// wherever it is: it leaves its parent and its level by itself.
class GameObject final : public Task {
public:
    enum class SaveGameBehaviour : unsigned { Saved = 0, NeverSaved = 2 };

    static Property& QueryFlags;

    /// Makes the components and the children too.
    explicit GameObject(const GameObjectDesc& desc);
    ~GameObject() override;

    /// In a level, it renames the object there too.
    void setName(const ObjectName& name) override;
    ObjectName getTypeName() const override { return "GameObject"; }

    PropertyList getPropertyList() const override;
    /// Its own properties, then those of its components.
    BoundProperty findProperty(const ObjectName& name) override;

    Ptr<ObjectDesc> createDesc() const override;
    /// Running animations are first taken to their ends, as a description cannot hold them.
    void saveToObjectDesc(ObjectDesc& desc) const override;
    /// Takes the running animations of the object and its components to their ends at once, as a save does.
    void finishAnimations() const;

    /// Loads or unloads the components, and the children's.
    void load();
    void unload();
    bool isLoaded() const { return mLoaded; }

    // Components: at most one of each type

    /// One that the object already has is returned as it is.
    Component& addComponent(ComponentType type);
    Component& addComponent(ComponentDesc& desc);
    void removeComponent(ComponentType type);

    Component* getComponentByID(ComponentType type) const;
    bool hasComponent(ComponentType type) const { return getComponentByID(type) != nullptr; }

    template <class T>
    T* getComponent() const {
        return dynamic_cast<T*>(getComponentByID(T::getComponentTypeID()));
    }

    // The tree

    GameObject* getParent() const { return mParent; }
    const std::vector<GameObject*>& getChildren() const { return mChildren; }
    /// The child leaves its old parent, and enters this object's level.
    void addChild(GameObject* child);
    /// The child stays in its level. Outside any, it is now the caller's.
    void removeChild(GameObject* child, bool keepScreenPosition = false);

    /// The level that holds the object, if any.
    GameObjectManager* getManager() const { return mManager; }

    // Plain values

    const Ogre::Vector3& getPosition() const { return mPosition; }
    void setPosition(const Ogre::Vector3& position) { mPosition = position; }
    const Ogre::Quaternion& getRotation() const { return mRotation; }
    void setRotation(const Ogre::Quaternion& rotation) { mRotation = rotation; }

    unsigned getQueryFlags() const { return mQueryFlags; }
    void setQueryFlags(unsigned flags) { mQueryFlags = flags; }

    SaveGameBehaviour getSaveGameBehaviour() const { return mSaveGameBehaviour; }
    void setSaveGameBehaviour(SaveGameBehaviour behaviour) { mSaveGameBehaviour = behaviour; }

    /// The descriptions of those of the objects that are saved with their level or parent.
    static GameObjectDesc::List describe(const std::vector<GameObject*>& objects);

private:
    friend class GameObjectManager;

    explicit GameObject(const ObjectName& name);

    void announceChild(GameObject* child);

    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<GameObject*> mChildren;
    GameObject* mParent = nullptr;
    GameObjectManager* mManager = nullptr;
    Ogre::Vector3 mPosition = Ogre::Vector3::ZERO;
    Ogre::Quaternion mRotation = Ogre::Quaternion::IDENTITY;
    unsigned mQueryFlags = 0;
    SaveGameBehaviour mSaveGameBehaviour = SaveGameBehaviour::Saved;
    bool mLoaded = false;
};

/// An event that concerns a game object, which may be null.
class GameObjectEventArgs : public ObjectEventArgs {
public:
    GameObjectEventArgs(Object* sender, GameObject* object) : ObjectEventArgs(sender, object) {}

    GameObject* getGameObject() const { return static_cast<GameObject*>(getObject()); }
};

} // namespace Loom
