// A plug-in with a tiny game, which logs "Test: <step>" for everything that the engine asks of it.

#include "Loom/Application.h"
#include "Loom/ApplicationModule.h"
#include "Loom/GameStateManager.h"
#include "Loom/Logging.h"
#include "Loom/Plugin.h"
#include "Loom/PropertyTable.h"
#include "Loom/TaskManager.h"

namespace {

using namespace Loom;

// Returns true so that a hook can log its step and report success in one statement.
bool report(const std::string& step) {
    logProgress("Test", step);
    return true;
}

/// Its setting "test_plan" is "quit" (in the first frame), "stay" or "throw" (at the end of start-up).
class TestModule : public ApplicationModule {
public:
    TestModule() : ApplicationModule(ObjectDesc("TestGame")) {}

    bool initSettings() override {
        // "Plan" is also the name of the property in getPropertyList(), so the two spellings must
        // stay the same.
        registerSetting("Plan", "test_plan", SettingKind::Manual, "what the test game does");
        return report("initSettings");
    }

    void onVideoModeListCreated(const std::vector<std::string>&) override {
        report("onVideoModeListCreated");
    }

    bool onSetupResources(const std::string&) override {
        // Without a scene manager another step is logged, but set-up goes on, as both cases return
        // true.
        return report(getApplication().getSceneManager() ? "onSetupResources" : "no window");
    }

    bool initPostRenderWindow() override {
        if (mPlan == "throw")
            throw Exception("the test game has no levels");
        return report("initPostRenderWindow");
    }

    void preRun() override { report("preRun"); }
    void postRun() override { report("postRun"); }

    void tickOneFrame(float) override {
        // A plan other than "quit", even a misspelt one, lets the game run on.
        if (mPlan == "quit")
            quitApplication();
    }

    PropertyList getPropertyList() const override {
        // Built on the first call and shared by later ones. It holds pointers to members and no
        // object, and the base class's properties are passed through appendTo() so that they stay
        // in the list.
        static const PropertyTable table = {makeProperty("Plan", &TestModule::setPlan, &TestModule::getPlan)};
        return table.appendTo(ApplicationModule::getPropertyList());
    }

private:
    // Assigns first and logs the result, so the plan "stay" gives the step "plan stay".
    void setPlan(const std::string& plan) { report("plan " + (mPlan = plan)); }
    const std::string& getPlan() const { return mPlan; }

    // Stands until setPlan() is called, so without the setting the game quits in its first frame.
    std::string mPlan = "quit";
};

class TestPlugin : public Plugin {
public:
    const std::string& getName() const override { return mName; }

    void install() override {
        report("install");
        // The application gets a plain pointer, while the plug-in owns the module and has to keep
        // it until uninstall() has removed it.
        mModule = std::make_unique<TestModule>();
        Application::getInstance().addApplicationModule(mModule.get());
        for (const ObjectName& event :
             {Application::EventStringTableInitialized, Application::EventWindowSizeChanged,
              GameStateManager::EventGameStateManagerInitialized}) {
            // Captures the name by copy, because the list that it comes from is gone by the time
            // an event arrives.
            const auto handler = createEventHandler([event](const EventArgs&) { report(event.toString()); });
            mConnections.push_back(Object::Connect(event, handler, 0, Lifetime::Connection));
        }
    }

    void initialise() override {
        report(TaskManager::getInstance().has("GenericUpdater_24fps") ? "initialise" : "no tasks");
    }

    void shutdown() override { report("shutdown"); }

    void uninstall() override {
        report("uninstall");
        // Only takes the module off the application; it is destroyed later, with the plug-in.
        Application::getInstance().removeApplicationModule(mModule->getName());
    }

private:
    std::string mName = "TestPlugin";
    std::unique_ptr<TestModule> mModule;
    // Declared after the module and therefore destroyed before it.
    std::vector<ConnectionPtr> mConnections;
};

// Owned by this library, as installPlugin() gets a plain pointer. It is null before
// dllStartPlugin() and again after dllStopPlugin().
std::unique_ptr<TestPlugin> plugin;

} // namespace

extern "C" void dllStartPlugin() {
    plugin = std::make_unique<TestPlugin>();
    Application::getInstance().installPlugin(plugin.get());
}

extern "C" void dllStopPlugin() {
    report("dllStopPlugin");
    // Has to come before the reset, as uninstall() still reads the module that the plug-in owns.
    Application::getInstance().uninstallPlugin(plugin.get());
    plugin.reset();
}
