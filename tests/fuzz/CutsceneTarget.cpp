// A cutscene, "*.cutscene.xml" or "cutscenes.bin", created as at start-up and played to its end.

#include "support/StoryFiles.h"

#include "Loom/CutsceneManager.h"
#include "Loom/GameStateManager.h"

namespace {

/// Of the game clock. A longer cutscene is cut short by starting the game anew.
constexpr float kMostSeconds = 30;

bool isPlaying() {
    return Loom::GameStateManager::getInstance().getTopGameStateName() ==
           Loom::CutsceneManager::kGameStateName;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    std::vector<Loom::CutsceneDesc> descs = readStoryFile<Loom::CutsceneDesc>(FuzzGame::text(data, size));
    auto& manager = Loom::CutsceneManager::getInstance();
    const std::vector<Loom::ObjectName> names = createAll(manager, descs);

    for (const Loom::ObjectName& name : names) {
        manager.startCutscene(name);
        for (float seconds = 0; seconds < kMostSeconds && isPlaying(); seconds += 1)
            game.run(1);
        if (isPlaying()) {
            FuzzGame::restart();
            return 0;
        }
    }
    for (const Loom::ObjectName& name : names)
        manager.destroy(name);
    return 0;
}
