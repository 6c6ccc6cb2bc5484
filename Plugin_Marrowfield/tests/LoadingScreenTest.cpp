/*
 * Records what the loading screen shows in each frame of a level change and compares it with the
 * expected fades, size and position. A handler on the render task takes the samples while the
 * change is running, and the tests look at them afterwards by time or take the last one. The
 * choice of picture is checked separately, by asking a presenter for its image name before and
 * during a game.
 */
#include "MenuTest.h"

#include "Loom/GUIWindowManager.h"
#include "Loom/LevelManager.h"
#include "Loom/TaskManager.h"

#include <algorithm>

namespace {

class LoadingScreenTest : public MenuTest {
protected:
    struct Frame {
        float plateAlpha;
        float pictureAlpha;
        bool textVisible;
        bool gameClockRunning;
        Ogre::Vector2 pictureCorner;
        Ogre::Vector2 pictureSize;
    };

    static Loom::GUIWindow* window(const char* name) {
        return Loom::GUIWindowManager::getInstance().getByName(name);
    }

    /// The frames that the loading screen draws during a change to "car".
    static std::vector<Frame> recordLevelChange() {
        std::vector<Frame> frames;
        const auto record = [&](const Loom::EventArgs&) {
            EXPECT_EQ(topState(), "LevelChange");
            const Loom::GUIWindow& picture = *window("load_image");
            frames.push_back({window("load_background")->getAlpha(), picture.getAlpha(),
                              window("load_text")->isVisible(), isGameClockRunning(),
                              picture.getDerivedAbsolutePosition(), picture.getSize().asAbsolute({0, 0})});
        };
        // The handler writes to the local frames by reference and must not outlive this call. The
        // connection's lifetime is its own, and as it is declared after frames it is released
        // before them.
        const Loom::ConnectionPtr connection =
            Loom::TaskManager::getInstance()
                .getByName("RenderTask")
                ->connect(Loom::Task::EventUpdated, Loom::createEventHandler(record), 0,
                          Loom::Lifetime::Connection);
        // The whole change runs inside this call and draws its frames on the way, so the record is
        // complete when it returns.
        Loom::LevelManager::getInstance().setMainLevelName("car");
        return frames;
    }
};

TEST_F(LoadingScreenTest, ThePlateAndThePictureFadeInAndOutInTurn) {
    startInPlay();
    const std::vector<Frame> frames = recordLevelChange();
    ASSERT_NEAR(static_cast<float>(frames.size()) * kFrameTime, 2.08f, 0.05f);

    // The picture fades only while the plate is opaque: plate in, picture in, picture out, plate
    // out. The text is there from the start and gone by the time the picture is half faded out.
    const struct {
        float seconds, plate, picture;
        bool text;
    } moments[] = {
        {0.2f, 0.5f, 0, true},   {0.4f, 1, 0, true},      {0.65f, 1, 0.5f, true}, {0.96f, 1, 1, true},
        {1.29f, 1, 0.5f, false}, {1.64f, 0.5f, 0, false}, {2, 0, 0, false},
    };
    for (const auto& moment : moments) {
        // The time becomes a frame index with its fraction cut off. The length asserted above is
        // at least 2.03 s, so the last moment, at 2 s, still has a frame.
        const Frame& drawn = frames[static_cast<std::size_t>(moment.seconds / kFrameTime)];
        EXPECT_NEAR(drawn.plateAlpha, moment.plate, 0.1f) << moment.seconds;
        EXPECT_NEAR(drawn.pictureAlpha, moment.picture, 0.1f) << moment.seconds;
        EXPECT_EQ(drawn.textVisible, moment.text) << moment.seconds;
    }
    EXPECT_EQ(std::ranges::count(frames, true, &Frame::gameClockRunning), 1);

    EXPECT_EQ(stateStack(), kPlaying);
    EXPECT_TRUE(isGameClockRunning());
    for (const char* name : {"load_background", "load_image", "load_text"})
        EXPECT_EQ(window(name), nullptr) << name;
}

TEST_F(LoadingScreenTest, ThePictureFitsTheMiddleOfAWideWindow) {
    options.settings["window_size"] = "1920x1080";
    startInPlay();
    const Frame drawn = recordLevelChange().back();
    // The picture keeps the shape 4:3 at full height: 1080 * 4 / 3 = 1440 wide, which leaves (1920
    // - 1440) / 2 = 240 on either side.
    EXPECT_EQ(drawn.pictureSize, Ogre::Vector2(1440, 1080));
    EXPECT_EQ(drawn.pictureCorner, Ogre::Vector2(240, 0));
}

TEST_F(LoadingScreenTest, ALevelsOwnPictureIsShownOnlyDuringAGame) {
    // An empty file is enough, since only the name of the chosen picture is asked for.
    gameFolder.write("media/shared/textures/loading_screens/forest.dds", "");
    openStartMenu();
    Mfd::LevelLoadingPresenter presenter;
    const auto pictureFor = [&](const char* level) {
        presenter.selectLoadingImage(level);
        return presenter.getLoadingImageName();
    };
    EXPECT_EQ(pictureFor("forest"), "screen_start.png");

    choose("start_new_game");
    EXPECT_EQ(pictureFor("forest"), "forest.dds");
    EXPECT_EQ(pictureFor("car"), "default_loading_screen.dds");
}

} // namespace
