/*
 * Keeps named tables of texts and fills them from the "*.strings.xml" resources of every Ogre
 * resource group. loadAll hands each file to loadFile, which puts the entries into the table that
 * the root element names, so several files can feed one table. A lookup goes by table and then by
 * id; without the table it gives back the id's own text.
 */
#include "Loom/StringMultiTable.h"

#include "Loom/Logging.h"
#include "Loom/ResourceLoader.h"
#include "Loom/XmlHelper.h"

#include <OgreResourceGroupManager.h>

#include <set>

namespace Loom {

StringTable* StringMultiTable::getStringTable(const ObjectName& name) {
    const auto found = mTables.find(name);
    return found != mTables.end() ? &found->second : nullptr;
}

StringTable& StringMultiTable::getOrCreateStringTable(const ObjectName& name) {
    // The name goes in twice, as the key and as what a new table is made from; a table already
    // there is returned untouched.
    return mTables.try_emplace(name, name).first->second;
}

const std::string& StringMultiTable::getString(const ObjectName& table, const ObjectName& id) {
    const StringTable* strings = getStringTable(table);
    return strings ? strings->getString(id) : id.toString();
}

void StringMultiTable::loadAll() {
    auto& resources = Ogre::ResourceGroupManager::getSingleton();
    for (const std::string& group : resources.getResourceGroups()) {
        const Ogre::StringVectorPtr names = resources.findResourceNames(group, "*.strings.xml");
        // The set loads a name listed twice in a group only once, and in alphabetical order.
        for (const std::string& name : std::set(names->begin(), names->end())) {
            // One bad file does not stop the others, but the entries it set before it threw stay
            // in their table.
            try {
                loadFile(name, group);
            } catch (const Exception& error) {
                logError("Loom::StringMultiTable::loadAll", error.what());
            }
        }
    }
}

void StringMultiTable::loadFile(const std::string& fileName, const std::string& group) {
    TiXmlDocument document;
    const TiXmlElement& root = XmlHelper::loadDocument(fileName, OgreResourceLoader(group), document);
    StringTable& table = getOrCreateStringTable(XmlHelper::requireAttribute<ObjectName>(root, "name"));
    for (const TiXmlElement* string : XmlHelper::getChildElements(root, "String"))
        table.setString(XmlHelper::requireAttribute<ObjectName>(*string, "id"),
                        XmlHelper::requireAttribute<std::string>(*string, "text"));
}

} // namespace Loom
