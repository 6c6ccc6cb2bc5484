/*
 * Holds a level's game objects under unique names, and in mInOrder in the order they were added.
 * Trees stay together: onObjectAdded() brings in an object's children through add(), and
 * onObjectRemoved() lets them go through release(). An object's mManager tells these functions
 * whether it and its parent belong here, so it has to be updated before the children are visited.
 */
#include "Loom/GameObjectManager.h"

#include "Loom/Logging.h"

namespace Loom {

GameObjectManager::~GameObjectManager() {
    GameObjectManager::destroyAll();
}

// The object leaves its former manager first, then a parent that is not managed here. A child that
// comes in through onObjectAdded() keeps its parent, whose mManager is this one by then.
void GameObjectManager::add(const ObjectName& name, GameObject* object) {
    if (object->mManager)
        object->mManager->release(object);
    if (object->mParent && object->mParent->mManager != this)
        object->mParent->removeChild(object);

    // An unnamed object holds its entry too, though has() does not look for one.
    if (getObjectMap().contains(name)) {
        // The newcomer gets the name and the present holder gives way. If a second "lamp" is
        // added, the first becomes "lamp_2".
        const ObjectName freeName = findFreeName(name);
        logNotice("Loom::GameObjectManager::add",
                  "Renaming '" + name.toString() + "' to '" + freeName.toString() + "': its name is taken");
        rename(name, freeName);
    }
    object->setName(name);
    ObjectManager::add(name, object);
}

void GameObjectManager::release(GameObject* object) {
    if (object && object->mManager == this)
        remove(object->getName());
}

void GameObjectManager::remove(const ObjectName& name) {
    const auto entry = getObjectMap().find(name);
    GameObject* object = entry == getObjectMap().end() ? nullptr : entry->second;
    // An object that is removed by itself is cut from its parent. When the parent is being
    // removed, its mManager is already null, so the children released with it stay attached.
    if (object && object->mParent && object->mParent->mManager == this)
        object->mParent->removeChild(object);
    ObjectManager::remove(name);
}

void GameObjectManager::destroyAll(Force force) {
    destroyOwnedObjects();
    while (!mInOrder.empty()) {
        // The name is copied because the object may be gone after destroy(). Where destroy()
        // declines, remove() still takes the object out, or the loop would meet the same front
        // object again.
        const ObjectName name = mInOrder.front()->getName();
        if (!destroy(name, force))
            remove(name);
    }
}

void GameObjectManager::destroyOwnedObjects() {
    // Objects that the manager does not own are detached first, so that they do not go down with a
    // parent that is destroyed.
    for (GameObject* object : mInOrder) {
        if (!object->isOwnedByManager() && object->mParent)
            object->mParent->removeChild(object);
    }
    const std::vector<GameObject*> roots = getRootObjects();
    // Roots go in reverse order of their arrival. Destroying one may take others with it, hence
    // the weak references and the test before each use.
    for (const WeakRef<GameObject>& root : std::vector<WeakRef<GameObject>>(roots.rbegin(), roots.rend())) {
        if (root)
            destroy(root->getName());
    }
}

std::vector<GameObject*> GameObjectManager::getRootObjects() const {
    std::vector<GameObject*> roots;
    std::ranges::copy_if(mInOrder, std::back_inserter(roots),
                         [](const GameObject* object) { return !object->getParent(); });
    return roots;
}

std::vector<Component*> GameObjectManager::getComponents(ComponentType type) const {
    std::vector<Component*> components;
    for (const GameObject* object : mInOrder) {
        if (Component* component = object->getComponentByID(type))
            components.push_back(component);
    }
    return components;
}

void GameObjectManager::onObjectCreated(GameObject* object) {
    onObjectAdded(object);
}

void GameObjectManager::onObjectAdded(GameObject* object) {
    // This has to precede the loop over the children, as add() detaches a child whose parent has
    // another manager or none.
    object->mManager = this;
    mInOrder.push_back(object);
    for (const auto& component : object->mComponents)
        component->onOwnerAddedToLevel(&mLevel);
    for (GameObject* child : object->mChildren) {
        add(child->getName(), child);
        object->announceChild(child);
    }
}

void GameObjectManager::onObjectRemoved(GameObject* object) {
    // Cleared before the children are released, so that remove() does not detach them from this
    // object.
    object->mManager = nullptr;
    std::erase(mInOrder, object);
    for (GameObject* child : object->mChildren)
        release(child);
    for (const auto& component : object->mComponents)
        component->onOwnerRemovedFromLevel(&mLevel);
}

// Counting starts at 2: with "lamp_2" in use, "lamp" yields "lamp_3".
ObjectName GameObjectManager::findFreeName(const ObjectName& taken) const {
    for (int number = 2;; ++number) {
        const ObjectName name = taken.toString() + "_" + toString(number);
        if (!has(name))
            return name;
    }
}

} // namespace Loom
