#pragma once

#include "Loom/GUIWindow.h"

#include <string>

namespace Loom {

/// The note that Application::showText puts at the top of the screen. A new one replaces it.
class OnScreenText {
public:
    void show(const std::string& text, float seconds);
    void update(float seconds);

private:
    WeakRef<GUIWindow> mWindow;
    float mSecondsLeft = 0;
};

} // namespace Loom
