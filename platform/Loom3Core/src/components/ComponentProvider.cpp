/*
 * Keeps one factory per component type and hands it out by type or by name. The constructor
 * registers the built-in ones, and registerFactory can add others later or replace them.
 * Component::createDesc relies on the lookup by type, so a component whose type has no factory
 * here cannot make its description.
 */
#include "Loom/ComponentProvider.h"

#include "Loom/GenericDataComponent.h"
#include "Loom/ItemComponent.h"
#include "Loom/ObjectInventoryComponent.h"
#include "Loom/PlayerActionComponent.h"
#include "Loom/SceneComponents.h"
#include "Loom/TalkComponent.h"

#include <ranges>

namespace Loom {
namespace {

// The comma fold registers one factory for each type argument, from left to right.
template <class... Components>
void registerFactories(ComponentProvider& provider) {
    (provider.registerFactory(std::make_unique<ComponentFactory<Components>>()), ...);
}

template <ComponentType... kTypes>
void registerSceneFactories(ComponentProvider& provider) {
    // Turns each enum value into its own BuiltInComponent class on top of SceneComponent, so these
    // types need no class written by hand.
    registerFactories<BuiltInComponent<kTypes, SceneComponent>...>(provider);
}

} // namespace

// A built-in type needs an entry in this table: at() throws std::out_of_range for one that is not
// listed.
ObjectName getBuiltInComponentName(ComponentType type) {
    using enum ComponentType;
    static const std::map<ComponentType, ObjectName> names = {
        {Transform, "Transform"},
        {Entity, "Entity"},
        {Light, "Light"},
        {ParticleSystem, "ParticleSystem"},
        {Camera, "Camera"},
        {FreeCameraController, "FreeCameraController"},
        {FreeCameraInput, "FreeCameraInput"},
        {GenericData, "GenericData"},
        {Talk, "Talk"},
        {Interaction, "Interaction"},
        {PlayerAction, "PlayerAction"},
        {FollowCameraController, "FollowCameraController"},
        {FollowCameraInput, "FollowCameraInput"},
        {Item, "Item"},
        {ObjectInventory, "ObjectInventory"},
    };
    return names.at(type);
}

ComponentProvider::ComponentProvider() {
    using enum ComponentType;
    registerFactories<GenericDataComponent, InteractionComponent, ItemComponent, ObjectInventoryComponent,
                      PlayerActionComponent, TalkComponent, EntityComponent, LightComponent,
                      ParticleSystemComponent>(*this);
    registerSceneFactories<Transform, Camera, FreeCameraController, FreeCameraInput, FollowCameraController,
                           FollowCameraInput>(*this);
}

// Takes ownership of the factory, which must not be null. A second factory for a type destroys the
// first, so references handed out earlier by getFactory then dangle.
void ComponentProvider::registerFactory(std::unique_ptr<ComponentFactoryBase> factory) {
    const ComponentType type = factory->getComponentTypeID();
    mFactories[type] = std::move(factory);
}

// Factories are keyed by type, so a search by name walks over them all. Returns null when none
// matches; the getFactory overload for names turns that into an exception.
const ComponentFactoryBase* ComponentProvider::findFactory(const ObjectName& typeName) const {
    for (const auto& factory : std::views::values(mFactories)) {
        if (factory->getComponentTypeName() == typeName)
            return factory.get();
    }
    return nullptr;
}

const ComponentFactoryBase& ComponentProvider::getFactory(const ObjectName& typeName) const {
    if (const ComponentFactoryBase* factory = findFactory(typeName))
        return *factory;
    throw UnknownObjectException("no component factory named '" + typeName.toString() + "'");
}

const ComponentFactoryBase& ComponentProvider::getFactory(ComponentType type) const {
    if (const auto found = mFactories.find(type); found != mFactories.end())
        return *found->second;
    throw UnknownObjectException("no component factory for the type " + toString(type));
}

} // namespace Loom
