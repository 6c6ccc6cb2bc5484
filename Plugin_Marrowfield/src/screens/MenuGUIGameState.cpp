/*
 * Runs the menu as a game state: activation stops the game clock, swaps the music and shows the
 * first sheet, and deactivation undoes this. In between, changes of the root sheet drive it. Each
 * change collects the result of the old sheet's controller and creates the new sheet's controller
 * from a table. The result waits in mPendingAction until the next update, which starts, resumes,
 * loads or quits a game. A layout editor opened on top bypasses both the setup and the teardown.
 */
#include "screens/MenuGUIGameState.h"

#include "app/MfdApplicationModule.h"
#include "screens/MenuBackground.h"
#include "screens/MenuPrompts.h"
#include "screens/MenuSheetIngame.h"
#include "screens/MenuSheetOptions.h"
#include "screens/MenuSheetProfiles.h"
#include "screens/MenuSheetStart.h"

#include "Loom/ClockManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/Logging.h"
#include "Loom/SoundManagerOAL.h"
#include "Wicker/EditingGameState.h"
#include "Wicker/ShapeManager.h"

#include <utility>

namespace Mfd {

using Wicker::GUI::ShapeManager;

namespace {

/// So that the click that opened the menu cannot reach one of its buttons.
constexpr float kSecondsWithoutInput = 1;

// Gives each controller class a plain function of the same type, which the constant table can
// point to.
template <class Controller>
std::unique_ptr<MenuSheetBase> make() {
    return std::make_unique<Controller>();
}

// A sheet that is not listed here gets no controller; a new menu sheet with buttons needs an
// entry.
constexpr struct {
    const char* sheetName;
    std::unique_ptr<MenuSheetBase> (*create)();
} kControllers[] = {
    {MenuSheets::kStart.name, make<MenuSheetStart>},
    {MenuSheets::kIngame.name, make<MenuSheetIngame>},
    {MenuSheets::kOptions.name, make<MenuSheetOptions>},
    {MenuSheets::kProfiles.name, make<MenuSheetProfiles>},
    {MenuSheets::kStartNewGame.name, make<MenuSheetStartNewGame>},
    {MenuSheets::kRestartInfo.name, make<MenuSheetRestartInfo>},
    {MenuSheets::kBackToMainMenu.name, make<MenuSheetBackToMainMenu>},
};

std::unique_ptr<MenuSheetBase> createController(const Loom::ObjectName& sheetName) {
    for (const auto& controller : kControllers) {
        if (sheetName == controller.sheetName)
            return controller.create();
    }
    return nullptr;
}

// The black plate is up before the menu goes, so it is there when the state below takes over. The
// menu is popped before the game module is asked to start.
void startNewGame() {
    auto& states = Loom::GameStateManager::getInstance();
    states.setBackgroundPlateColor(Ogre::ColourValue::Black);
    states.setBackgroundPlateVisible(true);
    states.popGameState();
    MfdApplicationModule::getInstance().startNewGame();
}

void continueFromAutosave() {
    ShapeManager::getInstance().setBackgroundSheet(nullptr);
    Loom::GameStateManager::getInstance().popGameState(); // loading is refused under the menu

    // What a failed load leaves must not be played, or Escape would save it over the file.
    MfdApplicationModule& game = MfdApplicationModule::getInstance();
    if (!game.loadGame(kAutosave))
        game.quitToMainMenu();
}

} // namespace

MenuGUIGameState::MenuGUIGameState(const Loom::TaskDesc& desc) : GameState(desc) {
    setCursorVisible(true);
    setSceneSettingFlags(SceneFlag::kMenu);
}

void MenuGUIGameState::onActivate() {
    if (isActive())
        return;
    mStackHeight = Loom::GameStateManager::getInstance().getStack().size();
    // Coming back from the editor, the sheet, controller and music are still in place. Running the
    // setup again would return to the first sheet and also record the second cursor as hidden,
    // losing the value that onDeactivate has to restore.
    if (std::exchange(mUnderEditor, false)) {
        GameState::onActivate();
        return;
    }

    ShapeManager& shapes = ShapeManager::getInstance();
    setGUIInputListener(&shapes);
    shapes.setBorderFramesVisible(false);

    MfdApplicationModule& game = MfdApplicationModule::getInstance();
    mSecondCursorWasVisible = game.getSecondCursorVisible();
    game.setSecondCursorVisible(false);

    showFirstSheet();
    // Starts the period without input anew each time the menu opens.
    mTimeSinceActivation = 0;

    auto& sound = Loom::SoundManagerOAL::getInstance();
    sound.playMusic("music_menu");
    sound.stopAmbient();
    Loom::ClockManager::getInstance().getGameClock().setRunning(false);
    GameState::onActivate();
}

void MenuGUIGameState::showFirstSheet() {
    MenuSheetBase::getOrLoadSheet(MenuSheets::kIngame);
    MenuSheetBase::getOrLoadSheet(MenuSheets::kStart);

    ShapeManager& shapes = ShapeManager::getInstance();
    // Forgets the sheet of the last visit, which would otherwise become the previous sheet of the
    // first controller.
    mCurrentSheetName.clear();
    // Subscribed before the first transition to a root sheet, because the handler is what creates
    // that sheet's controller.
    mRootSheetChangedConnection =
        shapes.subscribe(ShapeManager::EventRootSheetChanged, this, &MenuGUIGameState::onRootSheetChanged);
    shapes.performTransitionToBackgroundSheet(MenuSheetBase::getOrLoadSheet(MenuSheets::kBackground));

    // The background sheet is set by now, as the two looks need its frames. A game in progress
    // gets the in-game menu over a still picture, otherwise the start menu appears over the slide
    // show.
    if (MfdApplicationModule::getInstance().isGameInProgress()) {
        MenuSheetBase::transitionToSheet(MenuSheets::kIngame);
        MenuBackground::showVeil();
    } else {
        MenuSheetBase::transitionToSheet(MenuSheets::kStart);
        MenuBackground::showSlideShow();
    }
}

void MenuGUIGameState::onDeactivate(Loom::GameState* next) {
    // An editor that opens over the menu leaves it as it is; one that the menu leaves for does not.
    mUnderEditor = next && next->getName() == Wicker::GUI::EditingGameState::kName &&
                   Loom::GameStateManager::getInstance().getStack().size() > mStackHeight;
    // With a recorded height of 2, an editor pushed on top makes 3 and the menu is kept. An editor
    // that becomes active at a height of 2 or less gets the full teardown below.
    if (mUnderEditor) {
        GameState::onDeactivate(next);
        return;
    }
    Loom::SoundManagerOAL::getInstance().stopMusic();
    ShapeManager& shapes = ShapeManager::getInstance();
    shapes.performTransitionToBackgroundSheet(nullptr);
    shapes.setBorderFramesVisible(true);

    MfdApplicationModule& game = MfdApplicationModule::getInstance();
    game.updateAmbient();
    GameState::onDeactivate(next);
    Loom::ClockManager::getInstance().getGameClock().setRunning(true);
    game.setSecondCursorVisible(mSecondCursorWasVisible);
}

bool MenuGUIGameState::onInputEvent(const Loom::ObjectName& name, const Loom::EventArgs& args) {
    return takesInput() && GameState::onInputEvent(name, args);
}

bool MenuGUIGameState::takesInput() const {
    return mTimeSinceActivation >= kSecondsWithoutInput;
}

void MenuGUIGameState::onUpdate(float seconds) {
    const bool tookInput = takesInput();
    mTimeSinceActivation += seconds;
    // True only in the update that crosses the limit, as from 0.99 to 1.01 seconds, so the line is
    // logged once per opening.
    if (!tookInput && takesInput())
        Loom::logProgress("Mfd::MenuGUIGameState::onUpdate", "The menu takes input");
    // The action is cleared before it is carried out, so it cannot run again, even though it may
    // pop this very state.
    carryOut(std::exchange(mPendingAction, MenuResult::None));
}

void MenuGUIGameState::carryOut(MenuResult action) {
    switch (action) {
    case MenuResult::StartNewGame:
        return startNewGame();
    case MenuResult::BackToGame:
        return Loom::GameStateManager::getInstance().popGameState();
    case MenuResult::ExitProgram:
        return MfdApplicationModule::getInstance().quitApplication();
    case MenuResult::ContinueFromAutosave:
        return continueFromAutosave();
    case MenuResult::QuitToMainMenu:
        return MfdApplicationModule::getInstance().quitToMainMenu();
    default:
        return;
    }
}

bool MenuGUIGameState::onRootSheetChanged(const Loom::EventArgs& args) {
    // The credits roll over the start menu, whose controller waits for their end.
    const Loom::Object* sheet = args.as<Loom::ObjectEventArgs>().getObject();
    // Returning here keeps the start menu's controller and the current name untouched while the
    // credits are the root sheet.
    if (!sheet || sheet->getName() == MenuSheets::kCredits.name)
        return false;

    // Opening the options from the in-game menu and then the restart notice gives the notice the
    // in-game menu as its previous sheet, not the options.
    Loom::ObjectName previousName = std::exchange(mCurrentSheetName, sheet->getName());
    // The restart notice leads back to where the options were opened from.
    if (mSheetController && mCurrentSheetName == MenuSheets::kRestartInfo.name)
        previousName = mSheetController->getPreviousSheetName();
    // The result has to be read before the next assignment destroys the old controller. The first
    // sheet of a visit may have no controller before it, which counts as no action.
    mPendingAction = mSheetController ? mSheetController->getResult() : MenuResult::None;

    mSheetController = createController(mCurrentSheetName);
    if (mSheetController) {
        mSheetController->setPreviousSheetName(previousName);
        mSheetController->init();
    }
    return false;
}

} // namespace Mfd
