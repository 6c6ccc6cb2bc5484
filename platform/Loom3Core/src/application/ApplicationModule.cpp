/*
 * Links a game's module to the running Application: resource set-up, settings and quitting are
 * passed on to it, and run() wraps the task loop in preRun() and postRun().
 */
#include "Loom/ApplicationModule.h"

#include "Loom/Application.h"
#include "Loom/TaskManager.h"

namespace Loom {

const ObjectName ApplicationModule::EventPlayerSet = "EventPlayerSet";

// Keeps hold of the Application instance, so the Application has to be created before any module.
ApplicationModule::ApplicationModule(const ObjectDesc& desc)
    : Object(desc), mApplication(Application::getInstance()) {}

bool ApplicationModule::onSetupResources(const std::string& configFileName) {
    mApplication.setupResourcesFromFile(configFileName);
    return true;
}

void ApplicationModule::run() {
    preRun();
    TaskManager::getInstance().startUpdatingTasks();
    postRun();
}

void ApplicationModule::quitApplication() {
    mApplication.quit();
}

void ApplicationModule::registerSetting(const ObjectName& property, const std::string& key, SettingKind kind,
                                        const std::string& description) {
    mApplication.getSettingsManager().registerSetting(*this, property, key, kind, description);
}

} // namespace Loom
