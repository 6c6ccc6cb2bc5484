/*
 * Draws the loading screen from three windows, which are found by name whenever they are needed.
 * The level's name picks the picture first; the start of loading then pushes a game state, stacks
 * plate, picture and text in that order and fades them in. The end of loading fades them out,
 * frees the windows and pops the state. Both fades are blocking loops that update the task manager
 * themselves and add up the measured frame times.
 */
#include "screens/LevelLoadingPresenter.h"

#include "app/GameConstants.h"
#include "app/MfdApplicationModule.h"

#include "Loom/Application.h"
#include "Loom/ClockManager.h"
#include "Loom/GUIAlignmentHelper.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/StringMultiTable.h"
#include "Loom/TaskManager.h"
#include "Loom/Timer.h"

#include <OgreResourceGroupManager.h>

namespace Mfd {
namespace {

constexpr const char* kPlateName = "load_background";
constexpr const char* kPictureName = "load_image";
constexpr const char* kTextName = "load_text";

// Within a fade the plate and the picture take turns.
constexpr float kFadeSeconds = 1;
// The second turn starts 0.4 s into a fade. Going in, the plate is opaque by then and the picture
// is done at 0.4 + 0.5 = 0.9 s; going out, the picture is done at 0.5 s and the plate at 0.8 s.
// Both fit into the one second of the loop, so a longer fade here needs a larger kFadeSeconds too.
constexpr float kFirstTurnSeconds = 0.4f;
constexpr float kPlateFadeSeconds = 0.4f;
constexpr float kPictureFadeSeconds = 0.5f;

constexpr float kBarelyVisible = 0.01f;
constexpr float kTextHeight = 32;

Loom::GUIWindowManager& windows() {
    return Loom::GUIWindowManager::getInstance();
}

Loom::GUIWindow& plate() {
    return *windows().requestImageElement(kPlateName);
}

Loom::GUIWindow& picture() {
    return *windows().requestImageElement(kPictureName);
}

Loom::GUIWindow& text() {
    return *windows().requestTextElement(kTextName);
}

/// The design resolution, scaled to fit the window, in its middle.
void coverScreen(Loom::GUIWindow& window) {
    // The smaller ratio wins so that the result fits both ways: a window twice as wide and 1.5
    // times as high as the native resolution gives 1.5 times the design resolution.
    const Ogre::Vector2 scales = Loom::Application::getInstance().getWindowSize().asVector2() /
                                 Loom::GUIAlignmentHelper::GlobalNativeResolution.asVector2();
    const Ogre::Vector2 size = kDesignResolution.asVector2() * std::min(scales.x, scales.y);
    window.setSize(Loom::UVector2::pixels(size));
    // Half the window minus half the size centres it; a width of 1200 pixels starts 600 left of
    // the middle.
    window.setPosition({{0.5f, -size.x / 2}, {0.5f, -size.y / 2}});
}

void showInFront(Loom::GUIWindow& window, float alpha) {
    window.setFrameEnabled(false);
    window.setEnabled(false);
    // Each window goes in front of those shown before it, so the order of the show calls decides
    // what covers what.
    window.moveToFront();
    window.setAlpha(alpha);
    window.setVisibilityFlags(SceneFlag::kLevelChange);
    window.show();
}

void showPlate() {
    Loom::GUIWindow& window = plate();
    coverScreen(window);
    window.setImage("");
    window.setBackgroundEnabled(true);
    window.setBackgroundColor(Ogre::ColourValue::Black);
    showInFront(window, kBarelyVisible);
}

void showPicture(const std::string& imageName) {
    Loom::GUIWindow& window = picture();
    coverScreen(window);
    window.setBackgroundEnabled(false);
    window.setImage(imageName);
    showInFront(window, 0);
}

void showText() {
    Loom::GUIWindow& window = text();
    window.setSize({{0.5f, 0}, {0, kTextHeight}});
    // A width of one half that starts at one quarter is centred, and the text's lower edge lies on
    // the middle of the screen.
    window.setPosition({{0.25f, 0}, {0.5f, -kTextHeight}});
    window.setHorizontalFormatting(Loom::GUIWindow::HorizontalTextFormatting::Centered);
    window.setFont("Veracruz-32");
    window.setBackgroundEnabled(false);
    window.setText(Loom::StringMultiTable::getInstance().getString(kInterfaceStrings, "ID_LOADING"));
    showInFront(window, kBarelyVisible);
}

/// Returns the frame's length.
float drawFrame() {
    Loom::TaskManager::getInstance().updateTasksOnce();
    return Loom::Timer::getInstance().getFrameTime();
}

// Lets the game clock run for just one frame and leaves it stopped, so the game does not advance
// during the rest of the fade.
float drawFrameWithGameRunning() {
    Loom::Clock& clock = Loom::ClockManager::getInstance().getGameClock();
    clock.setRunning(true);
    const float seconds = drawFrame();
    clock.setRunning(false);
    return seconds;
}

void fadeIn() {
    bool pictureIsFading = false;
    for (float time = 0; time <= kFadeSeconds; time += drawFrame()) {
        // The plate's alpha is computed from the time, not animated: 0.2 s gives 0.5, and from 0.4
        // s on the clamp holds it at 1.
        plate().setAlpha(Loom::Math::clamp(time / kPlateFadeSeconds, 0, 1));
        // The exchange makes this branch run once, or the animations would restart with every
        // frame.
        if (time > kFirstTurnSeconds && !std::exchange(pictureIsFading, true)) {
            picture().setAlpha(kBarelyVisible);
            picture().animate("Alpha", 1.0f, kPictureFadeSeconds);
            text().animate("Alpha", 1.0f, kPictureFadeSeconds);
        }
    }
    drawFrame();
}

void fadeOut() {
    picture().animate("Alpha", 0.0f, kPictureFadeSeconds);
    text().hide();

    // The new level gets one update while the screen still covers it.
    bool plateIsFading = false;
    for (float time = drawFrameWithGameRunning(); time <= kFadeSeconds; time += drawFrame()) {
        if (time > kFirstTurnSeconds && !std::exchange(plateIsFading, true))
            plate().animate("Alpha", 0.0f, kPlateFadeSeconds);
    }
    drawFrame();
}

} // namespace

// Outside a game the start screen is chosen without looking at the level. Otherwise a level
// "garden" gives "garden.dds", or the default picture if there is no such resource. An unknown
// level keeps the name chosen before, which goes through the same check.
void LevelLoadingPresenter::selectLoadingImage(const Loom::ObjectName& levelName) {
    if (!MfdApplicationModule::getInstance().isGameInProgress()) {
        mLoadingImageName = "screen_start.png";
        return;
    }

    if (const Loom::Level* level = Loom::LevelManager::getInstance().getByName(levelName))
        mLoadingImageName = level->getLevelName() + ".dds";
    if (!Ogre::ResourceGroupManager::getSingleton().resourceExists(Ogre::RGN_DEFAULT, mLoadingImageName))
        mLoadingImageName = kDefaultImage;
}

// Reads the name that selectLoadingImage stored, so that call has to come first. Returns only when
// the fade is over.
void LevelLoadingPresenter::onLoadingStarted() {
    Loom::GameStateManager::getInstance().pushGameStateName(GameStateName::kLevelChange);
    showPlate();
    showPicture(mLoadingImageName);
    showText();
    fadeIn();
}

// With the fade-out disabled, the pushed state stays on the stack along with the windows.
void LevelLoadingPresenter::onLoadingFinished() {
    if (!fadeOutEnabled)
        return;

    fadeOut();
    windows().freeTextElement(kTextName);
    windows().freeImageElement(kPictureName);
    windows().freeImageElement(kPlateName);
    Loom::GameStateManager::getInstance().popGameState();
}

} // namespace Mfd
