/*
 * Runs the start menu: it offers to continue only when there is an autosave, and handles new game,
 * credits and exit itself where the button table is not enough. Other clicks go on to the base
 * class. The credits borrow this controller, which listens for their end or for Escape and then
 * returns to the start sheet.
 */
#include "screens/MenuSheetStart.h"

#include "app/MfdApplicationModule.h"

#include "Loom/InputSystem.h"
#include "Wicker/ShapeManager.h"

namespace Mfd {
namespace {

constexpr const char* kContinue = "start_continue";
constexpr const char* kNewGame = "start_new_game";
constexpr const char* kCredits = "start_credits";
constexpr const char* kExit = "start_exit";

constexpr MenuButton kButtons[] = {
    {kContinue, MenuResult::ContinueFromAutosave, MenuSheets::kGame},
    {kNewGame, MenuResult::StartNewGame, MenuSheets::kGame},
    {"start_load_game"},
    {"start_options", MenuResult::None, MenuSheets::kOptions},
    {"start_change_profile", MenuResult::None, MenuSheets::kProfiles},
    {kCredits},
    {kExit},
};

constexpr float kDisabledAlpha = 92 / 255.0f;

bool hasAutosave() {
    return MfdApplicationModule::getInstance().hasSaveGame(kAutosave);
}

} // namespace

MenuSheetStart::MenuSheetStart() : MenuSheetBase("menusheet_start", kButtons, "cursor_arrow_start1") {}

void MenuSheetStart::init() {
    MenuSheetBase::init();

    using State = Wicker::GUI::Shape::eEnabledState;
    // Without an autosave the button is both disabled and dimmed to about 0.36, so that it looks
    // as inactive as it is.
    if (Wicker::GUI::Shape* button = Wicker::GUI::ShapeManager::getInstance().getByName(kContinue)) {
        const bool canContinue = hasAutosave();
        button->setEnabledState(canContinue ? State::Enabled : State::Disabled);
        button->setAlpha(canContinue ? 1 : kDisabledAlpha);
    }
    showActiveProfile("start_active_profile");
}

void MenuSheetStart::handleClick(const Loom::ObjectName& shapeName) {
    // With an autosave present, a new game goes through a sheet of its own first, and no result is
    // set yet. Without one the click falls through to the base class, which follows the table
    // straight into the game.
    if (shapeName == kNewGame && hasAutosave()) {
        leave(MenuResult::None, MenuSheets::kStartNewGame);
    } else if (shapeName == kCredits) {
        showCredits();
    } else if (shapeName == kExit) {
        // Set for its side effect: the buttons are ignored from here on while the application
        // quits.
        setResult(MenuResult::None);
        MfdApplicationModule::getInstance().quitApplication();
    } else {
        MenuSheetBase::handleClick(shapeName);
    }
}

void MenuSheetStart::showCredits() {
    Wicker::GUI::TextListFrame* list = mCredits.show();
    // Without a list nothing is subscribed, since no event would come to end the credits.
    if (!list)
        return;

    list->setAlpha(1);
    mCreditsConnections = {
        list->subscribe(Wicker::GUI::TextListFrame::EventDesiredPositionReached, this,
                        &MenuSheetStart::onCreditsFinished),
        Loom::InputSystem::getInstance().subscribe(Loom::InputSystem::EventKeyPressed, this,
                                                   &MenuSheetStart::onCreditsKeyPressed),
    };
}

void MenuSheetStart::leaveCredits() {
    // The credits can end by Escape or by reaching their last position. Dropping both
    // subscriptions first keeps the other one from asking for the start sheet again.
    mCreditsConnections.clear();
    transitionToSheet(MenuSheets::kStart);
}

bool MenuSheetStart::onCreditsKeyPressed(const Loom::EventArgs& args) {
    if (args.as<Loom::KeyEventArgs>().getKey() == Loom::KeyCode::Escape)
        leaveCredits();
    return false;
}

bool MenuSheetStart::onCreditsFinished(const Loom::EventArgs&) {
    leaveCredits();
    return false;
}

} // namespace Mfd
