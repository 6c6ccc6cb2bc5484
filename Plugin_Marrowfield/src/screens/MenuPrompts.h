#pragma once

// The menu's questions and notices. Escape answers none of them.

#include "screens/MenuSheetBase.h"

namespace Mfd {

/// Asks before a game is left for the start menu.
class MenuSheetBackToMainMenu : public MenuSheetBase {
public:
    MenuSheetBackToMainMenu();

private:
    void handleClick(const Loom::ObjectName& shapeName) override;
};

/// Asks before a new game takes the place of the profile's saved one.
class MenuSheetStartNewGame : public MenuSheetBase {
public:
    MenuSheetStartNewGame();
};

/// Tells that an option takes effect at the next start.
class MenuSheetRestartInfo : public MenuSheetBase {
public:
    MenuSheetRestartInfo();

private:
    void handleClick(const Loom::ObjectName& shapeName) override;
};

} // namespace Mfd
