/*
 * Stores subscriptions and finds those that match an event. Each subscription points back to its
 * table, and that pointer is cleared when either side ends the link, so connections and snapshots
 * may outlive both the entry and the table.
 */
#include "object/EventTable.h"

#include <algorithm>

namespace Loom {

// May be called again without effect, since remove() clears the pointer.
void Subscription::end() {
    if (table)
        table->remove(*this);
}

EventTable::~EventTable() {
    for (const Ptr<Subscription>& subscription : mSubscriptions)
        subscription->table = nullptr;
}

ConnectionPtr EventTable::connect(const ObjectName& event, Ptr<EventHandlerBase> handler, int priority,
                                  Lifetime lifetime, Shots shots) {
    mSubscriptions.push_back(makePtr<Subscription>(event, priority, shots, std::move(handler), this));
    mEventBits |= bitOf(event);
    ++Object::sSubscriptionsMade;
    return makePtr<Object::Connection>(mSubscriptions.back(), lifetime);
}

void EventTable::disconnect(const ObjectName& event, const EventHandlerBase& handler) {
    // Collected first, because end() erases from the list that would otherwise be walked.
    Snapshot subscriptions;
    addTo(subscriptions, event);
    for (const Ptr<Subscription>& subscription : subscriptions) {
        if (subscription->handler->equals(handler))
            subscription->end();
    }
}

// Clears the pointer before erasing, which may drop the last reference to the subscription.
void EventTable::remove(Subscription& subscription) {
    subscription.table = nullptr;
    std::erase_if(mSubscriptions, [&](const Ptr<Subscription>& held) { return held.get() == &subscription; });
    // Rebuilt rather than cleared by one bit, as events may share it: names 3 and 67 both use bit
    // 3.
    mEventBits = 0;
    for (const Ptr<Subscription>& held : mSubscriptions)
        mEventBits |= bitOf(held->event);
}

void EventTable::addTo(Snapshot& snapshot, const ObjectName& event) const {
    for (const Ptr<Subscription>& subscription : mSubscriptions) {
        // Lower priorities come first: adding a 0 to 0, 5 puts it between them.
        if (subscription->event == event)
            snapshot.insert(
                std::ranges::upper_bound(snapshot, subscription->priority, {}, &Subscription::priority),
                subscription);
    }
}

} // namespace Loom
