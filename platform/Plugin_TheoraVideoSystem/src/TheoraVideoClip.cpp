/*
 * Joins a decoder to a texture: each frame is converted into a pixel buffer in memory, and the
 * whole buffer is then copied to the texture. Both are made once, in the constructor and with the
 * same size. Later, update() copies again only when the decoder has moved on.
 */
#include "Theora/TheoraVideoClip.h"

#include "Loom/ResourceLoader.h"
#include "TheoraDecoder.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreTextureManager.h>

namespace Ogre {

namespace {

/// Names are used again: the engine remembers for good each one that a shape has borne.
String findFreeTextureName(const String& group) {
    for (unsigned number = 1;; ++number) {
        const String name = "TheoraVideo/" + std::to_string(number);
        if (!TextureManager::getSingleton().resourceExists(name, group))
            return name;
    }
}

/// Step by step, as TextureManager::createManual cannot do without a render system.
TexturePtr createTexture(unsigned width, unsigned height, const String& group) {
    constexpr bool kIsManual = true;
    const TexturePtr texture =
        TextureManager::getSingleton().create(findFreeTextureName(group), group, kIsManual);
    texture->setWidth(width);
    texture->setHeight(height);
    texture->setNumMipmaps(0);
    texture->setFormat(PF_A8R8G8B8);
    texture->setUsage(TU_DYNAMIC_WRITE_ONLY_DISCARDABLE);
    texture->createInternalResources();
    return texture;
}

} // namespace

TheoraVideoClip::TheoraVideoClip(const String& fileName, const String& group)
    : mDecoder(std::make_unique<TheoraDecoder>(Loom::OgreResourceLoader().loadRawData(fileName))) {
    // Rounds 4/3 of the height to the nearest whole number: 60 gives 241 / 3 = 80 and 50 gives 201
    // / 3 = 67.
    const unsigned textureHeight = (getHeight() * 4 + 1) / 3;
    // The new pixels are zero and so transparent, and copyPicture() writes only the rows of the
    // picture above them.
    mPixels.resize(std::size_t{getWidth()} * textureHeight);
    mTexture = createTexture(getWidth(), textureHeight, group);
    showFrame();
}

TheoraVideoClip::~TheoraVideoClip() {
    TextureManager::getSingleton().remove(mTexture);
}

unsigned TheoraVideoClip::getWidth() const {
    return mDecoder->getWidth();
}

unsigned TheoraVideoClip::getHeight() const {
    return mDecoder->getHeight();
}

void TheoraVideoClip::update(float seconds) {
    if (mPlayMode == TextureEffectPause)
        return;
    // Not reached during a pause, so the clip goes on from where it stopped.
    mTime += seconds;
    if (mDecoder->advanceTo(mTime))
        showFrame();
}

void TheoraVideoClip::showFrame() {
    mDecoder->copyPicture(mPixels);
    // Gives the texture's height and not the picture's, as the buffer includes the transparent
    // rows.
    const auto height = static_cast<uint32>(mPixels.size() / getWidth());
    mTexture->getBuffer()->blitFromMemory(PixelBox(getWidth(), height, 1, PF_A8R8G8B8, mPixels.data()));
}

} // namespace Ogre
