// A user's settings file, read and applied as at start-up, then written back and read again.

#include "support/FuzzGame.h"

#include "Loom/SettingsManager.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    constexpr const char* kFileName = "fuzz-settings.ini";
    std::ofstream(game.userFolder() / kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    auto& settings = game.app().getSettingsManager();
    settings.readSettingsFromFile(kFileName);
    game.run(FuzzGame::kFrameTime);
    if (settings.writeSettingsToFile(kFileName))
        settings.readSettingsFromFile(kFileName);
    game.run(FuzzGame::kFrameTime);
    return 0;
}
