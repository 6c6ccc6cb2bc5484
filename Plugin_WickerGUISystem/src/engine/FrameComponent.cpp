/*
 * Gives a game object a plain frame and loads and saves it through FrameComponentDesc. When a
 * child object leaves, or a cutscene takes the owner from its parent, the frame concerned moves to
 * the root sheet.
 */
#include "Wicker/FrameComponent.h"

#include "Loom/GameObject.h"
#include "Wicker/FrameComponentDesc.h"

namespace Wicker::GUI {

FrameComponent::FrameComponent(const Loom::ComponentDesc& desc)
    : ImageFrameComponent(desc, FrameDesc::TypeName, CursorChange::BeforeListener),
      mUnparentedConnection(getGameObject()->subscribe("EventUnparentedInCutscene", this,
                                                       &FrameComponent::onOwnerUnparentedInCutscene)) {
    // Named with its class, as a virtual call in a constructor reaches no further than this class
    // anyway.
    FrameComponent::initFromObjectDesc(desc);
}

void FrameComponent::initFromObjectDesc(const Loom::ObjectDesc& desc) {
    Component::initFromObjectDesc(desc);
    initFromOwnDesc<FrameComponentDesc>(desc);
}

void FrameComponent::saveToObjectDesc(Loom::ObjectDesc& desc) const {
    Component::saveToObjectDesc(desc);
    saveToOwnDesc<FrameComponentDesc>(desc);
}

void FrameComponent::onChildRemoved(Loom::GameObject* child, bool keepScreenPosition) {
    const auto components = findAll(*child);
    if (components.empty())
        return;
    // Under the root sheet the same position would mean another place on the screen, so the
    // frame's position is converted first if it is to stay put.
    if (keepScreenPosition)
        components.back()->moveFrameToRootSheetInPlace();
    else
        components.back()->moveFrameToRootSheet();
}

bool FrameComponent::onOwnerUnparentedInCutscene(const Loom::EventArgs&) {
    moveFrameToRootSheetInPlace();
    return false;
}

} // namespace Wicker::GUI
