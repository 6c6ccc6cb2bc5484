/*
 * Checks how a fired event travels through its handlers: the order they run in, when a
 * subscription ends, and what happens if a handler changes the subscriptions or destroys the
 * sender. The fixture's handlers append letters to one shared trace, so the string left after
 * fire() shows both who ran and in what order. Class-wide subscriptions reach beyond the one
 * sender, so the tests hold them by a connection that ends them with the test.
 */
#include "Loom/Object.h"

#include <gtest/gtest.h>

using namespace Loom;

namespace {

class ObjectEventsTest : public testing::Test {
protected:
    /// A handler that adds its letter to the trace.
    Ptr<EventHandlerBase> tracer(char letter, bool consumes = false) {
        // The comma operator appends the letter first and then returns the flag. The lambda keeps
        // the fixture's address, so it must not run after the fixture is gone.
        return createEventHandler([=, this](const EventArgs&) { return trace += letter, consumes; });
    }

    std::string traceOfOneDispatch() {
        trace.clear();
        sender->fire("Ping");
        return trace;
    }

    // Held by pointer so that a test can destroy the sender half way through.
    std::unique_ptr<Object> sender = std::make_unique<Object>();
    std::string trace;
};

struct Receiver {
    // Returning false leaves the event unconsumed, so the other receiver can still get it.
    bool onPing(const EventArgs&) { return ++calls, false; }

    int calls = 0;
};

TEST_F(ObjectEventsTest, HandlersRunByPriorityClassWideFirstUntilOneConsumes) {
    sender->connect("Ping", tracer('x'), 30);
    sender->connect("Ping", tracer('e', true), 20);
    sender->connect("Ping", tracer('c'), 10);
    sender->connect("Ping", tracer('d'), 10);
    sender->connect("Pong", tracer('y'));
    // Connected after 'c' and 'd' at the same priority 10, yet expected before them. The result
    // must be kept, since dropping the connection would end the subscription before the event is
    // fired.
    const auto classWide = Object::Connect("Ping", tracer('b'), 10, Lifetime::Connection);
    sender->connect("Ping", tracer('a'), -5);

    // By priority the order is a (-5), b, c, d (10), e (20). As 'e' consumes the event, 'x' at 30
    // is not reached and fire() returns true.
    EXPECT_TRUE(sender->fire("Ping"));
    EXPECT_EQ(trace, "abcde");
}

TEST_F(ObjectEventsTest, AnEventIsHeardWhileItHasASubscriptionAndOnlyThen) {
    // The first two have ids that differ by a multiple of 64.
    const ObjectName ping(0x45u), pong(0x85u), other(0x46u);
    EXPECT_FALSE(sender->hasSubscription(ping));
    const auto pingConnection = sender->connect(ping, tracer('a'), 0, Lifetime::Connection);
    const auto pongConnection = sender->connect(pong, tracer('b'), 0, Lifetime::Connection);
    EXPECT_TRUE(sender->hasSubscription(ping));
    EXPECT_FALSE(sender->hasSubscription(other));

    // Ending ping must not silence pong, although their ids 69 and 133 both leave 5 when divided
    // by 64.
    pingConnection->disconnect();
    EXPECT_FALSE(sender->hasSubscription(ping));
    EXPECT_TRUE(sender->hasSubscription(pong));
    sender->fire(ping);
    sender->fire(pong);
    EXPECT_EQ(trace, "b");

    const auto classWide = Object::Connect(ping, tracer('c'), 0, Lifetime::Connection);
    EXPECT_TRUE(sender->hasSubscription(ping));
    // A new object without subscriptions of its own hears the event too, because the class-wide
    // one counts for it.
    EXPECT_TRUE(Object().hasSubscription(ping));
    sender->fire(ping);
    EXPECT_EQ(trace, "bc");
}

TEST_F(ObjectEventsTest, SubscriptionsEndAsTheirLifetimeAndShotsSay) {
    // Taken before the first handler is made, so that the last check can show that all the blocks
    // went back, even while outlivesSender is still held.
    const std::size_t blocksBefore = EventHandlerBase::EventHandlerMemoryPool::getBlocksInUse();
    sender->connect("Ping", tracer('a'));
    sender->connect("Ping", tracer('b'), 0, Lifetime::Sender, Shots::Single);
    auto held = sender->connect("Ping", tracer('c'), 0, Lifetime::Connection);
    const auto outlivesSender = sender->connect("Ping", tracer('d'), 0, Lifetime::Connection);
    EXPECT_EQ(traceOfOneDispatch(), "abcd");

    held.reset();
    // 'b' used up its single shot in the first dispatch, and 'c' went with its connection.
    EXPECT_EQ(traceOfOneDispatch(), "ad");

    sender.reset();
    EXPECT_FALSE(outlivesSender->isConnected());
    EXPECT_EQ(EventHandlerBase::EventHandlerMemoryPool::getBlocksInUse(), blocksBefore);
}

TEST_F(ObjectEventsTest, DisconnectingFindsTheEqualHandler) {
    Receiver first;
    Receiver second;
    sender->connect("Ping", createEventHandler(&first, &Receiver::onPing));
    sender->connect("Ping", createEventHandler(&second, &Receiver::onPing));

    // The handler passed here is a new one that matches by receiver and method. The receiver has
    // to count, or the subscription of second, which has the same method, could be taken instead.
    sender->disconnect("Ping", createEventHandler(&first, &Receiver::onPing));
    sender->fire("Ping");

    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(ObjectEventsTest, AHandlerMayChangeTheSubscriptionsOfTheRunningEvent) {
    ConnectionPtr own;
    ConnectionPtr later;
    // The lambda captures own by reference because connect() assigns it only after the lambda is
    // made.
    own = sender->connect("Ping", createEventHandler([&](const EventArgs&) {
                              own->setSingleShot(true);
                              later.reset();
                              sender->connect("Ping", tracer('n'));
                              trace += 'a';
                          }));
    later = sender->connect("Ping", tracer('x'), 0, Lifetime::Connection);
    sender->connect("Ping", tracer('b'));

    // The first dispatch skips 'x', dropped before its turn, and leaves out 'n', added while it
    // runs. In the second the first handler has used its single shot, and 'n' is heard after 'b'.
    EXPECT_EQ(traceOfOneDispatch(), "ab");
    EXPECT_EQ(traceOfOneDispatch(), "bn");
}

TEST_F(ObjectEventsTest, DestroyingTheSenderEndsTheDispatchAndClearsItsWatchers) {
    const WeakRef<Object> watcher(sender.get());
    const std::vector<WeakRef<Object>> copies(3, watcher);
    sender->connect("Ping", createEventHandler([&](const EventArgs&) { sender.reset(); }));
    const auto classWide = Object::Connect("Ping", tracer('x'), 1, Lifetime::Connection);

    // The result is true although the handler returns nothing: the sender is gone, and the
    // class-wide handler behind it must not run.
    EXPECT_TRUE(sender->fire("Ping"));

    EXPECT_EQ(trace, "");
    EXPECT_FALSE(watcher);
    EXPECT_EQ(std::ranges::count(copies, nullptr, &WeakRef<Object>::get), 3);
}

} // namespace
