/*
 * Supplies OGRE with textures whose pixels lie in an ordinary vector. The manager registers itself
 * for its resource type and creates a MemoryTexture for each request. Loading one reads the image
 * of the same name and hands it to _loadImages(), which has createInternalResourcesImpl() make the
 * pixel buffer and then copies the picture into it. Whatever format is asked for, the pixels are
 * held as kFormat.
 */
#include "display/MemoryTextureManager.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreResourceGroupManager.h>

#include <vector>

namespace Loom {
namespace {

constexpr Ogre::PixelFormat kFormat = Ogre::PF_A8R8G8B8;

// Equal sizes need only a change of format; otherwise the picture is scaled too, as when 64x64
// pixels go into an area of 32x32.
void copyPixels(const Ogre::PixelBox& from, const Ogre::PixelBox& to) {
    if (from.getSize() == to.getSize())
        Ogre::PixelUtil::bulkPixelConversion(from, to);
    else
        Ogre::Image::scale(from, to);
}

class MemoryPixelBuffer : public Ogre::HardwarePixelBuffer {
public:
    // One 32-bit element holds one pixel, so 256x128 takes 32768 elements. The width is widened
    // first, so that the product is not cut to 32 bits.
    MemoryPixelBuffer(Ogre::uint32 width, Ogre::uint32 height)
        : HardwarePixelBuffer(width, height, 1, kFormat, HBU_DYNAMIC, /*system memory*/ true,
                              /*shadow*/ false),
          mPixels(std::size_t{width} * height) {}

    void blitFromMemory(const Ogre::PixelBox& source, const Ogre::Box& area) override {
        copyPixels(source, pixelsOf(area));
    }

    void blitToMemory(const Ogre::Box& area, const Ogre::PixelBox& target) override {
        copyPixels(pixelsOf(area), target);
    }

protected:
    Ogre::PixelBox lockImpl(const Ogre::Box& area, LockOptions) override { return pixelsOf(area); }
    void unlockImpl() override {}

private:
    // A view and not a copy: writing to the box changes mPixels. A part keeps the row length of
    // the whole picture, so its rows are still found correctly.
    Ogre::PixelBox pixelsOf(const Ogre::Box& area) {
        return Ogre::PixelBox(mWidth, mHeight, 1, kFormat, mPixels.data()).getSubVolume(area);
    }

    std::vector<Ogre::uint32> mPixels;
};

class MemoryTexture : public Ogre::Texture {
public:
    using Texture::Texture;
    // By the time the base destructor runs, the override of freeInternalResourcesImpl() can no
    // longer be reached.
    ~MemoryTexture() override { unload(); }

protected:
    /// The base class would ask the render system what it can do.
    void prepareImpl() override {}

    void loadImpl() override {
        Ogre::Image image;
        image.load(mName, mGroup);
        _loadImages({&image});
    }

    void createInternalResourcesImpl() override {
        mFormat = kFormat;
        // There is one surface and so no smaller levels; the counts must agree with mSurfaceList.
        mNumMipmaps = mNumRequestedMipmaps = 0;
        mSurfaceList = {std::make_shared<MemoryPixelBuffer>(mWidth, mHeight)};
    }

    void freeInternalResourcesImpl() override { mSurfaceList.clear(); }
};

} // namespace

MemoryTextureManager::MemoryTextureManager() {
    Ogre::ResourceGroupManager::getSingleton()._registerResourceManager(mResourceType, this);
}

MemoryTextureManager::~MemoryTextureManager() {
    Ogre::ResourceGroupManager::getSingleton()._unregisterResourceManager(mResourceType);
}

Ogre::PixelFormat MemoryTextureManager::getNativeFormat(Ogre::TextureType, Ogre::PixelFormat, int) {
    return kFormat;
}

Ogre::Resource* MemoryTextureManager::createImpl(const Ogre::String& name, Ogre::ResourceHandle handle,
                                                 const Ogre::String& group, bool isManual,
                                                 Ogre::ManualResourceLoader* loader,
                                                 const Ogre::NameValuePairList*) {
    // OGRE's resource manager takes ownership of the new object.
    return new MemoryTexture(this, name, handle, group, isManual, loader);
}

} // namespace Loom
