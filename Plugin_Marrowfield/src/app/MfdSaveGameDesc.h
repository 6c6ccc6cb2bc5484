#pragma once

#include "app/LevelSounds.h"
#include "app/MinigameSkip.h"
#include "app/SaveGameInfo.h"
#include "screens/HiddenObjectList.h"
#include "screens/Inventory.h"

#include "Loom/SaveGameDesc.h"

#include <optional>

namespace Mfd {

/// A saved game: the engine's levels and quests, followed by the game's own state.
///
/// The version in `info` decides which fields the body holds; the others keep their defaults.
class MfdSaveGameDesc : public Loom::SaveGameDesc {
public:
    static constexpr const char* kTypeName = "Mfd_SaveGame";

    SaveGameInfo info;

    HiddenObjectListMap hiddenObjectLists;
    LevelSoundMap levelMusic;
    LevelSoundMap levelAmbient;
    /// What played at the save, for a level that leaves its ambience to whatever plays.
    Loom::ObjectName playingAmbient;
    Inventory::ItemDescList inventoryItems;

    bool secondCursorVisible = false;
    Ogre::Vector2 secondCursorOffset{0, 0};

    bool minigameSkipActive = false;
    bool minigameSkipButtonShown = false;
    float minigameSkipTime = MinigameSkip::kDefaultTime;
    float currentMinigameSkipTime = 0;
    Loom::ObjectName minigameSkipCutsceneName;

    std::int32_t hintCount = 0;
    bool hintsEnabled = true;

    MfdSaveGameDesc() { typeName = kTypeName; }

    /// Leaves `info`, the maps and the minigame skip as they are.
    void setToDefault() override;

    void initFromGameState() override;
    void apply() override;

    std::uint32_t getFileHeaderID() const override { return Loom::ObjectName(kTypeName).getName(); }
    unsigned getHeaderSize() const override { return SaveGameInfo::kHeaderSize; }
    bool readHeader(const unsigned char* header, unsigned size) override;
    bool writeHeader(unsigned char* header, unsigned& size) override;
    void serialize(Loom::Serializer& serializer, unsigned version = 0) override;

    /// The XML form holds the header alone.
    void initPropertiesFromXml(const TiXmlNode* node) override;
    void storePropertiesAsXml(std::ostream& out, unsigned level) override;

    bool isSaveGameLoadable(const std::string& fileName,
                            const Loom::ResourceLoader& loader = Loom::OgreResourceLoader()) override;

    /// Nothing for a file that cannot be read, or whose level this game does not have. Overwrites `info`.
    std::optional<SaveGameInfo> readSaveGameInfo(const std::string& fileName);

    /// Describes the running game.
    static void fillSaveGameInfo(SaveGameInfo& record);
    /// The first "savegame_<n>.sav" that does not exist.
    static std::string getFreeSaveFileName();

private:
    bool readXmlHeader(const std::string& fileName);
};

} // namespace Mfd
