/*
 * Leads from the menu over a running game back to that game, to the options or to the main menu's
 * sheet; Escape does the same as the continue button.
 */
#include "screens/MenuSheetIngame.h"

namespace Mfd {
namespace {

constexpr MenuButton kButtons[] = {
    {"ingame_continue", MenuResult::BackToGame, MenuSheets::kGame},
    {"ingame_load_game"},
    {"ingame_options", MenuResult::None, MenuSheets::kOptions},
    {"ingame_exit", MenuResult::None, MenuSheets::kBackToMainMenu},
};

} // namespace

MenuSheetIngame::MenuSheetIngame() : MenuSheetBase("menusheet_ingame", kButtons, "cursor_arrow_ingame1") {}

void MenuSheetIngame::onEscape() {
    leave(MenuResult::BackToGame, MenuSheets::kGame);
}

} // namespace Mfd
