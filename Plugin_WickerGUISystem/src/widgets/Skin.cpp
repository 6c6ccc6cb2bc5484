/*
 * Caches the images a widget needs, looked up by name in its image set, so that drawing code can
 * call resolve each time at little cost. A true result means a fresh look-up, after which the
 * caller must redo whatever depends on image sizes.
 */
#include "Wicker/Skin.h"

#include "Loom/Logging.h"
#include "Wicker/ImageSet.h"
#include "Wicker/Shape.h"

#include <algorithm>

namespace Wicker::GUI {

bool Skin::resolve(const Shape& widget) {
    // Once the source set is gone, the image pointers taken from it must not be used again.
    if (!mSource)
        std::ranges::fill(mImages, nullptr);
    if (mImages.front())
        return false;
    ImageSet* imageSet = widget.getImageSet();
    // mLookedUp lets the first call through even without an image set, when both sides are null;
    // otherwise the missing images would go unreported.
    if (mLookedUp && imageSet == mSource.get())
        return false;

    mLookedUp = true;
    mSource = imageSet;
    std::ranges::transform(mNames, mImages.begin(), [imageSet](const char* name) -> const Image* {
        return imageSet ? imageSet->getImage(name) : nullptr;
    });
    if (!mReported)
        reportMissingImages(widget);
    return true;
}

Ogre::Vector2 Skin::getSize(std::size_t index) const {
    const Image* image = (*this)[index];
    if (!image)
        return {0, 0};
    return {static_cast<float>(image->width), static_cast<float>(image->height)};
}

void Skin::reportMissingImages(const Shape& widget) {
    std::string missing;
    for (std::size_t i = 0; i < mNames.size(); ++i) {
        if (!mImages[i])
            missing += (missing.empty() ? "" : ", ") + std::string(mNames[i]);
    }
    if (missing.empty())
        return;

    // Set only when something was missing, so a skin logs at most once.
    mReported = true;
    Loom::logError("Wicker::GUI::Skin::resolve", widget.getTypeName().toString() + " '" +
                                                     widget.getNameAsString() + "' lacks the images " +
                                                     missing);
}

} // namespace Wicker::GUI
