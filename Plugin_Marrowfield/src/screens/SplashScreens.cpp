/*
 * Plays the splash pictures in a blocking sequence that updates the engine's tasks frame by frame.
 * The entry point pushes a game state, walks through the matching files and passes each name to a
 * dispatcher. Two known names get their own sound, layout and duration there, and the others go to
 * the application's logo display. Both windows of a sequence are named after their pictures, and
 * closing finds them by these names.
 */
#include "screens/SplashScreens.h"

#include "app/GameConstants.h"

#include "Loom/Application.h"
#include "Loom/Cursor.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/SoundManagerOAL.h"
#include "Loom/TaskManager.h"
#include "Loom/Timer.h"

#include <OgreResourceGroupManager.h>

#include <algorithm>

namespace Mfd {

using Loom::GUIWindow;
using Loom::UVector2;

namespace {

constexpr const char* kDeveloperSplash = "a_forge9_splashscreen.dds";
constexpr const char* kPublisherSplash = "meridian_splashscreen.dds";
constexpr float kDeveloperSeconds = 3;
constexpr float kPublisherSeconds = 7;
constexpr float kOtherLogoSeconds = 2;

constexpr float kFadeSeconds = 1;
constexpr float kPictureDelaySeconds = 0.5f;
constexpr float kPictureFadeOutSeconds = 0.5f;
// Longer than both closing fades, 1 s for the screen and 0.5 s for the picture, so they are over
// before the windows are destroyed.
constexpr float kClosingSeconds = 1.1f;

constexpr unsigned kBackgroundDepth = 110;
constexpr float kMissingPictureSize = 512;
constexpr float kAspectTolerance = 0.0001f;

/// Returns the time that has then passed.
float runFramesUntil(float end, float time = 0) {
    // Counting from a given time lets a second call carry on where the first ended, overshoot
    // included. With frames of 0.2 s, waiting until 0.5 returns 0.6. No frame runs if the end has
    // already been reached.
    for (; time < end; time += Loom::Timer::getInstance().getFrameTime())
        Loom::TaskManager::getInstance().updateTasksOnce();
    return time;
}

GUIWindow& createWindow(const std::string& picture) {
    GUIWindow& window = *Loom::GUIWindowManager::getInstance().create(picture, "GUIImageElement");
    window.setFrameEnabled(false);
    window.setEnabled(false);
    window.setImage(picture);
    return window;
}

void centre(GUIWindow& window) {
    Ogre::Vector2 size = window.getNativeImageSize();
    // Without a native size the window would have no extent, so it becomes a square of 512 pixels.
    if (size.isZeroLength())
        size = Ogre::Vector2(kMissingPictureSize);
    window.setSize(UVector2::pixels(size));
    // Anchored at the middle of the screen and moved back by half the size: a picture of 400 x 200
    // starts 200 pixels left of the middle and 100 above it.
    window.setPosition({{0.5f, -size.x / 2}, {0.5f, -size.y / 2}});
}

/// As wide as the screen. A picture of a wider shape than that keeps its proportions; any other is stretched.
void fitToScreen(GUIWindow& window) {
    float height = 1;
    if (const Ogre::Vector2 size = window.getNativeImageSize(); !size.isZeroLength()) {
        const Ogre::Vector2 screen = Loom::Application::getInstance().getWindowSize().asVector2();
        const float screenAspect = screen.x / screen.y;
        const float pictureAspect = size.x / size.y;
        // On a screen of 1280 x 960 (1.333), a picture of 1920 x 1080 (1.778) gets a height of
        // 0.75, with 0.125 free above and below. The tolerance keeps rounding from shrinking a
        // picture of the screen's own shape.
        if (pictureAspect - screenAspect >= kAspectTolerance)
            height = screenAspect / pictureAspect;
    }
    window.setPosition(UVector2::relative(0, (1 - height) / 2));
    window.setSize(UVector2::relative(1, height));
}

void showSplashScreen(const std::string& fileName) {
    if (fileName == kDeveloperSplash) {
        Loom::SoundManagerOAL::getInstance().play("forge9_logo");
        showDeveloperSplash(CloseSplash::Yes, kDeveloperSeconds);
    } else if (fileName == kPublisherSplash) {
        Loom::SoundManagerOAL::getInstance().play("meridian_logo");
        showSplashImages(kPublisherSplash, "white.dds", CloseSplash::Yes, kPublisherSeconds);
    } else {
        Loom::Application::getInstance().showCompanyLogo(fileName, Loom::LogoFade::Yes, kOtherLogoSeconds);
    }
}

} // namespace

void showSplashImages(const std::string& picture, const std::string& background, CloseSplash close,
                      float holdSeconds) {
    GUIWindow& backgroundWindow = createWindow(background);
    fitToScreen(backgroundWindow);
    backgroundWindow.setDepth(kBackgroundDepth);
    backgroundWindow.show();

    GUIWindow& pictureWindow = createWindow(picture);
    centre(pictureWindow);
    pictureWindow.setBackgroundEnabled(false);
    pictureWindow.moveToFront();
    pictureWindow.setAlpha(0);

    auto& states = Loom::GameStateManager::getInstance();
    states.setBackgroundPlateVisible(true);
    states.fadeIn(kFadeSeconds);
    Loom::Cursor::getInstance().hide();
    const float time = runFramesUntil(kPictureDelaySeconds);

    pictureWindow.show();
    pictureWindow.animate("Alpha", 1.0f, kFadeSeconds);
    runFramesUntil(holdSeconds, time);
    // Both windows stay in the window manager under their picture names.
    if (close == CloseSplash::No)
        return;

    states.fadeOut(kFadeSeconds);
    pictureWindow.animate("Alpha", 0.0f, kPictureFadeOutSeconds);
    runFramesUntil(kClosingSeconds);
    Loom::GUIWindowManager::getInstance().destroy(background);
    Loom::GUIWindowManager::getInstance().destroy(picture);
}

void showDeveloperSplash(CloseSplash close, float holdSeconds) {
    // The file that stands for this splash in the folder serves as the background here; the logo
    // in front is a second picture.
    showSplashImages("forge9_logo_color.dds", kDeveloperSplash, close, holdSeconds);
}

void showSplashScreens() {
    // Without a game state the GUI would open its layout editor, and leave that under the game.
    auto& states = Loom::GameStateManager::getInstance();
    states.pushGameStateName(GameStateName::kMain);
    Loom::Cursor::getInstance().hide();

    for (const char* pattern : {"*_splashscreen.png", "*_splashscreen.dds"}) {
        const Ogre::StringVectorPtr fileNames =
            Ogre::ResourceGroupManager::getSingleton().findResourceNames(Ogre::RGN_DEFAULT, pattern);
        std::ranges::sort(*fileNames);
        for (const std::string& fileName : *fileNames)
            showSplashScreen(fileName);
    }
    // Balances the push above, so the caller finds the stack as it was.
    states.popGameState();
}

} // namespace Mfd
