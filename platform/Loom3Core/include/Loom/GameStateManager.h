#pragma once

#include "Loom/GameState.h"
#include "Loom/ObjectManager.h"
#include "Loom/Singleton.h"

#include <OgreColourValue.h>

namespace Loom {

/// Owns the game states and keeps a stack of them. It also holds the two things that frame whatever a
/// state shows: the background plate behind the GUI, and the fade in front of it.
///
/// On every push and pop the old state is deactivated before the new top is activated. A state may push
/// and pop from any of its callbacks; from onActivate and onDeactivate the stack changes at once and the
/// callbacks follow when the running one has returned.
class GameStateManager : public Object,
                         public ObjectManager<GameState, TaskDesc>,
                         public Singleton<GameStateManager> {
public:
    /// At start-up, after the plug-ins' initialise().
    static const ObjectName EventGameStateManagerInitialized;
    /// After a state's onActivate, with ObjectEventArgs: the state.
    static const ObjectName EventGameStateActivated;

    /// Of the active state's subscription to the input events: handlers with a lower number come first.
    static constexpr int kInputPriority = 100;

    GameStateManager();
    ~GameStateManager() override;

    /// Throws UnknownObjectException. A screen that is faded out fades in again.
    void pushGameStateName(const ObjectName& name);
    /// Does nothing on an empty stack.
    void popGameState();
    /// Takes the state off the stack, also from under others, which stay as they are.
    void popGameStateName(const ObjectName& name);

    /// Null, or EMPTY, for an empty stack.
    GameState* getTopGameState() const { return mStack.empty() ? nullptr : mStack.back(); }
    ObjectName getTopGameStateName() const;
    /// The top state, except in the middle of a change.
    GameState* getActiveGameState() const { return mActive; }
    /// From the bottom to the top.
    const std::vector<GameState*>& getStack() const { return mStack; }

    /// Takes the listener from every state that has it.
    void removeGUIInputListener(const GameState::GUIInputListener* listener);

    void setBackgroundPlateVisible(bool visible) { mPlateVisible = visible; }
    bool isBackgroundPlateVisible() const { return mPlateVisible; }
    void setBackgroundPlateColor(const Ogre::ColourValue& colour) { mPlateColour = colour; }
    const Ogre::ColourValue& getBackgroundPlateColor() const { return mPlateColour; }

    /// From black to the picture. Neither fade blocks.
    void fadeIn(float seconds);
    /// From what shows now to black, where it stays.
    void fadeOut(float seconds);
    /// From 0, clear, to 1, black.
    float getFadeOpacity() const { return mFadeOpacity; }

    PropertyList getPropertyList() const override;

protected:
    /// A state that goes leaves the stack without being deactivated.
    void onObjectRemoved(GameState* state) override;

private:
    void setFadeOpacity(float opacity) { mFadeOpacity = opacity; }
    void followStack();
    void activateTop();

    std::vector<GameState*> mStack;
    GameState* mActive = nullptr;
    bool mStackChanged = false;
    bool mInCallback = false;
    std::vector<ConnectionPtr> mConnections;

    Ogre::ColourValue mPlateColour{0, 0, 0, 1};
    bool mPlateVisible = false;
    float mFadeOpacity = 0;
    bool mFadedOut = false;
};

} // namespace Loom
