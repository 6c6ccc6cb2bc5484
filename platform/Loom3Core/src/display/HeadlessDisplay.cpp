#include "display/HeadlessDisplay.h"

#include "display/MemoryTextureManager.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManagerEnumerator.h>
#include <OgreScriptCompiler.h>

namespace Loom {

/// Tells the render-queue listeners of the queues that an empty scene goes through.
class HeadlessSceneManager : public Ogre::DefaultSceneManager {
public:
    HeadlessSceneManager() : DefaultSceneManager("Scene") {}

    void runRenderQueues() {
        for (const Ogre::uint8 queue : {Ogre::RENDER_QUEUE_BACKGROUND, Ogre::RENDER_QUEUE_SKIES_EARLY,
                                        Ogre::RENDER_QUEUE_MAIN, Ogre::RENDER_QUEUE_OVERLAY}) {
            fireRenderQueueStarted(queue, Ogre::BLANKSTRING);
            fireRenderQueueEnded(queue, Ogre::BLANKSTRING);
        }
    }
};

HeadlessDisplay::HeadlessDisplay(const std::filesystem::path& ogreLogFile, const Rect2D& desktopSize)
    : mOgre(ogreLogFile), mBuffers(std::make_unique<Ogre::DefaultHardwareBufferManager>()),
      mTextures(std::make_unique<MemoryTextureManager>()), mDesktopSize(desktopSize) {
    // Program and material scripts cannot be compiled without a render system.
    Ogre::ResourceGroupManager::getSingleton()._unregisterScriptLoader(
        Ogre::ScriptCompilerManager::getSingletonPtr());
    Ogre::MaterialManager::getSingleton().initialise();
}

HeadlessDisplay::~HeadlessDisplay() {
    // The resources go while their managers are still there.
    mScene.reset();
    mOgre.getRoot().shutdown();
}

Rect2D HeadlessDisplay::openWindow(WindowRequest request) {
    mScene = std::make_unique<HeadlessSceneManager>();
    return request.size;
}

Ogre::SceneManager* HeadlessDisplay::getSceneManager() const {
    return mScene.get();
}

void HeadlessDisplay::drawFrame(const Ogre::ColourValue&, const std::function<void()>& drawForeground) {
    mScene->runRenderQueues();
    drawForeground();
}

} // namespace Loom
