/*
 * Checks the splash screens in two ways. The first test starts the whole application and samples
 * the logo windows on each update of the render task, adding up how long they are up, how long
 * they are fully visible and in which order they come. The second calls showSplashImages directly
 * and checks the size and place of the picture and its background.
 */
#include "GameTest.h"

#include "screens/SplashScreens.h"

#include "Loom/Cursor.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"

#include <map>

namespace {

using Loom::UVector2;

class SplashScreensTest : public GameTest {
protected:
    // Null means that no window has this name, which the tests take as a logo that is not up.
    static Loom::GUIWindow* window(const Loom::ObjectName& name) {
        return Loom::GUIWindowManager::getInstance().getByName(name);
    }
};

TEST_F(SplashScreensTest, AnyOtherLogoTheDeveloperAndThePublisherComeBeforeTheMenu) {
    const std::string developer = "forge9_logo_color.dds";
    const std::string publisher = "meridian_splashscreen.dds";
    std::vector<std::string> order;
    std::map<std::string, float> secondsUp;
    std::map<std::string, float> secondsInFull;
    float secondsBeforeBoth = 0;
    const auto watch = [&](const Loom::EventArgs& args) {
        // Other tasks send the same event, and counting them too would add kFrameTime more than
        // once a frame.
        if (args.getSender()->getName() != "RenderTask")
            return;
        if (order.empty())
            secondsBeforeBoth += kFrameTime;
        for (const std::string& logo : {developer, publisher}) {
            if (!window(logo))
                continue;
            if (!secondsUp.contains(logo))
                order.push_back(logo);
            secondsUp[logo] += kFrameTime;
            // A logo counts as in full when it is opaque itself and no fade lies over the screen.
            if (window(logo)->getAlpha() == 1 && Loom::GameStateManager::getInstance().getFadeOpacity() == 0)
                secondsInFull[logo] += kFrameTime;
            EXPECT_FALSE(Loom::Cursor::getInstance().isVisible());
        }
    };
    // The handler refers to the variables above. The connection is declared after them and so is
    // destroyed before them.
    const Loom::ConnectionPtr connection = Loom::Object::Connect(
        Loom::Task::EventUpdated, Loom::createEventHandler(watch), 0, Loom::Lifetime::Connection);
    // A third logo, there before the start. The link's target is relative to the link's own
    // folder.
    std::filesystem::create_symlink("interface/dialog_layer.png",
                                    gameFolder.path() / "media/shared/textures/other_splashscreen.png");
    startGame("Default");

    // The other logo takes the first 2.5 seconds. The developer's is up for 4.1, of which 1.5 are
    // in full, and the publisher's for 8.1.
    EXPECT_NEAR(secondsBeforeBoth, 2 + 0.5, 0.1);
    EXPECT_EQ(order, std::vector({developer, publisher}));
    EXPECT_NEAR(secondsUp[developer], 3 + 1.1, 0.1);
    EXPECT_NEAR(secondsUp[publisher], 7 + 1.1, 0.1);
    EXPECT_NEAR(secondsInFull[developer], 3 - 1.5, 0.1);
    EXPECT_FALSE(window("white.dds"));
    EXPECT_EQ(topState(), "MfdMenu");
    EXPECT_EQ(Loom::GameStateManager::getInstance().getStack().size(), 2u) << "play and the menu, no editor";
    EXPECT_EQ(Loom::GameStateManager::getInstance().getFadeOpacity(), 0);
    EXPECT_TRUE(Loom::Cursor::getInstance().isVisible());
}

TEST_F(SplashScreensTest, ThePictureKeepsItsSizeAndAWideBackgroundItsShape) {
    startInPlay();
    writeImage("logo.png", 30, 20, Ogre::ColourValue::Red);
    writeImage("wide.png", 16, 9, Ogre::ColourValue::Red);
    writeImage("tall.png", 9, 16, Ogre::ColourValue::Red);

    // The screen is 1280 by 960. At full width a 16:9 background is 720 high, 0.75 of the screen,
    // which leaves 0.125 above it. A tall one fills the screen, and a missing picture counts as
    // 512 by 512.
    const struct {
        const char* picture;
        Ogre::Vector2 pictureSize;
        const char* background;
        float top;
        float height;
    } rows[] = {
        {"logo.png", {30, 20}, "wide.png", 0.125f, 0.75f},
        {"logo.png", {30, 20}, "tall.png", 0, 1},
        {"missing.png", {512, 512}, "missing_too.png", 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.background);
        Mfd::showSplashImages(row.picture, row.background, Mfd::CloseSplash::No, 0);
        EXPECT_EQ(window(row.picture)->getSize(), UVector2::pixels(row.pictureSize));
        EXPECT_EQ(centreOf(std::string("ImageFrame/") + row.picture), Ogre::Vector2(640, 480));
        // The third component is the vertical share of the screen.
        EXPECT_NEAR(window(row.background)->getPositionAsVector4().z, row.top, 1e-4);
        EXPECT_NEAR(window(row.background)->getSizeAsVector4().z, row.height, 1e-4);
        // The windows stay open after CloseSplash::No, and the next row needs the name logo.png
        // again.
        for (const char* name : {row.picture, row.background})
            Loom::GUIWindowManager::getInstance().destroy(name);
    }
}

} // namespace
