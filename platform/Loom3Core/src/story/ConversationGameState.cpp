/*
 * Ties a running conversation to the game state stack, passing the time and the player's wish to
 * go on to the ConversationManager.
 */
#include "story/ConversationGameState.h"

#include "Loom/ConversationManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"

namespace Loom {

namespace {

bool asksForNextLine(const ObjectName& event, const EventArgs& args) {
    // The mouse counts when clicked and the keys when pressed, so a mouse button that merely goes
    // down ends no line.
    if (event == InputSystem::EventKeyClicked)
        return args.as<KeyEventArgs>().getKey() == KeyCode::MouseLeft;
    if (event != InputSystem::EventKeyPressed)
        return false;
    const KeyCode key = args.as<KeyEventArgs>().getKey();
    return key == KeyCode::Space || key == KeyCode::Return || key == KeyCode::PadConfirm;
}

} // namespace

ConversationGameState::ConversationGameState() : GameState(TaskDesc(ConversationManager::kGameStateName)) {
    setSceneSettingFlags(ConversationManager::kSceneSettingFlags);
    setCursorVisible(true);
}

void ConversationGameState::onActivate() {
    // The answers are GUI windows. The engine knows no GUI, but a state below this one does.
    for (const GameState* state : GameStateManager::getInstance().getStack()) {
        // A listener of its own from an earlier activation is passed over. If several states have
        // one, the last in the stack's order stays.
        if (state != this && state->getGUIInputListener())
            setGUIInputListener(state->getGUIInputListener());
    }
    GameState::onActivate();
}

void ConversationGameState::onUpdate(float seconds) {
    ConversationManager::getInstance().update(seconds);
}

bool ConversationGameState::onInputEvent(const ObjectName& name, const EventArgs& args) {
    if (asksForNextLine(name, args))
        ConversationManager::getInstance().skipLine();
    // Passed on even when it has ended a line.
    return GameState::onInputEvent(name, args);
}

} // namespace Loom
