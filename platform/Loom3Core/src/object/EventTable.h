#pragma once

#include "Loom/Object.h"

#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <vector>

namespace Loom {

struct Subscription {
    ObjectName event;
    int priority;
    Shots shots;
    Ptr<EventHandlerBase> handler;
    /// Null once the subscription has ended.
    EventTable* table;

    void end();
};

/// The subscriptions to one object's events, or the class-wide ones.
class EventTable {
public:
    /// Keeps subscriptions and their handlers alive while they are called.
    using Snapshot = std::pmr::vector<Ptr<Subscription>>;

    static EventTable& classWide() {
        static auto* table = new EventTable; // never destroyed: static objects fire as they go
        return *table;
    }

    EventTable() = default;
    EventTable(const EventTable&) = delete;
    EventTable& operator=(const EventTable&) = delete;
    ~EventTable();

    ConnectionPtr connect(const ObjectName& event, Ptr<EventHandlerBase> handler, int priority,
                          Lifetime lifetime, Shots shots);
    void disconnect(const ObjectName& event, const EventHandlerBase& handler);
    void remove(Subscription& subscription);

    /// Merges the event's subscriptions in by priority, each behind those it ties with.
    void addTo(Snapshot& snapshot, const ObjectName& event) const;
    bool hasSubscription(const ObjectName& event) const {
        return (mEventBits & bitOf(event)) != 0 &&
               std::ranges::any_of(mSubscriptions,
                                   [&](const Ptr<Subscription>& held) { return held->event == event; });
    }

private:
    static std::uint64_t bitOf(const ObjectName& event) { return std::uint64_t{1} << (event.getName() % 64); }

    std::vector<Ptr<Subscription>> mSubscriptions; // in the order they were made
    // One bit for each event that has a subscription, which it shares with others: most events that are
    // fired have none.
    std::uint64_t mEventBits = 0;
};

} // namespace Loom
