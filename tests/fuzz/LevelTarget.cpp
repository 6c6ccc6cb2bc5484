// A level's objects: a "*.objects.level.xml" source of the development layout, or the ".level.bin" of the
// release layout. The level becomes the main one, as a change of level makes it, runs for a moment, is stored
// as a save stores it, which must read again, and is left for the forest.

#include "support/FuzzGame.h"

#include "Loom/Exception.h"
#include "Loom/LevelManager.h"

#include <iostream>

namespace {

constexpr const char* kLevel = "fuzzlevel";
const std::string kSourceFile = std::string(kLevel) + ".objects.level.xml";

/// One for all inputs, as a level's resource group stays when it goes.
Loom::Level& getLevel() {
    auto& levels = Loom::LevelManager::getInstance();
    return levels.has(kLevel) ? *levels.getByName(kLevel) : *levels.create(kLevel, "Level");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    const std::string bytes = FuzzGame::text(data, size);
    auto& levels = Loom::LevelManager::getInstance();
    Loom::Level* const forest = levels.getMainLevel();

    const auto desc = Loom::makePtr<Loom::LevelDesc>(kLevel);
    const bool isBinary = FuzzGame::isBinary(*desc, bytes);
    if (isBinary && !FuzzGame::readDescription(*desc, bytes))
        return 0;
    Loom::Level& level = getLevel();
    // The release layout reads the binary file in place of the sources.
    level.setSaveGameLevelDesc(isBinary ? desc : nullptr);
    if (!isBinary)
        game.writeResource(kSourceFile, bytes);

    levels.setMainLevel(&level);
    game.run(0.3f);
    try {
        Loom::LevelDesc().initFromBytes(level.captureState()->storeAsBytes());
    } catch (const Loom::Exception& error) {
        std::cerr << "The level that this input made cannot be read back: " << error.what() << std::endl;
        std::abort();
    }
    levels.setMainLevel(forest);
    game.run(FuzzGame::kFrameTime);
    if (!isBinary)
        game.removeResource(kSourceFile);
    return 0;
}
