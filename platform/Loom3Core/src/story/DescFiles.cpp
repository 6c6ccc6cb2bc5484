/*
 * Reports an element that has no place in a description, and lists matching resources in sorted
 * order, so that the reading order does not depend on how the resource system lists them.
 */
#include "story/DescFiles.h"

#include <OgreResourceGroupManager.h>

namespace Loom::DescFiles {

void failOnUnexpected(const TiXmlElement& element) {
    XmlHelper::fail(element, "<" + element.ValueStr() + "> does not belong here");
}

std::vector<std::string> findResources(const std::string& pattern) {
    const Ogre::StringVectorPtr names = Ogre::ResourceGroupManager::getSingleton().findResourceNames(
        Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, pattern);
    std::ranges::sort(*names);
    return *names;
}

} // namespace Loom::DescFiles
