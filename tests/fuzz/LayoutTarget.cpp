// A layout, made into shapes as the menus and the HUD are. A sheet becomes the root sheet for a while, as a
// menu does. The mouse moves and clicks over it, and then it goes.

#include "support/FuzzGame.h"

#include "Loom/Exception.h"
#include "Loom/WeakRef.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/Sheet.h"

using namespace Wicker::GUI;

namespace {

/// In pixels of the 1280x960 window.
constexpr float kClicks[][2] = {{640, 480}, {100, 100}, {1200, 900}, {640, 100}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    game.writeResource("fuzz_layout.gui_sheet.xml", FuzzGame::text(data, size));
    auto& shapes = ShapeManager::getInstance();
    Loom::WeakRef<Shape> top;
    try {
        top = shapes.loadLayout("fuzz_layout.gui_sheet.xml");
    } catch (const Loom::Exception&) {
        return 0; // the menus log it, and go on without the layout
    }

    const Loom::WeakRef<Sheet> menu = dynamic_cast<Sheet*>(top.get());
    const Loom::WeakRef<Sheet> before = shapes.getRootSheet();
    if (menu)
        shapes.performTransitionToRootSheet(menu);
    game.run(0.3f);
    for (const auto& place : kClicks) {
        game.click(place[0], place[1]);
        game.run(FuzzGame::kFrameTime);
    }
    if (menu && before && shapes.getRootSheet() == menu)
        shapes.performTransitionToRootSheet(before);
    game.run(0.3f);
    if (top)
        shapes.destroyShape(*top, Loom::Force::Yes);
    game.run(FuzzGame::kFrameTime);
    return 0;
}
