#pragma once

#include "Loom/Task.h"
#include "Loom/TaskDesc.h"

#include <cstdint>

namespace Loom {

/// One mode of the game: playing, a menu, a loading screen. The state on top of the GameStateManager's
/// stack is the active one: it alone is updated, on real time, and gets the input.
class GameState : public Task {
public:
    /// The GUI's end of the input path.
    class GUIInputListener {
    public:
        virtual ~GUIInputListener() = default;

        /// True when the event is used up.
        virtual bool onInputEvent(const ObjectName& name, const EventArgs& args) = 0;
        virtual bool isConsumingInput() = 0;
    };

    static constexpr std::uint32_t kAllSceneSettingFlags = 0xFFFFFFFF;

    explicit GameState(const TaskDesc& desc) : Task(desc) {}

    /// An override calls its base. Here: marks the state active, and shows or hides the cursor.
    virtual void onActivate();
    /// An override calls its base. The next state may be null.
    virtual void onDeactivate(GameState* next);
    bool isActive() const { return mActive; }

    /// Gets every key and mouse event of the InputSystem. Here: hands it to the GUI listener, if any.
    virtual bool onInputEvent(const ObjectName& name, const EventArgs& args);

    /// Not owned: a listener that goes first calls GameStateManager::removeGUIInputListener.
    void setGUIInputListener(GUIInputListener* listener) { mGUIInputListener = listener; }
    GUIInputListener* getGUIInputListener() const { return mGUIInputListener; }

    /// While the state is active, only what shares a bit with these is shown.
    void setSceneSettingFlags(std::uint32_t flags) { mSceneSettingFlags = flags; }
    std::uint32_t getSceneSettingFlags() const { return mSceneSettingFlags; }

    /// Takes effect at the next activation. A state starts without a cursor.
    void setCursorVisible(bool visible) { mCursorVisible = visible; }

    /// The black bars above and below the picture, each as a fraction of the window's height.
    void setCinemascopeBorderWidth(float width) { mCinemascopeBorderWidth = width; }
    float getCinemascopeBorderWidth() const { return mCinemascopeBorderWidth; }

private:
    GUIInputListener* mGUIInputListener = nullptr;
    std::uint32_t mSceneSettingFlags = 1;
    float mCinemascopeBorderWidth = 0;
    bool mCursorVisible = false;
    bool mActive = false;
};

} // namespace Loom
