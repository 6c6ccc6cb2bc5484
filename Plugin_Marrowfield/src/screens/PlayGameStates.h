#pragma once

#include "Loom/GameState.h"

namespace Mfd {

/// "Main": the scene without drag and drop. The game uses it only behind the splash screens.
class MainGameState : public Loom::GameState {
public:
    explicit MainGameState(const Loom::TaskDesc& desc);
};

/// Stops the game clock while it is active. The clock runs afterwards, whether or not it did before.
class PausingGameState : public Loom::GameState {
public:
    using GameState::GameState;

    void onActivate() override;
    void onDeactivate(Loom::GameState* next) override;
};

/// "LevelChange": behind the loading screen, which is all that it shows.
class LevelChangeGameState : public PausingGameState {
public:
    explicit LevelChangeGameState(const Loom::TaskDesc& desc);
};

/// "MessageBox": while the message box is open.
class MessageBoxGameState : public PausingGameState {
public:
    explicit MessageBoxGameState(const Loom::TaskDesc& desc);
};

} // namespace Mfd
