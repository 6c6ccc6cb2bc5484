/*
 * Describes a saved game as the name of the main level, the states of the levels and the state of
 * the quests. To save, initFromGameState() collects these from the managers before serialize()
 * writes them. To load, serialize() fills the members, validate() checks the level's name, and
 * apply() hands everything back to the managers.
 */
#include "Loom/SaveGameDesc.h"

#include "Loom/LevelManager.h"
#include "Loom/QuestManager.h"
#include "Loom/Serializer.h"

namespace Loom {

void SaveGameDesc::setToDefault() {
    ObjectDesc::setToDefault();
    mainLevel.clear();
    levels.clear();
    quests.setToDefault();
}

// One function both reads and writes, so the order of the transfers is the order in the file;
// changing it makes existing files unreadable.
void SaveGameDesc::serialize(Serializer& serializer, unsigned version) {
    ObjectDesc::serialize(serializer, version);
    serializer.transfer(mainLevel);
    serializer.serializeSequence(levels, [&](Ptr<LevelDesc>& level) {
        // On loading, the descriptor has to be created before it can read itself; on saving, it is
        // already there.
        if (serializer.isLoading())
            level = makePtr<LevelDesc>();
        level->serialize(serializer, version);
    });
    quests.serialize(serializer, version);
}

std::uint32_t SaveGameDesc::getFileHeaderID() const {
    return ObjectName("Loom_SaveGame").getName();
}

void SaveGameDesc::initFromGameState() {
    mainLevel = LevelManager::getInstance().getMainLevelName();
    levels = LevelManager::getInstance().captureLevels();
    QuestManager::getInstance().saveToObjectDesc(quests);
}

void SaveGameDesc::validate() const {
    if (!LevelManager::getInstance().has(mainLevel))
        throw Exception("this game has no level '" + mainLevel.toString() + "'");
}

// The quests come last, since a game's level handlers may change them.
void SaveGameDesc::apply() {
    LevelManager& levelManager = LevelManager::getInstance();
    levelManager.restoreLevels(*levelManager.getByName(mainLevel, IfMissing::Throw), levels);
    QuestManager::getInstance().initFromObjectDesc(quests);
}

bool SaveGameDesc::isSaveGameLoadable(const std::string& fileName, const ResourceLoader& loader) {
    return readHeaderFromFile(fileName, loader);
}

} // namespace Loom
