#pragma once

#include "Loom/Functor.h"
#include "Loom/ObjectBase.h"

#include <OgreAnimable.h>
#include <OgreAny.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Loom {

/// How an editor presents a property. The range is a hint and is not enforced.
struct PropertyInfo {
    ObjectName category = {};
    ObjectName editor = {};
    float minimum = 0;
    float maximum = 0;
};

/// One named value of a class, bound to its setter and getter. It holds nothing of any one object.
/// Classes make theirs with the functions of PropertyTable.h.
class Property {
public:
    enum Flags : unsigned { Readable = 1, Writable = 2 };

    Property(const ObjectName& name, const PropertyInfo& info, const ObjectName& typeName);
    virtual ~Property() = default;

    const ObjectName& getName() const { return mName; }
    /// The value type's name; "Enum" for enumerations and bit masks.
    const ObjectName& getTypeName() const { return mTypeName; }
    const PropertyInfo& getInfo() const { return mInfo; }

    unsigned getFlags() const { return Readable | Writable; }
    bool isWritable() const { return getFlags() & Writable; }
    bool isReadOnly() const { return !isWritable(); }

    bool isUserEditable() const { return mUserEditable; }
    void setUserEditable(bool editable) { mUserEditable = editable; }

    virtual const std::type_info& getValueTypeInfo() const = 0;

    virtual void setValueFromString(ObjectBase* object, const std::string& text) const = 0;
    virtual std::string getValueAsString(const ObjectBase* object) const = 0;
    /// Whether setValueFromString can make a value of this text.
    virtual bool canParse(const std::string& text) const = 0;

    /// Throws OGRE's exception for a value of another type.
    virtual void setValueFromAny(ObjectBase* object, const Ogre::Any& value) const = 0;
    virtual Ogre::Any getValueAsAny(const ObjectBase* object) const = 0;

    /// A Functor<void, const Value&> and a VoidFunctor<Value>.
    virtual std::unique_ptr<FunctorBase> createSetFunctor(ObjectBase* object) const = 0;
    virtual std::unique_ptr<FunctorBase> createGetFunctor(const ObjectBase* object) const = 0;

    /// A function that blends the value from what it is now (0) to the target (1).
    /// Throws for a type that cannot be blended.
    virtual std::function<void(float)> createBlend(ObjectBase* object, const Ogre::Any& target) const = 0;

    // Enumerations and bit masks

    /// Names the values from a ':'-separated list.
    virtual void setEnumString(const std::string&) {}
    virtual std::vector<std::string> getEnumeratedNames() const { return {}; }
    virtual std::map<unsigned, std::string> getEnumeratedNameMap() const { return {}; }

    // OGRE's animation system. Object::animate needs none of this.

    virtual bool isAnimable() const { return false; }
    /// Null unless the property is animable.
    virtual Ogre::AnimableValuePtr createAnimableValue(ObjectBase*) const { return nullptr; }
    Ogre::AnimableValue::ValueType getOgreValueType() const;

protected:
    [[noreturn]] void throwBadCast(const Ogre::Any& value) const;
    [[noreturn]] void throwNotBlendable() const;

private:
    ObjectName mName;
    ObjectName mTypeName;
    PropertyInfo mInfo;
    bool mUserEditable = true;
};

/// The names of an enumeration's values or of a mask's bits, and the text form that follows from them.
class ValueNames {
public:
    enum class Kind {
        /// The names stand for 0, 1, 2, 3 ...
        Enumeration,
        /// The names stand for 0, 1, 2, 4 ..., and a value's text joins those of its bits with '|'.
        BitMask,
    };

    explicit ValueNames(Kind kind) : mKind(kind) {}

    void assign(const std::string& list);
    const std::map<unsigned, std::string>& getMap() const { return mNames; }
    std::vector<std::string> getList() const;

    /// False for a name that an enumeration lacks; a mask passes over those.
    bool parse(const std::string& text, unsigned& value) const;
    std::string format(unsigned value) const;

private:
    Kind mKind;
    std::map<unsigned, std::string> mNames;
};

} // namespace Loom
