// A saved game, loaded from the save folder as the menu does, played on for a moment, then saved again. A
// save that the game has written must load.

#include "support/FuzzGame.h"

#include "app/MfdApplicationModule.h"

#include <fstream>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    const std::string bytes = FuzzGame::withChecksum(FuzzGame::text(data, size));
    const std::filesystem::path folder = game.app().getUserSaveDirectory();
    std::filesystem::create_directories(folder);
    Mfd::MfdApplicationModule& module = Mfd::MfdApplicationModule::getInstance();
    const std::string fileName = "fuzz_" + std::to_string(module.getActiveUserProfile()) + ".sav";
    std::ofstream(folder / fileName, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    if (!module.loadGame("fuzz"))
        return 0;
    game.run(0.5f);
    if (module.saveGame("fuzz_again") && !module.loadGame("fuzz_again")) {
        std::cerr << "A save of the game that this input loaded cannot be loaded" << std::endl;
        std::abort();
    }
    game.run(FuzzGame::kFrameTime);
    return 0;
}
