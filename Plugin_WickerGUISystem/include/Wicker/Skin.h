#pragma once

#include "Wicker/ImageSet.h"

#include <OgreVector.h>

#include <span>
#include <vector>

namespace Wicker::GUI {

class Shape;

/// The images that a widget takes from its image set by fixed names. One that the set lacks is null and has
/// no size, so the widget draws what it can.
class Skin {
public:
    /// The images get the indices of their names, which must outlive the skin.
    explicit Skin(std::span<const char* const> names) : mNames(names), mImages(names.size()) {}

    /// For every draw. Once the first image is found, the skin stays as it is, whatever set the widget gets
    /// later, until that set is destroyed. True when the images have just been looked up, so that the widget
    /// can lay its parts out. The first time that any are missing, it logs them.
    bool resolve(const Shape& widget);

    const Image* operator[](std::size_t index) const { return mSource ? mImages[index] : nullptr; }
    /// After resolve().
    std::span<const Image* const> getImages(std::size_t first, std::size_t count) const {
        return std::span(mImages).subspan(first, count);
    }

    // In pixels.
    Ogre::Vector2 getSize(std::size_t index) const;
    float getWidth(std::size_t index) const { return getSize(index).x; }
    float getHeight(std::size_t index) const { return getSize(index).y; }

private:
    void reportMissingImages(const Shape& widget);

    std::span<const char* const> mNames;
    std::vector<const Image*> mImages;
    Loom::WeakRef<const ImageSet> mSource; // the images' set
    bool mLookedUp = false;
    bool mReported = false;
};

} // namespace Wicker::GUI
