/*
 * Draws one frame for each update, wrapped in OGRE's frame events. The display draws the scene and
 * then calls back into drawForeground(), which stacks its layers from back to front: GUI, logo,
 * cinemascope borders, fade. That order is what lets the fade darken everything else.
 */
#include "Loom/RenderTask.h"

#include "Loom/GameStateManager.h"
#include "display/Display.h"

#include <OgreFrameListener.h>
#include <OgreRoot.h>
#include <OgreTexture.h>

#include <limits>

namespace Loom {
namespace {

const Ogre::FloatRect kWholeWindow{0, 0, 1, 1};

} // namespace

const ObjectName RenderTask::EventCanRenderGUI = "EventCanRenderGUI";

RenderTask::RenderTask(Display& display) : Task("RenderTask"), mDisplay(display) {
    setPriority(std::numeric_limits<int>::max());
}

void RenderTask::onUpdate(float seconds) {
    const GameStateManager& states = GameStateManager::getInstance();
    const Ogre::ColourValue& background =
        states.isBackgroundPlateVisible() ? states.getBackgroundPlateColor() : Ogre::ColourValue::Black;

    // OGRE's frame listeners get the engine's time rather than OGRE's own.
    Ogre::Root& root = Ogre::Root::getSingleton();
    // The time since the last event and the time since the last frame are both given as the same
    // value.
    Ogre::FrameEvent frame{seconds, seconds};
    root._fireFrameStarted(frame);
    mDisplay.drawFrame(background, [this, seconds] { drawForeground(seconds); });
    root._fireFrameRenderingQueued(frame);
    root._fireFrameEnded(frame);
}

void RenderTask::drawForeground(float seconds) {
    if (!sSimpleRendering)
        fire(EventCanRenderGUI, FloatEventArgs(this, seconds));
    if (mLogo)
        drawLogo();

    const GameStateManager& states = GameStateManager::getInstance();
    const GameState* state = states.getActiveGameState();
    // With no active state the border is 0 and nothing is drawn. A border of 0.1 covers the strips
    // from 0 to 0.1 and from 0.9 to 1.
    if (const float border = state ? state->getCinemascopeBorderWidth() : 0; border > 0) {
        mDisplay.drawRectangle({0, 0, 1, border}, Ogre::ColourValue::Black, nullptr);
        mDisplay.drawRectangle({0, 1 - border, 1, 1}, Ogre::ColourValue::Black, nullptr);
    }
    if (const float opacity = states.getFadeOpacity(); opacity > 0)
        mDisplay.drawRectangle(kWholeWindow, Ogre::ColourValue(0, 0, 0, opacity), nullptr);
}

void RenderTask::drawLogo() {
    const Ogre::Vector2 size = Rect2D{mLogo->getWidth(), mLogo->getHeight()}.asVector2() /
                               Rect2D{URect::TOTAL_X, URect::TOTAL_Y}.asVector2();
    // The size is a fraction of the virtual screen. A logo of (0.5, 0.25) keeps its size, with
    // margins of 0.25 and 0.375. One of (2, 1) is divided by 2 to fit, with margins of 0 and 0.25.
    // The 1 in the maximum keeps small logos from being enlarged.
    const Ogre::Vector2 margin = (Ogre::Vector2::UNIT_SCALE - size / std::max({size.x, size.y, 1.0f})) / 2;

    // Hides the scene and the GUI around the logo and behind its transparent parts.
    mDisplay.drawRectangle(kWholeWindow, Ogre::ColourValue::Black, nullptr);
    mDisplay.drawRectangle({margin.x, margin.y, 1 - margin.x, 1 - margin.y}, Ogre::ColourValue::White, mLogo);
}

} // namespace Loom
