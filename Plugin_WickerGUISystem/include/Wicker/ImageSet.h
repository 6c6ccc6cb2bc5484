#pragma once

#include "Loom/BitArray.h"
#include "Loom/FixedArray.h"
#include "Loom/ObjectName.h"
#include "Loom/WeakRef.h"
#include "Wicker/MaterialData.h"

#include <OgreVector.h>

#include <optional>
#include <string>

class TiXmlElement;

namespace Wicker::GUI {

class ImageSet;

/// A named rectangle of an image set's texture.
struct Image {
    Loom::ObjectName name;
    /// The top left corner, in texels.
    int xPos = 0;
    int yPos = 0;
    /// Texture coordinates, shifted right and down by half a texel.
    float leftU = 0;
    float topV = 0;
    float rightU = 0;
    float bottomV = 0;
    /// In texels.
    int width = 0;
    int height = 0;
    ImageSet* owner = nullptr;
};

/// One texture and the images cut out of it. The ImageSetManager owns all sets and may destroy one that is
/// in use, so whatever keeps a set holds a WeakRef, and whatever keeps one of its images an ImageRef.
class ImageSet : public Loom::Trackable {
public:
    using ImageArray = Loom::FixedArray32<Image, 256>;

    /// What lies beyond either end of the images: nothing, or the other end.
    enum class Wrap { No, Yes };

    /// The least alpha of a texel that counts as opaque.
    static constexpr unsigned char kDefaultAlphaThreshold = 16;

    ImageSet() = default;
    ImageSet(const ImageSet&) = delete;
    ImageSet& operator=(const ImageSet&) = delete;

    /// One image, named like the texture, that covers all of it. Loads the texture.
    void initFromTextureName(const std::string& textureName);
    /// These throw a Loom::Exception that names the file and the line. They do not load the texture.
    void initFromXmlFile(const std::string& fileName);
    void initFromTaiFile(const std::string& fileName);
    /// Reads the root of a parsed ".imageset" file, which the errors name, but does not declare its texture:
    /// this is how the build checks a set, without an engine.
    void readXml(const TiXmlElement& root, const std::string& fileName);

    const Loom::ObjectName& getName() const { return mName; }
    void setName(const Loom::ObjectName& name) {
        mName = name;
        ++sNameChanges;
    }
    /// Counts the names that sets were given, so that a look-up by name can be kept while it stays the same.
    static std::uint64_t getNameChanges() { return sNameChanges; }

    /// The screen size that the pictures were made for.
    const Ogre::Vector2& getNativeResolution() const { return mNativeResolution; }
    bool getAutoScaled() const { return mAutoScaled; }

    // The texture

    void load() { mMaterialData.load(); }
    void unload() { mMaterialData.unload(); }
    bool isLoaded() const { return mMaterialData.isLoaded(); }
    /// Loads it first.
    MaterialData* getMaterialData();
    /// Loaded or not. Enough for System::addQuads, which loads it once for a whole batch.
    MaterialData* getDeclaredMaterialData() { return &mMaterialData; }

    // The images

    /// The first of that name, or null.
    Image* getImage(const Loom::ObjectName& name);
    ImageArray& getImageArray() { return mImages; }
    const ImageArray& getImageArray() const { return mImages; }
    bool isSingleImageSet() const { return mImages.size() == 1; }

    /// Throws when the set is empty.
    Image* getFirstImage() { return &mImages.front(); }
    /// From null, the first image; that throws when the set is empty. Null from another set's image.
    Image* getNextImage(const Image* current, Wrap wrap);
    /// From null, the last image.
    Image* getPreviousImage(const Image* current, Wrap wrap);

    // The alpha mask: a bit for each texel, made on demand. A set from a ".tai" file never has one.

    /// Whether the texel is opaque. True when no mask can be made; false beyond the mask.
    bool getAlphaMaskValue(unsigned x, unsigned y) const;
    /// The same for a texel of the image.
    bool getAlphaMaskValue(const Image* image, unsigned x, unsigned y) const;
    void createAlphaMask(unsigned char threshold = kDefaultAlphaThreshold) const;
    void destroyAlphaMask() const { mAlphaMask.reset(); }
    bool getAlphaMaskAvailable() const { return mAlphaMask.has_value(); }

private:
    /// Completes the image's owner and its right and bottom coordinates.
    void addImage(Image image, const Ogre::Vector2& textureSize);
    bool holds(const Image* image) const { return image->owner == this; }

    ImageArray mImages;
    MaterialData mMaterialData;
    Ogre::Vector2 mNativeResolution{1024, 768};
    bool mAutoScaled = false;
    Loom::ObjectName mName;
    static inline std::uint64_t sNameChanges = 0;
    std::string mTextureFileName;
    mutable std::optional<Loom::BitArray> mAlphaMask;
    mutable std::size_t mAlphaMaskWidth = 0;
};

/// An image that turns null when its set is destroyed.
class ImageRef {
public:
    ImageRef() = default;
    ImageRef(const Image* image) : mSet(image ? image->owner : nullptr), mImage(image) {}
    ImageRef& operator=(const Image* image) {
        mSet = image ? image->owner : nullptr;
        mImage = image;
        return *this;
    }

    const Image* get() const { return mSet ? mImage : nullptr; }
    operator const Image*() const { return get(); }
    const Image* operator->() const { return get(); }

private:
    Loom::WeakRef<const ImageSet> mSet;
    const Image* mImage = nullptr;
};

} // namespace Wicker::GUI
