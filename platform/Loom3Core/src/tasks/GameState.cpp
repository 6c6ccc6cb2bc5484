/*
 * Tracks whether a state is active, applies its cursor setting on activation and offers input to
 * its GUI listener, if any.
 */
#include "Loom/GameState.h"

#include "Loom/Cursor.h"

namespace Loom {

void GameState::onActivate() {
    mActive = true;
    Cursor::getInstance().setVisible(mCursorVisible);
}

void GameState::onDeactivate(GameState*) {
    mActive = false;
}

bool GameState::onInputEvent(const ObjectName& name, const EventArgs& args) {
    return mGUIInputListener && mGUIInputListener->onInputEvent(name, args);
}

} // namespace Loom
