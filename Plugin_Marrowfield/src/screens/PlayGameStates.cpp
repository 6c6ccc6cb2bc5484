/*
 * The constructors set the cursor and scene flags of their states, while the two hooks of the
 * pausing base stop and restart the game clock.
 */
#include "screens/PlayGameStates.h"

#include "app/GameConstants.h"

#include "Loom/ClockManager.h"

namespace Mfd {

MainGameState::MainGameState(const Loom::TaskDesc& desc) : GameState(desc) {
    setCursorVisible(true);
    setSceneSettingFlags(SceneFlag::kPlay);
}

// A derived state that overrides either hook has to call this version too, or the clock is not
// switched.
void PausingGameState::onActivate() {
    GameState::onActivate();
    Loom::ClockManager::getInstance().getGameClock().setRunning(false);
}

void PausingGameState::onDeactivate(Loom::GameState* next) {
    GameState::onDeactivate(next);
    Loom::ClockManager::getInstance().getGameClock().setRunning(true);
}

LevelChangeGameState::LevelChangeGameState(const Loom::TaskDesc& desc) : PausingGameState(desc) {
    setSceneSettingFlags(SceneFlag::kLevelChange);
}

MessageBoxGameState::MessageBoxGameState(const Loom::TaskDesc& desc) : PausingGameState(desc) {
    setCursorVisible(true);
    setSceneSettingFlags(kAllSceneSettingFlags);
}

} // namespace Mfd
