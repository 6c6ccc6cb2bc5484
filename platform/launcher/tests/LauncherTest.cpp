/*
 * Runs the built program through the shell and judges it by its exit status, its output and its
 * log. Each test works in a folder with a small game whose plugins.cfg names Plugin_Test, and
 * run() leaves what was printed in "out" and "err" there. Tests that need a running game start it
 * on a second thread, wait until its log shows "Test: preRun", and then act on it from outside,
 * with a window message or a signal.
 */
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <future>
#include <span>

// Last, as X11's macros get in the way of every other header.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// Sends every top-level window what a window manager sends for the close button.
void askWindowsToClose() {
    // A failed assertion only leaves this function, so the caller goes on and waits for a game
    // that nobody asked to close.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XGrabServer(display); // so that no window goes before it has been asked
    Window root = 0;
    Window parent = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as longs, the first of which names the protocol.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    for (const Window window : std::span(windows, count)) {
        event.xclient.window = window;
        // With an empty event mask the event goes to the client that created the window, whatever
        // events it selected.
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XFree(windows);
    // Also sends the requests still buffered and ends the grab of the server.
    XCloseDisplay(display);
}

class LauncherTest : public testing::Test {
protected:
    LauncherTest() { folder.write("game/plugins.cfg", "# In this order\nPlugin_Test\n"); }

    /// Runs shell commands in the folder, with $PROGRAM for the program. Returns their exit status.
    int run(const std::string& commands) const {
        // The program is expected beside the test's own executable.
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("marrowfield");
        // XDG_DATA_HOME points into the folder, so a run without --user-dir writes to
        // data/marrowfield there and not to the user's own data. The braces gather the output of
        // all the commands; every run overwrites "out" and "err".
        const std::string script = "cd '" + folder.path().string() + "'; PROGRAM='" + program.string() +
                                   "'; export XDG_DATA_HOME=\"$PWD/data\"; { " + commands + "; } >out 2>err";
        return WEXITSTATUS(std::system(script.c_str()));
    }

    TempFolder folder;
};

TEST_F(LauncherTest, HelpAndVersionNeedNoDisplay) {
    // Joined with &&, so that status 0 stands for both calls.
    EXPECT_EQ(run(R"(unset DISPLAY; "$PROGRAM" --help && "$PROGRAM" --version)"), 0);
    EXPECT_THAT(folder.read("out"), AllOf(HasSubstr("--game-dir"), HasSubstr("Marrow Field 1.")));
}

TEST_F(LauncherTest, EachFailureHasItsExitStatusAndOneLine) {
    folder.write("broken/plugins.cfg", "Plugin_Absent");
    // A plain file, so that no folder "file/user" can be made beneath it, not even by root.
    folder.write("file", "");
    // Status 2 is for a wrong call, 1 for a failure of a well-formed one. The two settings cases
    // with "=" get past the command line's parser and are refused only once the application looks
    // at them, hence their --game-dir.
    const struct {
        const char* commands;
        int status;
        const char* message;
    } cases[] = {
        {R"("$PROGRAM" --windowed)", 2, "unknown option '--windowed'"},
        {R"("$PROGRAM" --user-dir)", 2, "--user-dir needs a value"},
        {R"("$PROGRAM" --set fullscreen)", 2, "key=value"},
        {R"("$PROGRAM" --game-dir game --set full_screen=true)", 2, "'full_screen'; the settings are"},
        {R"("$PROGRAM" --game-dir game --set window_size=wide)", 2, "'wide' is no value for window_size"},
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
        // Counts the line ends of everything on the error stream, so a stray extra message fails
        // too.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST_F(LauncherTest, QuittingFromTheGameExitsQuietlyWithTheLogWrittenOut) {
    EXPECT_EQ(run(R"("$PROGRAM" --game-dir game)"), 0);
    EXPECT_EQ(folder.read("out") + folder.read("err"), "");
    // The line about uninstalling comes at the very end of a run, so finding it shows that the log
    // was written out in full.
    EXPECT_THAT(folder.read("data/marrowfield/logs/game.log"), HasSubstr("Test: uninstall"));
}

TEST_F(LauncherTest, ALogThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
    // A folder in the log's place, and one in the way of its moving aside: neither root nor anyone can write
    // it.
    folder.write("user/logs/game.log/x", "");
    folder.write("user/logs/game.log.1/x", "");
    EXPECT_EQ(run(R"("$PROGRAM" --game-dir game --user-dir user)"), 0);
    const std::string errors = folder.read("err");
    // The message must give the log's full path, although --user-dir was the relative "user".
    EXPECT_THAT(errors,
                AllOf(HasSubstr("cannot write the log " + (folder.path() / "user/logs/game.log").string()),
                      HasSubstr("--user-dir")));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

TEST_F(LauncherTest, ClosingTheWindowEndsTheRunAndStopsThePlugins) {
    auto status = std::async(std::launch::async, [this] {
        // The time limit kills a game that never closes, so that the test fails instead of
        // hanging.
        return run(R"(timeout -s KILL 300 "$PROGRAM" --game-dir game --user-dir user --set test_plan=stay)");
    });
    // Looks at the log every 100 ms. If the game ends early the loop ends as well, and the checks
    // below report why.
    while (status.wait_for(100ms) == std::future_status::timeout) {
        if (folder.read("user/logs/game.log").find("Test: preRun") != std::string::npos) {
            askWindowsToClose();
            break;
        }
    }

    EXPECT_EQ(status.get(), 0) << folder.read("err");
    EXPECT_THAT(folder.read("user/logs/game.log"),
                AllOf(HasSubstr("Test: postRun"), HasSubstr("Test: uninstall")));
}

TEST_F(LauncherTest, AUserFolderServesOneGameAtATimeAndKeepsThePreviousLog) {
    auto first = std::async(std::launch::async, [this] {
        // exec puts the game in the place of the shell whose number was written to "pid", so a
        // signal to that number reaches the game itself. Its output goes to files of its own,
        // because the second run overwrites "out" and "err" while this one is still going.
        return run(R"(timeout -s KILL 300 sh -c 'echo $$ >pid; exec "$0" --game-dir game --user-dir user \
                      --set test_plan=stay >first.out 2>first.err' "$PROGRAM")");
    });
    // A first game that ends before it is ready fails the test here, with its own errors shown.
    while (folder.read("user/logs/game.log").find("Test: preRun") == std::string::npos)
        ASSERT_EQ(first.wait_for(100ms), std::future_status::timeout) << folder.read("first.err");

    EXPECT_EQ(run(R"("$PROGRAM" --game-dir game --user-dir user)"), 1);
    const std::string errors = folder.read("err");
    EXPECT_THAT(errors, HasSubstr("user is in use by another game"));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_THAT(folder.read("user/logs/game.log"), Not(HasSubstr("Test: uninstall")))
        << "the second game leaves the first one's log alone";

    // A game that dies leaves the folder free, and its log is kept.
    run("kill -KILL $(cat pid)");
    // Waits until the killed game is gone, so that the next start cannot meet it. Its status does
    // not matter.
    first.get();
    EXPECT_EQ(run(R"("$PROGRAM" --game-dir game --user-dir user)"), 0) << folder.read("err");
    // The next start moved the old log aside. It has the start of the killed run but not its end,
    // which tells it from the log of the new run.
    EXPECT_THAT(folder.read("user/logs/game.log.1"),
                AllOf(HasSubstr("Test: preRun"), Not(HasSubstr("Test: uninstall"))));
    EXPECT_THAT(folder.read("user/logs/game.log"), HasSubstr("Test: uninstall"));
}

} // namespace
