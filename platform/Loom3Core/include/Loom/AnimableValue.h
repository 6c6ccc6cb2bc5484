#pragma once

#include "Loom/Functor.h"
#include "Loom/TextForm.h"

#include <OgreAnimable.h>

#include <memory>

namespace Loom {

/// OGRE's animable value, with the overloads for unsigned numbers that it lacks.
class AnimablePropertyValue : public Ogre::AnimableValue {
public:
    using Ogre::AnimableValue::AnimableValue;
    using Ogre::AnimableValue::applyDeltaValue;
    using Ogre::AnimableValue::setValue;

    virtual void setValue(unsigned value);
    virtual void applyDeltaValue(unsigned delta);

    // OGRE keeps an unsigned base value as an int, and hands it back as one.
    void setValue(int value) override { setValue(static_cast<unsigned>(value)); }
    void applyDeltaValue(int delta) override { applyDeltaValue(static_cast<unsigned>(delta)); }

protected:
    using Ogre::AnimableValue::setAsBaseValue;
    void setAsBaseValue(unsigned value) { setAsBaseValue(static_cast<int>(value)); }
};

/// Lets OGRE's animation system drive one property of one object. Its base value starts at zero.
template <class Value, class Argument = Value>
class GenericAnimableValue final : public AnimablePropertyValue {
public:
    GenericAnimableValue(ValueType type, std::unique_ptr<Functor<void, const Value&>> setter,
                         std::unique_ptr<VoidFunctor<Value>> getter)
        : AnimablePropertyValue(type), mSet(std::move(setter)), mGet(std::move(getter)) {
        setAsBaseValue(Value(defaultValue<Value>() * 0));
    }

    void setValue(Argument value) override { (*mSet)(value); }
    void applyDeltaValue(Argument delta) override { (*mSet)((*mGet)() + delta); }
    void setCurrentStateAsBaseValue() override { setAsBaseValue((*mGet)()); }

private:
    std::unique_ptr<Functor<void, const Value&>> mSet;
    std::unique_ptr<VoidFunctor<Value>> mGet;
};

template <class Value>
using GenericAnimableValueConstRef = GenericAnimableValue<Value, const Value&>;

} // namespace Loom
