// A game object's file, "*.description.xml" or "*.bin", made into an object of the main level that outlasts
// a change of level, as the game's camera rigs are. It runs for a moment and is stored as a save would store
// it, which must read again.

#include "support/FuzzGame.h"

#include "Loom/Exception.h"
#include "Loom/GameObject.h"
#include "Loom/LevelManager.h"

#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    Loom::GameObjectDesc desc;
    if (!FuzzGame::readDescription(desc, FuzzGame::text(data, size)))
        return 0;

    Loom::Level& level = *Loom::LevelManager::getInstance().getMainLevel();
    auto object = std::make_unique<Loom::GameObject>(desc);
    object->setOwnedByManager(false);
    level.add(object->getName(), object.get());
    object->load();
    game.run(0.2f);

    try {
        const Loom::Ptr<Loom::ObjectDesc> saved = object->createDesc();
        object->saveToObjectDesc(*saved);
        Loom::GameObjectDesc().initFromBytes(saved->storeAsBytes());
    } catch (const Loom::Exception& error) {
        std::cerr << "The object that this input made cannot be read back: " << error.what() << std::endl;
        std::abort();
    }
    object.reset(); // which takes it out of the level
    game.run(FuzzGame::kFrameTime);
    return 0;
}
