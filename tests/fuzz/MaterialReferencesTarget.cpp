// The binary file of material references that the scene manager reads at start-up in the release layout.

#include "support/FuzzGame.h"

#include "Loom/Exception.h"
#include "ZoneTree/MaterialReferenceManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    game.writeResource("fuzz_material_references.dat", FuzzGame::text(data, size));
    auto& references = Ogre::MaterialReferenceManager::getSingleton();
    try {
        references.readFromBinaryFile("fuzz_material_references.dat");
    } catch (const Loom::Exception&) {
        // Damaged, which the manager says so; it keeps what it had.
    }
    for (const char* material : {"forest_scene", "", "gui_default"})
        references.getFileName(material);
    return 0;
}
