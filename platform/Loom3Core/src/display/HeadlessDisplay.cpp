/*
 * Runs OGRE without a render system, so that the engine can go through its frames with no window.
 * The constructor brings up the root first, then the buffer and texture managers that a render
 * system would otherwise supply, and then the materials. openWindow() makes the scene manager and
 * has to come before drawFrame(), which fires that scene's render-queue events and then calls the
 * foreground function. Nothing is drawn in either step.
 */
#include "display/HeadlessDisplay.h"

#include "display/MemoryTextureManager.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManagerEnumerator.h>
#include <OgreScriptCompiler.h>

#include <cstring>
#include <vector>

namespace Loom {

/// Tells the render-queue listeners of the queues that an empty scene goes through.
class HeadlessSceneManager : public Ogre::DefaultSceneManager {
public:
    HeadlessSceneManager() : DefaultSceneManager("Scene") {}

    // What the listeners answer, to skip or repeat a queue, is dropped: each of the four queues
    // starts and ends exactly once in a call, in the order in which a real frame reaches them.
    void runRenderQueues() {
        for (const Ogre::uint8 queue : {Ogre::RENDER_QUEUE_BACKGROUND, Ogre::RENDER_QUEUE_SKIES_EARLY,
                                        Ogre::RENDER_QUEUE_MAIN, Ogre::RENDER_QUEUE_OVERLAY}) {
            fireRenderQueueStarted(queue, Ogre::BLANKSTRING);
            fireRenderQueueEnded(queue, Ogre::BLANKSTRING);
        }
    }
};

namespace {

/// Stands for a buffer in video memory: isSystemMemory() is false, so that its users write into it the way
/// that they do with a display.
class VideoMemoryVertexBuffer : public Ogre::HardwareVertexBuffer {
public:
    // mSizeInBytes is set by the base class, which is constructed before mBytes: 100 vertices of
    // 32 bytes give 3200 bytes.
    VideoMemoryVertexBuffer(std::size_t vertexSize, std::size_t vertexCount, Usage usage)
        : HardwareVertexBuffer(nullptr, vertexSize, vertexCount, usage, /*useSystemMemory=*/false,
                               /*useShadowBuffer=*/false),
          mBytes(mSizeInBytes) {}

    void readData(std::size_t offset, std::size_t length, void* destination) override {
        std::memcpy(destination, mBytes.data() + offset, length);
    }
    void writeData(std::size_t offset, std::size_t length, const void* source, bool) override {
        std::memcpy(mBytes.data() + offset, source, length);
    }

protected:
    // The pointer leads straight into mBytes, so what is written through a lock is there at once
    // and unlockImpl() has nothing to copy back. It stays valid because mBytes is not resized
    // after construction.
    void* lockImpl(std::size_t offset, std::size_t, LockOptions) override { return mBytes.data() + offset; }
    void unlockImpl() override {}

private:
    std::vector<unsigned char> mBytes;
};

class VideoMemoryBufferManager : public Ogre::DefaultHardwareBufferManager {
public:
    // Only vertex buffers differ from the base class. The request for a shadow buffer is ignored.
    Ogre::HardwareVertexBufferSharedPtr createVertexBuffer(std::size_t vertexSize, std::size_t vertexCount,
                                                           Ogre::HardwareBuffer::Usage usage, bool) override {
        return std::make_shared<VideoMemoryVertexBuffer>(vertexSize, vertexCount, usage);
    }
};

std::unique_ptr<Ogre::HardwareBufferManager> createBufferManager(bool videoMemory) {
    if (videoMemory)
        return std::make_unique<VideoMemoryBufferManager>();
    return std::make_unique<Ogre::DefaultHardwareBufferManager>();
}

} // namespace

// The member order matters: the texture manager's constructor registers with the
// ResourceGroupManager, which exists only once mOgre is up.
HeadlessDisplay::HeadlessDisplay(const std::filesystem::path& ogreLogFile, const Rect2D& desktopSize,
                                 bool videoMemory)
    : mOgre(ogreLogFile), mBuffers(createBufferManager(videoMemory)),
      mTextures(std::make_unique<MemoryTextureManager>()), mDesktopSize(desktopSize) {
    // Program and material scripts cannot be compiled without a render system.
    Ogre::ResourceGroupManager::getSingleton()._unregisterScriptLoader(
        Ogre::ScriptCompilerManager::getSingletonPtr());
    Ogre::MaterialManager::getSingleton().initialise();
}

HeadlessDisplay::~HeadlessDisplay() {
    // The resources go while their managers are still there.
    mScene.reset();
    // Members are destroyed in reverse order, so mTextures and mBuffers would be gone before mOgre
    // took the root down.
    mOgre.getRoot().shutdown();
}

// Only the size is used, and it is granted as asked, even if it exceeds the desktop. The request's
// functions are not kept, so they are not called.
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
