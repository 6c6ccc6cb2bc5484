/*
 * A task that holds components and child objects, built from a description and saved back into
 * one. The object owns its components, while its children are plain pointers: on destruction those
 * owned by a manager are deleted and the others are only detached. Loading, unloading and changes
 * among the children are passed on to the components, and a component added late is told what it
 * missed. An object under a manager is also registered there, which addChild(), setName() and the
 * destructor keep in step.
 */
#include "Loom/GameObject.h"

#include "Loom/ComponentProvider.h"
#include "Loom/GameObjectManager.h"
#include "Loom/Interpolator.h"
#include "Loom/PropertyTable.h"
#include "Loom/ScopedValue.h"
#include "components/PropertyTexts.h"

namespace Loom {
namespace {

const PropertyTable kProperties = {
    makeProperty("Position", &GameObject::setPosition, &GameObject::getPosition),
    makeBitMaskProperty("QueryFlags", &GameObject::setQueryFlags, &GameObject::getQueryFlags,
                        getDefaultFlagNames()),
};

} // namespace

Property& GameObject::QueryFlags = kProperties.getByName("QueryFlags");

GameObject::GameObject(const ObjectName& name) : Task(name) {}

// Delegating, so that the destructor takes down what is already built when a component throws.
GameObject::GameObject(const GameObjectDesc& desc) : GameObject(desc.name) {
    for (const Ptr<ComponentDesc>& component : desc.components)
        addComponent(*component);
    applyProperties(*this, desc.properties, getName());
    for (const Ptr<GameObjectDesc>& child : desc.children)
        addChild(new GameObject(*child));
}

GameObject::~GameObject() {
    // Weak references expire first, so that nothing called from here on can reach the
    // half-destroyed object through one.
    expireWeakRefs();
    // The parent's list is changed directly rather than through removeChild(), so the parent's
    // components get no onChildRemoved() for an object that is being destroyed.
    if (mParent)
        std::erase(std::exchange(mParent, nullptr)->mChildren, this);
    if (mManager)
        mManager->release(this);

    // Each pass must shorten the list, or the loop would not end: a deleted child erases itself in
    // its own destructor, and removeChild() erases the others.
    while (!mChildren.empty()) {
        if (mChildren.back()->isOwnedByManager())
            delete mChildren.back();
        else
            removeChild(mChildren.back());
    }
    // The components outlast the children, because removeChild() above still calls them.
    while (!mComponents.empty())
        removeComponent(mComponents.back()->getID());
}

// Under a manager this runs twice. Renaming "crate" to "box", the manager does not yet find this
// object as "box", so rename() is called; when that calls back, it does, and the name itself is
// set.
void GameObject::setName(const ObjectName& name) {
    if (mManager && mManager->getByName(name) != this)
        mManager->rename(getName(), name); // which calls back
    else
        Task::setName(name);
}

PropertyList GameObject::getPropertyList() const {
    return kProperties.appendTo(Task::getPropertyList());
}

// The object's own properties hide those of its components, and among the components the one added
// first wins.
BoundProperty GameObject::findProperty(const ObjectName& name) {
    if (const BoundProperty own = Task::findProperty(name))
        return own;
    for (const auto& component : mComponents) {
        if (const BoundProperty found = component->findProperty(name))
            return found;
    }
    return {};
}

Ptr<ObjectDesc> GameObject::createDesc() const {
    return makePtr<GameObjectDesc>();
}

void GameObject::saveToObjectDesc(ObjectDesc& desc) const {
    // Running animations are brought to their end first, so that no halfway value is saved.
    finishAnimations();
    Task::saveToObjectDesc(desc);
    storeProperties(*this, desc.properties);

    // A description of another type gets the properties but no components or children.
    auto* objectDesc = dynamic_cast<GameObjectDesc*>(&desc);
    if (!objectDesc)
        return;
    objectDesc->components.clear();
    for (const auto& component : mComponents)
        objectDesc->components.push_back(std::static_pointer_cast<ComponentDesc>(component->getObjectDesc()));
    objectDesc->children = describe(mChildren);
}

void GameObject::finishAnimations() const {
    Interpolator::finishAll(*this);
    for (const auto& component : mComponents)
        Interpolator::finishAll(*component);
}

// An object left out takes its whole subtree with it, as its children are described only through
// its own description.
GameObjectDesc::List GameObject::describe(const std::vector<GameObject*>& objects) {
    GameObjectDesc::List list;
    for (const GameObject* object : objects) {
        if (object->isOwnedByManager() && object->mSaveGameBehaviour != SaveGameBehaviour::NeverSaved)
            list.push_back(std::static_pointer_cast<GameObjectDesc>(object->getObjectDesc()));
    }
    return list;
}

void GameObject::load() {
    mLoaded = true;
    for (const auto& component : mComponents)
        component->load();
    for (GameObject* child : mChildren)
        child->load();
}

// The reverse of load(): the children go first, so that an object's components are loaded for as
// long as its children are.
void GameObject::unload() {
    mLoaded = false;
    for (GameObject* child : mChildren)
        child->unload();
    for (const auto& component : mComponents)
        component->unload();
}

Component& GameObject::addComponent(ComponentType type) {
    return addComponent(*ComponentProvider::getInstance().getFactory(type).createDesc());
}

// An object has at most one component of a type. If there is one already, it is returned unchanged
// and the description is ignored.
Component& GameObject::addComponent(ComponentDesc& desc) {
    const ComponentFactoryBase& factory = ComponentProvider::getInstance().getFactory(desc.typeName);
    if (Component* existing = getComponentByID(factory.getComponentTypeID()))
        return *existing;

    // The description names this object as owner only until the function returns, so that the
    // component can find its owner while it is being built.
    const ScopedValue owner(desc.owner, this);
    Component& component = *mComponents.emplace_back(factory.create(desc));

    // It catches up with what has already happened to the object.
    if (mLoaded)
        component.load();
    if (mManager)
        component.onOwnerAddedToLevel(&mManager->getLevel());
    for (GameObject* child : mChildren)
        component.onChildAdded(child);
    // The parent's components hear of this object again with each component it gains, so their
    // onChildAdded() must cope with repeats.
    if (mParent)
        mParent->announceChild(this);
    return component;
}

void GameObject::removeComponent(ComponentType type) {
    const auto found = std::ranges::find(mComponents, type, &Component::getID);
    if (found == mComponents.end())
        return;
    // Out of the list first: its destructor may look at its owner.
    const std::unique_ptr<Component> removed = std::move(*found);
    mComponents.erase(found);
}

Component* GameObject::getComponentByID(ComponentType type) const {
    const auto found = std::ranges::find(mComponents, type, &Component::getID);
    return found == mComponents.end() ? nullptr : found->get();
}

void GameObject::addChild(GameObject* child) {
    // The climb starts at this object, so it catches both self-adoption and longer loops. With A
    // above B above C, adding A to C visits C, B and A and throws before anything has changed.
    for (const GameObject* ancestor = this; ancestor; ancestor = ancestor->mParent) {
        if (ancestor == child)
            throw Exception("'" + child->getNameAsString() + "' cannot become a child of itself");
    }
    if (child->mParent)
        child->mParent->removeChild(child);
    // The add() below relies on release() having cleared the child's manager. A child that is
    // already under the same manager keeps its registration.
    if (child->mManager && child->mManager != mManager)
        child->mManager->release(child);

    child->mParent = this;
    mChildren.push_back(child);
    if (mManager && !child->mManager)
        mManager->add(child->getName(), child);
    announceChild(child);
}

// Only the link is cut: the child is not deleted and stays with its manager. For an object that is
// no child of this one, nothing happens and no component is called.
void GameObject::removeChild(GameObject* child, bool keepScreenPosition) {
    if (std::erase(mChildren, child) == 0)
        return;
    child->mParent = nullptr;
    for (const auto& component : mComponents)
        component->onChildRemoved(child, keepScreenPosition);
}

void GameObject::announceChild(GameObject* child) {
    for (const auto& component : mComponents)
        component->onChildAdded(child);
}

} // namespace Loom
