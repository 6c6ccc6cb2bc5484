/*
 * Makes the interaction settings reachable by name, as properties that the text functions can load
 * and store. One table pairs each name with its setter and getter; getPropertyList adds the table
 * to the base class's list, and InteractionFlags gives direct access to one entry.
 */
#include "Loom/InteractionComponent.h"

#include "Loom/PropertyTable.h"
#include "components/PropertyTexts.h"

namespace Loom {
namespace {

using Self = InteractionComponent;

const PropertyTable kProperties = {
    makeProperty(Self::kDescriptiveNameKey, &Self::setDescriptiveName, &Self::getDescriptiveName),
    makeProperty("Cursor", &Self::setDefaultInteractionCursor, &Self::getDefaultInteractionCursor),
    makeProperty("DefaultActionScript", &Self::setDefaultActionScriptName, &Self::getDefaultActionScriptName),
    makeProperty("GameMessageScript", &Self::setGameMessageScriptName, &Self::getGameMessageScriptName),
    makeProperty("UseScript", &Self::setUseScriptName, &Self::getUseScriptName),
    makeProperty("ScriptObject", &Self::setScriptObjectName, &Self::getScriptObjectName),
    makeBitMaskProperty("InteractionFlags", &Self::setInteractionFlags, &Self::getInteractionFlags,
                        getDefaultFlagNames()),
    makeProperty("Ignored", &Self::setIgnored, &Self::isIgnored),
};

} // namespace

const ObjectName InteractionComponent::EventActionPerformed = "EventActionPerformed";
// Must stay below kProperties: objects of one file are initialized in the order of their
// definitions, and getByName needs the finished table.
Property& InteractionComponent::InteractionFlags = kProperties.getByName("InteractionFlags");

PropertyList InteractionComponent::getPropertyList() const {
    return kProperties.appendTo(BuiltInComponent::getPropertyList());
}

} // namespace Loom
