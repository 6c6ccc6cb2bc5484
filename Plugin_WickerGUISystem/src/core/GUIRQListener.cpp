/*
 * Draws the GUI from within Ogre's render queue events, either in one pass or in two that are
 * split at the depth of the scene. When the GUI's own queue group starts, the visibility mask is
 * first taken from the active game state, so a draw at the start of that group already uses it.
 */
#include "Wicker/GUIRQListener.h"

#include "Loom/GameStateManager.h"
#include "Loom/Timer.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/System.h"

namespace Wicker::GUI {

void GUIRQListener::renderQueueStarted(Ogre::uint8 queueGroup, const Ogre::String& invocation, bool&) {
    if (queueGroup == mQueueGroup)
        applySceneFlagsOfActiveGameState();
    if (mDrawAt == DrawAt::QueueStart)
        draw(queueGroup, invocation);
}

void GUIRQListener::renderQueueEnded(Ogre::uint8 queueGroup, const Ogre::String& invocation, bool&) {
    if (mDrawAt == DrawAt::QueueEnd)
        draw(queueGroup, invocation);
}

void GUIRQListener::draw(Ogre::uint8 queueGroup, const Ogre::String& invocation) {
    // One with a name renders something else, such as a shadow texture.
    if (!invocation.empty())
        return;

    const float timeStep = Loom::Timer::getInstance().getFrameTime();
    // With two passes, only the one at the early skies updates the shapes, so they are not updated
    // twice in a frame. The two calls lie on opposite sides of kSceneDepth.
    if (mPasses == Passes::Single) {
        if (queueGroup == mQueueGroup)
            mSystem.renderGUI(timeStep);
    } else if (queueGroup == Ogre::RENDER_QUEUE_SKIES_EARLY) {
        mSystem._markGUIDirty();
        mSystem.renderGUI(timeStep, System::UpdateShapes::Yes, kSceneDepth, System::kAnyDepth);
    } else if (queueGroup == mQueueGroup) {
        mSystem._markGUIDirty();
        mSystem.renderGUI(timeStep, System::UpdateShapes::No, System::kAnyDepth, kSceneDepth);
    }
}

void applySceneFlagsOfActiveGameState() {
    const Loom::GameState* state = Loom::GameStateManager::getInstance().getActiveGameState();
    // Without an active state the mask is kAlwaysVisible.
    ShapeManager::getInstance().setVisibilityMask(state ? state->getSceneSettingFlags()
                                                        : Shape::kAlwaysVisible);
}

} // namespace Wicker::GUI
