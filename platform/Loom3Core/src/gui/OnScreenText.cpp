/*
 * Shows a note in a text window of fixed name and frees that window once its time has run out.
 * update() has to be called regularly with the seconds passed, and does nothing while there is no
 * window.
 */
#include "gui/OnScreenText.h"

#include "Loom/GUIWindowManager.h"

namespace Loom {

namespace {

constexpr const char* kName = "Loom/OnScreenText";
// 0.15 on the left and a width of 0.7 leave 0.15 on the right, so the plate is centred.
constexpr UVector2 kPosition = UVector2::relative(0.15f, 0.03f);
constexpr UVector2 kSize = UVector2::relative(0.7f, 0.06f);
const Ogre::ColourValue kPlateColour(0, 0, 0, 0.8f);

} // namespace

void OnScreenText::show(const std::string& text, float seconds) {
    mWindow = GUIWindowManager::getInstance().requestTextElement(kName);
    if (!mWindow)
        return;
    mWindow->setPosition(kPosition);
    mWindow->setSize(kSize);
    mWindow->setBackgroundColor(kPlateColour);
    mWindow->setBackgroundEnabled(true);
    mWindow->setText(text);
    mWindow->moveToCurrentScreen();
    mWindow->show();
    mSecondsLeft = seconds;
}

void OnScreenText::update(float seconds) {
    if (!mWindow)
        return;

    // After show(text, 2), the fourth step of 0.5 reaches 0, which already frees the window.
    mSecondsLeft -= seconds;
    if (mSecondsLeft > 0)
        mWindow->moveToCurrentScreen();
    else
        GUIWindowManager::getInstance().freeTextElement(kName);
}

} // namespace Loom
