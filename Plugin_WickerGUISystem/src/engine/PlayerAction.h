#pragma once

#include "Loom/Application.h"
#include "Loom/PlayerActionComponent.h"

namespace Wicker::GUI {

/// Null without a player, or when the player has none.
inline Loom::PlayerActionComponent* findPlayerAction() {
    const Loom::GameObject* player = Loom::Application::getInstance().getPlayer();
    return player ? player->getComponent<Loom::PlayerActionComponent>() : nullptr;
}

} // namespace Wicker::GUI
