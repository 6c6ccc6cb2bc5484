/*
 * Adds the talk color and the speaker alias to the properties inherited from the base class.
 */
#include "Loom/TalkComponent.h"

#include "Loom/PropertyTable.h"

namespace Loom {

PropertyList TalkComponent::getPropertyList() const {
    // Built on the first call, then shared by all talk components.
    static const PropertyTable table = {
        makeProperty("TalkColor", &TalkComponent::setTalkColor, &TalkComponent::getTalkColor),
        makeProperty("SpeakerAlias", &TalkComponent::setSpeakerAlias, &TalkComponent::getSpeakerAlias),
    };
    return table.appendTo(BuiltInComponent::getPropertyList());
}

} // namespace Loom
