#pragma once

#include "display/Display.h"
#include "display/OgreHost.h"

namespace Ogre {
class HardwareBufferManager;
}

namespace Loom {

class HeadlessSceneManager;

/// A display that draws nothing, for tests and measurements. OGRE has no render system and no GPU programs;
/// buffers and textures live in main memory. With `videoMemory`, vertex buffers keep their own memory, which
/// is reached only through their lock and their copies, as a video card's is.
class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(const std::filesystem::path& ogreLogFile, const Rect2D& desktopSize, bool videoMemory);
    ~HeadlessDisplay() override;

    Rect2D getDesktopSize() const override { return mDesktopSize; }
    std::vector<Rect2D> getVideoModes() const override { return {mDesktopSize}; }

    Rect2D openWindow(WindowRequest request) override;
    Ogre::SceneManager* getSceneManager() const override;
    void drawFrame(const Ogre::ColourValue& background, const std::function<void()>& drawForeground) override;

private:
    OgreHost mOgre;
    std::unique_ptr<Ogre::HardwareBufferManager> mBuffers;
    std::unique_ptr<Ogre::TextureManager> mTextures;
    std::unique_ptr<HeadlessSceneManager> mScene;
    Rect2D mDesktopSize;
};

} // namespace Loom
