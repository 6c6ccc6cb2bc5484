/*
 * Checks the engine's window from outside as well as from inside. xdotool sends real pointer, key
 * and resize requests to the X server, after which the tests run frames until the engine has
 * noticed; other tests read rendered pixels back. The fixture opens a 400 by 300 window under the
 * title that xdotool searches for, and FullScreenTest writes the user's setting before it goes
 * through the same start.
 */
#include "../InputRecorder.h"
#include "support/EngineTest.h"

#include "Loom/Cursor.h"
#include "Loom/GameStateManager.h"
#include "Loom/TaskManager.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <thread>

namespace Loom {
namespace {

using Colour = Ogre::ColourValue;
using testing::ElementsAre;

class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        options.displayMode = DisplayMode::Window;
        options.settings["window_size"] = "400x300";
        // The searches in xdotool() and getRealWindowSize() look for this title, so the three must
        // agree.
        create().setRenderWindowTitle("WindowTest");
        start();
    }

    static GameStateManager& states() { return GameStateManager::getInstance(); }

    /// "%1" stands for the window.
    static void xdotool(const std::string& commands) {
        // With --sync the search waits for a visible window, so the commands that follow have one
        // to work on. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(std::system(("xdotool search --sync --onlyvisible --name WindowTest " + commands).c_str()),
                  0);
    }

    // Input takes real time to pass through the X server, so this sleeps 10 ms before each frame
    // and gives up after a minute.
    void runUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!isDone() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            frame();
        }
        // The loop also ends at the deadline, so the condition is asked once more; it must not
        // change anything when called.
        ASSERT_TRUE(isDone());
    }
};

/// Without a window manager, as the test's X server has none.
class FullScreenTest : public WindowTest {
protected:
    void SetUp() override {
        // Has to be written before the base class starts the engine. The 400x300 that the base
        // class sets is what the full screen must win over.
        userFolder.write("settings-user.ini", "fullscreen = true\n");
        WindowTest::SetUp();
    }

    /// As the X server has it.
    static Rect2D getRealWindowSize() {
        // The --shell option prints one NAME=value on a line, so "WIDTH=1280" sets the width and
        // lines that match neither pattern change nothing. If popen fails, the loop is skipped and
        // pclose is not called.
        const std::unique_ptr<FILE, decltype(&pclose)> output(
            popen("xdotool search --sync --onlyvisible --name WindowTest getwindowgeometry --shell %1", "r"),
            pclose);
        Rect2D size;
        for (char line[64]; output && std::fgets(line, sizeof line, output.get());) {
            std::sscanf(line, "WIDTH=%u", &size.width);
            std::sscanf(line, "HEIGHT=%u", &size.height);
        }
        return size;
    }
};

TEST_F(FullScreenTest, TheWindowFillsTheScreenAndThePictureAndTheMouseAllOfIt) {
    const Rect2D screen = app().getDesktopSize();
    EXPECT_EQ(toString(getRealWindowSize()), toString(screen));
    EXPECT_EQ(toString(app().getWindowSize()), toString(screen));

    states().setBackgroundPlateColor(Colour::Green);
    states().setBackgroundPlateVisible(true);
    ASSERT_EQ(screenshot().getWidth(), screen.width);
    EXPECT_TRUE(coloursMatch(pixel(screen.width - 1, screen.height - 1), Colour::Green));

    const Ogre::Vector2 farCorner(static_cast<float>(screen.width - 2),
                                  static_cast<float>(screen.height - 2));
    // On a screen of 1280 by 1024 this aims at (1278, 1022), which the cursor reaches only if its
    // range covers the whole screen and not just 400 by 300.
    xdotool("mousemove --window %1 " + std::to_string(screen.width - 2) + " " +
            std::to_string(screen.height - 2));
    runUntil([&] { return Cursor::getInstance().getPosition().abs() == farCorner; });
}

TEST_F(WindowTest, RealInputArrivesAsEngineEvents) {
    Cursor& cursor = Cursor::getInstance();
    // The keys typed below need the focus, which no window manager hands out here. The move gives
    // the next one a known start: from (100, 50) to (110, 45) is "Moved 10 -5".
    xdotool("windowfocus --sync %1 mousemove --window %1 100 50");
    runUntil([&] { return cursor.getPosition().abs() == Ogre::Vector2(100, 50); });

    InputRecorder events;
    // Window 0 is xdotool's current window, for which it injects input as a device would instead
    // of sending events to one window. The 14 events are one move, three for the click, two for
    // each of the three single keys and four for shift with z, whose c90 is the capital Z.
    xdotool("mousemove --window %1 110 45 click --window 0 3 key --window 0 a Return Left Shift_L+z");
    runUntil([&] { return events.count() >= 14; });
    EXPECT_THAT(events.take(), ElementsAre("Moved 10 -5", "Pressed f0", "Released f0", "Clicked f0",
                                           "Pressed 1e c97", "Released 1e", "Pressed 1c c13", "Released 1c",
                                           "Pressed cb v204", "Released cb v204", "Pressed 2a",
                                           "Pressed 2c c90", "Released 2a", "Released 2c"));

    cursor.setPosition({200, 200});
    step(0.1f);
    // Moves the X pointer from where it really is, so arriving at (203, 204) shows that
    // setPosition() took the real pointer along.
    xdotool("mousemove_relative 3 4");
    runUntil([&] { return cursor.getPosition().abs() == Ogre::Vector2(203, 204); });
}

TEST_F(WindowTest, ThePictureFollowsARealResize) {
    states().setBackgroundPlateColor(Colour::Green);
    states().setBackgroundPlateVisible(true);
    std::vector<Rect2D> reported;
    app().connect(Application::EventWindowSizeChanged, createEventHandler([&](const EventArgs& args) {
                      reported.push_back(args.as<WindowSizeEventArgs>().getValue());
                  }));
    xdotool("windowsize %1 640 480");
    runUntil([&] { return !reported.empty(); });
    EXPECT_THAT(reported, ElementsAre(Rect2D{640, 480}));

    // Lets a frame pass at the new size before the picture is read. Column 639 lies outside the
    // old width of 400, so green there means that the plate has grown too.
    step(0.1f);
    EXPECT_EQ(screenshot().getWidth(), 640u);
    EXPECT_TRUE(coloursMatch(pixel(639, 0), Colour::Green));
    EXPECT_TRUE(coloursMatch(pixel(639, 479), Colour::Green));
}

TEST_F(WindowTest, BordersAndTheFadeLieOverThePlate) {
    states().setBackgroundPlateColor(Colour::Red);
    EXPECT_TRUE(coloursMatch(pixel(200, 150), Colour::Black));

    states().setBackgroundPlateVisible(true);
    states().create("Film", "GameState")->setCinemascopeBorderWidth(0.1f);
    states().pushGameStateName("Film");
    states().fadeOut(1);
    // A border of 0.1 takes 30 of the 300 rows at the top and at the bottom, so rows 0 to 29 and
    // 270 to 299 are black. A quarter of the one-second fade leaves 0.75 of the red between them.
    frame(0.25f);
    EXPECT_TRUE(coloursMatch(pixel(200, 29), Colour::Black));
    EXPECT_TRUE(coloursMatch(pixel(200, 30), Colour(0.75f, 0, 0)));
    EXPECT_TRUE(coloursMatch(pixel(200, 270), Colour::Black));
}

TEST_F(WindowTest, ALogoIsFittedOnBlackAndLeavesTheScreenFadedOut) {
    writeImage("wide.png", 800, 200, Colour(0, 0.5f, 1));
    states().setBackgroundPlateColor(Colour::Red);
    states().setBackgroundPlateVisible(true);

    Ogre::Image shown;
    // The logo is gone when showCompanyLogo() returns, so a task's handler takes the picture while
    // it is up; the last one taken is kept.
    const auto look = [&](const EventArgs&) { shown = screenshot(); };
    TaskManager::getInstance()
        .getByName("QuestStopWatch_1s")
        ->connect(Task::EventUpdated, createEventHandler(look));
    app().showCompanyLogo("wide.png", LogoFade::Yes, 1.2f);

    // Fitted to a width of 400, the 800 by 200 logo is 100 high, which leaves (300 - 100) / 2 =
    // 100 black rows above it: it fills rows 100 to 199.
    ASSERT_EQ(shown.getWidth(), 400u);
    EXPECT_TRUE(coloursMatch(shown.getColourAt(0, 99, 0), Colour::Black));
    EXPECT_TRUE(coloursMatch(shown.getColourAt(0, 100, 0), Colour(0, 0.5f, 1)));
    EXPECT_TRUE(coloursMatch(shown.getColourAt(399, 199, 0), Colour(0, 0.5f, 1)));
    EXPECT_TRUE(coloursMatch(pixel(200, 150), Colour::Black));
    // An immediate fade-in brings back the red plate, so the black before it came from the fade
    // alone.
    states().fadeIn(0);
    EXPECT_TRUE(coloursMatch(pixel(200, 150), Colour::Red));
}

TEST_F(WindowTest, CursorPicturesAreFoundWithOrWithoutTheirEndingAndDamagedOnesLoggedOnce) {
    writeImage("hand.png", 32, 32, Colour::White);
    writeResource("torn.png", "not a picture");
    for (const char* name : {"hand", "hand.png", "absent", "torn", "torn.png"})
        Cursor::getInstance().setImage(name);
    // "torn" and "torn.png" lead to the same damaged file, so the two attempts must give one error
    // between them.
    EXPECT_EQ(LogWatch::takeErrors("torn.png"), 1);
}

} // namespace
} // namespace Loom
