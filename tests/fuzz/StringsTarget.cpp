// A "*.strings.xml" table, read with all the others as at start-up, and its texts shown.

#include "support/FuzzGame.h"

#include "Loom/StringMultiTable.h"
#include "Wicker/TextFrame.h"

using namespace Wicker::GUI;

namespace {

constexpr const char* kLayout = R"(
<Shape name="fuzz_strings" factory="TextFrame">
  <Properties Position="0.1,0 0.1,0" Rectangle="0,0 0,0 0,400 0,200" FontName="Trajan_Pro"/>
</Shape>)";

/// Ids of the sample's tables, which the input may give texts too.
constexpr const char* kIds[] = {"ID_LETTER", "ID_KEY", "ID_LOADING", "ID_FUZZ", ""};

TextFrame& getFrame() {
    static TextFrame& frame = FuzzGame::get().loadTextFrame("fuzz_strings.gui_shape.xml", kLayout);
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    game.writeResource("fuzz.strings.xml", FuzzGame::text(data, size));
    auto& strings = Loom::StringMultiTable::getInstance();
    strings.loadAll();
    for (const char* id : kIds) {
        getFrame().setText(strings.getString("Interface", id));
        game.run(FuzzGame::kFrameTime);
    }
    return 0;
}
