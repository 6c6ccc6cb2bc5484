#pragma once

#include "Loom/ApplicationOptions.h"
#include "Loom/Object.h"
#include "Loom/Singleton.h"
#include "Loom/Units.h"

#include <memory>
#include <string>
#include <vector>

namespace Loom {

class ApplicationModule;
class ClockManager;
class GameObject;
class GUIWindowManager;
class Plugin;
class ScriptInterpreter;
class SettingsManager;
struct Subsystems;

using WindowSizeEventArgs = ValueEventArgs<Rect2D>;

/// Whether a logo fades in and out, or comes and goes at once.
enum class LogoFade { No, Yes };

/// The engine. It owns OGRE, the window and all subsystems, loads the plug-ins and drives the game's module.
class Application : public Object, public Singleton<Application> {
public:
    /// With WindowSizeEventArgs. Also fired once at start-up, after the plug-ins' initialise().
    static const ObjectName EventWindowSizeChanged;
    static const ObjectName EventStringTableInitialized;

    /// Makes the subsystems. Throws when a folder or the display is missing.
    explicit Application(ApplicationOptions options);
    /// Stops the plug-ins in reverse order, then the subsystems, then OGRE.
    ~Application() override;

    /// Loads the plug-ins, opens the window and takes the module through its start-up. Throws on failure.
    void start();
    /// The module's run: returns after quit(), or when the window is closed.
    void run();
    /// Ends the run after the current frame.
    void quit();

    // Plug-ins and modules. Neither is owned.

    /// Calls install(), and initialise() too if start-up is past that point.
    void installPlugin(Plugin* plugin);
    /// Calls shutdown() if that is still due, then uninstall().
    void uninstallPlugin(Plugin* plugin);

    /// There is one module at a time; a second throws.
    void addApplicationModule(ApplicationModule* module);
    void removeApplicationModule(const ObjectName& name);
    /// Null without a game.
    ApplicationModule* getApplicationModule() const { return mModule; }

    // Subsystems. Each is a Singleton as well.

    ClockManager& getClockManager() const;
    SettingsManager& getSettingsManager() const;
    GUIWindowManager& getGUIWindowManager() const;
    ScriptInterpreter* getScriptInterpreter() const;
    /// The module's; null without one.
    GameObject* getPlayer() const;

    // The window

    /// Null when headless, and before the window is open.
    Ogre::RenderWindow* getRenderWindow() const;
    /// Null before the window is open, also when headless.
    Ogre::SceneManager* getSceneManager() const;

    const Rect2D& getWindowSize() const { return mWindowSize; }
    /// Once the window is open the module may refuse the size. A window that has been larger than the native
    /// resolution cannot become smaller than that, since its sheets no longer scale.
    void setWindowSize(const Rect2D& size);
    bool isFullscreen() const { return mFullscreen; }
    Rect2D getDesktopSize() const;
    /// As "1280x960", from the smallest to the largest: the display's modes and the common sizes that fit it.
    std::vector<std::string> getSupportedResolutions() const;

    /// Set both before the window opens. The icon is the resource "icon_<id>.png"; -1 is none.
    void setRenderWindowTitle(const std::string& title) { mWindowTitle = title; }
    const std::string& getRenderWindowTitle() const { return mWindowTitle; }
    void setRenderWindowIcon(int id) { mWindowIcon = id; }

    /// A short note for the player, over whatever is on screen.
    void showText(const std::string& text, float seconds);
    /// Shows a picture on black, scaled down to fit, for so many seconds. Returns when it has gone.
    void showCompanyLogo(const std::string& textureName, LogoFade fade, float seconds);

    // Folders and resources. The paths are absolute and have no closing slash.

    std::string getExecutableDirectory() const;
    std::string getUserDirectory() const;
    std::string getUserSaveDirectory() const;
    std::string getUserSettingsFile() const { return "settings-user.ini"; }
    std::string getSaveGameFormatSuffix() const { return ".sav"; }

    /// The settings "media_directory", "texture_directory" and "language": names within the game folder.
    const std::string& getMediaDirectoryName() const { return mMediaDirectory; }
    const std::string& getTextureDirectoryName() const { return mTextureDirectory; }
    const std::string& getGameLanguageText() const { return mLanguage; }

    /// The setting "load_from_binary_files": the release layout, with archives and binary descriptions.
    bool getLoadFromBinaryFiles() const { return mLoadFromBinaryFiles; }
    /// The settings "use_precompiled_particles" and "use_precompiled_materials".
    bool getUsePrecompiledParticles() const { return mUsePrecompiledParticles; }
    bool getUsePrecompiledMaterials() const { return mUsePrecompiledMaterials; }

    /// Declares the locations that a file in the game folder lists: lines `FileSystem=<folder>` and
    /// `Zip=<archive>`, under `[<group>]` headings. Throws when the file or an archive cannot be read; only
    /// "resources.cfg", the default, may be missing.
    void setupResourcesFromFile(const std::string& fileName);

    PropertyList getPropertyList() const override;

private:
    void registerSettings();
    void configure();
    void chooseVideoMode();
    void openWindow();
    void setupResources();
    void startStandingTasks();
    void announceWindowSize();

    void setFullscreen(bool fullscreen) { mFullscreen = fullscreen; }
    void setMediaDirectoryName(const std::string& name) { mMediaDirectory = name; }
    void setTextureDirectoryName(const std::string& name) { mTextureDirectory = name; }
    void setGameLanguageText(const std::string& language) { mLanguage = language; }
    void setLoadFromBinaryFiles(bool load) { mLoadFromBinaryFiles = load; }
    void setUsePrecompiledParticles(bool use) { mUsePrecompiledParticles = use; }
    void setUsePrecompiledMaterials(bool use) { mUsePrecompiledMaterials = use; }

    ApplicationOptions mOptions;
    ApplicationModule* mModule = nullptr;

    Rect2D mWindowSize{1280, 960};
    Rect2D mMinimumWindowSize;
    bool mFullscreen = false;
    std::string mWindowTitle = "Loom";
    int mWindowIcon = -1;

    std::string mMediaDirectory = "media";
    std::string mTextureDirectory = "textures";
    std::string mLanguage = "english";
    bool mLoadFromBinaryFiles = false;
    bool mUsePrecompiledParticles = false;
    bool mUsePrecompiledMaterials = false;

    std::unique_ptr<Subsystems> mSubsystems; // last, as they may ask for any of the above
};

} // namespace Loom
