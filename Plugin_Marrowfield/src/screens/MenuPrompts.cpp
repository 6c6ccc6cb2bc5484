/*
 * Defines three small controllers, each mostly a table that pairs a button with a result and a
 * destination. The base class handles the clicks from that table, and two of the controllers
 * override handleClick where the table is not enough.
 */
#include "screens/MenuPrompts.h"

#include "screens/MenuBackground.h"

namespace Mfd {
namespace {

constexpr const char* kDoNotQuit = "quit_confirmation_no";
constexpr MenuButton kQuitButtons[] = {
    {"quit_confirmation_yes", MenuResult::QuitToMainMenu, MenuSheets::kStart},
    {kDoNotQuit, MenuResult::None, MenuSheets::kIngame},
};

constexpr MenuButton kNewGameButtons[] = {
    {"button_yes_startnewgame1", MenuResult::StartNewGame, MenuSheets::kGame},
    {"button_no_startnewgame1", MenuResult::None, MenuSheets::kStart},
};

constexpr const char* kRestartNoted = "button_ok_restartinfo1";
// Only a name, as the destination is known at run time. The entry is still needed: without it the
// base class would not highlight the button.
constexpr MenuButton kRestartButtons[] = {{kRestartNoted}};

} // namespace

MenuSheetBackToMainMenu::MenuSheetBackToMainMenu()
    : MenuSheetBase("menusheet_backtomainmenu", kQuitButtons) {}

void MenuSheetBackToMainMenu::handleClick(const Loom::ObjectName& shapeName) {
    if (shapeName == kDoNotQuit)
        MenuBackground::showSlideShow();
    MenuSheetBase::handleClick(shapeName);
}

MenuSheetStartNewGame::MenuSheetStartNewGame() : MenuSheetBase("menusheet_startnewgame", kNewGameButtons) {}

MenuSheetRestartInfo::MenuSheetRestartInfo() : MenuSheetBase("menusheet_restartinfo", kRestartButtons) {}

void MenuSheetRestartInfo::handleClick(const Loom::ObjectName& shapeName) {
    if (shapeName == kRestartNoted)
        leaveForPreviousSheet(MenuResult::None);
}

} // namespace Mfd
