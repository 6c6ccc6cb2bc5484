#pragma once

#include "Loom/GameObjectDesc.h"

#include <array>

namespace Loom {

/// A script function that is waiting for its time.
struct DelayedCall {
    /// Of the game clock.
    float secondsLeft = 0;
    std::string function;
    /// The text form of a value; empty for none.
    std::string argument;
};

/// The stored form of a level: as its files describe it, or as the player left it.
class LevelDesc : public ObjectDesc {
public:
    /// A level's sources are its name followed by any of these, each a <Level> of <GameObject> elements.
    static constexpr std::array kSourceSuffixes = {
        ".iactors.level.xml", ".characters.level.xml",  ".flocks.level.xml",  ".lights.level.xml",
        ".cameras.level.xml", ".soundpoints.level.xml", ".objects.level.xml", ".savegame.objects.level.xml",
    };
    /// After the level's name: what storeAsBinFile made of the sources, for the release layout.
    static constexpr const char* kBinarySuffix = ".level.bin";

    GameObjectDesc::List gameObjects;
    std::vector<DelayedCall> delayedCalls;
    /// Whether the level's entry script has run in this game.
    bool entered = false;

    explicit LevelDesc(const ObjectName& levelName = ObjectName::EMPTY);

    /// A file that cannot be read is logged, adds nothing and gives false.
    bool addGameObjectsFromXmlFile(const std::string& fileName,
                                   const ResourceLoader& loader = OgreResourceLoader());
    /// Adds those sources of the level of this name that exist. The folder, with its '/', goes before each.
    bool addGameObjectsFromSources(const ResourceLoader& loader, const std::string& folder = {});

    void setToDefault() override;
    void initFromXml(const TiXmlNode* node) override;
    void serialize(Serializer& serializer, unsigned version = 0) override;
};

} // namespace Loom
