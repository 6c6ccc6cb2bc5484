#pragma once

#include <OgreRenderQueueListener.h>

namespace Wicker::GUI {

class System;

/// Draws the GUI from within OGRE's rendering of a scene.
class GUIRQListener : public Ogre::RenderQueueListener {
public:
    enum class DrawAt { QueueStart, QueueEnd };
    /// Split, the shapes from kSceneDepth backwards are drawn before the scene and the others after it.
    enum class Passes { Single, SplitByDepth };

    static constexpr int kSceneDepth = 500;

    GUIRQListener(System& system, Ogre::uint8 queueGroup, DrawAt drawAt, Passes passes)
        : mSystem(system), mQueueGroup(queueGroup), mDrawAt(drawAt), mPasses(passes) {}

    void renderQueueStarted(Ogre::uint8 queueGroup, const Ogre::String& invocation, bool& skip) override;
    void renderQueueEnded(Ogre::uint8 queueGroup, const Ogre::String& invocation, bool& repeat) override;

private:
    void draw(Ogre::uint8 queueGroup, const Ogre::String& invocation);

    System& mSystem;
    Ogre::uint8 mQueueGroup;
    DrawAt mDrawAt;
    Passes mPasses;
};

/// Makes the active game state's scene flags the shapes' visibility mask. Without a state, all are visible.
void applySceneFlagsOfActiveGameState();

} // namespace Wicker::GUI
