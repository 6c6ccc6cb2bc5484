/*
 * Fills the quest manager at start-up state from one binary file or from each matching XML file in
 * the default resource group, as the application's load setting decides. On the binary path
 * storeBinary has no effect.
 */
#include "app/QuestFiles.h"

#include "Loom/Application.h"
#include "Loom/Logging.h"
#include "Loom/QuestManager.h"
#include "Loom/StringUtil.h"

#include <OgreResourceGroupManager.h>

namespace Mfd {

namespace {

void loadBinaryQuests(std::string_view logSource) {
    const std::string fileName = "quests.bin";
    Loom::logProgress(logSource, "  Loading Binary Quest File '" + fileName + "'");
    Loom::QuestManagerDesc desc;
    if (desc.initFromBinFile(fileName))
        Loom::QuestManager::getInstance().initFromObjectDesc(desc);
}

void loadXmlQuests(const std::string& fileName, std::string_view logSource, StoreBinary storeBinary) {
    Loom::logProgress(logSource, "  Loading Quest File '" + fileName + "'");
    Loom::QuestManagerDesc desc;
    // A file that fails to parse never reaches the quest manager, and the loop in loadQuests()
    // goes on with the next one.
    if (!desc.initFromXmlFile(fileName))
        return;
    // Only the extension changes: "a.quest_manager.xml" is stored as "a.quest_manager.bin".
    if (storeBinary == StoreBinary::Yes)
        desc.storeAsBinFile("media/shared/quests/" + Loom::StringUtil::replace(fileName, ".xml", ".bin"));
    Loom::QuestManager::getInstance().initFromObjectDesc(desc);
}

} // namespace

void loadQuests(std::string_view logSource, StoreBinary storeBinary) {
    if (Loom::Application::getInstance().getLoadFromBinaryFiles()) {
        loadBinaryQuests(logSource);
        return;
    }
    const Ogre::StringVectorPtr fileNames = Ogre::ResourceGroupManager::getSingleton().findResourceNames(
        Ogre::RGN_DEFAULT, "*.quest_manager.xml");
    for (const std::string& fileName : *fileNames)
        loadXmlQuests(fileName, logSource, storeBinary);
}

} // namespace Mfd
