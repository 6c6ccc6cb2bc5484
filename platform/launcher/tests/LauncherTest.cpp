#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

namespace {

using testing::HasSubstr;

class LauncherTest : public testing::Test {
protected:
    LauncherTest() { folder.write("game/plugins.cfg", "# In this order\nPlugin_Test\n"); }

    /// Runs shell commands in the folder, with $PROGRAM for the program. Returns their exit status.
    int run(const std::string& commands) const {
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("marrowfield");
        const std::string script = "cd '" + folder.path().string() + "'; PROGRAM='" + program.string() +
                                   "'; export XDG_DATA_HOME=\"$PWD/data\"; { " + commands + "; } >out 2>err";
        return WEXITSTATUS(std::system(script.c_str()));
    }

    TempFolder folder;
};

TEST_F(LauncherTest, HelpAndVersionNeedNoDisplay) {
    EXPECT_EQ(run(R"(unset DISPLAY; "$PROGRAM" --help && "$PROGRAM" --version)"), 0);
    EXPECT_THAT(folder.read("out"), AllOf(HasSubstr("--game-dir"), HasSubstr("Marrow Field 1.")));
}

TEST_F(LauncherTest, EachFailureHasItsExitStatusAndOneLine) {
    folder.write("broken/plugins.cfg", "Plugin_Absent");
    folder.write("file", "");
    const struct {
        const char* commands;
        int status;
        const char* message;
    } cases[] = {
        {R"("$PROGRAM" --windowed)", 2, "unknown option '--windowed'"},
        {R"("$PROGRAM" --user-dir)", 2, "--user-dir needs a value"},
        {R"("$PROGRAM" --set fullscreen)", 2, "key=value"},
        {R"("$PROGRAM" --game-dir nowhere)", 1, "game folder nowhere"},
        {R"("$PROGRAM" --game-dir game --user-dir file/user)", 1, "--user-dir"},
        {R"(DISPLAY= "$PROGRAM" --game-dir game)", 1, "DISPLAY"},
        {R"("$PROGRAM" --game-dir broken)", 1, "Plugin_Absent"},
        {R"("$PROGRAM" --game-dir game --set test_plan=throw)", 1, "the test game has no levels"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.commands), c.status) << c.commands;
        const std::string errors = folder.read("err");
        EXPECT_THAT(errors, HasSubstr(c.message));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST_F(LauncherTest, QuittingFromTheGameExitsQuietlyWithTheLogWrittenOut) {
    EXPECT_EQ(run(R"("$PROGRAM" --game-dir game)"), 0);
    EXPECT_EQ(folder.read("out") + folder.read("err"), "");
    EXPECT_THAT(folder.read("data/marrowfield/logs/game.log"), HasSubstr("Test: uninstall"));
}

TEST_F(LauncherTest, ARequestToCloseEndsTheRunAndStopsThePlugins) {
    // SDL reports the signal with the same event as the window's close button.
    EXPECT_EQ(run(R"("$PROGRAM" --game-dir game --user-dir user --set test_plan=stay &
                     timeout 60 sh -c 'until grep -qs preRun user/logs/game.log; do sleep 0.1; done'
                     kill -TERM $!; wait $!)"),
              0);
    EXPECT_THAT(folder.read("user/logs/game.log"),
                AllOf(HasSubstr("Test: postRun"), HasSubstr("Test: uninstall")));
}

} // namespace
