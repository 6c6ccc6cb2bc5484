#pragma once

#include "Loom/ObjectName.h"

#include <cstdint>

namespace Loom {

class Object;

/// What a handler learns about an event.
class EventArgs {
public:
    static constexpr std::uint32_t kTypeId = 0x1;

    explicit EventArgs(Object* sender = nullptr, const ObjectName& name = ObjectName::EMPTY)
        : mSender(sender), mName(name) {}
    virtual ~EventArgs() = default;

    Object* getSender() const { return mSender; }
    const ObjectName& getName() const { return mName; }

    /// A derived type's id holds the bits of its base's.
    virtual std::uint32_t getTypeId() const { return kTypeId; }
    bool isType(std::uint32_t typeId) const { return (getTypeId() & typeId) == typeId; }

    /// These arguments as the class that the event is known to carry; throws std::bad_cast if they are not.
    template <class Args>
    const Args& as() const {
        return dynamic_cast<const Args&>(*this);
    }

private:
    Object* mSender;
    ObjectName mName;
};

/// An event that concerns a second object, which may be null.
class ObjectEventArgs : public EventArgs {
public:
    ObjectEventArgs(Object* sender, Object* object) : EventArgs(sender), mObject(object) {}

    Object* getObject() const { return mObject; }

private:
    Object* mObject;
};

template <class Value>
class ValueEventArgs : public EventArgs {
public:
    ValueEventArgs(Object* sender, const Value& value) : EventArgs(sender), mValue(value) {}

    const Value& getValue() const { return mValue; }

private:
    Value mValue;
};

using IntEventArgs = ValueEventArgs<int>;
using FloatEventArgs = ValueEventArgs<float>;

} // namespace Loom
