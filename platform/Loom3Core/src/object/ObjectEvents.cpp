/*
 * Connects handlers to events and calls them when an object fires one. Subscriptions sit in two
 * places: a table that an object gets at its first connect(), and one class-wide table that the
 * static Connect() fills for all objects. A Connection refers to its subscription only weakly, so
 * its methods do nothing once the subscription is gone. fire() copies the subscriptions of both
 * tables before it calls a handler, so handlers may connect and disconnect while the event is
 * under way.
 */
#include "Loom/Object.h"

#include "object/EventTable.h"

#include <array>

namespace Loom {

Object::Connection::Connection(WeakPtr<Subscription> subscription, Lifetime lifetime)
    : mSubscription(std::move(subscription)), mLifetime(lifetime) {}

Object::Connection::~Connection() {
    if (mLifetime == Lifetime::Connection)
        disconnect();
}

void Object::Connection::disconnect() {
    if (const auto subscription = mSubscription.lock())
        subscription->end();
}

bool Object::Connection::isConnected() const {
    const auto subscription = mSubscription.lock();
    // A subscription can outlive its end, for instance in a snapshot held by fire(), so the
    // pointer to the table has to be tested too.
    return subscription && subscription->table;
}

void Object::Connection::setSingleShot(bool singleShot) {
    if (const auto subscription = mSubscription.lock())
        subscription->shots = singleShot ? Shots::Single : Shots::Every;
}

ConnectionPtr Object::connect(const ObjectName& event, Ptr<EventHandlerBase> handler, int priority,
                              Lifetime lifetime, Shots shots) {
    if (!mEvents)
        mEvents = std::make_unique<EventTable>();
    return mEvents->connect(event, std::move(handler), priority, lifetime, shots);
}

void Object::disconnect(const ObjectName& event, const Ptr<EventHandlerBase>& handler) {
    if (mEvents)
        mEvents->disconnect(event, *handler);
}

ConnectionPtr Object::Connect(const ObjectName& event, Ptr<EventHandlerBase> handler, int priority,
                              Lifetime lifetime, Shots shots) {
    return EventTable::classWide().connect(event, std::move(handler), priority, lifetime, shots);
}

void Object::Disconnect(const ObjectName& event, const Ptr<EventHandlerBase>& handler) {
    EventTable::classWide().disconnect(event, *handler);
}

bool Object::hasSubscription(const ObjectName& event) const {
    return (mEvents && mEvents->hasSubscription(event)) || EventTable::classWide().hasSubscription(event);
}

bool Object::fire(const ObjectName& event, const EventArgs& args) {
    // Most events that are fired have no handler at all, such as those of every shape that a layout makes.
    if (!hasSubscription(event))
        return false;

    // Room for the usual number of handlers, so that firing does not allocate.
    std::array<std::byte, 512> buffer;
    // Handlers that need more than 512 bytes make the resource turn to the default allocator. The
    // snapshot must be declared after it, so that it is destroyed first.
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    EventTable::Snapshot subscriptions(&memory);
    EventTable::classWide().addTo(subscriptions, event);
    if (mEvents)
        mEvents->addTo(subscriptions, event);

    const WeakRef self(this);
    for (const Ptr<Subscription>& subscription : subscriptions) {
        // A handler called earlier in this loop may have ended this subscription, which the
        // snapshot still holds.
        if (!subscription->table)
            continue;
        // A single shot ends first, in case its handler fires the event again.
        if (subscription->shots == Shots::Single)
            subscription->end();
        const bool consumed = subscription->handler->call(args);
        // Tested again because the handler may have called setSingleShot(true) on its own
        // connection while it ran.
        if (subscription->shots == Shots::Single)
            subscription->end();
        // If the handler destroyed this object, no member may be touched any more, and the event
        // counts as consumed.
        if (consumed || !self)
            return true;
    }
    return false;
}

} // namespace Loom
