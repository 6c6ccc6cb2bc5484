// A text with mark-up, shown in a text frame as any text of the game is, with its effects running.

#include "support/FuzzGame.h"

#include "Wicker/TextFrame.h"

using namespace Wicker::GUI;

namespace {

constexpr const char* kLayout = R"(
<Shape name="fuzz_markup" factory="TextFrame">
  <Properties Position="0.2,0 0.2,0" Rectangle="0,0 0,0 0,300 0,120" HorzTextAlignment="3" FontName="Univers-14"/>
</Shape>)";

TextFrame& getFrame() {
    static TextFrame& frame = FuzzGame::get().loadTextFrame("fuzz_markup.gui_shape.xml", kLayout);
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    getFrame().setText(FuzzGame::text(data, size));
    game.run(0.2f);
    return 0;
}
