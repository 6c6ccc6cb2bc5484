#pragma once

#include "Loom/Singleton.h"
#include "Wicker/ImageSet.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Wicker::GUI {

class Shape;

/// Owns every image set, and knows the one that shapes without a set of their own draw from.
class ImageSetManager : public Loom::Singleton<ImageSetManager> {
public:
    using ImageSetArray = std::vector<std::unique_ptr<ImageSet>>;

    /// From an ".imageset" or a ".tai" file, and named like it without the suffix. The first set made
    /// this way is the default. A faulty file throws and leaves no set.
    ImageSet* create(const std::string& fileName);
    /// A set of one image, both named like the texture. Null when the texture cannot be loaded.
    ImageSet* createFromTextureName(const std::string& textureName);

    /// A name that no set has is taken for a texture's. Null when it is neither.
    ImageSet* getByName(const Loom::ObjectName& name);
    /// Shapes that show it or its images forget them. Destroying the default set leaves none.
    void destroyImageSet(const Loom::ObjectName& name);

    ImageSet* getDefaultImageSet() const { return mDefaultImageSet; }
    /// For the shapes without a set of their own.
    void setDefaultImageSet(ImageSet* imageSet);

    /// In the order of their creation.
    const ImageSetArray& getImageSetArray() const { return mImageSets; }

    /// Each texture comes back when it is next drawn.
    void unloadAll();

    /// The file and line of the element whose description is being applied. A notice names them when both
    /// are known: a description read from a packed file has no line.
    struct Origin {
        Loom::ObjectName file;
        int line = 0;
    };

    /// Logs that the shape asked for an image or a set by a name that is not there, and why: once for each
    /// shape and name.
    void reportMissing(const Shape& asker, const Loom::ObjectName& name, const std::string& reason);
    /// False while a caller sets an image that it is about to set again from another set.
    bool reportsMissing = true;
    /// Set, for the scope of applying a description, by whoever applies it.
    Origin origin;

private:
    ImageSetArray::iterator find(const Loom::ObjectName& name);

    ImageSet* mDefaultImageSet = nullptr;
    ImageSetArray mImageSets;
    std::uint64_t mChanges = 0; // counts the sets made and destroyed
    /// What getByName found last, while no set has come, gone or been renamed since.
    struct {
        Loom::ObjectName name;
        ImageSet* imageSet = nullptr;
        std::uint64_t changes = ~std::uint64_t{0};
        std::uint64_t nameChanges = 0;
    } mLastFound;
    std::set<std::pair<Loom::ObjectName, Loom::ObjectName>> mReportedMissing; // shape, name
};

} // namespace Wicker::GUI
