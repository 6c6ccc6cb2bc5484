// The list of levels, "levels.xml" or "levels.bin", whose names become levels as at start-up. Each new one is
// loaded and unloaded, which looks up its files by its name, and then goes again.

#include "support/FuzzGame.h"

#include "Loom/LevelManager.h"
#include "app/LevelsDesc.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::get();
    Mfd::LevelsDesc list;
    if (!FuzzGame::readDescription(list, FuzzGame::text(data, size)))
        return 0;

    auto& levels = Loom::LevelManager::getInstance();
    std::vector<Loom::ObjectName> added;
    for (const std::string& name : list.levelNames) {
        if (name.empty() || levels.has(name))
            continue;
        Loom::Level* level = levels.create(name, "Level");
        added.push_back(level->getName());
        level->load();
        level->unload();
    }
    for (const Loom::ObjectName& name : added)
        levels.destroy(name);
    return 0;
}
