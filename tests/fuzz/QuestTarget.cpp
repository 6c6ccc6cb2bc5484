// The quests, "*.quest_manager.xml" or "quests.bin", set as at the start of a game, played with for a
// frame, and then stored as a save stores them, which must read again.

#include "support/FuzzGame.h"

#include "Loom/Exception.h"
#include "Loom/QuestManager.h"

#include <iostream>
#include <set>

namespace {

/// Those that the input adds go again after it, or a long run would fill the memory with them.
class SampleQuests {
public:
    SampleQuests() {
        for (const Loom::ObjectName& name : Loom::QuestManager::getInstance().getNameList())
            mNames.insert(name.getName());
    }

    void forgetOthers() const {
        auto& quests = Loom::QuestManager::getInstance();
        for (const Loom::ObjectName& name : quests.getNameList()) {
            if (!mNames.contains(name.getName()))
                quests.destroy(name, Loom::Force::Yes);
        }
    }

private:
    std::set<std::uint32_t> mNames;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    static const SampleQuests sample;
    Loom::QuestManagerDesc desc;
    if (!FuzzGame::readDescription(desc, FuzzGame::text(data, size)))
        return 0;
    auto& quests = Loom::QuestManager::getInstance();
    quests.initFromObjectDesc(desc);
    game.run(FuzzGame::kFrameTime);

    Loom::QuestManagerDesc saved;
    quests.saveToObjectDesc(saved);
    try {
        Loom::QuestManagerDesc().initFromBytes(saved.storeAsBytes());
    } catch (const Loom::Exception& error) {
        std::cerr << "The quests that this input gave cannot be read back: " << error.what() << std::endl;
        std::abort();
    }
    sample.forgetOthers();
    return 0;
}
