/*
 * Gives the scene components their properties through one map from component type to table.
 * SceneComponent looks up its own ID there, so the types share a single getPropertyList.
 * Visibility flags have their own accessors; the other values are held in slots chosen by value
 * type and number.
 */
#include "Loom/SceneComponents.h"

#include "Loom/PropertyTable.h"
#include "components/PropertyTexts.h"

namespace Loom {
namespace {

/// The slot tells the values of one component apart.
template <class Value, int kSlot>
PropertyTable::Entry held(const ObjectName& name) {
    // Value and slot are template arguments, so each pair has its own accessors. Camera's two
    // floats use slots 0 and 1; with the same slot, ShadowDistance and NearClipDistance would
    // share one value.
    return makeProperty(name, &SceneComponent::setValue<Value, kSlot>,
                        &SceneComponent::getValue<Value, kSlot>);
}

PropertyTable::Entry visibilityFlags(const ObjectName& name) {
    return makeBitMaskProperty(name, &SceneComponent::setVisibilityFlags, &SceneComponent::getVisibilityFlags,
                               getDefaultFlagNames());
}

using enum ComponentType;

// A slot number may come back in another type's table, as with slot 0 of Camera and
// FollowCameraInput, but must not be repeated for one value type within a table.
const std::map<ComponentType, PropertyTable> kProperties = {
    {Entity, {visibilityFlags("EntityVisibilityFlags"), held<std::string, 0>("MaterialName")}},
    {Light, {visibilityFlags("LightVisibilityFlags")}},
    {ParticleSystem, {visibilityFlags("ParticleSystemVisibilityFlags")}},
    {Camera, {held<float, 0>("ShadowDistance"), held<float, 1>("NearClipDistance")}},
    {FollowCameraController,
     {held<ObjectName, 0>("Player"), held<Ogre::Degree, 1>("DesiredPitch"), held<float, 2>("DesiredDistance"),
      held<bool, 3>("WorldCollisionEnabled"), held<std::string, 4>("CameraControllerType")}},
    {FollowCameraInput,
     {held<float, 0>("SensitivityMotion"), held<Ogre::Vector2, 1>("SensitivityRotation"),
      held<bool, 2>("InputConnected"), held<bool, 3>("MovementCameraDependent")}},
};

} // namespace

// These references are bound during static initialization and so must follow kProperties. A name
// that differs from the one in the table would fail at startup, not at compile time.
Property& EntityComponent::EntityVisibilityFlags = kProperties.at(Entity).getByName("EntityVisibilityFlags");
Property& LightComponent::LightVisibilityFlags = kProperties.at(Light).getByName("LightVisibilityFlags");
Property& ParticleSystemComponent::ParticleSystemVisibilityFlags =
    kProperties.at(ParticleSystem).getByName("ParticleSystemVisibilityFlags");

PropertyList SceneComponent::getPropertyList() const {
    const auto table = kProperties.find(getID());
    // Types without a table, such as Transform, get an empty list. The tables are appended to an
    // empty list too, so no base properties are added.
    return table == kProperties.end() ? PropertyList() : table->second.appendTo({});
}

} // namespace Loom
