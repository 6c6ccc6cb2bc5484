#pragma once

#include "Loom/Object.h"

#include <vector>

namespace Loom {
class GUIWindow;
}

namespace Mfd {

/// A bar that fills while the player is at a minigame, and then a button that starts the cutscene which
/// solves it.
class MinigameSkip {
public:
    static constexpr float kDefaultTime = 10;

    MinigameSkip() = default;
    MinigameSkip(const MinigameSkip&) = delete;
    MinigameSkip& operator=(const MinigameSkip&) = delete;
    ~MinigameSkip();

    /// They start hidden. Comes before setActive() and reset().
    void createWidgets();

    /// Switching it off also takes the button away and empties the bar.
    void setActive(bool active);
    bool isActive() const { return mActive; }

    /// Seconds until the button is revealed.
    void setTime(float seconds) { mTime = seconds; }
    float getTime() const { return mTime; }
    void setElapsedTime(float seconds) { mElapsedTime = seconds; }
    float getElapsedTime() const { return mElapsedTime; }

    /// Without one the button does nothing.
    void setCutsceneName(const Loom::ObjectName& name) { mCutsceneName = name; }
    const Loom::ObjectName& getCutsceneName() const { return mCutsceneName; }

    /// The next setActive() goes by it.
    void setButtonShown(bool shown) { mButtonShown = shown; }
    bool isButtonShown() const { return mButtonShown; }

    /// A tenth of a second has passed.
    void updateMinigameSkipBar();
    /// As at the start.
    void reset();

private:
    void createBar();
    void createButton();
    void growBar(float share, float seconds);
    void revealButton();

    bool onSkipButtonClicked(const Loom::EventArgs&);
    bool onSkipButtonEntered(const Loom::EventArgs&);
    bool onSkipButtonLeft(const Loom::EventArgs&);

    bool mActive = false;
    bool mButtonShown = false;
    float mTime = kDefaultTime;
    float mElapsedTime = 0;
    Loom::ObjectName mCutsceneName;

    // The window manager's
    Loom::GUIWindow* mBanner = nullptr;
    Loom::GUIWindow* mBar = nullptr;
    Loom::GUIWindow* mButton = nullptr;
    std::vector<Loom::ConnectionPtr> mConnections;
};

} // namespace Mfd
