/*
 * Exposes the engine's options as named properties and binds them to keys in the settings file.
 * The two tables work together: registerSettings() looks up each property name of kSettings
 * through getPropertyList(), so a new setting needs an entry in both, spelt alike.
 */
#include "Loom/Application.h"

#include "Loom/PropertyTable.h"
#include "Loom/SettingsManager.h"

namespace Loom {
namespace {

// The kind decides what a change does. A PlayerAtNextStart value set during the game waits in the
// SettingsManager and takes effect when the file is read at the next start. A Manual one is
// applied at once, but is not marked as editable by the end user, so its changed value is not
// written back to the file.
constexpr struct {
    const char* property;
    const char* key;
    SettingKind kind;
    const char* description;
} kSettings[] = {
    {"WindowSize", "window_size", SettingKind::PlayerAtNextStart, "the size of the window, as 1280x960"},
    {"Fullscreen", "fullscreen", SettingKind::PlayerAtNextStart, "whether the game fills the screen"},
    {"MediaDirectory", "media_directory", SettingKind::Manual, "the folder of the game's media"},
    {"TextureDirectory", "texture_directory", SettingKind::Manual, "the name of the texture folders"},
    {"Language", "language", SettingKind::Manual, "the language of texts and speech"},
    {"LoadFromBinaryFiles", "load_from_binary_files", SettingKind::Manual, "whether the media are packed"},
    {"UsePrecompiledParticles", "use_precompiled_particles", SettingKind::Manual,
     "whether particle systems come from one binary file"},
    {"UsePrecompiledMaterials", "use_precompiled_materials", SettingKind::Manual,
     "whether material references come from one binary file"},
};

} // namespace

PropertyList Application::getPropertyList() const {
    // Built on the first call and shared by later ones. It holds member functions and no object,
    // so it does not depend on which instance asks.
    static const PropertyTable table = {
        makeProperty("WindowSize", &Application::setWindowSize, &Application::getWindowSize),
        makeProperty("Fullscreen", &Application::setFullscreen, &Application::isFullscreen),
        makeProperty("MediaDirectory", &Application::setMediaDirectoryName,
                     &Application::getMediaDirectoryName),
        makeProperty("TextureDirectory", &Application::setTextureDirectoryName,
                     &Application::getTextureDirectoryName),
        makeProperty("Language", &Application::setGameLanguageText, &Application::getGameLanguageText),
        makeProperty("LoadFromBinaryFiles", &Application::setLoadFromBinaryFiles,
                     &Application::getLoadFromBinaryFiles),
        makeProperty("UsePrecompiledParticles", &Application::setUsePrecompiledParticles,
                     &Application::getUsePrecompiledParticles),
        makeProperty("UsePrecompiledMaterials", &Application::setUsePrecompiledMaterials,
                     &Application::getUsePrecompiledMaterials),
    };
    return table.appendTo(Object::getPropertyList());
}

// Called at the end of the constructor, so the keys are known before start() reads the file or
// checks the overrides against them.
void Application::registerSettings() {
    for (const auto& setting : kSettings)
        getSettingsManager().registerSetting(*this, setting.property, setting.key, setting.kind,
                                             setting.description);
}

} // namespace Loom
