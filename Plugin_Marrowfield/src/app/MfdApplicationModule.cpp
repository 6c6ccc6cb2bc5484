#include "app/MfdApplicationModule.h"

#include "app/GameConstants.h"
#include "app/GameStateRegistry.h"
#include "app/QuestFiles.h"
#include "screens/GUIMessageBox.h"
#include "screens/InGameGUI.h"
#include "screens/Inventory.h"

#include "Loom/Application.h"
#include "Loom/LevelManager.h"
#include "Loom/LogManager.h"
#include "Loom/ScopedValue.h"
#include "Loom/ScriptInterpreter.h"
#include "Wicker/EditingGameState.h"

namespace Mfd {

using Wicker::GUI::ShapeManager;

namespace {

/// Loads the level from its files, whatever was kept of it.
void loadOpeningLevel() {
    auto& levels = Loom::LevelManager::getInstance();
    if (levels.getMainLevelName() != kOpeningLevel) {
        levels.setMainLevelName(kOpeningLevel);
        return;
    }
    Loom::Level& level = *levels.getMainLevel();
    level.unload();
    level.setSaveGameLevelDesc(nullptr);
    level.load();
}

} // namespace

MfdApplicationModule::MfdApplicationModule(const Loom::ObjectDesc& desc) : ApplicationModule(desc) {
    constexpr int kAfterTheGUI = 1000;
    mConnections.push_back(getApplication().subscribe(Loom::Application::EventWindowSizeChanged, this,
                                                      &MfdApplicationModule::onWindowSizeChanged,
                                                      kAfterTheGUI));
}

MfdApplicationModule::~MfdApplicationModule() {
    Loom::LogManager::getInstance().destroy(kMissingStringsLog);
}

void MfdApplicationModule::preRun() {
    if (Loom::ScriptInterpreter* scripts = getApplication().getScriptInterpreter())
        scripts->executeString("preRun()");
}

void MfdApplicationModule::postRun() {
    if (Loom::ScriptInterpreter* scripts = getApplication().getScriptInterpreter())
        scripts->executeString("postRun()");
}

bool MfdApplicationModule::startNewGame() {
    ApplicationModule::startNewGame();
    mGameInProgress = true;
    return false;
}

void MfdApplicationModule::quitToMainMenu() {
    // The menu comes over the game, not over a layout editor, which puts back what it changed as it goes.
    if (Wicker::GUI::EditingGameState::isOpen())
        Loom::GameStateManager::getInstance().popGameStateName(Wicker::GUI::EditingGameState::kName);
    mHud->onMainLevelAboutToChange();
    mHud->setVisible(false);
    hideMessageBox();
    mCreditsConnection = nullptr;

    // The level's frames are created under the root sheet, which may be a menu's now.
    auto& shapes = ShapeManager::getInstance();
    const Loom::WeakRef rootSheet(shapes.getRootSheet());
    Wicker::GUI::Sheet* gameSheet = shapes.getSheetByName(kGameSheet);
    shapes.setRootSheet(gameSheet);
    gameSheet->setAlpha(1); // it faded out for the other sheet, and it holds the loading screen

    clearSaveGameInfo();
    mGameInProgress = false;
    hideOpeningScene();
    {
        const Loom::ScopedValue holdLoadingScreen(mLoadingPresenter.fadeOutEnabled, false);
        loadOpeningLevel();
    }
    hideOpeningScene();
    // Before a menu under the loading screen comes back, as that remembers the cursor for the next game.
    setSecondCursorVisible(false);
    mLoadingPresenter.onLoadingFinished();

    // Again, as the level that was left has kept its state.
    clearSaveGameInfo();
    resetGameProgress();

    mMenuReopenCountdown = kMenuReopenSeconds;

    // A menu that has come back from under the loading screen is already on its way to the start sheet.
    auto& states = Loom::GameStateManager::getInstance();
    if (states.getTopGameStateName() != GameStateName::kMenu) {
        shapes.setRootSheet(rootSheet);
        states.pushGameStateName(GameStateName::kMenu);
    }
}

void MfdApplicationModule::hideOpeningScene() {
    if (Wicker::GUI::Shape* scene = ShapeManager::getInstance().getByName(kOpeningScene))
        scene->setVisible(false);
}

void MfdApplicationModule::clearSaveGameInfo() {
    for (Loom::Level* level : Loom::LevelManager::getInstance().getObjectIterator())
        level->setSaveGameLevelDesc(nullptr);
    loadQuests("Mfd::MfdApplicationModule::clearSaveGameInfo", StoreBinary::No);
    mSounds.clear();
    mHiddenObjectLists.clear();
    Inventory::getInstance().removeAllItems();
}

void MfdApplicationModule::resetGameProgress() {
    mPlayTime = 0;
    mHud->resetHints();
    mMinigameSkip.reset();
    setSecondCursorOffset(Ogre::Vector2::ZERO);
}

bool MfdApplicationModule::onStopWatchSecond(const Loom::EventArgs&) {
    ++mPlayTime;
    if (mMenuReopenCountdown > 0)
        --mMenuReopenCountdown;
    if (Loom::GameStateManager::getInstance().getTopGameStateName() == GameStateName::kPlay)
        mHud->onHintRechargeTick();
    return false;
}

bool MfdApplicationModule::onStopWatchTenth(const Loom::EventArgs&) {
    mMinigameSkip.updateMinigameSkipBar();
    return false;
}

bool MfdApplicationModule::onLastCutsceneFinished(const Loom::EventArgs&) {
    quitToMainMenu();
    return false;
}

} // namespace Mfd
