/*
 * Carries the state of a running game into a save and back. initFromGameState() copies it from the
 * module, the sound manager and the inventory into fields, and apply() puts those fields back.
 * serialize() moves the fields to or from the binary body, in one order for both directions. The
 * header is separate: it holds info and must be read before the body, because info.version tells
 * which fields follow. The functions at the end use just the header, to judge or describe a file
 * without loading the game.
 */
#include "app/MfdSaveGameDesc.h"

#include "app/GameConstants.h"
#include "app/MfdApplicationModule.h"

#include "Loom/Application.h"
#include "Loom/LevelManager.h"
#include "Loom/Logging.h"
#include "Loom/ObjectInventoryComponent.h"
#include "Loom/QuestManager.h"
#include "Loom/Serializer.h"
#include "Loom/SoundManagerOAL.h"
#include "Loom/StringUtil.h"

#include <tinyxml.h>

#include <list>

namespace Mfd {

namespace {

/// The entries of a map by name, whose count has been read or written already.
template <class Map, class Function>
void serializeEntries(Loom::Serializer& serializer, Map& map, std::uint32_t count, Function serializeValue) {
    // Loading reads count entries and replaces the old contents; a name that occurs twice uses up
    // two entries but leaves one, with the later value read into it. Saving ignores count and
    // writes the whole map, so count must be its size.
    if (serializer.isLoading()) {
        map.clear();
        for (Loom::ObjectName name; count > 0; --count) {
            serializer.transfer(name);
            serializeValue(map[name]);
        }
    } else {
        for (auto& [key, value] : map) {
            Loom::ObjectName name = key;
            serializer.transfer(name);
            serializeValue(value);
        }
    }
}

void serializeLists(Loom::Serializer& serializer, HiddenObjectListMap& lists) {
    serializeEntries(serializer, lists, serializer.serializeCount(lists.size()),
                     [&](HiddenObjectList& list) { list.serialize(serializer); });
}

void serializeSounds(Loom::Serializer& serializer, LevelSoundMap& music, LevelSoundMap& ambient) {
    const auto serializeSound = [&](LevelSound& sound) { serializer.transfer(sound.name, sound.flag); };
    // Both counts stand before the first entry, which is why serializeEntries() takes the count
    // from outside. Two music entries and one ambient entry give: 2, 1, music, music, ambient.
    const std::uint32_t musicCount = serializer.serializeCount(music.size());
    const std::uint32_t ambientCount = serializer.serializeCount(ambient.size());
    serializeEntries(serializer, music, musicCount, serializeSound);
    serializeEntries(serializer, ambient, ambientCount, serializeSound);
}

} // namespace

void MfdSaveGameDesc::setToDefault() {
    SaveGameDesc::setToDefault();
    typeName = kTypeName;
    inventoryItems.clear();
    secondCursorVisible = false;
    secondCursorOffset = Ogre::Vector2::ZERO;
    hintCount = 0;
    hintsEnabled = true;
    playingAmbient = Loom::ObjectName::EMPTY;
}

// The running game

void MfdSaveGameDesc::initFromGameState() {
    auto& game = MfdApplicationModule::getInstance();

    // The items are stored below, not as a part of the player, who carries them on afterwards.
    auto* carried = game.getPlayer()->getComponent<Loom::ObjectInventoryComponent>();
    std::list<Loom::GameObject*> carriedItems;
    // Swapping moves the list as a whole, without copying or destroying an item. It must be
    // swapped back before the local list dies, or the player would be left empty-handed.
    if (carried)
        carriedItems.swap(carried->getItemList());
    SaveGameDesc::initFromGameState();
    if (carried)
        carried->getItemList().swap(carriedItems);
    fillSaveGameInfo(info);

    levelMusic = game.getLevelSounds().getMusicMap();
    levelAmbient = game.getLevelSounds().getAmbientMap();
    playingAmbient = Loom::SoundManagerOAL::getInstance().getCurrentAmbient();
    hiddenObjectLists = game.getHiddenObjectLists();
    Inventory::getInstance().saveItems(inventoryItems);

    secondCursorVisible = game.getSecondCursorVisible();
    secondCursorOffset = game.getSecondCursorOffset();
    minigameSkipActive = game.getMinigameSkipActive();
    minigameSkipButtonShown = game.isMinigameSkipButtonShown();
    minigameSkipTime = game.getMinigameSkipTime();
    currentMinigameSkipTime = game.getCurrentMinigameSkipTime();
    minigameSkipCutsceneName = game.getMinigameSkipCutsceneName();
    hintCount = game.getHintCount();
    hintsEnabled = game.getHintsEnabled();
}

void MfdSaveGameDesc::apply() {
    SaveGameDesc::apply();

    auto& game = MfdApplicationModule::getInstance();
    game.setPlayTime(info.playTimeInSeconds);
    const bool knowsPlayingAmbience = info.version >= SaveGameInfo::kVersionWithPlayingAmbience;
    // An older save did not record what was playing, which nullopt tells apart from a recorded
    // empty name.
    game.getLevelSounds().restore(levelMusic, levelAmbient,
                                  knowsPlayingAmbience ? std::optional(playingAmbient) : std::nullopt);
    game.setHiddenObjectLists(hiddenObjectLists);
    Inventory::getInstance().restoreItems(inventoryItems);

    game.setSecondCursorVisible(secondCursorVisible);
    game.setSecondCursorOffset(secondCursorOffset);
    game.setMinigameSkipButtonShown(minigameSkipButtonShown);
    game.setMinigameSkipActive(minigameSkipActive);
    game.setMinigameSkipTime(minigameSkipTime);
    game.setCurrentMinigameSkipTime(currentMinigameSkipTime);
    game.setMinigameSkipCutsceneName(minigameSkipCutsceneName);
    // An older save says nothing about hints, so the running game keeps its own count and switch
    // instead of getting the defaults.
    if (info.version >= SaveGameInfo::kVersionWithHints) {
        game.setHintCount(hintCount);
        game.setHintsEnabled(hintsEnabled);
    }
    Loom::QuestManager::getInstance().updateEventConnections();
}

void MfdSaveGameDesc::fillSaveGameInfo(SaveGameInfo& record) {
    const Loom::ObjectName level = Loom::LevelManager::getInstance().getMainLevelName();
    record.setTimeToNow();
    record.playTimeInSeconds = MfdApplicationModule::getInstance().getPlayTime();
    // The level is stored as a number, by which readSaveGameInfo() finds it again, and as text.
    record.mainLevelName = level.getName();
    record.levelName = level.toString();
    record.saveFileName = getFreeSaveFileName();
    record.thumbnailName = Loom::StringUtil::replace(record.saveFileName, ".sav", ".png");
}

std::string MfdSaveGameDesc::getFreeSaveFileName() {
    const std::string suffix = Loom::Application::getInstance().getSaveGameFormatSuffix();
    const Loom::OgreResourceLoader saves(kSaveGroup);
    // Counts up from 1 to the first gap: with numbers 1 and 3 present the result is number 2.
    // Nothing is reserved, so a second call before the file is written gives the same name.
    for (int number = 1;; ++number)
        if (std::string fileName = "savegame_" + Loom::toString(number) + suffix; !saves.exists(fileName))
            return fileName;
}

// The binary form

bool MfdSaveGameDesc::readHeader(const unsigned char* header, unsigned size) {
    if (!LOOM_ASSERT(size == SaveGameInfo::kHeaderSize, "Header Size Mismatch!"))
        return false;
    Loom::Serializer reader(std::string_view(reinterpret_cast<const char*>(header), size));
    info.serializeHeader(reader);
    return true;
}

bool MfdSaveGameDesc::writeHeader(unsigned char* header, unsigned& size) {
    Loom::Serializer writer;
    info.serializeHeader(writer);
    // The caller's buffer must have room for kHeaderSize bytes, the size reported here and
    // demanded by readHeader().
    std::ranges::copy(writer.getWrittenBytes(), header);
    size = SaveGameInfo::kHeaderSize;
    return true;
}

// The fields are told apart by position alone, so reading and writing must keep this exact order,
// and a new field needs its own version test. The tests use info.version, not the parameter, which
// goes to the base and the items.
void MfdSaveGameDesc::serialize(Loom::Serializer& serializer, unsigned version) {
    SaveGameDesc::serialize(serializer, version);
    serializeLists(serializer, hiddenObjectLists);
    serializeSounds(serializer, levelMusic, levelAmbient);
    Loom::GameObjectDesc::serializeList(inventoryItems, serializer, version);

    if (info.version >= SaveGameInfo::kVersionWithSecondCursor)
        serializer.transfer(secondCursorVisible, secondCursorOffset);
    if (info.version >= SaveGameInfo::kVersionWithMinigameSkip) {
        serializer.transfer(minigameSkipActive, minigameSkipButtonShown);
        serializer.transfer(minigameSkipTime, currentMinigameSkipTime, minigameSkipCutsceneName);
    }
    if (info.version >= SaveGameInfo::kVersionWithHints)
        serializer.transfer(hintCount, hintsEnabled);
    if (info.version >= SaveGameInfo::kVersionWithPlayingAmbience)
        serializer.transfer(playingAmbient);
}

// The XML form

void MfdSaveGameDesc::initPropertiesFromXml(const TiXmlNode* node) {
    // The defaults come first, then the base handles the node, and last info picks its fields out
    // of the properties.
    setToDefault();
    SaveGameDesc::initPropertiesFromXml(node);
    info.forEachField(Loom::PropertyReader{properties});
}

void MfdSaveGameDesc::storePropertiesAsXml(std::ostream& out, unsigned level) {
    properties.clear();
    info.forEachField(Loom::PropertyWriter{properties});
    SaveGameDesc::storePropertiesAsXml(out, level);
}

bool MfdSaveGameDesc::readXmlHeader(const std::string& fileName) {
    // Owns the tree that root points into, so everything is read before this function returns.
    TiXmlDocument document;
    const TiXmlElement* root = getXmlRootNode(fileName, document, Loom::OgreResourceLoader(kSaveGroup));
    if (root)
        initPropertiesFromXml(root->FirstChildElement("Properties"));
    return root != nullptr;
}

// Looking at a file without loading it

bool MfdSaveGameDesc::isSaveGameLoadable(const std::string& fileName, const Loom::ResourceLoader& loader) {
    // An XML file is accepted by its name alone; a binary one has its header read into info,
    // overwriting it, and passes unless that info is outdated.
    if (fileName.ends_with(".xml"))
        return true;
    if (!readHeaderFromFile(fileName, loader))
        return false;
    if (info.isOutdated())
        Loom::logDebugError("Mfd::MfdSaveGameDesc::isSaveGameLoadable",
                            "The save game '" + fileName + "' is outdated and cannot be loaded.");
    return !info.isOutdated();
}

std::optional<SaveGameInfo> MfdSaveGameDesc::readSaveGameInfo(const std::string& fileName) {
    const bool isRead = fileName.ends_with(".xml")
                            ? readXmlHeader(fileName)
                            : readHeaderFromFile(fileName, Loom::OgreResourceLoader(kSaveGroup));
    const Loom::Level* level =
        Loom::LevelManager::getInstance().getByName(Loom::ObjectName(info.mainLevelName));
    if (!isRead || !level)
        return std::nullopt;

    // These replace what the header held, so a file renamed since the save is described under its
    // present name.
    info.saveFileName = fileName;
    info.levelName = level->getLevelName();
    info.thumbnailName = info.levelName + Loom::toString(info.playTimeInSeconds) + ".png";
    return info;
}

} // namespace Mfd
