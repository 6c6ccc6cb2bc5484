#pragma once

// The sheets that the menu moves between.

#include "app/GameConstants.h"

namespace Mfd {

struct MenuSheet {
    const char* name = nullptr;
    /// What it is made from on first use. A sheet without one has to exist.
    const char* layout = "";
};

namespace MenuSheets {
/// Changing to this one closes the menu.
inline constexpr MenuSheet kGame{kGameSheet};
inline constexpr MenuSheet kStart{"sheet_menu_start", "menu_start.gui_sheet.xml"};
inline constexpr MenuSheet kIngame{"sheet_menu_ingame", "menu_ingame.gui_sheet.xml"};
inline constexpr MenuSheet kOptions{"sheet_menu_options", "menu_options.gui_sheet.xml"};
inline constexpr MenuSheet kProfiles{"sheet_menu_userprofile", "menu_userprofile.gui_sheet.xml"};
inline constexpr MenuSheet kStartNewGame{"sheet_menu_startnewgame", "menu_startnewgame.gui_sheet.xml"};
inline constexpr MenuSheet kRestartInfo{"sheet_menu_restartinfo", "menu_restartinfo.gui_sheet.xml"};
inline constexpr MenuSheet kBackToMainMenu{"sheet_menu_backtomainmenu",
                                           "sheet_menu_backtomainmenu.gui_sheet.xml"};
inline constexpr MenuSheet kCredits{"sheet_credits", "credits.gui_sheet.xml"};
inline constexpr MenuSheet kBackground{"sheet_menu_background", "menu_background.gui_sheet.xml"};
} // namespace MenuSheets

} // namespace Mfd
