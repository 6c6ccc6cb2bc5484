/*
 * Owns the image sets and finds them by name, taking an unknown name for that of a texture and
 * making a set of it. The last set found is remembered, and two counters tell when that answer is
 * out of date. A new default set or a destroyed set also marks the GUI as dirty.
 */
#include "Wicker/ImageSetManager.h"

#include "Loom/Logging.h"
#include "Loom/StringUtil.h"
#include "Wicker/Shape.h"
#include "Wicker/System.h"

#include <OgreException.h>

namespace Wicker::GUI {

// A file with neither suffix gives a set without images. If reading throws, the set is freed and
// nothing has been registered.
ImageSet* ImageSetManager::create(const std::string& fileName) {
    constexpr std::string_view kXmlSuffix = ".imageset";
    constexpr std::string_view kAtlasSuffix = ".tai";

    auto imageSet = std::make_unique<ImageSet>();
    if (fileName.ends_with(kXmlSuffix))
        imageSet->initFromXmlFile(fileName);
    else if (fileName.ends_with(kAtlasSuffix))
        imageSet->initFromTaiFile(fileName);

    using Loom::StringUtil::removeSubstring;
    // Set after reading, so the file name replaces a name given inside the file: "menu.imageset"
    // becomes "menu".
    imageSet->setName(removeSubstring(removeSubstring(fileName, kXmlSuffix), kAtlasSuffix));
    if (!mDefaultImageSet)
        mDefaultImageSet = imageSet.get();
    ++mChanges;
    return mImageSets.emplace_back(std::move(imageSet)).get();
}

// Gives null if Ogre cannot load the texture. A set made this way does not become the default.
ImageSet* ImageSetManager::createFromTextureName(const std::string& textureName) {
    auto imageSet = std::make_unique<ImageSet>();
    try {
        imageSet->initFromTextureName(textureName);
    } catch (const Ogre::Exception&) {
        return nullptr;
    }
    imageSet->setName(textureName);
    ++mChanges;
    return mImageSets.emplace_back(std::move(imageSet)).get();
}

// mChanges moves when a set is added or removed, and the other counter when one is renamed. While
// both stand still, the remembered pointer is valid and still belongs to that name.
ImageSet* ImageSetManager::getByName(const Loom::ObjectName& name) {
    // The shapes of a layout mostly ask for the set that the one before asked for.
    if (mLastFound.changes == mChanges && mLastFound.nameChanges == ImageSet::getNameChanges() &&
        mLastFound.name == name)
        return mLastFound.imageSet;
    const auto found = find(name);
    if (found == mImageSets.end())
        return createFromTextureName(name.toString());
    mLastFound = {name, found->get(), mChanges, ImageSet::getNameChanges()};
    return found->get();
}

// Null is allowed, and the next set made by create() then becomes the default.
void ImageSetManager::setDefaultImageSet(ImageSet* imageSet) {
    if (imageSet == mDefaultImageSet)
        return;
    mDefaultImageSet = imageSet;
    if (System* system = System::getInstancePtr())
        system->_markGUIDirty();
}

void ImageSetManager::destroyImageSet(const Loom::ObjectName& name) {
    const auto found = find(name);
    if (found == mImageSets.end())
        return;
    // Compared before erasing, which frees the set together with its images.
    if (found->get() == mDefaultImageSet)
        mDefaultImageSet = nullptr;
    mImageSets.erase(found);
    ++mChanges;
    // Shapes that showed it forget it.
    if (System* system = System::getInstancePtr())
        system->_markGUIDirty();
}

void ImageSetManager::unloadAll() {
    for (const auto& imageSet : mImageSets)
        imageSet->unload();
}

void ImageSetManager::reportMissing(const Shape& asker, const Loom::ObjectName& name,
                                    const std::string& reason) {
    // Each pair of asker and name is reported once. With reporting off the pair is not recorded,
    // so it can still be reported later.
    if (!reportsMissing || !mReportedMissing.emplace(asker.getName(), name).second)
        return;
    const std::string where = origin.file.isValid() && origin.line > 0
                                  ? origin.file.toString() + ":" + std::to_string(origin.line) + ": "
                                  : "";
    Loom::logNotice("Wicker::GUI::ImageSetManager", where + "'" + asker.getNameAsString() + "' asks for '" +
                                                        name.toString() + "': " + reason);
}

ImageSetManager::ImageSetArray::iterator ImageSetManager::find(const Loom::ObjectName& name) {
    return std::ranges::find(mImageSets, name, &ImageSet::getName);
}

} // namespace Wicker::GUI
