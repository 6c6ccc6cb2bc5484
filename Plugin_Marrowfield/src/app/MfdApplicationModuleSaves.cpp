/*
 * Saves, loads and lists games for the active user profile. Callers use plain names, and
 * getProfileSaveName() adds the profile before a name reaches the base class or is compared with a
 * file. Saving and loading are both refused while the menu is the top state, so a caller in the
 * menu has to leave it first.
 */
#include "app/MfdApplicationModule.h"

#include "app/GameConstants.h"
#include "app/MfdSaveGameDesc.h"

#include "Loom/Application.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/Logging.h"
#include "Loom/SceneSettingManager.h"
#include "Wicker/DragNDropSupport.h"
#include "Wicker/EditingGameState.h"

#include <OgreResourceGroupManager.h>

#include <algorithm>

namespace Mfd {

namespace {

bool isMenuOnTop() {
    return Loom::GameStateManager::getInstance().getTopGameStateName() == GameStateName::kMenu;
}

} // namespace

std::string MfdApplicationModule::getProfileSaveName(const std::string& name) const {
    // For profile 2 the name "slot" becomes "slot_2", which keeps the saves of the profiles apart
    // in one folder.
    return name + "_" + Loom::toString(mActiveUserProfile);
}

Loom::Ptr<Loom::SaveGameDesc> MfdApplicationModule::createSaveGameDesc() {
    return Loom::makePtr<MfdSaveGameDesc>();
}

bool MfdApplicationModule::saveGame(const std::string& name) {
    // What the layout editor changes lasts only while it is open, and no save may keep it.
    if (isMenuOnTop() || Wicker::GUI::EditingGameState::isOpen())
        return false;
    // An object in mid-drag would be stored disabled and at the cursor.
    Wicker::GUI::DragNDropSupport::getInstance().cancelDragging();
    return ApplicationModule::saveGame(getProfileSaveName(name));
}

bool MfdApplicationModule::loadGame(const std::string& name) {
    constexpr float kNoticeSeconds = 3;

    // Happens ahead of the check for the menu, so the plate is hidden even when loading is
    // refused.
    Loom::GameStateManager::getInstance().setBackgroundPlateVisible(false);
    if (isMenuOnTop()) {
        getApplication().showText("Loading not allowed.", kNoticeSeconds);
        return false;
    }

    // Settings added by the running game are dropped before the load, so that they do not carry
    // over into the loaded one.
    Loom::SceneSettingManager::getInstance().clearAdditiveSceneSettings();
    const bool loaded = ApplicationModule::loadGame(getProfileSaveName(name));
    // Hidden whether or not the load succeeded, else a failed one would leave its picture over the
    // screen. A picture that does not exist is skipped.
    for (const char* loadingPicture : {"load_image", "load_background"})
        if (Loom::GUIWindow* window = getApplication().getGUIWindowManager().getByName(loadingPicture))
            window->hide();

    if (loaded) {
        // From now on opening the in-game menu also writes the autosave. A failed load leaves the
        // flag as it was.
        mGameInProgress = true;
        setInGameGUIVisible(true);
    }
    return loaded;
}

bool MfdApplicationModule::hasSaveGame(const std::string& name) const {
    const std::string fileName = getProfileSaveName(name) + ".sav";
    // Looks through the filtered list and not at the disk, so a save that is unreadable or
    // outdated counts as absent.
    return std::ranges::count(getSaveGameInfoList(), fileName, &SaveGameInfo::saveFileName) > 0;
}

std::vector<SaveGameInfo> MfdApplicationModule::getSaveGameInfoList() const {
    constexpr const char* kSource = "Mfd::MfdApplicationModule::getSaveGameInfoList";

    // Finds the saves of all profiles, not just of the active one.
    const Ogre::StringVectorPtr fileNames = Ogre::ResourceGroupManager::getSingleton().findResourceNames(
        kSaveGroup, "*" + getApplication().getSaveGameFormatSuffix());

    std::vector<SaveGameInfo> saves;
    MfdSaveGameDesc desc;
    for (const std::string& fileName : *fileNames) {
        const std::optional<SaveGameInfo> info = desc.readSaveGameInfo(fileName);
        if (!info)
            Loom::logDebugError(kSource, "The savegame '" + fileName + "' cannot be loaded.");
        else if (info->isOutdated())
            Loom::logDebugError(kSource, "The savegame '" + fileName + "' is outdated and cannot be loaded.");
        else
            saves.push_back(*info);
    }
    // Puts the newest save first.
    std::ranges::sort(saves, &SaveGameInfo::isNewerThan);
    return saves;
}

} // namespace Mfd
