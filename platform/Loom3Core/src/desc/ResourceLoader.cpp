/*
 * Loads raw bytes by name, from the file system or from Ogre's resource groups. Both loaders
 * report failure with Loom's own Exception, which is what the readers in ObjectDesc catch.
 */
#include "Loom/ResourceLoader.h"

#include "Loom/Exception.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Loom {

std::string DefaultResourceLoader::loadRawData(const std::string& name) const {
    std::ifstream file(name, std::ios::binary);
    // The second test refuses directories, which some platforms let a stream open.
    if (!file || !exists(name))
        throw Exception(name + ": cannot open the file");
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool DefaultResourceLoader::exists(const std::string& name) const {
    std::error_code ignored;
    // With the error code, a failed query gives false instead of throwing.
    return std::filesystem::is_regular_file(name, ignored);
}

std::string OgreResourceLoader::loadRawData(const std::string& name) const {
    if (!exists(name))
        throw Exception(name + ": there is no such resource");
    try {
        auto& resources = Ogre::ResourceGroupManager::getSingleton();
        // An empty group means that the resource may come from any group.
        const std::string group = mGroup.empty() ? resources.findGroupContainingResource(name) : mGroup;
        return resources.openResource(name, group)->getAsString();
    } catch (const Ogre::Exception& error) {
        // Translated because callers that catch Loom's Exception would let Ogre's pass.
        throw Exception(name + ": " + error.getDescription());
    }
}

bool OgreResourceLoader::exists(const std::string& name) const {
    // The pointer form allows asking before Ogre's manager exists; the answer is then false.
    auto* resources = Ogre::ResourceGroupManager::getSingletonPtr();
    if (!resources || name.empty())
        return false;
    if (mGroup.empty())
        return resources->resourceExistsInAnyGroup(name);
    // The group is tested first because resourceExists throws for an unknown one.
    return resources->resourceGroupExists(mGroup) && resources->resourceExists(mGroup, name);
}

} // namespace Loom
