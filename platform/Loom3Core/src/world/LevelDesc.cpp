/*
 * Describes a level by its top-level game objects, its pending delayed calls and whether it has
 * been entered. XML sources supply just the objects and may be spread over several files, whose
 * lists are joined. The binary form carries the calls and the flag as well, so it can also hold a
 * level in mid-game.
 */
#include "Loom/LevelDesc.h"

#include "Loom/Serializer.h"

namespace Loom {

LevelDesc::LevelDesc(const ObjectName& levelName) : ObjectDesc(levelName) {
    typeName = "Level";
    xmlTag = "Level";
}

bool LevelDesc::addGameObjectsFromXmlFile(const std::string& fileName, const ResourceLoader& loader) {
    // The file is read into a description of its own, so one that fails halfway adds nothing to
    // gameObjects.
    LevelDesc file;
    if (!file.initFromXmlFile(fileName, loader))
        return false;
    gameObjects.insert(gameObjects.end(), file.gameObjects.begin(), file.gameObjects.end());
    return true;
}

bool LevelDesc::addGameObjectsFromSources(const ResourceLoader& loader, const std::string& folder) {
    bool allRead = true;
    for (const char* suffix : kSourceSuffixes) {
        const std::string fileName = folder + name.toString() + suffix;
        // A missing file is no failure. One that cannot be read makes the result false, but the
        // remaining suffixes are still tried.
        if (loader.exists(fileName) && !addGameObjectsFromXmlFile(fileName, loader))
            allRead = false;
    }
    return allRead;
}

void LevelDesc::setToDefault() {
    ObjectDesc::setToDefault();
    gameObjects.clear();
    delayedCalls.clear();
    entered = false;
}

void LevelDesc::initFromXml(const TiXmlNode* node) {
    ObjectDesc::initFromXml(node);
    if (node)
        gameObjects = GameObjectDesc::readList(*node);
}

void LevelDesc::serialize(Serializer& serializer, unsigned version) {
    ObjectDesc::serialize(serializer, version);
    GameObjectDesc::serializeList(gameObjects, serializer, version);
    serializer.serializeSequence(delayedCalls, [&](DelayedCall& call) {
        serializer.transfer(call.secondsLeft, call.function, call.argument);
    });
    serializer.transfer(entered);
}

} // namespace Loom
