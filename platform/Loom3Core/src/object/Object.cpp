/*
 * Implements what named objects share: events for renaming and destruction, descriptions that hold
 * their state, and animation of properties by name. The animate() overloads wrap their target in
 * an Ogre::Any and meet in the first one, which finds the property and starts an Interpolator.
 */
#include "Loom/Object.h"

#include "Loom/Interpolator.h"
#include "Loom/ObjectDesc.h"
#include "Loom/Property.h"
#include "object/EventTable.h"

namespace Loom {

const ObjectName Object::EventNameChanged = "EventNameChanged";
const ObjectName Object::EventAboutToBeDestroyed = "EventAboutToBeDestroyed";

Object::Object(const ObjectName& name) : mName(name) {}

Object::Object(const ObjectDesc& desc) : Object(desc.name) {}

// Weak references expire first, so handlers of the event cannot reach the dying object through
// them. Derived parts are already destroyed by then, and only the Object part may be used.
Object::~Object() {
    expireWeakRefs();
    fire(EventAboutToBeDestroyed);
}

// Setting the same name again fires nothing. Otherwise the new name is in place before handlers
// run.
void Object::setName(const ObjectName& name) {
    if (name == mName)
        return;
    mName = name;
    fire(EventNameChanged);
}

ObjectName Object::getTypeName() const {
    return "Object";
}

Ptr<ObjectDesc> Object::createDesc() const {
    return makePtr<ObjectDesc>();
}

void Object::initFromObjectDesc(const ObjectDesc&) {}

void Object::saveToObjectDesc(ObjectDesc& desc) const {
    desc.name = mName;
}

// createDesc() decides the type of the description and saveToObjectDesc() fills it in.
Ptr<ObjectDesc> Object::getObjectDesc() const {
    Ptr<ObjectDesc> desc = createDesc();
    saveToObjectDesc(*desc);
    return desc;
}

// Throws UnknownObjectException for an unknown property. A running animation of the same property
// on this object is ended by Interpolator::start().
Interpolator& Object::animate(const ObjectName& property, const Ogre::Any& target, float seconds,
                              Easing easing) {
    const BoundProperty bound = requireProperty(property);
    return Interpolator::start(bound, bound.property->createBlend(bound.owner, target), seconds, easing);
}

// An Ogre::Any keeps the exact type it was given, so the number is first converted to the
// property's own: 2.6 becomes 3 for an int, and -3 becomes 0 for an unsigned. Other types get the
// float as it is.
Interpolator& Object::animate(const ObjectName& property, float target, float seconds, Easing easing) {
    const std::type_info& type = requireProperty(property).property->getValueTypeInfo();
    const int whole = Math::round(target);
    if (type == typeid(int))
        return animate(property, Ogre::Any(whole), seconds, easing);
    if (type == typeid(unsigned))
        return animate(property, Ogre::Any(static_cast<unsigned>(std::max(whole, 0))), seconds, easing);
    return animate(property, Ogre::Any(target), seconds, easing);
}

Interpolator& Object::animate(const ObjectName& property, const Ogre::Vector2& target, float seconds,
                              Easing easing) {
    return animate(property, Ogre::Any(target), seconds, easing);
}

Interpolator& Object::animate(const ObjectName& property, const Ogre::Vector4& target, float seconds,
                              Easing easing) {
    return animate(property, Ogre::Any(target), seconds, easing);
}

Interpolator& Object::animate(const ObjectName& property, const Ogre::Radian& target, float seconds,
                              Easing easing) {
    return animate(property, Ogre::Any(target), seconds, easing);
}

Interpolator& Object::animate(const ObjectName& property, const Ogre::ColourValue& target, float seconds,
                              Easing easing) {
    return animate(property, Ogre::Any(target), seconds, easing);
}

} // namespace Loom
