#include "Theora/TheoraVideoClip.h"

#include "Loom/ResourceLoader.h"
#include "TheoraDecoder.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreTextureManager.h>

namespace Ogre {

namespace {

String makeTextureName() {
    static unsigned count = 0;
    return "TheoraVideo/" + std::to_string(++count);
}

} // namespace

TheoraVideoClip::TheoraVideoClip(const String& fileName, const String& group)
    : mDecoder(std::make_unique<TheoraDecoder>(Loom::OgreResourceLoader().loadRawData(fileName))) {
    const unsigned textureHeight = (getHeight() * 4 + 1) / 3;
    constexpr int kMipmaps = 0;
    mPixels.resize(std::size_t{getWidth()} * textureHeight);
    mTexture = TextureManager::getSingleton().createManual(makeTextureName(), group, TEX_TYPE_2D, getWidth(),
                                                           textureHeight, kMipmaps, PF_A8R8G8B8,
                                                           TU_DYNAMIC_WRITE_ONLY_DISCARDABLE);
    showFrame();
}

TheoraVideoClip::~TheoraVideoClip() {
    if (TextureManager* textures = TextureManager::getSingletonPtr())
        textures->remove(mTexture);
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
    mTime += seconds;
    if (mDecoder->advanceTo(mTime))
        showFrame();
}

void TheoraVideoClip::showFrame() {
    mDecoder->copyPicture(mPixels);
    const auto height = static_cast<uint32>(mPixels.size() / getWidth());
    mTexture->getBuffer()->blitFromMemory(PixelBox(getWidth(), height, 1, PF_A8R8G8B8, mPixels.data()));
}

} // namespace Ogre
