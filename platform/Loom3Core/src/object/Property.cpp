/*
 * Holds the parts of the property system that do not depend on a property's value type: the match
 * with OGRE's animable types, the errors, the lookup in a property table, and the names of
 * enumeration and mask values. ValueNames turns numbers into names and back, and its kind decides
 * whether a text stands for one value or for several bits. Failed lookups and bad casts end in
 * exceptions, while ValueNames::parse() reports an unknown enumeration name by returning false.
 */
#include "Loom/Property.h"

#include "Loom/Exception.h"
#include "Loom/PropertyTable.h"

#include <OgreException.h>

#include <ranges>

namespace Loom {

Property::Property(const ObjectName& name, const PropertyInfo& info, const ObjectName& typeName)
    : mName(name), mTypeName(typeName), mInfo(info) {}

Ogre::AnimableValue::ValueType Property::getOgreValueType() const {
    using Animable = Ogre::AnimableValue;
    const std::pair<const std::type_info&, Animable::ValueType> types[] = {
        {typeid(float), Animable::REAL},
        {typeid(Ogre::Vector2), Animable::VECTOR2},
        {typeid(Ogre::Vector3), Animable::VECTOR3},
        {typeid(Ogre::Vector4), Animable::VECTOR4},
        {typeid(Ogre::ColourValue), Animable::COLOUR},
        {typeid(Ogre::Radian), Animable::RADIAN},
    };
    for (const auto& [type, ogreType] : types) {
        if (type == getValueTypeInfo())
            return ogreType;
    }
    // Each type that the table lacks ends here, so INT does not prove that the property holds an
    // integer.
    return Animable::INT;
}

void Property::throwBadCast(const Ogre::Any& value) const {
    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                "Bad cast from type '" + StringUtil::typeToTypeName(value.type()) + "' to '" +
                    StringUtil::typeToTypeName(getValueTypeInfo()) + "' for the property '" +
                    mName.toString() + "'",
                "Loom::Property");
}

void Property::throwNotBlendable() const {
    throw Exception("The property '" + mName.toString() + "' cannot be animated");
}

void ValueNames::assign(const std::string& list) {
    // A shorter list leaves a mask's higher bits their names.
    if (mKind == Kind::Enumeration)
        mNames.clear();

    unsigned value = 0;
    for (std::string& name : StringUtil::split(list, ':')) {
        mNames[value] = std::move(name);
        // An enumeration counts 0, 1, 2, 3. A mask goes 0, 1, 2, 4, because zero cannot be doubled
        // and takes the +1 branch; "None:A:B:C" thus gives A the bit 1, B the bit 2 and C the bit
        // 4.
        value = mKind == Kind::BitMask && value != 0 ? value * 2 : value + 1;
    }
}

std::vector<std::string> ValueNames::getList() const {
    const auto names = std::views::values(mNames);
    return {names.begin(), names.end()};
}

// With the mask names None, A, B and C, "A | C" loses its spaces, is split into A and C, and gives
// 1 | 4 = 5. Parts that match no name are ignored for a mask, which always succeeds. An
// enumeration compares the whole text, spaces included, and leaves value at 0 when it fails.
bool ValueNames::parse(const std::string& text, unsigned& value) const {
    const std::vector<std::string> parts = mKind == Kind::BitMask
                                               ? StringUtil::split(StringUtil::removeWhiteSpace(text), '|')
                                               : std::vector{text};
    value = 0;
    for (const auto& [number, name] : mNames) {
        if (std::ranges::find(parts, name) == parts.end())
            continue;
        value |= number;
        if (mKind == Kind::Enumeration)
            return true;
    }
    return mKind == Kind::BitMask;
}

std::string ValueNames::format(unsigned value) const {
    if (mKind == Kind::Enumeration)
        return LOOM_ASSERT(mNames.contains(value), "Index out of bounds") ? mNames.at(value) : "";

    std::string text;
    for (const auto& [bit, name] : mNames) {
        // A name for zero never passes this test, so a mask of 0 gives an empty text, and 5 gives
        // the names of bits 1 and 4 with '|' between them.
        if (value & bit)
            text.append(text.empty() ? "" : "|").append(name);
    }
    return text;
}

PropertyList PropertyTable::appendTo(PropertyList list) const {
    // The list gets plain pointers, which are good only as long as the table keeps its entries.
    for (const Entry& entry : mEntries)
        list.push_back(entry.get());
    return list;
}

Property& PropertyTable::getByName(const ObjectName& name) const {
    const auto found = std::ranges::find(mEntries, name, &Property::getName);
    if (found == mEntries.end())
        throw UnknownObjectException("There is no property named '" + name.toString() + "'");
    return **found;
}

void AnimablePropertyValue::setValue(unsigned) {
    throw Exception("Not implemented!");
}

void AnimablePropertyValue::applyDeltaValue(unsigned) {
    throw Exception("Not implemented!");
}

} // namespace Loom
