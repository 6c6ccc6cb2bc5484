/*
 * Finds the program's and the user's folders and fills Ogre's resource groups from the options,
 * the game's module or a configuration file. setupResources() adds the locations first, then
 * initialises the groups, and only then loads the icon, cursor and texts that depend on them.
 */
#include "Loom/Application.h"

#include "Loom/ApplicationModule.h"
#include "application/Subsystems.h"

#include <OgreConfigFile.h>
#include <OgreResourceGroupManager.h>

namespace Loom {
namespace {

constexpr const char* kDefaultResourceFile = "resources.cfg";

} // namespace

std::string Application::getExecutableDirectory() const {
    // The link names the running program, so the result does not depend on the working directory,
    // which start-up changes.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string Application::getUserDirectory() const {
    return mOptions.userDirectory;
}

std::string Application::getUserSaveDirectory() const {
    return mOptions.userDirectory / "saves";
}

void Application::setupResources() {
    auto& resources = Ogre::ResourceGroupManager::getSingleton();
    for (const std::filesystem::path& folder : mOptions.resourceFolders)
        resources.addResourceLocation(folder, "FileSystem", Ogre::RGN_DEFAULT);

    if (!mModule) {
        setupResourcesFromFile(kDefaultResourceFile);
        resources.addResourceLocation(mMediaDirectory, "FileSystem", Ogre::RGN_DEFAULT);
    } else if (!mModule->onSetupResources(kDefaultResourceFile)) {
        throw Exception("the game could not start: onSetupResources failed");
    }
    // Has to follow the locations above, as initialising a group scans the locations it has at
    // that moment.
    resources.initialiseAllResourceGroups();

    // A negative number means no icon; 3 would load "icon_3.png".
    if (mWindowIcon >= 0)
        mSubsystems->display->setIcon("icon_" + toString(mWindowIcon) + ".png");
    mSubsystems->cursor.setImage(ObjectName::DEFAULT);
    mSubsystems->strings.loadAll();
    fire(EventStringTableInitialized);
}

void Application::setupResourcesFromFile(const std::string& fileName) {
    // Only the default file may be missing; a file that a module asks for by another name is
    // required.
    if (!DefaultResourceLoader().exists(fileName)) {
        if (fileName == kDefaultResourceFile)
            return;
        throw Exception("the game folder " + mOptions.gameDirectory.string() + " has no " + fileName);
    }

    Ogre::ConfigFile file;
    file.loadDirect(fileName);
    for (const auto& [group, locations] : file.getSettingsBySection()) {
        for (const auto& [type, path] : locations)
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
                path, type, group.empty() ? Ogre::RGN_DEFAULT : group);
    }
}

} // namespace Loom
