#pragma once

#include "Loom/Object.h"
#include "Loom/ObjectDesc.h"
#include "Loom/ObjectFactory.h"

#include <cstddef>
#include <map>
#include <memory>
#include <new>
#include <ranges>
#include <typeinfo>
#include <vector>

namespace Loom {

/// What a look-up does about a name that nothing has.
enum class IfMissing { Null, Throw };

/// Whether to destroy even an object that its manager does not own.
enum class Force { No, Yes };

/// Throws the exceptions of one family's managers.
struct ObjectManagerErrors {
    const std::type_info& objectType;
    const std::type_info& descType;

    /// The qualified name of one of the manager's functions.
    std::string source(const char* operation) const;
    std::string noFactory(const char* operation, const ObjectName& typeName) const;

    [[noreturn]] void throwUnknownName(const char* operation, const ObjectName& name) const;
    [[noreturn]] void throwNameTaken(const ObjectName& name) const;
    [[noreturn]] void throwCannotRename(const ObjectName& oldName, const ObjectName& newName) const;
};

/// Keeps a family of objects by name, and makes them through factories registered by type name.
///
/// It destroys the objects that are isOwnedByManager(); whoever owns one of the others removes it before
/// destroying it. A derived class whose hooks should see the end of its objects calls destroyAll() in its
/// own destructor.
template <class T, class Desc>
class ObjectManager {
public:
    using Factory = ObjectFactory<T, Desc>;
    template <class Concrete, class ConcreteDesc = Desc>
    using SpecializedFactory = SpecializedObjectFactory<T, Desc, Concrete, ConcreteDesc>;

    /// Its entries live with the objects.
    using ObjectMap = std::map<ObjectName, T*, std::less<ObjectName>,
                               ObjectMemoryAllocator<std::pair<const ObjectName, T*>>>;
    using FactoryMap = std::map<ObjectName, std::unique_ptr<Factory>>;

    enum class eNameCollisionAction { Refuse, ReturnExisting, CreateAnyway };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onObjectCreated(T*) {}
        virtual void onObjectAdded(T*) {}
        virtual void onObjectRemoved(T*) {}
        virtual void onObjectDestroyed(T*) {}
        virtual void onObjectRenamed(T*) {}
    };

    ObjectManager() = default;
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;
    virtual ~ObjectManager() { ObjectManager::destroyAll(); }

    // Factories, which all managers of the family share

    /// Replaces a factory of the same type name.
    static void registerObjectFactory(std::unique_ptr<Factory> factory) {
        const ObjectName typeName = factory->getTypeName();
        factories()[typeName] = std::move(factory);
    }

    /// Registers a SpecializedFactory.
    template <class Concrete, class ConcreteDesc = Desc>
    static void registerObjectFactory(const ObjectName& typeName) {
        registerObjectFactory(std::make_unique<SpecializedFactory<Concrete, ConcreteDesc>>(typeName));
    }

    static void removeObjectFactory(const ObjectName& typeName) {
        if (factories().erase(typeName) == 0)
            throw UnknownObjectException(errors().noFactory("removeObjectFactory", typeName));
    }

    static void removeAllObjectFactories() { factories().clear(); }

    static Factory* getFactory(const ObjectName& typeName, IfMissing ifMissing = IfMissing::Null) {
        if (const auto found = factories().find(typeName); found != factories().end())
            return found->second.get();
        if (ifMissing == IfMissing::Throw)
            throw UnknownObjectException(errors().noFactory("getFactory", typeName));
        return nullptr;
    }

    static bool hasObjectFactory(const ObjectName& typeName) { return factories().contains(typeName); }
    static Factory* getFirstFactory() {
        return factories().empty() ? nullptr : factories().begin()->second.get();
    }
    static unsigned getFactoryCount() { return static_cast<unsigned>(factories().size()); }
    static const FactoryMap& getFactoryMap() { return factories(); }

    // Objects

    /// When the name is taken, onCollision() decides, and may give the description another.
    virtual T* create(Desc& desc) {
        const Factory* factory = getFactory(desc.typeName);
        if (!factory)
            throw Exception(errors().noFactory("create", desc.typeName), errors().source("create"));

        if (T* existing = getByName(desc.name)) {
            const eNameCollisionAction action = onCollision(desc, existing);
            if (action == eNameCollisionAction::ReturnExisting)
                return existing;
            if (action == eNameCollisionAction::Refuse)
                errors().throwNameTaken(desc.name);
        }

        // The constructor may make and destroy other objects, even one of this name.
        std::unique_ptr<T> created = factory->create(desc);
        if (!mObjects.emplace(desc.name, created.get()).second)
            errors().throwNameTaken(desc.name);
        T* object = created.release();
        _onObjectCreated(object);
        return object;
    }

    /// From a default description of the family's base class.
    T* create(const ObjectName& name, const ObjectName& typeName) {
        Desc desc;
        desc.name = name;
        desc.typeName = typeName;
        return create(desc);
    }

    virtual std::vector<T*> createFromXmlFile(const std::string& /*fileName*/, const std::string& /*group*/) {
        throw Exception("This manager does not support creating objects from files.",
                        errors().source("createFromXmlFile"));
    }

    /// Takes in an object made elsewhere. One that had the name is forgotten, not destroyed.
    virtual void add(const ObjectName& name, T* object) {
        mObjects[name] = object;
        _onObjectAdded(object);
    }

    /// Lets go of the object without destroying it.
    virtual void remove(const ObjectName& name) {
        if (const auto entry = mObjects.extract(name))
            _onObjectRemoved(entry.mapped());
    }

    /// False when there is no such object, or it is not the manager's to destroy.
    virtual bool destroy(const ObjectName& name, Force force = Force::No) {
        const auto found = mObjects.find(name);
        if (found == mObjects.end() || (force == Force::No && !found->second->isOwnedByManager()))
            return false;

        const std::unique_ptr<T> object(found->second);
        mObjects.erase(found);
        _onObjectRemoved(object.get());
        _onObjectDestroyed(object.get());
        return true;
    }

    /// Empties the manager; what it may not destroy it forgets.
    virtual void destroyAll(Force force = Force::No) {
        // One object may take others with it, so no iterator is held.
        while (!mObjects.empty()) {
            const ObjectName name = mObjects.begin()->first;
            if (!destroy(name, force))
                mObjects.erase(name);
        }
    }

    void rename(ObjectName oldName, ObjectName newName) {
        if (!mObjects.contains(oldName))
            errors().throwUnknownName("rename", oldName);
        if (mObjects.contains(newName))
            errors().throwCannotRename(oldName, newName);

        T* object = mObjects.extract(oldName).mapped();
        mObjects[newName] = object;
        object->setName(newName);
        _onObjectRenamed(object);
    }

    T* getByName(const ObjectName& name, IfMissing ifMissing = IfMissing::Null) const {
        if (name.isValid()) {
            if (const auto found = mObjects.find(name); found != mObjects.end())
                return found->second;
        }
        if (ifMissing == IfMissing::Throw)
            errors().throwUnknownName("getByName", name);
        return nullptr;
    }

    /// Null also for an object of another class.
    template <class Derived>
    Derived* find(const ObjectName& name) const {
        return dynamic_cast<Derived*>(getByName(name));
    }

    bool has(const ObjectName& name) const { return getByName(name) != nullptr; }
    unsigned getObjectCount() const { return static_cast<unsigned>(mObjects.size()); }
    const ObjectMap& getObjectMap() const { return mObjects; }

    /// A range over the objects. Nothing may be created or destroyed while it is walked.
    auto getObjectIterator() const { return std::views::values(mObjects); }

    std::vector<ObjectName> getNameList() const {
        const auto names = std::views::keys(mObjects);
        return {names.begin(), names.end()};
    }

    void addListener(Listener* listener) { mListeners.push_back(listener); }
    void removeListener(Listener* listener) {
        if (const auto found = std::ranges::find(mListeners, listener); found != mListeners.end())
            mListeners.erase(found);
    }

protected:
    virtual eNameCollisionAction onCollision(Desc&, T* /*existing*/) { return eNameCollisionAction::Refuse; }

    virtual void onObjectCreated(T*) {}
    virtual void onObjectAdded(T*) {}
    virtual void onObjectRemoved(T*) {}
    /// The object is still whole, but no longer in the map.
    virtual void onObjectDestroyed(T*) {}
    virtual void onObjectRenamed(T*) {}

private:
    static FactoryMap& factories() {
        static FactoryMap map;
        return map;
    }

    static ObjectManagerErrors errors() { return {typeid(T), typeid(Desc)}; }

    void notify(T* object, void (Listener::*notification)(T*), void (ObjectManager::*hook)(T*)) {
        for (std::size_t i = 0; i < mListeners.size(); ++i)
            (mListeners[i]->*notification)(object);
        (this->*hook)(object);
    }

    void _onObjectCreated(T* object) {
        notify(object, &Listener::onObjectCreated, &ObjectManager::onObjectCreated);
    }
    void _onObjectAdded(T* object) {
        notify(object, &Listener::onObjectAdded, &ObjectManager::onObjectAdded);
    }
    void _onObjectRemoved(T* object) {
        notify(object, &Listener::onObjectRemoved, &ObjectManager::onObjectRemoved);
    }
    void _onObjectRenamed(T* object) {
        notify(object, &Listener::onObjectRenamed, &ObjectManager::onObjectRenamed);
    }
    void _onObjectDestroyed(T* object) {
        notify(object, &Listener::onObjectDestroyed, &ObjectManager::onObjectDestroyed);
    }

    ObjectMap mObjects;
    std::vector<Listener*> mListeners;
};

} // namespace Loom
