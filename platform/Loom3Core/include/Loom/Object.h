#pragma once

#include "Loom/EventHandler.h"
#include "Loom/ObjectBase.h"
#include "Loom/ObjectMemory.h"
#include "Loom/Ptr.h"

#include <OgrePrerequisites.h>

#include <cstdint>
#include <memory>

namespace Loom {

class EventTable;
class Interpolator;
class ObjectDesc;
struct Subscription;

/// What ends a subscription, besides an explicit disconnect and the end of its sender.
enum class Lifetime {
    /// Nothing; the connection need not be kept. The receiver must outlive the sender or disconnect.
    Sender,
    /// Releasing the last Ptr to its connection. A receiver keeps that Ptr as a member.
    Connection,
};

enum class Shots { Every, Single };

/// How an animation spreads its change over its time.
enum class Easing : unsigned { Linear, In, Out, InOut };

/// A named object with events, properties that can be animated, and a description.
///
/// Handlers run by rising priority number; at equal priority the class-wide ones first, then in the order
/// they were connected. A handler may connect, disconnect, delete its own receiver or destroy the sender,
/// which ends the dispatch. One that is connected during a dispatch is not called by it.
class Object : public ObjectBase {
public:
    /// The handle of one subscription. It stays harmless after the subscription has ended.
    class Connection {
    public:
        Connection(WeakPtr<Subscription> subscription, Lifetime lifetime);
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection();

        void disconnect();
        bool isConnected() const;
        /// Set from inside the handler, it makes the running call the last.
        void setSingleShot(bool singleShot);

    private:
        WeakPtr<Subscription> mSubscription;
        Lifetime mLifetime;
    };

    static const ObjectName EventNameChanged;
    /// Fired by this class's destructor, when the derived parts are already gone.
    static const ObjectName EventAboutToBeDestroyed;

    /// Objects come and go by the thousand with the layouts and levels that hold them.
    static void* operator new(std::size_t size) { return allocateObjectMemory(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { freeObjectMemory(memory, size); }
    /// The pool's blocks have the alignment of the heap's; a class that wants more has it from the heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }

    explicit Object(const ObjectName& name = ObjectName::EMPTY);
    explicit Object(const ObjectDesc& desc);
    ~Object() override;

    const ObjectName& getName() const { return mName; }
    const std::string& getNameAsString() const { return mName.toString(); }
    /// Fires EventNameChanged on a change. An object in a manager is renamed through the manager.
    virtual void setName(const ObjectName& name);

    /// The name of the factory that makes this class.
    virtual ObjectName getTypeName() const;

    /// Whether the manager that holds the object may destroy it.
    bool isOwnedByManager() const { return mOwnedByManager; }
    void setOwnedByManager(bool owned) { mOwnedByManager = owned; }

    void* getUserData() const { return mUserData; }
    void setUserData(void* data) { mUserData = data; }

    // Descriptions

    /// A default description of this object's class.
    virtual Ptr<ObjectDesc> createDesc() const;
    virtual void initFromObjectDesc(const ObjectDesc& desc);
    /// Here: the name.
    virtual void saveToObjectDesc(ObjectDesc& desc) const;
    /// createDesc(), filled by saveToObjectDesc().
    Ptr<ObjectDesc> getObjectDesc() const;

    // Events

    Ptr<Connection> connect(const ObjectName& event, Ptr<EventHandlerBase> handler, int priority = 0,
                            Lifetime lifetime = Lifetime::Sender, Shots shots = Shots::Every);
    /// Ends the subscriptions whose handler equals this one.
    void disconnect(const ObjectName& event, const Ptr<EventHandlerBase>& handler);

    /// Class-wide: the handler hears the event from every object that fires it.
    static Ptr<Connection> Connect(const ObjectName& event, Ptr<EventHandlerBase> handler, int priority = 0,
                                   Lifetime lifetime = Lifetime::Sender, Shots shots = Shots::Every);
    static void Disconnect(const ObjectName& event, const Ptr<EventHandlerBase>& handler);

    /// The usual subscription: a member function, for as long as the result is kept.
    template <class T>
    [[nodiscard]] Ptr<Connection> subscribe(const ObjectName& event, std::type_identity_t<T>* receiver,
                                            bool (T::*function)(const EventArgs&), int priority = 0) {
        return connect(event, createEventHandler(receiver, function), priority, Lifetime::Connection);
    }

    /// The same, class-wide.
    template <class T>
    [[nodiscard]] static Ptr<Connection> Subscribe(const ObjectName& event, std::type_identity_t<T>* receiver,
                                                   bool (T::*function)(const EventArgs&), int priority = 0) {
        return Connect(event, createEventHandler(receiver, function), priority, Lifetime::Connection);
    }

    /// Whether firing the event now would call a handler, of this object's or a class-wide one.
    bool hasSubscription(const ObjectName& event) const;
    /// Counts the subscriptions ever made, to any object or class-wide: while it stays the same, an event
    /// that had no subscription still has none.
    static std::uint64_t getSubscriptionsMade() { return sSubscriptionsMade; }

    /// True when a handler ended the dispatch, by answering true or by destroying this object.
    bool fire(const ObjectName& event, const EventArgs& args);
    bool fire(const ObjectName& event) { return fire(event, EventArgs(this)); }

    // Animation

    /// Moves any number, vector, angle or colour property from its value to the target, in real time.
    /// It replaces a running animation of that property, and ends with the object. A duration of 0
    /// applies the target at once. Throws when there is no such property or the target is of another type.
    Interpolator& animate(const ObjectName& property, const Ogre::Any& target, float seconds,
                          Easing easing = Easing::Linear);
    Interpolator& animate(const ObjectName& property, float target, float seconds,
                          Easing easing = Easing::Linear);
    Interpolator& animate(const ObjectName& property, const Ogre::Vector2& target, float seconds,
                          Easing easing = Easing::Linear);
    Interpolator& animate(const ObjectName& property, const Ogre::Vector4& target, float seconds,
                          Easing easing = Easing::Linear);
    Interpolator& animate(const ObjectName& property, const Ogre::Radian& target, float seconds,
                          Easing easing = Easing::Linear);
    Interpolator& animate(const ObjectName& property, const Ogre::ColourValue& target, float seconds,
                          Easing easing = Easing::Linear);

private:
    friend class EventTable;
    static inline std::uint64_t sSubscriptionsMade = 0;

    ObjectName mName;
    bool mOwnedByManager = true;
    void* mUserData = nullptr;
    std::unique_ptr<EventTable> mEvents; // made by the first connect
};

using ConnectionPtr = Ptr<Object::Connection>;

} // namespace Loom
