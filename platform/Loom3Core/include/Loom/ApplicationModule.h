#pragma once

#include "Loom/Object.h"
#include "Loom/SettingsManager.h"
#include "Loom/Units.h"

#include <string>
#include <vector>

namespace Loom {

class Application;
class GameObject;
class SaveGameDesc;

/// A game, as the engine sees it. A plug-in adds its module to the application when it is installed.
class ApplicationModule : public Object {
public:
    /// With GameObjectEventArgs: the player.
    static const ObjectName EventPlayerSet;

    explicit ApplicationModule(const ObjectDesc& desc);

    Application& getApplication() const { return mApplication; }

    // Start-up, in this order. False ends it with an error.

    /// Sets defaults and registers settings, whose stored values are applied next.
    virtual bool initSettings() { return true; }
    /// The modes read "1280x960". The size that the module sets now is the one the window opens with.
    virtual void onVideoModeListCreated(const std::vector<std::string>& /*modes*/) {}
    /// Here: Application::setupResourcesFromFile.
    virtual bool onSetupResources(const std::string& configFileName);
    virtual bool initPostRenderWindow() { return true; }

    // The run

    /// Here: preRun(), the main loop, postRun().
    virtual void run();
    virtual void preRun() {}
    virtual void postRun() {}
    /// Once a frame, before the game state's update.
    virtual void tickOneFrame(float /*seconds*/) {}
    /// Here: Application::quit.
    virtual void quitApplication();

    /// Declares the resource group of a level, which is named like it, before the level is first loaded.
    virtual bool onSetupLevelResources(const std::string& /*levelName*/) { return true; }
    /// False keeps the window at the size it has.
    virtual bool onValidateWindowSize(const Rect2D& /*size*/) { return true; }

    virtual std::string getRenderWindowTitle() const { return getNameAsString(); }
    virtual int getRenderWindowIcon() const { return -1; }
    virtual GameObject* getPlayer() const { return nullptr; }

    // Games and saves. A save's name has neither folder nor suffix.

    virtual bool startNewGame();
    virtual bool saveGame(const std::string& name);
    virtual bool loadGame(const std::string& name);
    virtual bool isSavePossible() const;
    virtual bool isLoadPossible() const;
    virtual Ptr<SaveGameDesc> createSaveGameDesc();

protected:
    /// Binds one of the module's properties to a key of the settings.
    void registerSetting(const ObjectName& property, const std::string& key, SettingKind kind,
                         const std::string& description);

private:
    Application& mApplication;
};

} // namespace Loom
