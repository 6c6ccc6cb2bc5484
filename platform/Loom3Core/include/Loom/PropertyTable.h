/*
 * Binds pairs of setters and getters to named property objects and gathers those of a class in one
 * table. The make functions deduce the class and value type from the getter, build the matching
 * Generic property on the heap and return it as a shared entry. A class keeps its table as a
 * function-local static, so the entries are built at the first call and then serve all its
 * objects. Passing the base class's list through appendTo is what keeps inherited properties in
 * the result.
 */
#pragma once

#include "Loom/GenericProperty.h"

#include <initializer_list>

namespace Loom {

/// The property objects of one class:
///
///     Loom::PropertyList Slider::getPropertyList() const {
///         static const Loom::PropertyTable table = {
///             Loom::makeProperty("MinValue", &Slider::setMinValue, &Slider::getMinValue, {"Slider"}),
///         };
///         return table.appendTo(Frame::getPropertyList());
///     }
class PropertyTable {
public:
    using Entry = std::shared_ptr<Property>;

    // The elements of an initializer list are const, so this copies the shared pointers; the
    // properties themselves are not duplicated.
    PropertyTable(std::initializer_list<Entry> entries) : mEntries(entries) {}

    PropertyList appendTo(PropertyList list) const;
    /// Throws UnknownObjectException.
    Property& getByName(const ObjectName& name) const;

private:
    std::vector<Entry> mEntries;
};

// The getter decides the class and the value type, so an overloaded setter needs no cast.

template <class Owner, class Result>
using ValueSetter = std::type_identity_t<void (Owner::*)(std::remove_cvref_t<Result>)>;
template <class Owner, class Result>
using ConstRefSetter = std::type_identity_t<void (Owner::*)(const std::remove_cvref_t<Result>&)>;

// A getter inherited from a base makes that base the Owner, and a setter declared in the derived
// class then fails to compile. The reverse works: a base's setter converts to the derived class.
template <class Owner, class Result>
PropertyTable::Entry makeProperty(const ObjectName& name, ValueSetter<Owner, Result> setter,
                                  Result (Owner::*getter)() const, const PropertyInfo& info = {}) {
    using Value = std::remove_cvref_t<Result>;
    Property* property = new GenericProperty<Owner, Value, Value, Result>(name, setter, getter, info);
    return PropertyTable::Entry(property);
}

// Chosen when the setter takes a const reference. A getter returning const std::string& gives that
// as Result and std::string as Value.
template <class Owner, class Result>
PropertyTable::Entry makeProperty(const ObjectName& name, ConstRefSetter<Owner, Result> setter,
                                  Result (Owner::*getter)() const, const PropertyInfo& info = {}) {
    using Value = std::remove_cvref_t<Result>;
    Property* property = new GenericPropertyConstRef<Owner, Value, Result>(name, setter, getter, info);
    return PropertyTable::Entry(property);
}

// Takes float alone by value; an int getter with a by-value setter matches neither overload.
template <class Owner>
PropertyTable::Entry makeAnimableProperty(const ObjectName& name, ValueSetter<Owner, float> setter,
                                          float (Owner::*getter)() const, const PropertyInfo& info = {}) {
    Property* property = new GenericAnimableProperty<Owner, float>(name, setter, getter, info);
    return PropertyTable::Entry(property);
}

template <class Owner, class Result>
PropertyTable::Entry makeAnimableProperty(const ObjectName& name, ConstRefSetter<Owner, Result> setter,
                                          Result (Owner::*getter)() const, const PropertyInfo& info = {}) {
    using Value = std::remove_cvref_t<Result>;
    Property* property =
        new GenericAnimablePropertyConstRef<Owner, Value, Result>(name, setter, getter, info);
    return PropertyTable::Entry(property);
}

/// The value names are a ':'-separated list, for 0, 1, 2, 3 ...
template <class Owner, class Enum>
PropertyTable::Entry makeEnumProperty(const ObjectName& name, ValueSetter<Owner, Enum> setter,
                                      Enum (Owner::*getter)() const, const std::string& valueNames,
                                      const PropertyInfo& info = {}) {
    Property* property = new GenericEnumProperty<Owner, Enum>(name, setter, getter, valueNames, info);
    return PropertyTable::Entry(property);
}

/// The bit names are a ':'-separated list, for 0, 1, 2, 4 ...
template <class Owner>
PropertyTable::Entry makeBitMaskProperty(const ObjectName& name, ValueSetter<Owner, unsigned> setter,
                                         unsigned (Owner::*getter)() const, const std::string& bitNames,
                                         const PropertyInfo& info = {}) {
    // The first name stands for 0, not for the lowest bit: with "None:Left:Right:Up", the value 5
    // is 1 + 4, thus Left and Up.
    Property* property = new GenericBitMaskProperty<Owner>(name, setter, getter, bitNames, info);
    return PropertyTable::Entry(property);
}

} // namespace Loom
