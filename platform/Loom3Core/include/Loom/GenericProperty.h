/*
 * Connects a named property to a getter and setter, and derives the text, Ogre::Any, blend and
 * animation forms from that pair. The typed layer turns each form into a Value and passes it to
 * the virtual setValue and getValue, which the next layer implements with member function
 * pointers. The last layer replaces the text conversion with lists of names. A property stores no
 * object: each access is given one.
 */
#pragma once

#include "Loom/AnimableValue.h"
#include "Loom/Assert.h"
#include "Loom/Property.h"
#include "Loom/StringUtil.h"
#include "Loom/TextForm.h"

#include <concepts>

namespace Loom {

/// All of a property that depends on the value type alone.
template <class Value>
class TypedProperty : public Property {
public:
    TypedProperty(const ObjectName& name, const PropertyInfo& info,
                  const ObjectName& typeName = StringUtil::typeToTypeName(typeid(Value)))
        : Property(name, info, typeName) {}

    virtual void setValue(ObjectBase* object, const Value& value) const = 0;
    virtual Value getValue(const ObjectBase* object) const = 0;

    const std::type_info& getValueTypeInfo() const override { return typeid(Value); }

    void setValueFromString(ObjectBase* object, const std::string& text) const override {
        setValue(object, fromString<Value>(text));
    }

    std::string getValueAsString(const ObjectBase* object) const override {
        return toString(getValue(object));
    }

    // Parses into a local value, so text can be tested without an object.
    bool canParse(const std::string& text) const override {
        Value value = defaultValue<Value>();
        return parse(text, value);
    }

    void setValueFromAny(ObjectBase* object, const Ogre::Any& value) const override {
        setValue(object, unwrap(value));
    }

    Ogre::Any getValueAsAny(const ObjectBase* object) const override { return Ogre::Any(getValue(object)); }

    // The start value is read now and the target copied, so the function no longer needs the Any.
    // It does keep plain pointers to the property and the object, and both must outlive it.
    std::function<void(float)> createBlend(ObjectBase* object, const Ogre::Any& target) const override {
        if constexpr (kIsBlendable) {
            return [this, object, from = getValue(object), to = unwrap(target)](float factor) {
                // From 1 on the target itself is set, so the end is exact despite float rounding
                // and an overshoot has no effect. Factors below 0 are not clamped.
                setValue(object, factor < 1 ? blend(from, to, factor) : to);
            };
        } else {
            throwNotBlendable();
        }
    }

private:
    // bool and unscoped enums would pass the arithmetic test through promotion to float, so they
    // are excluded by name. Types without the operators, such as strings, fail the test.
    static constexpr bool kIsBlendable =
        !std::is_same_v<Value, bool> && !std::is_enum_v<Value> && requires(Value value) {
        value + value * 0.5f;
    };

    // Integers are rounded, not truncated: from 10 to 20 at 0.25 gives 12.5 and so 13. Working in
    // double also lets an unsigned value fall, where to - from would wrap around.
    static Value blend(const Value& from, const Value& to, float factor) {
        if constexpr (std::is_integral_v<Value>)
            return static_cast<Value>(std::round(std::lerp<double>(from, to, factor)));
        else
            return from + (to - from) * factor;
    }

    // The type must match exactly: an int is refused for a float property. The reference points
    // into the Any and is good only as long as that is.
    const Value& unwrap(const Ogre::Any& any) const {
        if (any.type() != typeid(Value))
            throwBadCast(any);
        return *Ogre::any_cast<Value>(&any);
    }
};

/// A property bound to member functions. Parameter is what the setter takes and Result what the getter
/// returns: the value, or a const reference to it.
template <class Owner, class Value, class Parameter = Value, class Result = Parameter>
class GenericProperty : public TypedProperty<Value> {
public:
    using Setter = void (Owner::*)(Parameter);
    using Getter = Result (Owner::*)() const;

    // The pack is there so that the type name can be left out, in which case the base derives it
    // from Value. More than one name does not compile.
    template <class... TypeName>
    GenericProperty(const ObjectName& name, Setter setter, Getter getter, const PropertyInfo& info,
                    const TypeName&... typeName)
        : TypedProperty<Value>(name, info, typeName...), mSetter(setter), mGetter(getter) {}

    // The cast is unchecked: the object must really be an Owner. This holds for every method here
    // that takes an ObjectBase.
    void setValue(ObjectBase* object, const Value& value) const override {
        (static_cast<Owner*>(object)->*mSetter)(value);
    }

    Value getValue(const ObjectBase* object) const override {
        return (static_cast<const Owner*>(object)->*mGetter)();
    }

    // The functor takes a const Value& whatever the setter's Parameter is, so a caller that casts
    // the result needs to know only Value.
    std::unique_ptr<FunctorBase> createSetFunctor(ObjectBase* object) const override {
        return std::unique_ptr<FunctorBase>(newSetFunctor(object));
    }

    std::unique_ptr<FunctorBase> createGetFunctor(const ObjectBase* object) const override {
        return std::unique_ptr<FunctorBase>(newGetFunctor(object));
    }

protected:
    // Arithmetic types and all others use different wrapper classes. Both functors are held by
    // unique_ptr until they are moved in, so the first is freed if making the second throws.
    Ogre::AnimableValuePtr makeAnimableValue(ObjectBase* object) const {
        using Animable = std::conditional_t<std::is_arithmetic_v<Value>, GenericAnimableValue<Value>,
                                            GenericAnimableValueConstRef<Value>>;
        std::unique_ptr<Functor<void, const Value&>> setter(newSetFunctor(object));
        std::unique_ptr<VoidFunctor<Value>> getter(newGetFunctor(object));
        return Ogre::AnimableValuePtr(
            new Animable(this->getOgreValueType(), std::move(setter), std::move(getter)));
    }

private:
    Functor<void, const Value&>* newSetFunctor(ObjectBase* object) const {
        return new PointerToMemberFunction<Owner, Setter, void, const Value&>(static_cast<Owner*>(object),
                                                                              mSetter);
    }

    // The functor returns Value by copy, even when the getter returns a reference.
    VoidFunctor<Value>* newGetFunctor(const ObjectBase* object) const {
        return new PointerToVoidMemberFunction<Owner, Getter, Value>(static_cast<const Owner*>(object),
                                                                     mGetter);
    }

    Setter mSetter;
    Getter mGetter;
};

// For setters that take a const reference. The default Result suits a getter like
// GameObject::getPosition; one that returns by value, like GUIWindow::getPositionAsVector4, needs
// Result set to Value.
template <class Owner, class Value, class Result = const Value&>
using GenericPropertyConstRef = GenericProperty<Owner, Value, const Value&, Result>;

/// A property that OGRE's animation system can drive.
template <class Owner, class Value, class Parameter = Value, class Result = Parameter>
class GenericAnimableProperty : public GenericProperty<Owner, Value, Parameter, Result> {
public:
    using GenericProperty<Owner, Value, Parameter, Result>::GenericProperty;

    bool isAnimable() const override { return true; }
    Ogre::AnimableValuePtr createAnimableValue(ObjectBase* object) const override {
        return this->makeAnimableValue(object);
    }
};

template <class Owner, class Value, class Result = const Value&>
using GenericAnimablePropertyConstRef = GenericAnimableProperty<Owner, Value, const Value&, Result>;

/// A property whose text form is made of names.
template <class Base, class Value, ValueNames::Kind kKind>
class NamedValueProperty : public Base {
public:
    // Reports "Enum" as its type name in place of the one derived from Value.
    NamedValueProperty(const ObjectName& name, typename Base::Setter setter, typename Base::Getter getter,
                       const std::string& valueNames, const PropertyInfo& info)
        : Base(name, setter, getter, info, "Enum") {
        mNames.assign(valueNames);
    }

    // Replaces the names given at construction, which changes what text is accepted from then on.
    void setEnumString(const std::string& list) override { mNames.assign(list); }
    std::vector<std::string> getEnumeratedNames() const override { return mNames.getList(); }
    std::map<unsigned, std::string> getEnumeratedNameMap() const override { return mNames.getMap(); }

    // The setter runs only if the names parse, so unknown text leaves the object's value as it
    // was. This method, getValueAsString and canParse must go on using the same names, or text
    // that was written could not be read back.
    void setValueFromString(ObjectBase* object, const std::string& text) const override {
        unsigned value = 0;
        if (LOOM_ASSERT(mNames.parse(text, value), "Enum value not found: " + text))
            this->setValue(object, static_cast<Value>(value));
    }

    std::string getValueAsString(const ObjectBase* object) const override {
        return mNames.format(static_cast<unsigned>(this->getValue(object)));
    }

    bool canParse(const std::string& text) const override {
        unsigned value = 0;
        return mNames.parse(text, value);
    }

private:
    ValueNames mNames{kKind};
};

template <class Owner, class Enum>
using GenericEnumProperty =
    NamedValueProperty<GenericProperty<Owner, Enum>, Enum, ValueNames::Kind::Enumeration>;

// Works on the plain unsigned mask and, unlike the enum form, builds on the animable property.
template <class Owner>
using GenericBitMaskProperty =
    NamedValueProperty<GenericAnimableProperty<Owner, unsigned>, unsigned, ValueNames::Kind::BitMask>;

} // namespace Loom
