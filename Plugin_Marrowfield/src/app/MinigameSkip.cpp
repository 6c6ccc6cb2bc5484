/*
 * Runs a countdown bar and, once the bar is full, a button that starts a cutscene. createWidgets()
 * builds the windows hidden, setActive() brings them in line with the stored state, and each
 * updateMinigameSkipBar() call moves the bar on by one tick until it reveals the button. A click
 * stops the countdown, fades the widgets out and hands the stored name to the cutscene manager.
 * The windows are requested and freed by name through the window manager, and the pointers are
 * null until createWidgets() has run.
 */
#include "app/MinigameSkip.h"

#include "app/GameConstants.h"

#include "Loom/CutsceneManager.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/StringMultiTable.h"

namespace Mfd {

using Loom::GUIWindow;
using Loom::UVector2;

namespace {

constexpr const char* kBannerName = "Mfd/Interface/Image/TimebarSkipBackgroundMinigame";
constexpr const char* kBarName = "Mfd/Interface/Image/TimebarSkipMinigame";
constexpr const char* kButtonName = "Mfd/Interface/Image/ButtonSkipMinigame";
constexpr const char* kButtonTextName = "Mfd/Interface/Text/ButtonSkipMinigameText";

// In pixels
constexpr float kBarWidth = 492;
constexpr float kBarHeight = 6;

constexpr float kButtonAlpha = 0.7f;

// In seconds
constexpr float kTickTime = 0.1f;
constexpr float kFadeTime = 1;
constexpr float kRevealTime = 0.5f;
constexpr float kHoverTime = 0.1f;
constexpr float kAtOnce = 0;

GUIWindow* setUp(GUIWindow* window, GUIWindow* parent, const UVector2& position, const UVector2& size) {
    window->setVisibilityFlags(SceneFlag::kPlay);
    window->setAlwaysOnTop(true);
    window->moveToFront();
    if (parent)
        window->setParent(parent);
    window->setSize(size);
    window->setPosition(position);
    window->setFrameEnabled(false);
    window->setBackgroundEnabled(false);
    // Of the windows set up here, only the skip button is enabled later, in setActive() and
    // revealButton().
    window->setEnabled(false);
    return window;
}

} // namespace

MinigameSkip::~MinigameSkip() {
    auto& windows = Loom::GUIWindowManager::getInstance();
    windows.freeTextElement(kButtonTextName);
    // The text hangs under the button and the bar under the banner, so children are freed before
    // their parents.
    for (const char* name : {kButtonName, kBarName, kBannerName})
        windows.freeImageElement(name);
}

void MinigameSkip::createWidgets() {
    createBar();
    createButton();
}

void MinigameSkip::createBar() {
    auto& windows = Loom::GUIWindowManager::getInstance();
    // Half the width minus 256 pixels centres the 512-pixel banner.
    mBanner = setUp(windows.requestImageElement(kBannerName), nullptr, {{0.5f, -256}, {0, 10}},
                    UVector2::pixels(512, 32));
    mBanner->setImage("skip_banner.png");
    mBanner->hide();

    // The bar starts with no width. Full, it is 492 pixels wide, which leaves 10 of the banner's
    // 512 free at either end.
    mBar = setUp(windows.requestImageElement(kBarName), mBanner, UVector2::pixels(10, 4),
                 UVector2::pixels(0, kBarHeight));
    mBar->setBackgroundColor(Ogre::ColourValue(0.99609375f, 0.203125f, 0.06640625f, 1));
    mBar->setBackgroundEnabled(true);
    mBar->setAlpha(0.5f);
    mBar->hide();
}

void MinigameSkip::createButton() {
    constexpr UVector2 kSize = UVector2::pixels(104, 26);

    auto& windows = Loom::GUIWindowManager::getInstance();
    mButton = setUp(windows.requestImageElement(kButtonName), nullptr, {{0.5f, -52}, {0, 30}}, kSize);
    mButton->setImage("skip_button.png");
    mButton->setAlphaMaskCollisionEnabled(true);
    mButton->setBackgroundColor(Ogre::ColourValue::Blue);
    mButton->setAlpha(0.5f);
    mButton->hide();
    mConnections = {
        mButton->subscribe(GUIWindow::EventMouseClick, this, &MinigameSkip::onSkipButtonClicked),
        mButton->subscribe(GUIWindow::EventMouseEnters, this, &MinigameSkip::onSkipButtonEntered),
        mButton->subscribe(GUIWindow::EventMouseLeaves, this, &MinigameSkip::onSkipButtonLeft),
    };

    GUIWindow* text = setUp(windows.requestTextElement(kButtonTextName), mButton, UVector2::ZERO, kSize);
    text->setVerticalFormatting(GUIWindow::VerticalTextFormatting::Centered);
    text->setHorizontalFormatting(GUIWindow::HorizontalTextFormatting::Centered);
    text->setTextColor(Ogre::ColourValue::Black);
    text->setFont("Tahoma");
    text->setScale(1);
    text->setText(Loom::StringMultiTable::getInstance().getString(kInterfaceStrings, "ID_SKIP_MINIGAME"));
    text->show();
}

// Switching on keeps the elapsed time and the button flag, so values given to the setters
// beforehand take effect. Switching off clears both, and must do so before the flag is read for
// the button below.
void MinigameSkip::setActive(bool active) {
    mActive = active;
    for (GUIWindow* window : {mBanner, mBar}) {
        window->setVisible(active);
        window->moveToFront();
    }
    // The bar is emptied even when time has already elapsed; with 4 of 10 seconds gone, the next
    // tick animates it to 0.4.
    growBar(0, kAtOnce);

    if (active) {
        mBanner->animate("Alpha", 1.0f, kFadeTime);
    } else {
        mButtonShown = false;
        mElapsedTime = 0;
    }

    mButton->setVisible(mButtonShown);
    mButton->setEnabled(mButtonShown);
    // The button begins 30 pixels down and the banner ends at 42, so they overlap and the button
    // has to be raised last.
    mButton->moveToFront();
    if (mButtonShown) // a click may have faded it out
        mButton->animate("Alpha", kButtonAlpha, kAtOnce);
}

void MinigameSkip::reset() {
    setActive(false);
    mTime = kDefaultTime;
    mCutsceneName.clear();
}

void MinigameSkip::updateMinigameSkipBar() {
    if (!mActive)
        return;

    // With the default 10 seconds each tick adds 0.01, or 4.92 pixels. A time of 0 gives a NaN or
    // an infinity, neither of which is below 1, so the button comes at the first tick.
    const float share = mElapsedTime / mTime;
    if (share < 1) {
        // The animation lasts as long as one tick, so the steps join into a steady movement.
        growBar(share, kTickTime);
        mElapsedTime += kTickTime;
    } else {
        growBar(1, kAtOnce);
        revealButton();
    }
}

void MinigameSkip::growBar(float share, float seconds) {
    mBar->animate("SizeAsVector4", UVector2::pixels(kBarWidth * share, kBarHeight).asVector4(), seconds);
}

void MinigameSkip::revealButton() {
    // A full bar leads here again on every tick. Without this test the fade would restart each
    // time and undo the hover effect.
    if (!mButtonShown) {
        mButton->setAlpha(0);
        mButton->animate("Alpha", kButtonAlpha, kRevealTime);
        mButtonShown = true;
    }
    mButton->show();
    mButton->setEnabled(true);
}

bool MinigameSkip::onSkipButtonClicked(const Loom::EventArgs&) {
    if (!mButtonShown || !mCutsceneName.isValid())
        return false;

    // Both flags fall before the fades begin: a further tick would reveal the button again, and
    // the hover handlers would replace the fade with their own.
    mActive = false;
    mButtonShown = false;
    mButton->setEnabled(false);
    mButton->animate("Alpha", 0.0f, kFadeTime);
    mBanner->animate("Alpha", 0.0f, kFadeTime);
    Loom::CutsceneManager::getInstance().startCutscene(mCutsceneName);
    return false;
}

bool MinigameSkip::onSkipButtonEntered(const Loom::EventArgs&) {
    if (mButtonShown)
        mButton->animate("Alpha", 1.0f, kHoverTime);
    return false;
}

bool MinigameSkip::onSkipButtonLeft(const Loom::EventArgs&) {
    if (mButtonShown) // the cursor also leaves a button that its click has disabled
        mButton->animate("Alpha", kButtonAlpha, kHoverTime);
    return false;
}

} // namespace Mfd
