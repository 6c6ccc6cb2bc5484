/*
 * Fills the map from material name to file name out of a serialized resource and answers look-ups
 * from it.
 */
#include "ZoneTree/MaterialReferenceManager.h"

#include "Loom/ResourceLoader.h"
#include "Loom/Serializer.h"

#include <vector>

namespace Ogre {

template <>
MaterialReferenceManager* Singleton<MaterialReferenceManager>::msSingleton = nullptr;

// Needs a manager to exist; where the plug-in may be unloaded, ask getSingletonPtr(), which gives
// null then.
MaterialReferenceManager& MaterialReferenceManager::getSingleton() {
    return *msSingleton;
}

MaterialReferenceManager* MaterialReferenceManager::getSingletonPtr() {
    return msSingleton;
}

void MaterialReferenceManager::readFromBinaryFile(const std::string& fileName) {
    const std::string bytes = Loom::OgreResourceLoader().loadRawData(fileName);
    Loom::Serializer serializer(bytes);

    // Collected apart from the map, so that an exception midway leaves the old references in
    // place.
    std::vector<std::pair<std::string, std::string>> references;
    serializer.serializeSequence(references,
                                 [&](auto& pair) { serializer.transfer(pair.first, pair.second); });
    // Replaces all earlier references. If a name occurs twice, the first pair wins.
    mFileNames = {references.begin(), references.end()};
}

std::string MaterialReferenceManager::getFileName(const std::string& materialName) const {
    const auto found = mFileNames.find(materialName);
    return found != mFileNames.end() ? found->second : std::string();
}

} // namespace Ogre
