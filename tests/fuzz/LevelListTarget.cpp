// The list of levels, "levels.xml" or "levels.bin", whose names become levels as at start-up. Each new one is
// loaded and unloaded, which looks up its files by its name, and then goes again with its resources.

#include "support/FuzzGame.h"

#include "Loom/LevelManager.h"
#include "app/LevelsDesc.h"

#include <OgreResourceGroupManager.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::get();
    Mfd::LevelsDesc list;
    if (!FuzzGame::readDescription(list, FuzzGame::text(data, size)))
        return 0;

    auto& levels = Loom::LevelManager::getInstance();
    std::vector<Loom::ObjectName> added;
    for (const std::string& text : list.levelNames) {
        const Loom::ObjectName name(text);
        if (!name.isValid() || levels.has(name))
            continue;
        Loom::Level* level = levels.create(name, "Level");
        added.push_back(level->getName());
        level->load();
        level->unload();
    }
    // A level's resources stay with OGRE when it goes, which the game never lets a level do.
    auto& resources = Ogre::ResourceGroupManager::getSingleton();
    for (const Loom::ObjectName& name : added) {
        levels.destroy(name);
        if (resources.resourceGroupExists(name.toString()))
            resources.destroyResourceGroup(name.toString());
    }
    return 0;
}
