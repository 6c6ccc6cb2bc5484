/*
 * Keeps a stack of game states and makes the top one active. When the top changes, followStack()
 * deactivates the old state and activates the new one, and repeats this while their callbacks
 * change the stack again. Input events are handed to the active state alone, and the fade opacity
 * is a property so that it can be animated.
 */
#include "Loom/GameStateManager.h"

#include "Loom/InputSystem.h"
#include "Loom/Logging.h"
#include "Loom/PropertyTable.h"
#include "Loom/ScopedValue.h"

namespace Loom {
namespace {

constexpr const char* kFadeOpacity = "FadeOpacity";
constexpr float kFadeInAfterPushSeconds = 0.5f;

} // namespace

const ObjectName GameStateManager::EventGameStateManagerInitialized = "EventGameStateManagerInitialized";
const ObjectName GameStateManager::EventGameStateActivated = "EventGameStateActivated";

GameStateManager::GameStateManager() : Object("GameStateManager") {
    registerObjectFactory<GameState>("GameState");

    for (const ObjectName& event :
         {InputSystem::EventKeyPressed, InputSystem::EventKeyReleased, InputSystem::EventKeyClicked,
          InputSystem::EventKeyDoubleClicked, InputSystem::EventKeyTripleClicked,
          InputSystem::EventKeyQuadrupleClicked, InputSystem::EventMouseMoved}) {
        const auto handOn = [this, event](const EventArgs& args) {
            return mActive && mActive->onInputEvent(event, args);
        };
        mConnections.push_back(InputSystem::getInstance().connect(event, createEventHandler(handOn),
                                                                  kInputPriority, Lifetime::Connection));
    }
}

GameStateManager::~GameStateManager() {
    // The stack and the active state are cleared first, so that an onObjectRemoved() during
    // destroyAll() finds nothing to replace and activates no state on the way down.
    mStack.clear();
    mActive = nullptr;
    destroyAll();
    removeAllObjectFactories();
}

void GameStateManager::pushGameStateName(const ObjectName& name) {
    mStack.push_back(getByName(name, IfMissing::Throw));
    logProgress("Loom::GameStateManager::pushGameStateName", "Pushed game state '" + name.toString() + "'");
    if (mFadedOut)
        fadeIn(kFadeInAfterPushSeconds);
    followStack();
}

void GameStateManager::popGameState() {
    if (mStack.empty())
        return;
    logProgress("Loom::GameStateManager::popGameState",
                "Popped game state '" + getTopGameStateName().toString() + "'");
    mStack.pop_back();
    followStack();
}

// On top, one entry is popped and the state below takes over. Further down, every entry of the
// state goes without any callback, as the active state stays the same.
void GameStateManager::popGameStateName(const ObjectName& name) {
    if (getTopGameStateName() == name)
        popGameState();
    else
        std::erase(mStack, getByName(name));
}

// A change made inside a callback only sets the flag, and the outermost call acts on it. Say B is
// pushed and its onActivate() pushes C: the first pass activates B, the flag is set again, and the
// second pass deactivates B and activates C. The event then fires once, for C.
void GameStateManager::followStack() {
    mStackChanged = true;
    if (mInCallback)
        return;

    while (mStackChanged)
        activateTop();
    if (mActive)
        fire(EventGameStateActivated, ObjectEventArgs(this, mActive));
}

void GameStateManager::activateTop() {
    const ScopedValue inCallback(mInCallback, true);
    if (GameState* previous = std::exchange(mActive, nullptr))
        previous->onDeactivate(getTopGameState());

    // Cleared between the two callbacks: a change made by onDeactivate() is covered by reading the
    // top just below, while one made by onActivate() needs another pass.
    mStackChanged = false;
    mActive = getTopGameState();
    if (mActive)
        mActive->onActivate();
}

ObjectName GameStateManager::getTopGameStateName() const {
    return mStack.empty() ? ObjectName::EMPTY : mStack.back()->getName();
}

void GameStateManager::onObjectRemoved(GameState* state) {
    std::erase(mStack, state);
    if (mActive == state) {
        // Forgotten before the stack is followed, so that onDeactivate() is not called on a state
        // that is being removed.
        mActive = nullptr;
        followStack();
    }
}

void GameStateManager::removeGUIInputListener(const GameState::GUIInputListener* listener) {
    for (GameState* state : getObjectIterator()) {
        if (state->getGUIInputListener() == listener)
            state->setGUIInputListener(nullptr);
    }
}

void GameStateManager::fadeIn(float seconds) {
    mFadedOut = false;
    // Starts from full opacity even if the fade out had not got that far.
    mFadeOpacity = 1;
    animate(kFadeOpacity, 0.0f, seconds);
}

void GameStateManager::fadeOut(float seconds) {
    mFadedOut = true;
    animate(kFadeOpacity, 1.0f, seconds);
}

PropertyList GameStateManager::getPropertyList() const {
    static const PropertyTable table = {
        makeProperty(kFadeOpacity, &GameStateManager::setFadeOpacity, &GameStateManager::getFadeOpacity),
    };
    return table.appendTo(Object::getPropertyList());
}

} // namespace Loom
