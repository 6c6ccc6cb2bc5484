/*
 * Takes the engine from command-line options to a running game and down again. The constructor
 * settles the folders, builds the subsystems from the resulting options and registers the engine's
 * settings. start() then loads plug-ins, reads settings, opens the window, sets up resources and
 * creates the standing tasks, in that order, because later steps use what earlier ones made. run()
 * gives control to the game's module, or straight to the task loop when there is none, and quit()
 * stops that loop. The destructor takes levels and plug-ins down while the subsystems still exist.
 */
#include "Loom/Application.h"

#include "Loom/ApplicationModule.h"
#include "Loom/AtomicFile.h"
#include "Loom/Logging.h"
#include "Loom/ObjectPickerTask.h"
#include "Loom/RenderTask.h"
#include "application/Subsystems.h"

namespace Loom {
namespace {

namespace fs = std::filesystem;

/// Makes the paths absolute, creates the user's folders and changes to the game's.
ApplicationOptions prepareFolders(ApplicationOptions options) {
    // The error code decides, not the return value: create_directories also returns false when the
    // folder is already there.
    std::error_code error;
    for (const char* folder : {"saves", "logs"}) {
        if (fs::create_directories(options.userDirectory / folder, error); error)
            throw Exception("cannot write to the user folder " + options.userDirectory.string() + " (" +
                            error.message() + "): choose another with --user-dir");
    }
    // The folder has to exist by now, as canonical() fails on a missing path. It also has to come
    // before the change of directory below, or a relative user folder would be looked up inside
    // the game's folder.
    options.userDirectory = fs::canonical(options.userDirectory);

    if (fs::current_path(options.gameDirectory, error); error)
        throw Exception("cannot open the game folder " + options.gameDirectory.string() + " (" +
                        error.message() + "): build the game, or name the folder with --game-dir");
    // Read back after the change, so a relative option such as "." ends up as an absolute path.
    options.gameDirectory = fs::current_path();
    return options;
}

void requireStep(bool succeeded, const std::string& step) {
    if (!succeeded)
        throw Exception("the game could not start: " + step + " failed");
}

} // namespace

const ObjectName Application::EventWindowSizeChanged = "EventWindowSizeChanged";
const ObjectName Application::EventStringTableInitialized = "EventStringTableInitialized";

Application::Application(ApplicationOptions options)
    : Object("Application"), mOptions(prepareFolders(std::move(options))),
      mSubsystems(std::make_unique<Subsystems>(mOptions)) {
    // What a run that died while writing left behind. The folder is this run's now.
    removeStaleTemporaryFiles(mOptions.userDirectory);
    removeStaleTemporaryFiles(getUserSaveDirectory());
    RenderTask::setSimpleRenderingEnabled(false);
    registerSettings();
}

Application::~Application() {
    mSubsystems->levels.destroyAll(); // their objects are partly made of the plug-ins' components
    mSubsystems->plugins.stopAll();
    // Cleared only after stopAll(), so that plug-ins can still reach the module while they stop.
    mModule = nullptr;
    // A static flag, which would otherwise carry its value beyond this object.
    ObjectDesc::ms_StoreAsBinFileEnabled = true;
}

void Application::start() {
    constexpr const char* kSource = "Loom::Application::start";
    logProgress(kSource, "Starting in " + mOptions.gameDirectory.string());
    try {
        // Loading runs each library's dllStartPlugin, which may install plug-ins and add the
        // game's module. The steps below ask for that module, so this comes first. The plug-ins'
        // own initialise() waits for initialiseAll().
        for (const std::string& name : mOptions.plugins)
            mSubsystems->plugins.load(fs::path(getExecutableDirectory()) / (name + ".so"));
        configure();
        openWindow();
        setupResources();
        startStandingTasks();
        mSubsystems->plugins.initialiseAll();
        mSubsystems->gameStates.fire(GameStateManager::EventGameStateManagerInitialized);
        // The first announcement, made once plug-ins are initialised so that their handlers hear
        // it too.
        announceWindowSize();
        requireStep(!mModule || mModule->initPostRenderWindow(), "initPostRenderWindow");
    } catch (const std::exception& error) {
        logError(kSource, error.what());
        throw;
    }
    logProgress(kSource, "Started");
}

// The module registers its settings before the file is read: values for unregistered keys are not
// applied, and an override for an unknown key throws. The video mode comes last because it starts
// from the configured size.
void Application::configure() {
    requireStep(!mModule || mModule->initSettings(), "initSettings");
    mSubsystems->settings.readSettingsFromFile(getUserSettingsFile());
    chooseVideoMode();
}

void Application::startStandingTasks() {
    const struct {
        const char* name;
        float interval;
        const ObjectName& clock;
    } periodicTasks[] = {
        {"GenericUpdater_24fps", 1.0f / 24, ClockManager::DefaultClockName},
        {"QuestStopWatch_1s", 1, ClockManager::DefaultClockName},
        {"QuestStopWatch_100ms", 0.1f, ClockManager::GameClockName},
    };

    TaskManager& tasks = mSubsystems->tasks;
    // The factory has to be registered before create() below asks for a "Task" by name.
    TaskManager::registerObjectFactory<Task>("Task");
    for (const auto& periodic : periodicTasks) {
        Task* task = tasks.create(periodic.name, "Task");
        task->setInterval(periodic.interval);
        task->setClockName(periodic.clock);
    }
    for (Task* task :
         std::initializer_list<Task*>{new ObjectPickerTask, new RenderTask(*mSubsystems->display)})
        tasks.add(task->getName(), task);
}

void Application::run() {
    if (mModule)
        mModule->run();
    else
        mSubsystems->tasks.startUpdatingTasks();
}

// Ends the task loop only; teardown is left to the destructor. Closing the window leads here as
// well.
void Application::quit() {
    mSubsystems->tasks.stopUpdatingTasks();
}

void Application::installPlugin(Plugin* plugin) {
    mSubsystems->plugins.install(*plugin);
}

void Application::uninstallPlugin(Plugin* plugin) {
    if (plugin)
        mSubsystems->plugins.uninstall(*plugin);
}

// One module at a time: a second call throws, even with the same module, until
// removeApplicationModule() has been called with its name.
void Application::addApplicationModule(ApplicationModule* module) {
    if (mModule)
        throw Exception("There is a game already: '" + mModule->getNameAsString() + "'");
    mModule = module;
}

void Application::removeApplicationModule(const ObjectName& name) {
    if (mModule && mModule->getName() == name)
        mModule = nullptr;
}

ClockManager& Application::getClockManager() const {
    return ClockManager::getInstance();
}

SettingsManager& Application::getSettingsManager() const {
    return SettingsManager::getInstance();
}

ScriptInterpreter* Application::getScriptInterpreter() const {
    return &mSubsystems->scripts;
}

GUIWindowManager& Application::getGUIWindowManager() const {
    return GUIWindowManager::getInstance();
}

GameObject* Application::getPlayer() const {
    return mModule ? mModule->getPlayer() : nullptr;
}

} // namespace Loom
