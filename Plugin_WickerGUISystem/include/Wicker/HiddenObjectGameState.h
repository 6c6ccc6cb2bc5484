#pragma once

#include "Loom/GameState.h"

namespace Wicker::GUI {

/// The state in which a scene is played with the mouse: clicking, and dragging one object onto another.
class HiddenObjectGameState : public Loom::GameState {
public:
    static constexpr const char* kName = "HiddenObjectGameState";

    /// This state maps no key to KeyLeave.
    enum VirtualKey : unsigned { KeyLeftButton = 1, KeyRightButton = 2, KeyLeave = 3 };

    explicit HiddenObjectGameState(const Loom::TaskDesc& desc);

    /// Also sets the game clock running.
    void onActivate() override;
    /// Calls off a mouse drag.
    void onDeactivate(Loom::GameState* next) override;
    bool onInputEvent(const Loom::ObjectName& name, const Loom::EventArgs& args) override;

    void configureKeyMappings();

private:
    void onKeyEvent(const Loom::ObjectName& name, unsigned virtualKey);

    bool mMouseDown = false;
};

} // namespace Wicker::GUI
