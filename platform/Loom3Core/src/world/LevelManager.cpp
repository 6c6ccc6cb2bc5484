/*
 * Chooses the main level, changes it behind the loading screen and drives it from a task on the
 * game clock. setMainLevel() and restoreLevels() meet in changeMainLevel(), which unloads the old
 * level and loads the new one inside runBehindLoadingScreen(). While that runs, mChanging refuses
 * a second change and keeps update() away from the level. The entry script is not part of the
 * change: update() starts it later, once the play state is on top.
 */
#include "Loom/LevelManager.h"

#include "Loom/Application.h"
#include "Loom/ApplicationModule.h"
#include "Loom/GameStateManager.h"
#include "Loom/Logging.h"
#include "Loom/ScopedValue.h"
#include "Loom/TaskManager.h"

#include <OgreResourceGroupManager.h>

namespace Loom {
namespace {

/// A level's entry script waits for this state: under any other, the loading screen or a menu is up.
const ObjectName kPlayState = "HiddenObjectGameState";

} // namespace

const ObjectName LevelManager::EventMainLevelAboutToChange = "EventMainLevelAboutToChange";
const ObjectName LevelManager::EventMainLevelChanged = "EventMainLevelChanged";

LevelManager::LevelManager() : Object("LevelManager") {
    registerObjectFactory<Level>("Level");
    GameObjectManager::registerObjectFactory<GameObject>("GameObject");

    // The task is a member of this object, so the TaskManager must not delete it. The destructor
    // takes it off the list again.
    mUpdater.setOwnedByManager(false);
    mUpdater.setClockName("DefaultGameClock");
    mUpdater.connect(Task::EventUpdated, createEventHandler([this](const EventArgs& args) {
                         update(args.as<FloatEventArgs>().getValue());
                     }));
    TaskManager::getInstance().add(mUpdater.getName(), &mUpdater);
}

LevelManager::~LevelManager() {
    // The levels go first, while the members of this class still exist.
    destroyAll();
    TaskManager::getInstance().remove(mUpdater.getName());
}

// All levels' resources are declared from the start: an item carries its pictures into other levels.
void LevelManager::onObjectCreated(Level* level) {
    if (!mFirstLevel)
        mFirstLevel = level;

    ApplicationModule* module = Application::getInstance().getApplicationModule();
    if (!module || !level->getName().isValid())
        return;
    module->onSetupLevelResources(level->getLevelName());
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    // The module may have declared nothing for this level, and OGRE throws if a group that does
    // not exist is initialised.
    if (groups.resourceGroupExists(level->getLevelName()))
        groups.initialiseResourceGroup(level->getLevelName());
}

ObjectName LevelManager::getMainLevelName() const {
    return mMainLevel ? mMainLevel->getName() : ObjectName::EMPTY;
}

void LevelManager::setMainLevel(Level* level) {
    if (level != mMainLevel)
        changeMainLevel(level, Level::Arrival::Return, [] {});
}

void LevelManager::setMainLevelName(const ObjectName& name) {
    setMainLevel(getByName(name, IfMissing::Throw));
}

// A level without a state is left out. restoreLevels() takes such a gap to mean that the level has
// none.
std::vector<Ptr<LevelDesc>> LevelManager::captureLevels() const {
    std::vector<Ptr<LevelDesc>> states;
    for (const Level* level : getObjectIterator()) {
        if (Ptr<LevelDesc> state = level->captureState())
            states.push_back(std::move(state));
    }
    return states;
}

// Goes past the test in setMainLevel(), because a saved game has to be restored even if its main
// level is the present one.
void LevelManager::restoreLevels(Level& mainLevel, const std::vector<Ptr<LevelDesc>>& states) {
    changeMainLevel(&mainLevel, Level::Arrival::LoadedGame, [&] {
        for (Level* level : getObjectIterator()) {
            // unload() stores the state of the game that is being left, so the restored state has
            // to be set after it. A level that the saved game does not mention gets null and
            // starts from its files.
            level->unload();
            const auto state = std::ranges::find(states, level->getName(), &LevelDesc::name);
            level->setSaveGameLevelDesc(state == states.end() ? nullptr : *state);
        }
    });
}

void LevelManager::changeMainLevel(Level* level, Level::Arrival arrival,
                                   const std::function<void()>& whileUnloaded) {
    runBehindLoadingScreen(level, [&] {
        // Built before mMainLevel changes, so that both events name the same old and new level.
        const LevelChangeEventArgs args(this, mMainLevel, level);
        fire(EventMainLevelAboutToChange, args);
        if (mMainLevel)
            mMainLevel->unload();
        whileUnloaded();
        // Set before the contents are loaded, so that getGameObjectByName() already searches the
        // new level first while its script and objects are set up.
        mMainLevel = level;
        if (level)
            level->loadContents(arrival);
        fire(EventMainLevelChanged, args);
    });
}

void LevelManager::runBehindLoadingScreen(const Level* level, const std::function<void()>& work) {
    if (mChanging)
        throw Exception("The level cannot change while one is being loaded");
    // The flag is reset when the scope is left, also by an exception, so a failed load does not
    // block later changes.
    const ScopedValue changing(mChanging, true);
    // Leaving the main level without a successor shows no loading screen, but counts as a change
    // all the same.
    if (!level)
        return work();

    constexpr const char* kSource = "Loom::LevelManager::setMainLevel";
    logProgress(kSource, "Loading level '" + level->getLevelName() + "'...");
    if (mPresenter) {
        mPresenter->selectLoadingImage(level->getName());
        mPresenter->onLoadingStarted();
    }
    const auto closeLoadingScreen = [this] {
        if (mPresenter)
            mPresenter->onLoadingFinished();
    };
    // The loading screen is closed on failure too, and the exception then goes on to the caller.
    try {
        work();
    } catch (...) {
        closeLoadingScreen();
        throw;
    }
    closeLoadingScreen();
    logProgress(kSource, "Loaded level '" + level->getLevelName() + "'");
}

// The main level takes precedence: if two levels have an object of this name, its own is returned.
GameObject* LevelManager::getGameObjectByName(const ObjectName& name) const {
    if (mMainLevel && mMainLevel->has(name))
        return mMainLevel->getByName(name);
    for (const Level* level : getObjectIterator()) {
        if (GameObject* object = level->getByName(name))
            return object;
    }
    return nullptr;
}

void LevelManager::update(float gameSeconds) {
    if (mChanging || !mMainLevel)
        return;
    // enter() sets the level Running, so the entry script runs once per load, and delayed calls
    // start counting in the frame after it.
    if (mMainLevel->getLevelState() == LevelState::Running)
        mMainLevel->updateDelayedCalls(gameSeconds);
    else if (mMainLevel->isLoaded() && GameStateManager::getInstance().getTopGameStateName() == kPlayState)
        mMainLevel->enter();
}

} // namespace Loom
