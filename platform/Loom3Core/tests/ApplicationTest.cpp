/*
 * Starts, runs and stops whole applications to test plug-ins, window sizes, resource files and
 * string tables. The fixture's options and files have to be in place before start() reads them,
 * and a module has to be added between create() and start(). What the test plug-in and the engine
 * did is mostly read back from the log through LogWatch.
 */
#include "support/EngineTest.h"

#include "Loom/ApplicationModule.h"
#include "Loom/GameStateManager.h"
#include "Loom/LogManager.h"
#include "Loom/RenderTask.h"
#include "Loom/StringMultiTable.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ApplicationTest : public EngineTest {
protected:
    // Picks the plug-in's own lines from the log and strips the prefix: "Test: install" becomes
    // "install".
    static std::vector<std::string> pluginSteps() {
        constexpr std::string_view kPrefix = "Test: ";
        std::vector<std::string> steps;
        for (const std::string& line : LogWatch::lines()) {
            if (line.starts_with(kPrefix))
                steps.push_back(line.substr(kPrefix.size()));
        }
        return steps;
    }
};

/// Takes the desktop's size, and refuses windows that are higher than wide.
struct SizingModule : ApplicationModule {
    // Adds itself to the application, which must therefore exist already, and takes itself off
    // again when it goes out of scope.
    SizingModule() : ApplicationModule(ObjectDesc("Sizing")) { getApplication().addApplicationModule(this); }
    ~SizingModule() override { getApplication().removeApplicationModule(getName()); }

    void onVideoModeListCreated(const std::vector<std::string>& list) override {
        modes = list;
        getApplication().setWindowSize(getApplication().getDesktopSize());
    }
    // 800x600 is accepted, 600x800 is refused.
    bool onValidateWindowSize(const Rect2D& size) override { return size.width >= size.height; }

    std::vector<std::string> modes;
};

TEST_F(ApplicationTest, APluginIsTakenThroughItsLifeInOrder) {
    // Written before the start, since the plug-in reports its plan right after "initSettings".
    userFolder.write("settings-user.ini", "test_plan = quit");
    start({"Plugin_Test"});
    app().run();
    stop();

    EXPECT_THAT(pluginSteps(), ElementsAre("install", "initSettings", "plan quit", "onVideoModeListCreated",
                                           "onSetupResources", "EventStringTableInitialized", "initialise",
                                           "EventGameStateManagerInitialized", "EventWindowSizeChanged",
                                           "initPostRenderWindow", "preRun", "postRun", "shutdown",
                                           "dllStopPlugin", "uninstall"));
    // The log file has to be open until the last plug-in is gone, as this line comes from its very
    // last step.
    EXPECT_THAT(userFolder.read("logs/game.log"), HasSubstr("INFO Test: uninstall\n"));
}

// The second plug-in fails to load after the first was installed. The first has not reached
// "initSettings" by then, yet it must still be stopped and uninstalled.
TEST_F(ApplicationTest, AFailedStartIsLoggedAndStillStopsThePlugins) {
    EXPECT_THROW(start({"Plugin_Test", "Plugin_Absent"}), Exception);
    stop();

    EXPECT_EQ(LogWatch::takeErrors("cannot load the plug-in Plugin_Absent"), 1);
    EXPECT_THAT(pluginSteps(), ElementsAre("install", "dllStopPlugin", "uninstall"));
}

TEST_F(ApplicationTest, ASecondApplicationStartsClean) {
    start({"Plugin_Test"});
    // Three kinds of state that outlive a single object: a static flag, a log held by a manager
    // and a registered factory. The second start must not find any of them.
    RenderTask::setSimpleRenderingEnabled(true);
    LogManager::getInstance().create("MissingStringsLogger", "Log");
    GameStateManager::registerObjectFactory<GameState>("Menu");
    app().run();

    start({"Plugin_Test"});
    EXPECT_FALSE(RenderTask::getSimpleRenderingEnabled());
    EXPECT_FALSE(LogManager::getInstance().has("MissingStringsLogger"));
    EXPECT_FALSE(GameStateManager::hasObjectFactory("Menu"));
    // The log is counted over both starts, with one event from each.
    EXPECT_EQ(LogWatch::count("Test: EventWindowSizeChanged"), 2);
}

TEST_F(ApplicationTest, TheModuleChoosesAmongTheSizesThatFitUnlessTheCommandLineHas) {
    // The list ends with the desktop's own size, after the common sizes that fit into 1300x790.
    // The module asks for the desktop size and gets it in the first round. In the second, the
    // 900x700 of the command line wins.
    options.headlessDesktopSize = {1300, 790};
    for (const bool onCommandLine : {false, true}) {
        if (onCommandLine)
            options.settings["window_size"] = "900x700";
        create();
        // Lives for one round, so it is removed before the next create().
        SizingModule module;
        start();
        EXPECT_THAT(module.modes, ElementsAre("800x600", "1024x768", "1280x720", "1300x790"));
        EXPECT_EQ(toString(app().getWindowSize()), onCommandLine ? "900x700" : "1300x790");
    }
}

TEST_F(ApplicationTest, AResizeIsReportedUnlessRefusedAndNeverUndercutsTheNativeSizeOnceAboveIt) {
    create();
    SizingModule module;
    start();
    std::vector<std::string> reported;
    app().connect(Application::EventWindowSizeChanged, createEventHandler([&](const EventArgs& args) {
                      reported.push_back(toString(args.as<WindowSizeEventArgs>().getValue()));
                  }));

    // The second 800x600 changes nothing, 600x800 is refused by the module, and 0x0 is not
    // reported either. 1600x900 may still shrink to 1000x700, because 900 is below the native
    // height of 960. After 1281x961 the window has been above the native size, so 1500x700 comes
    // out as 1500x960.
    for (const Rect2D size : {Rect2D{800, 600},
                              {800, 600},
                              {600, 800},
                              {0, 0},
                              {1600, 900},
                              {1000, 700},
                              {1281, 961},
                              {1500, 700}})
        resize(size.width, size.height);

    EXPECT_THAT(reported, ElementsAre("800x600", "1600x900", "1000x700", "1281x961", "1500x960"));
    EXPECT_EQ(URect::TOTAL_X, 1500u);
}

TEST_F(ApplicationTest, AResourceFileDeclaresLocationsByGroup) {
    const TempFolder game;
    // The entry before the first heading goes to the group "General", and both entries under
    // [Extra] go to that group.
    game.write("resources.cfg", "FileSystem=common\n[Extra]\nFileSystem=one\nFileSystem=two\n");
    for (const char* file : {"common/a.txt", "one/b.txt", "two/c.txt"})
        game.write(file, "text");
    options.gameDirectory = game.path();
    start();

    EXPECT_TRUE(OgreResourceLoader("General").exists("a.txt"));
    EXPECT_TRUE(OgreResourceLoader("Extra").exists("b.txt"));
    EXPECT_TRUE(OgreResourceLoader("Extra").exists("c.txt"));
    // No such file was written, and naming a missing one is an error.
    EXPECT_THROW(app().setupResourcesFromFile("media-release.cfg"), Exception);
}

TEST_F(ApplicationTest, StringTablesAddUpAndLogEachMissingIdOnce) {
    writeResource("Shop.a.strings.xml",
                  R"(<StringTable name="Shop"><String id="TEA" text="Thé"/></StringTable>)");
    writeResource("Shop.b.strings.xml", "<StringTable name='Shop'>\n<String id='JAM'/></StringTable>");
    writeResource("Shop.strings.xml",
                  R"(<StringTable name="Shop"><String id="BUN" text="Bun"/></StringTable>)");
    start();
    EXPECT_EQ(LogWatch::takeErrors("Shop.b.strings.xml:2"), 1);

    const StringTable& shop = *StringMultiTable::getInstance().getStringTable("Shop");
    EXPECT_EQ(shop.getString("TEA"), "Thé");
    EXPECT_EQ(shop.getString("BUN"), "Bun");
    // An id without a text gives itself back.
    EXPECT_EQ(shop.getString("JAM"), "JAM");

    // Created after the lookups above, so they leave nothing in this log.
    Log* missing = LogManager::getInstance().create("MissingStringsLogger", "Log");
    missing->addListener(makePtr<PlainTextLogListener>());
    missing->setFilePath(userFolder.path() / "missing");
    // One line is expected from three lookups: "TEA" has a text, and the second "JAM" has been
    // reported already. The expression must match the whole file, so a further line would fail the
    // test.
    for (const char* id : {"JAM", "TEA", "JAM"})
        shop.getString(id);
    EXPECT_THAT(userFolder.read("missing.log"), testing::MatchesRegex("[^\n]*Shop: JAM\n"));
}

} // namespace
} // namespace Loom
