/*
 * Runs a game state that is played with the mouse over the GUI. Activation binds the keys and
 * makes the ShapeManager the listener for GUI input; deactivation drops any drag and puts the
 * default keys back. In between, the flag for the held left button links key events to mouse
 * moves, and so turns a press, a move and a release into a drag.
 */
#include "Wicker/HiddenObjectGameState.h"

#include "Loom/ClockManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"
#include "Wicker/DragNDropSupport.h"
#include "Wicker/ShapeManager.h"

namespace Wicker::GUI {

HiddenObjectGameState::HiddenObjectGameState(const Loom::TaskDesc& desc) : GameState(desc) {
    // While this state is active, applySceneFlagsOfActiveGameState passes these flags on as the
    // visibility mask of the shapes.
    setSceneSettingFlags(1);
}

void HiddenObjectGameState::configureKeyMappings() {
    auto& input = Loom::InputSystem::getInstance();
    // Reset first, so that no binding of an earlier state stays in force.
    input.resetVirtualKeyMapping();
    input.setVirtualKey(KeyLeftButton, Loom::KeyCode::MouseLeft);
    input.setVirtualKey(KeyRightButton, Loom::KeyCode::MouseRight);
    input.setVirtualKey(ShapeManager::KeyPageDown, Loom::KeyCode::PageDown);
    // The layout editor opens over play as over any other state.
    input.setVirtualKey(ShapeManager::KeyOpenEditor, Loom::KeyCode::F10,
                        Loom::KeyModifier::Control | Loom::KeyModifier::Shift);
    ShapeManager::getInstance().setVirtualKeyForShapeActivation(KeyLeftButton);
}

void HiddenObjectGameState::onActivate() {
    GameState::onActivate();
    configureKeyMappings();
    Loom::InputSystem::getInstance().setRepeatEventsEnabled(true);
    setGUIInputListener(ShapeManager::getInstancePtr());
    Loom::ClockManager::getInstance().getGameClock().setRunning(true);
}

void HiddenObjectGameState::onDeactivate(Loom::GameState* next) {
    // The release may arrive when another state is active. A flag left set would let the first
    // mouse move after a return start a drag with no button held.
    mMouseDown = false;
    DragNDropSupport::getInstance().cancelDragging();
    GameState::onDeactivate(next);
    Loom::InputSystem::getInstance().resetVirtualKeyMapping();
    ShapeManager::getInstance().configureDefaultKeyMapping();
}

bool HiddenObjectGameState::onInputEvent(const Loom::ObjectName& name, const Loom::EventArgs& args) {
    if (GameState::onInputEvent(name, args))
        return true;
    if (!isActive()) // a handler of the GUI has pushed another state
        return false;

    // What is acted on from here down still returns false, so the caller does not take the event
    // as used up. Every move with the button held calls onStartDragging, not just the first.
    if (args.isType(Loom::KeyEventArgs::kTypeId))
        onKeyEvent(name, args.as<Loom::KeyEventArgs>().getVirtualKey());
    else if (name == Loom::InputSystem::EventMouseMoved && mMouseDown)
        DragNDropSupport::getInstance().onStartDragging();
    return false;
}

void HiddenObjectGameState::onKeyEvent(const Loom::ObjectName& name, unsigned virtualKey) {
    if (name == Loom::InputSystem::EventKeyPressed && virtualKey == KeyLeftButton) {
        mMouseDown = true;
    } else if (name == Loom::InputSystem::EventKeyPressed && virtualKey == KeyLeave) {
        Loom::GameStateManager::getInstance().popGameState();
    } else if (name == Loom::InputSystem::EventKeyReleased && virtualKey == KeyLeftButton) {
        mMouseDown = false;
        DragNDropSupport::getInstance().onStopDragging();
    }
}

} // namespace Wicker::GUI
