/*
 * Walks the built game folder, decides from each file's relative path whether the wanted layout
 * uses it, and copies it, leaves it out or writes junk in its place.
 */
#include "support/GameLayout.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The extension is tested first, so a .dat directly in media/ is for Release alone. Other files
// directly in media/ are in both layouts, bar the two named; the rest, such as media/shared/a.png,
// are Loose only.
bool belongsTo(GameLayout layout, const fs::path& file) {
    if (file.extension() == ".dat" || file.extension() == ".bin" || file == "media-release.cfg")
        return layout == GameLayout::Release;
    const bool isInBoth =
        file.parent_path() == "media" && file != "media/levels.xml" && file != "media/Marrowfield.lua";
    return isInBoth || layout == GameLayout::Loose;
}

} // namespace

void copyBuiltGame(GameLayout layout, const fs::path& to, OtherLayout other) {
    const fs::path built = BUILT_GAME_DIR;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
        const fs::path file = entry.path().lexically_relative(built);
        const bool isWanted = belongsTo(layout, file);
        // Another test may be running the built game, which writes the binary forms of its quests there.
        if (file.parent_path() == "media/shared/quests" || entry.is_directory() ||
            (!isWanted && other == OtherLayout::LeftOut))
            continue;

        fs::create_directories(to / file.parent_path());
        if (isWanted)
            fs::copy_file(entry, to / file);
        else
            std::ofstream(to / file) << "spoilt";
    }
}
