/*
 * Runs the script for one game object acting on another and exposes the action flags and ticking
 * state as properties. The master's InteractionComponent chooses the script function, with a
 * general one as the fallback.
 */
#include "Loom/PlayerActionComponent.h"

#include "Loom/Application.h"
#include "Loom/PropertyTable.h"
#include "Loom/ScriptInterpreter.h"
#include "components/PropertyTexts.h"

namespace Loom {
namespace {

using Self = PlayerActionComponent;

const PropertyTable kProperties = {
    makeBitMaskProperty("ActionFlags", &Self::setActionFlags, &Self::getActionFlags, getDefaultFlagNames()),
    makeProperty("PlayerActionComponentIsTicking", &Self::setTicking, &Self::isTicking),
};

} // namespace

// Defined after kProperties, as it is looked up in that table during static initialization.
Property& PlayerActionComponent::ActionFlags = kProperties.getByName("ActionFlags");

PropertyList PlayerActionComponent::getPropertyList() const {
    return kProperties.appendTo(BuiltInComponent::getPropertyList());
}

// Keeps the object's InteractionComponent, not the object itself; null clears it.
void PlayerActionComponent::setLastInteractor(GameObject* object) {
    mLastInteractor = object ? object->getComponent<InteractionComponent>() : nullptr;
}

// Returns false without calling a script unless both objects are set. True means that a function
// was called, whatever it did.
bool PlayerActionComponent::_triggerAction() {
    if (!mSlave || !mMaster)
        return false;

    ScriptInterpreter& scripts = *Application::getInstance().getScriptInterpreter();
    const auto* target = mMaster->getComponent<InteractionComponent>();
    // A target without a valid use script name takes the same path as an object with no
    // InteractionComponent: the global onUse. Both paths pass the master first and the slave
    // second.
    if (target && target->getUseScriptName().isValid()) {
        scripts.callFunction(target->getUseScriptName().toString(), {mMaster.get(), mSlave.get()},
                             target->getScriptProxy());
    } else {
        scripts.callFunction("onUse", {mMaster.get(), mSlave.get()});
    }
    return true;
}

} // namespace Loom
