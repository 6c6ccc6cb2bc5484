/*
 * Tells OGRE where the game's files lie, once for the whole game and once for each level. Both
 * steps follow one of two layouts, chosen by getLoadFromBinaryFiles(): packed archives for the
 * release, or plain folders for development. The locations must be registered before the particles
 * are imported and the resource groups are initialised, since both look files up through them.
 * Level files go into a group named after the level.
 */
#include "app/MfdApplicationModule.h"

#include "app/GameConstants.h"

#include "Loom/Application.h"
#include "Loom/Logging.h"
#include "Loom/ParticleSystemSerializer.h"
#include "ZoneTree/MaterialReferenceManager.h"

#include <OgreResourceGroupManager.h>

#include <filesystem>

namespace Mfd {

namespace {

using Folders = std::vector<std::string>;

constexpr const char* kFolder = "FileSystem";
constexpr const char* kArchive = "Zip";

Ogre::ResourceGroupManager& resources() {
    return Ogre::ResourceGroupManager::getSingleton();
}

/// A folder that OGRE refuses is logged and passed over.
void addFolders(const std::string& root, const Folders& folders, const std::string& group,
                std::string_view logSource) {
    for (const std::string& folder : folders) {
        // The try block sits inside the loop, so one refused folder does not cost the ones after
        // it.
        try {
            resources().addResourceLocation(root + folder, kFolder, group);
        } catch (const Ogre::Exception& error) {
            Loom::logNotice(logSource, error.getDescription());
        }
    }
}

/// Below the media directory, in the development layout.
Folders getSharedFolders(const std::string& textureDirectory) {
    // With a texture directory called "high" this gives "/shared/high", and below it
    // "/shared/high/hud" and so on. The characters keep theirs apart, in
    // "/shared/characters/high".
    const std::string textures = "/shared/" + textureDirectory;
    return {
        "/shared",
        "/shared/particles",
        "/shared/materials",
        "/shared/string_tables",
        "/shared/meshes",
        "/shared/movies",
        textures,
        textures + "/interface",
        textures + "/loading_screens",
        textures + "/cursor",
        textures + "/debug",
        textures + "/hud",
        textures + "/items",
        textures + "/effects",
        "/shared/characters/" + textureDirectory,
        "/shared/characters/materials",
        "/shared/characters/meshes",
        "/shared/characters/skeletons",
        "/shared/cegui/definition",
        "/shared/cegui/fonts",
        "/shared/cegui/schemes",
        "/shared/cegui/textures",
    };
}

void addMediaFolders(const Loom::Application& application) {
    Folders folders;
    if (!application.getLoadFromBinaryFiles())
        folders = getSharedFolders(application.getTextureDirectoryName());
    // The empty name stands for the media directory itself. It comes first, and in the release
    // layout it is the only entry.
    folders.insert(folders.begin(), "");
    addFolders(application.getMediaDirectoryName(), folders, Ogre::RGN_DEFAULT,
               "Mfd::MfdApplicationModule::onSetupResources");
}

void addUserFolders(const Loom::Application& application) {
    if (const std::string folder = application.getUserDirectory(); !folder.empty())
        resources().addResourceLocation(folder, kFolder);
    // Savegames get a group of their own, in which getSaveGameInfoList() searches for them. An
    // empty directory name means that there is none to add.
    if (const std::string folder = application.getUserSaveDirectory(); !folder.empty())
        resources().addResourceLocation(folder, kFolder, kSaveGroup);
}

/// The texts of a language: a folder, or in the release layout an archive.
std::string getLanguageLocation(const Loom::Application& application, const std::string& language) {
    // For the language "french" this is "media/french.dat" in the release layout and
    // "media/localized/french" in development.
    return application.getLoadFromBinaryFiles() ? "media/" + language + ".dat"
                                                : "media/localized/" + language;
}

/// Without texts in the language the game speaks its own, else it shows the string IDs.
void addLanguage(const Loom::Application& application) {
    const std::string& language = application.getGameLanguageText();
    if (language.empty())
        return;

    std::string location = getLanguageLocation(application, language);
    if (!std::filesystem::exists(location)) {
        const std::string fallback = getLanguageLocation(application, kDefaultLanguage);
        // When the default language is itself the missing one, there is nothing left to fall back
        // to, and no location is added.
        const bool canFallBack = language != kDefaultLanguage && std::filesystem::exists(fallback);
        const std::string instead = canFallBack ? "shows the texts in " + std::string(kDefaultLanguage)
                                                : "shows the string IDs in place of the texts";
        Loom::logError("Mfd::MfdApplicationModule::onSetupResources",
                       "There are no texts in the language '" + language + "' (" + location +
                           " is missing): the game " + instead);
        if (!canFallBack)
            return;
        location = fallback;
    }
    // The type has to agree with the form of path that getLanguageLocation() chose by the same
    // flag.
    resources().addResourceLocation(location, application.getLoadFromBinaryFiles() ? kArchive : kFolder);
}

void importPrecompiledParticles() {
    // Opened by its bare name, so the media folders must have been added already.
    Loom::ParticleSystemSerializer().importParticleSystems(resources().openResource("particles.bin"),
                                                           Ogre::RGN_DEFAULT);
}

void initialiseResourceGroups(bool usePrecompiledMaterials) {
    auto* materials = Ogre::MaterialReferenceManager::getSingletonPtr();
    // Has to be set before the groups are initialised, because that is when OGRE parses the
    // material scripts. Without a manager the groups are initialised all the same.
    if (materials)
        materials->usePrecompiledMaterials = usePrecompiledMaterials;
    resources().initialiseAllResourceGroups();
    // Read after the initialisation, when files can be found by name in all groups.
    if (materials && usePrecompiledMaterials)
        materials->readFromBinaryFile("material_references.dat");
}

} // namespace

bool MfdApplicationModule::onSetupResources(const std::string& configFileName) {
    Loom::Application& application = getApplication();
    // The given configuration file counts in the development layout alone; the release layout has
    // a fixed one.
    application.setupResourcesFromFile(application.getLoadFromBinaryFiles() ? "media-release.cfg"
                                                                            : configFileName);
    addMediaFolders(application);
    addUserFolders(application);
    addLanguage(application);
    if (application.getUsePrecompiledParticles())
        importPrecompiledParticles();
    initialiseResourceGroups(application.getUsePrecompiledMaterials());
    return true;
}

bool MfdApplicationModule::onSetupLevelResources(const std::string& levelName) {
    constexpr const char* kSource = "Mfd::MfdApplicationModule::onSetupLevelResources";
    try {
        // OGRE throws if a group of this name exists already. That is logged and the locations are
        // still added to the existing group.
        resources().createResourceGroup(levelName);
    } catch (const Ogre::Exception& error) {
        Loom::logError(kSource, error.getFullDescription());
    }

    const Loom::Application& application = getApplication();
    const std::string path = application.getMediaDirectoryName() + "/levels/" + levelName;
    if (application.getLoadFromBinaryFiles()) {
        // A level such as "tavern" is a single archive here, "/levels/tavern.dat" below the media
        // directory, which replaces all the folders listed further down.
        resources().addResourceLocation(path + ".dat", kArchive, levelName);
        return true;
    }

    const std::string textures = "/" + application.getTextureDirectoryName();
    Folders folders = {"", "/materials", "/meshes", "/particles", "/world", "/navimeshes", textures};
    // Precompiled materials take the place of the scripts in this folder, so it is not offered for
    // parsing.
    if (application.getUsePrecompiledMaterials())
        std::erase(folders, "/materials");
    addFolders(path, folders, levelName, kSource);
    // The sources lie outside the media directory, at a path relative to the working directory.
    // createDescNameCSVs() reads the same descriptions folder.
    addFolders("media-src/levels/" + levelName, {"", "/animations", "/descriptions"}, levelName, kSource);
    return true;
}

} // namespace Mfd
