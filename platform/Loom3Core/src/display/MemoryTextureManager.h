#pragma once

#include <OgreTextureManager.h>

namespace Loom {

/// Textures without a render system: each keeps its top level in main memory, as 32-bit ARGB.
class MemoryTextureManager : public Ogre::TextureManager {
public:
    MemoryTextureManager();
    ~MemoryTextureManager() override;

    Ogre::PixelFormat getNativeFormat(Ogre::TextureType, Ogre::PixelFormat, int usage) override;
    bool isHardwareFilteringSupported(Ogre::TextureType, Ogre::PixelFormat, int, bool) override {
        return true;
    }

protected:
    Ogre::Resource* createImpl(const Ogre::String& name, Ogre::ResourceHandle handle,
                               const Ogre::String& group, bool isManual, Ogre::ManualResourceLoader* loader,
                               const Ogre::NameValuePairList* parameters) override;
};

} // namespace Loom
