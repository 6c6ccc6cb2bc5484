#pragma once

#include "Loom/GameState.h"

namespace Loom {

/// On top during a conversation. A left click, Space, Return or the pad's A button ends the line.
class ConversationGameState : public GameState {
public:
    ConversationGameState();

    void onActivate() override;
    void onUpdate(float seconds) override;
    bool onInputEvent(const ObjectName& name, const EventArgs& args) override;
};

} // namespace Loom
