#pragma once

#include <OgreSingleton.h>

#include <map>
#include <string>

namespace Ogre {

/// Knows, for a game with precompiled materials, which file defines which material. It exists while the
/// plug-in is loaded.
class MaterialReferenceManager : public Singleton<MaterialReferenceManager> {
public:
    static MaterialReferenceManager& getSingleton();
    static MaterialReferenceManager* getSingletonPtr();

    bool usePrecompiledMaterials = false;

    /// The resource holds a count, then that many pairs of material name and file name, as Loom::Serializer
    /// writes them. Throws when it is missing or damaged, and then keeps the references it had.
    void readFromBinaryFile(const std::string& fileName);

    /// Empty for an unknown material.
    std::string getFileName(const std::string& materialName) const;

private:
    std::map<std::string, std::string> mFileNames;
};

} // namespace Ogre
