/*
 * Finds the images of a set by name or by their neighbours, and tells whether a texel is opaque
 * enough to be hit. The hit test reads a mask of one bit per texel, which is built from the
 * texture at the first question and kept.
 */
#include "Wicker/ImageSet.h"

#include "Loom/Logging.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreTexture.h>

#include <vector>

namespace Wicker::GUI {
namespace {

/// As packed ARGB, row by row, whatever the texture's own format.
std::vector<std::uint32_t> readTexels(Ogre::Texture& texture) {
    std::vector<std::uint32_t> texels(std::size_t{texture.getWidth()} * texture.getHeight());
    // Not by locking the buffer: under OpenGL that yields uninitialised memory.
    texture.getBuffer()->blitToMemory(
        Ogre::PixelBox(texture.getWidth(), texture.getHeight(), 1, Ogre::PF_A8R8G8B8, texels.data()));
    return texels;
}

} // namespace

MaterialData* ImageSet::getMaterialData() {
    load();
    return &mMaterialData;
}

Image* ImageSet::getImage(const Loom::ObjectName& name) {
    Image* const image = std::ranges::find(mImages, name, &Image::name);
    return image != mImages.end() ? image : nullptr;
}

// Null stands for the place before the first image, and an image of another set gives null. At the
// last of three images, Wrap::Yes leads to the first and otherwise the result is null.
Image* ImageSet::getNextImage(const Image* current, Wrap wrap) {
    if (!current)
        return &mImages.front();
    if (!holds(current))
        return nullptr;
    if (current == &mImages.back())
        return wrap == Wrap::Yes ? &mImages.front() : nullptr;
    return mImages.begin() + (current - mImages.begin()) + 1;
}

Image* ImageSet::getPreviousImage(const Image* current, Wrap wrap) {
    if (!current)
        return &mImages.back();
    if (!holds(current))
        return nullptr;
    if (current == &mImages.front())
        return wrap == Wrap::Yes ? &mImages.back() : nullptr;
    return mImages.begin() + (current - mImages.begin()) - 1;
}

// If no mask can be made, every texel counts as hit.
bool ImageSet::getAlphaMaskValue(unsigned x, unsigned y) const {
    if (!mAlphaMask)
        createAlphaMask();
    if (!mAlphaMask)
        return true;

    // x needs its own check, because one beyond the width would land in a later row: with a width
    // of 64, x = 70 and y = 0 give index 70, which is column 6 of row 1. A y that is too large is
    // caught by the bit count.
    const std::size_t index = y * mAlphaMaskWidth + x;
    return x < mAlphaMaskWidth && index < mAlphaMask->getBitCount() && mAlphaMask->isBitset(index);
}

bool ImageSet::getAlphaMaskValue(const Image* image, unsigned x, unsigned y) const {
    // x and y count from the image's corner, and its position in the texture is added.
    return getAlphaMaskValue(x + static_cast<unsigned>(image->xPos), y + static_cast<unsigned>(image->yPos));
}

void ImageSet::createAlphaMask(unsigned char threshold) const {
    destroyAlphaMask();
    if (mTextureFileName.empty())
        return;

    MaterialData material(mTextureFileName);
    try {
        material.load();
    } catch (const Ogre::Exception&) {
        return;
    }

    Ogre::Texture& texture = *material.getTexture();
    if (!texture.hasAlpha()) {
        Loom::logError("Wicker::GUI::ImageSet::createAlphaMask",
                       "Cannot create alpha mask for texture '" + mTextureFileName + "', wrong pixel format");
        return;
    }

    const std::vector<std::uint32_t> texels = readTexels(texture);
    mAlphaMask.emplace(texels.size());
    mAlphaMaskWidth = texture.getWidth();
    // Alpha is the top byte: 0x80FFFFFF shifted by 24 gives 128, which sets the bit for any
    // threshold up to 128.
    for (std::size_t i = 0; i < texels.size(); ++i)
        if (texels[i] >> 24 >= threshold)
            mAlphaMask->setBit(i);
}

} // namespace Wicker::GUI
