/*
 * Starts new games and moves the state of the running game to and from files in the user's save
 * folder. saveGame() and loadGame() turn a name into a path, check that the levels are in a fit
 * state, and leave the content to a SaveGameDesc. Whatever standard exception occurs on the way is
 * logged, shown to the player as a short text and returned as false, so callers need not catch it.
 */
#include "Loom/ApplicationModule.h"

#include "Loom/Application.h"
#include "Loom/AtomicFile.h"
#include "Loom/LevelManager.h"
#include "Loom/Logging.h"
#include "Loom/SaveGameDesc.h"
#include "Loom/ScriptInterpreter.h"

#include <OgreResourceGroupManager.h>

namespace Loom {
namespace {

constexpr const char* kSaveGroup = "Save";
/// Outlasts the loading screen that a game may show on its way back to the menu.
constexpr float kFailureNoteSeconds = 7;

std::string getSavePath(const Application& application, const std::string& name) {
    // The length is given because a view made from the bare literal would stop at the null
    // character and leave it out of the set. A name such as "a/b" is refused, as it would lead
    // into another folder.
    constexpr std::string_view kNotInFileNames("/\\\0", 3);
    if (name.empty() || name.find_first_of(kNotInFileNames) != std::string::npos)
        throw Exception("the name is not that of a file in the save folder");
    return application.getUserSaveDirectory() + "/" + name + application.getSaveGameFormatSuffix();
}

/// OGRE opens only the files that a folder held when it was added.
void indexSaveFolder(const std::string& folder) {
    // Removing the folder and adding it again makes OGRE list its files anew; without this, a game
    // saved just now could not be opened through the resource system.
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (groups.resourceLocationExists(folder, kSaveGroup))
        groups.removeResourceLocation(folder, kSaveGroup);
    groups.addResourceLocation(folder, "FileSystem", kSaveGroup);
}

} // namespace

bool ApplicationModule::startNewGame() {
    LevelManager& levels = LevelManager::getInstance();
    if (!levels.getFirstLevel() || !isLoadPossible())
        return false;
    logProgress("Loom::ApplicationModule::startNewGame", "Starting a new game");
    // The empty list means that no level has a saved state to take up.
    levels.restoreLevels(*levels.getFirstLevel(), {});
    // The result is ignored, so a game without this script function still starts, though the
    // interpreter logs an error.
    mApplication.getScriptInterpreter()->callFunction("onNewGame");
    return true;
}

bool ApplicationModule::saveGame(const std::string& name) {
    constexpr const char* kSource = "Loom::ApplicationModule::saveGame";
    try {
        const std::string path = getSavePath(mApplication, name);
        if (!isSavePossible())
            throw Exception("no level is being played");
        const Ptr<SaveGameDesc> save = createSaveGameDesc();
        save->initFromGameState();
        writeFileAtomically(path, save->storeAsBytes());
        // Must follow the write, since the new listing has to include the file.
        indexSaveFolder(mApplication.getUserSaveDirectory());
    } catch (const std::exception& error) {
        logDebugError(kSource, "Cannot save the game '" + name + "': " + error.what());
        mApplication.showText("The game could not be saved.", kFailureNoteSeconds);
        return false;
    }
    logProgress(kSource, "Saved the game '" + name + "'");
    return true;
}

bool ApplicationModule::loadGame(const std::string& name) {
    constexpr const char* kSource = "Loom::ApplicationModule::loadGame";
    try {
        const std::string path = getSavePath(mApplication, name);
        if (!isLoadPossible())
            throw Exception("a level is being loaded");
        const DefaultResourceLoader files;
        const Ptr<SaveGameDesc> save = createSaveGameDesc();
        save->initFromBytes(files.loadRawData(path));
        // A second descriptor reads the header, so the one filled above stays as it is.
        if (!createSaveGameDesc()->isSaveGameLoadable(path, files))
            throw Exception("this game does not accept the file");
        // Comes before apply(), so that a file naming an unknown level is turned down while the
        // running game is still untouched.
        save->validate();
        save->apply();
    } catch (const std::exception& error) {
        logDebugError(kSource, "Cannot load the game '" + name + "': " + error.what());
        mApplication.showText("The saved game could not be loaded.", kFailureNoteSeconds);
        return false;
    }
    logProgress(kSource, "Loaded the game '" + name + "'");
    return true;
}

bool ApplicationModule::isSavePossible() const {
    const Level* level = LevelManager::getInstance().getMainLevel();
    // The main level may exist before it has finished loading, and there may be a change of level
    // under way; in both cases there is no settled state to save.
    return level && level->isLoaded() && isLoadPossible();
}

bool ApplicationModule::isLoadPossible() const {
    return !LevelManager::getInstance().isChangingLevel();
}

// Saving and loading both take their descriptor from here, so what one writes the other can read.
Ptr<SaveGameDesc> ApplicationModule::createSaveGameDesc() {
    return makePtr<SaveGameDesc>();
}

} // namespace Loom
