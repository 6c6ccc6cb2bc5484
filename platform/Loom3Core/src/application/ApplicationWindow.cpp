/*
 * Chooses, opens and resizes the window, and shows texts and logos in it. Before the window
 * exists, setWindowSize() only stores a size, which chooseVideoMode() and openWindow() then use.
 * Afterwards, a resize by the user and one by the settings take the same path: setWindowSize()
 * checks the size, and announceWindowSize() passes it to the display, the GUI's totals and the
 * event's listeners.
 */
#include "Loom/Application.h"

#include "Loom/ApplicationModule.h"
#include "Loom/GUIAlignmentHelper.h"
#include "Loom/Logging.h"
#include "Loom/RenderTask.h"
#include "application/Subsystems.h"

#include <OgreTextureManager.h>

#include <set>

namespace Loom {
namespace {

constexpr Rect2D kCommonWindowSizes[] = {
    {800, 600},  {1024, 768}, {1280, 720},  {1280, 800},  {1280, 960},  {1280, 1024}, {1366, 768},
    {1440, 900}, {1600, 900}, {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440},
};

// Inclusive: a side of 16384 is accepted, one of 16385 is refused.
constexpr std::uint32_t kLongestWindowSide = 16384;
constexpr float kLogoFadeSeconds = 0.5f;

// Runs whole frames, so it may overshoot: 0.5 seconds at 0.2 a frame takes three frames. Zero
// seconds runs none.
void runFramesFor(float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Timer::getInstance().getFrameTime())
        TaskManager::getInstance().updateTasksOnce();
}

} // namespace

Ogre::RenderWindow* Application::getRenderWindow() const {
    return mSubsystems->display->getRenderWindow();
}

Ogre::SceneManager* Application::getSceneManager() const {
    return mSubsystems->display->getSceneManager();
}

Rect2D Application::getDesktopSize() const {
    return mSubsystems->display->getDesktopSize();
}

std::vector<std::string> Application::getSupportedResolutions() const {
    const std::vector<Rect2D> modes = mSubsystems->display->getVideoModes();
    // The set drops sizes that the display and the common list share, and keeps the result sorted.
    std::set<Rect2D> sizes(modes.begin(), modes.end());
    const Rect2D desktop = getDesktopSize();
    for (const Rect2D& size : kCommonWindowSizes) {
        // Both sides have to fit: a 1920x1080 desktop gets 1366x768 but not 1600x1200, whose
        // height is too large.
        if (size.width <= desktop.width && size.height <= desktop.height)
            sizes.insert(size);
    }

    std::vector<std::string> texts;
    for (const Rect2D& size : sizes)
        texts.push_back(toString(size));
    return texts;
}

void Application::chooseVideoMode() {
    // Taken before the module is called, as its handler may change mWindowSize.
    const Rect2D configuredSize = mWindowSize;
    if (mModule)
        mModule->onVideoModeListCreated(getSupportedResolutions());

    // A window size asked for on the command line holds over the game's choice for a first start.
    if (mOptions.settings.contains("window_size") && !mFullscreen)
        mWindowSize = configuredSize;
}

void Application::openWindow() {
    // The display returns the size it really opened, which may differ from the one requested.
    mWindowSize = mSubsystems->display->openWindow({
        .title = mWindowTitle,
        .size = mWindowSize,
        .fullscreen = mFullscreen,
        .onResized = [this](const Rect2D& size) { setWindowSize(size); },
        .onClosed = [this] { quit(); },
    });
    URect::TOTAL_X = mWindowSize.width;
    URect::TOTAL_Y = mWindowSize.height;
}

void Application::setWindowSize(const Rect2D& size) {
    if (std::min(size.width, size.height) == 0 || std::max(size.width, size.height) > kLongestWindowSide) {
        logNotice("Loom::Application::setWindowSize", "No window can be " + toString(size));
        return;
    }
    // No scene manager means no window yet, as when the settings are read, so there is nothing to
    // resize or announce.
    if (!getSceneManager()) {
        mWindowSize = size;
        return;
    }

    // Each side is raised on its own: with a minimum of 1024x768, a request for 640x900 becomes
    // 1024x900.
    const Rect2D allowed{std::max(size.width, mMinimumWindowSize.width),
                         std::max(size.height, mMinimumWindowSize.height)};
    // An unchanged size is not announced again, which ends the round when the display reports back
    // the size that it was just given.
    if (allowed != mWindowSize && (!mModule || mModule->onValidateWindowSize(allowed))) {
        mWindowSize = allowed;
        announceWindowSize();
    } else if (size != mWindowSize) {
        // The request was refused or raised back to the current size, so the window itself may now
        // differ from mWindowSize and is put back.
        mSubsystems->display->resize(mWindowSize, mMinimumWindowSize);
    }
}

void Application::announceWindowSize() {
    const Rect2D& native = GUIAlignmentHelper::GlobalNativeResolution;
    // The native size becomes the minimum only once the window exceeds it in both directions;
    // until then the earlier minimum stays.
    if (mWindowSize.width > native.width && mWindowSize.height > native.height)
        mMinimumWindowSize = native;
    mSubsystems->display->resize(mWindowSize, mMinimumWindowSize);

    // Updated before the event, so that its handlers lay out against the new size.
    URect::TOTAL_X = mWindowSize.width;
    URect::TOTAL_Y = mWindowSize.height;
    logProgress("Loom::Application::setWindowSize", "Window size is " + toString(mWindowSize));
    fire(EventWindowSizeChanged, WindowSizeEventArgs(this, mWindowSize));
}

void Application::showText(const std::string& text, float seconds) {
    logProgress("Loom::Application::showText", text);
    mSubsystems->onScreenText.show(text, seconds);
}

// Returns only after the logo has gone, running the task loop's frames itself meanwhile. It needs
// the RenderTask, so startStandingTasks() has to come first. A texture that cannot be loaded is
// logged and skipped.
void Application::showCompanyLogo(const std::string& textureName, LogoFade fade, float seconds) {
    Ogre::TexturePtr logo;
    try {
        logo = Ogre::TextureManager::getSingleton().load(textureName, Ogre::RGN_DEFAULT);
    } catch (const Ogre::Exception& error) {
        logError("Loom::Application::showCompanyLogo", textureName + ": " + error.getDescription());
        return;
    }

    const float fadeSeconds = fade == LogoFade::Yes ? kLogoFadeSeconds : 0;
    RenderTask& renderTask = *mSubsystems->tasks.find<RenderTask>("RenderTask");
    renderTask.setLogo(logo);
    mSubsystems->gameStates.fadeIn(fadeSeconds);
    // The fade-in is part of this time and the fade-out comes on top: 3 seconds with fading last
    // about 3.5.
    runFramesFor(seconds);
    if (fade == LogoFade::Yes)
        mSubsystems->gameStates.fadeOut(fadeSeconds);
    runFramesFor(fadeSeconds);
    renderTask.setLogo(nullptr);
}

} // namespace Loom
