// The Escape key, the in-game menu and the closing credits.

#include "app/MfdApplicationModule.h"

#include "app/GameConstants.h"
#include "screens/InGameGUI.h"
#include "screens/MenuGUIGameState.h"

#include "Loom/ClockManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/InputEventArgs.h"
#include "Wicker/EditingGameState.h"

#include <algorithm>

namespace Mfd {
namespace {

/// Each of these pops the top state when it ends, and none of them can be saved.
constexpr const char* kStatesWithoutMenu[] = {
    GameStateName::kMessageBox,
    GameStateName::kCutscene,
    GameStateName::kConversation,
    GameStateName::kLevelChange,
};

constexpr float kCreditsFadeSeconds = 1;

} // namespace

bool MfdApplicationModule::onKeyPressed(const Loom::EventArgs& args) {
    if (args.as<Loom::KeyEventArgs>().getKey() != Loom::KeyCode::Escape)
        return false;
    // A connection means that the credits are running. Escape then ends them early, by the same
    // path as reaching their end, and opens no menu.
    if (mCreditsConnection)
        return onCreditsEnded(args);

    // Null for a top state of another kind as well as for no state, so in both cases the press is
    // a request to open the menu.
    auto* menu = dynamic_cast<MenuGUIGameState*>(Loom::GameStateManager::getInstance().getTopGameState());
    if (!menu)
        return openInGameMenu();
    if (MenuSheetBase* controller = menu->getSheetController())
        controller->onEscape();
    return false;
}

bool MfdApplicationModule::openInGameMenu() {
    auto& states = Loom::GameStateManager::getInstance();
    // Neither over these states nor over the layout editor, whose changes the save would keep.
    if (mMenuReopenCountdown > 0 ||
        std::ranges::count(kStatesWithoutMenu, states.getTopGameStateName().toString()) > 0 ||
        Wicker::GUI::EditingGameState::isOpen())
        return false;

    if (mHud)
        mHud->updateInventorySlots();
    // Saved before the menu is pushed, because saveGame() refuses while the menu is on top.
    if (mGameInProgress)
        saveGame(kAutosave);
    // Started even if the check below opens no menu, so repeated presses do not save again until
    // the countdown has run out.
    mMenuReopenCountdown = kMenuReopenSeconds;

    const Loom::GameState* active = states.getActiveGameState();
    if (!active || active->getName() == GameStateName::kMenu)
        return false;
    states.pushGameStateName(GameStateName::kMenu);
    return true;
}

void MfdApplicationModule::showCredits() {
    Wicker::GUI::TextListFrame* list = mCredits.show();
    if (!list)
        return;

    list->animate("Alpha", 1.0f, kCreditsFadeSeconds);
    list->setVisible(true);
    // The game stands still behind the credits until onCreditsEnded() starts its clock again. Each
    // way out of the credits has to pass through there.
    Loom::ClockManager::getInstance().getGameClock().setRunning(false);
    mCreditsConnection = list->subscribe(Wicker::GUI::TextListFrame::EventDesiredPositionReached, this,
                                         &MfdApplicationModule::onCreditsEnded);
}

bool MfdApplicationModule::onCreditsEnded(const Loom::EventArgs&) {
    // Cleared first: this handler serves both Escape and the end of the list, and a connection
    // left behind would make the next Escape end the credits again.
    mCreditsConnection = nullptr;
    if (Wicker::GUI::TextListFrame* list = mCredits.getListFrame())
        list->animate("Alpha", 0.0f, kCreditsFadeSeconds);
    Loom::ClockManager::getInstance().getGameClock().setRunning(true);
    return false;
}

} // namespace Mfd
