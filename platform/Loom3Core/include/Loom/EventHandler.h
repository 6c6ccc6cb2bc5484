#pragma once

#include "Loom/EventArgs.h"
#include "Loom/Ptr.h"

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Loom {

/// Something that an event calls. It answers true to end the dispatch.
class EventHandlerBase {
public:
    /// The storage of all handlers: 131072 blocks. Taking one too many throws "Array is empty".
    class EventHandlerMemoryPool {
    public:
        static constexpr std::size_t kBlockSize = 128;

        static void* take();
        static void giveBack(void* block);
        /// Also the number of subscriptions, as each has one handler.
        static std::size_t getBlocksInUse();
    };

    static void* operator new(std::size_t) { return EventHandlerMemoryPool::take(); }
    static void operator delete(void* block) { EventHandlerMemoryPool::giveBack(block); }

    virtual ~EventHandlerBase() = default;
    virtual bool call(const EventArgs& args) = 0;
    virtual bool equals(const EventHandlerBase& other) const { return this == &other; }
};

/// Calls a member function. Two are equal when they call the same function of the same object.
template <class T>
class EventHandler final : public EventHandlerBase {
public:
    using Function = bool (T::*)(const EventArgs&);

    EventHandler(T* receiver, Function function) : mReceiver(receiver), mFunction(function) {}

    bool call(const EventArgs& args) override { return (mReceiver->*mFunction)(args); }

    bool equals(const EventHandlerBase& other) const override {
        const auto* handler = dynamic_cast<const EventHandler*>(&other);
        return handler && handler->mReceiver == mReceiver && handler->mFunction == mFunction;
    }

private:
    T* mReceiver;
    Function mFunction;
};

/// Calls a lambda. One that returns nothing lets the dispatch go on.
template <class Callable>
class CallableEventHandler final : public EventHandlerBase {
public:
    explicit CallableEventHandler(Callable callable) : mCallable(std::move(callable)) {}

    bool call(const EventArgs& args) override {
        if constexpr (std::is_void_v<std::invoke_result_t<Callable&, const EventArgs&>>)
            return mCallable(args), false;
        else
            return mCallable(args);
    }

private:
    Callable mCallable;
};

template <class T>
Ptr<EventHandlerBase> createEventHandler(std::type_identity_t<T>* receiver,
                                         bool (T::*function)(const EventArgs&)) {
    return Ptr<EventHandlerBase>(new EventHandler<T>(receiver, function));
}

template <std::invocable<const EventArgs&> Callable>
Ptr<EventHandlerBase> createEventHandler(Callable callable) {
    using Handler = CallableEventHandler<Callable>;
    static_assert(sizeof(Handler) <= EventHandlerBase::EventHandlerMemoryPool::kBlockSize, "capture less");
    return Ptr<EventHandlerBase>(new Handler(std::move(callable)));
}

} // namespace Loom
